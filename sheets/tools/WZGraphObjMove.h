// CWZGraphObjMove: drags a picture of graphic objects with the cursor, hung at a reference point,
// and ends at the first click; the caller reads where the reference point went. The objects are
// painted once into a monochrome picture whose set bits, found once as a region, each move inverts
// on the window: the old place away, the new one on. The clear bits would leave the window as it
// is, so a move costs the objects' pixels, not the picture's.
#pragma once

#include "core/GraphObjArray.h"
#include "geometry/Punkt.h"
#include "geometry/Punkt2D.h"
#include "platform/base/Rect.h"
#include "platform/gdi/Rgn.h"
#include "sheets/tools/WZBase.h"

#include <memory>

class CBitmap;

class CWZGraphObjMove : public CWZBase
{
public:
    CWZGraphObjMove(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CWZCallback* pCallback);
    ~CWZGraphObjMove() override;

    // Each object once.
    void AddObjekt(CGraphObj* pObjekt);
    // The model point of the objects that hangs at the cursor.
    void SetBezugspunkt(const CPunkt& punkt);
    // The pointer's last position in drawing coordinates.
    void GetWeltPunkt(CPunkt2D& punkt) const;
    const CGraphObjArray& GetObjekte() const { return m_Objekte; }

    // The picture shown again on the repainted window while it is shown.
    void UpdateXOR(CDC* pDC) override;
    int OnPktMove(const CPunkt2D& p, const CPunkt2D& vorher, CPunkt2D* pZweiter, UINT nFlags,
                  int nErsteBewegung, CDC* pDC) override;
    int OnPktLDown(const CPunkt2D&, const CPunkt2D&, UINT, CDC*) override { return End(); }

protected:
    // The picture leaves the window before the callback hears of the end or the cancelling.
    void EntferneRueckmeldung() override;

    CGraphObjArray m_Objekte;
    // Where the first move was, on the sheet.
    CPunkt2D m_Start;
    // In drawing coordinates of the tool's area.
    CPunkt2D m_Bezugspunkt;
    CPunkt2D m_Aktuell;

private:
    // The objects painted as set bits on a clear screen-size picture, on first use; false while
    // the context gives no screen size.
    bool MaleBild(CDC& dc);
    // The region of the picture's set bits.
    void FindeGesetzte();
    // The picture inverted onto the window, shifted so that the reference point lies under the
    // pointer; a second call at the same place removes it.
    void Kombiniere(CDC* pDC);

    std::unique_ptr<CDC> m_pSpeicher;
    std::unique_ptr<CBitmap> m_pBild;
    CBitmap* m_pAltesBild = nullptr;
    int m_nBreite = 0;
    int m_nHoehe = 0;
    // The picture's set bits, moved by the offset at which they were last inverted.
    CRgn m_Gesetzt;
    CPoint m_Versatz;
    bool m_bGezeigt = false;
};
