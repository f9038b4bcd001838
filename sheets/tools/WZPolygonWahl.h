// The polygon pick and the side choice of the CAD commands.
// CWZPolygonWahl asks for one CAD polygon of the area's drawing; a polygon handed in (the sheet's
// hover object) makes it a mere carrier of that polygon that is never started.
// CWZSeiteWaehlen asks on which side of a line something shall happen: while the mouse moves an
// arrow beside the middle of the line points to the cursor's side, the line moved to the cursor
// shown on request; a click ends it.
#pragma once

#include "model/cad/CadLinien.h"
#include "sheets/tools/WZAuswahl.h"

class CWZPolygonWahl : public CWZGraphObjAuswahl<CGOCadPolyline>
{
public:
    // One polygon to pick, which the pick never takes by itself even as the only one.
    CWZPolygonWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CWZCallback* pCallback,
                   CGraphObj* pVorgabe);
    ~CWZPolygonWahl() override;

    // The sheet's hover polygon becomes the preset; without one every polygon of the drawing is a
    // candidate.
    void ReloadObjekte() override;
    // The preset, else the polygon of the last selected element; null without one.
    CRefPointer<CGOCadPolyline> GetPolygon();

private:
    CRefPointer<CGOCadPolyline> m_pVorgabe;
};

class CWZSeiteWaehlen : public CWZBase
{
public:
    // The arrow's distance from the line's middle, in pixels.
    static constexpr int kPfeilAbstand = 40;

    // The line from a to b in sheet points; with bVersatzZeigen the line moved to the cursor is
    // drawn too.
    CWZSeiteWaehlen(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CWZCallback* pCallback,
                    const CPunkt2D& a, const CPunkt2D& b, BOOL bVersatzZeigen);
    ~CWZSeiteWaehlen() override;

    // 1 when the cursor lay right of a → b at the last drawing, else 0.
    int GetSeite() const { return m_nSeite; }
    // From the foot of the perpendicular on the line to the cursor at the last drawing.
    const CPunkt2D& GetVersatz() const { return m_Versatz; }

    int OnEscape() override;
    void UpdateXOR(CDC* pDC) override;
    int OnPktMove(const CPunkt2D& p, const CPunkt2D& vorher, CPunkt2D* pZweiter, UINT nFlags, int nErsteBewegung,
                  CDC* pDC) override;
    int OnPktLDown(const CPunkt2D& p, const CPunkt2D& vorher, UINT nFlags, CDC* pDC) override;

private:
    CPunkt2D m_A;
    CPunkt2D m_B;
    int m_nSeite = 0;
    CPunkt2D m_Versatz;
    int m_bVersatzZeigen;
    // The cursor the figure was last drawn for; a click may come elsewhere.
    CPunkt2D m_Cursor;
    int m_bGezeigt = 0;
};
