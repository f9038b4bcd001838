// CMagnet: what lies near the cursor for a snap mode: a snap point, the foot on an edge, the middle
// of an edge, an edge, a grid point or a circle. It keeps copies of one work area's snap points and
// edges in spatial grids and its circles in a list. Every tolerance is measured on the screen, so
// snapping feels the same at every zoom.
#pragma once

#include "core/GraphObjArray.h"
#include "core/RefObject.h"
#include "geometry/Punkt2D.h"

#include <memory>

class CArbeitsBereich;
class CGOKreis;
class CGOPunkt;
class CKante;
class CKante2D;
class CKantenGitter;
class CKreis2D;
class CObjKante;
class CObjPunkt;
class CPunktGitter;

class CMagnet : public CRefObject
{
public:
    // The result codes of Fange.
    enum Ergebnis
    {
        kNichts = 0,
        kFrei = 1,
        kPunkt = 2,
        kLot = 3,
        kKante = 4,
        kKreis = 5
    };
    // Option: a point or circle snap that finds nothing answers the free cursor point.
    static constexpr int kFreierPunkt = 0x1;
    // The grid word of the points that mode 5 takes (centres) and modes 2, 9 and 11 leave out.
    static constexpr WORD kPositionsMarke = 0x1;

    CMagnet(CArbeitsBereich* pBereich, int nOptionen);
    ~CMagnet() override;
    CMagnet(const CMagnet&) = delete;
    CMagnet& operator=(const CMagnet&) = delete;

    void Serialize(CArchive&) override {}

    // Each registers its own copy of the geometry; the grids are prepared again before the next query.
    void AddPunkt(const CObjPunkt* pPunkt);
    void AddPunktObjekt(CGOPunkt* pPunkt);
    void AddPunkte(const CGraphObjArray& objekte);
    void AddKante(const CObjKante* pKante);
    void AddKanten(const CGraphObjArray& objekte);
    void AddKreis(CGOKreis* pKreis);
    void AddKreise(const CGraphObjArray& objekte);

    // The snap of the mode (1 to 12) at the sheet point: the result code, the snapped point, edge
    // or circle in sheet coordinates, and its distance in sheet units when asked. The out point is
    // the cursor point unless a point was snapped.
    int Fange(int nModus, const CPunkt2D& p, CPunkt2D& punkt, CKante2D& kante, CKreis2D& kreis,
              double* pAbstand = nullptr);

    int m_nPunktToleranz = 20;
    int m_nKantenToleranz = 20;
    int m_nRasterToleranz = 20;

private:
    bool FangePunkt(const CPunkt2D& p, WORD wMit, WORD wOhne, CPunkt2D& punkt, double& dAbstand);
    // The nearest edge's ends in sheet coordinates; false when there is none.
    bool NaechsteKante(const CPunkt2D& p, CPunkt2D& a, CPunkt2D& b);
    bool FangeLot(const CPunkt2D& p, CPunkt2D& punkt, double& dAbstand);
    bool FangeKantenmitte(const CPunkt2D& p, CPunkt2D& punkt, double& dAbstand);
    bool FangeKante(const CPunkt2D& p, CKante2D& kante, double& dAbstand);
    bool FangeRaster(const CPunkt2D& p, CPunkt2D& punkt, double& dAbstand);
    bool FangeKreis(const CPunkt2D& p, CKreis2D& kreis, double& dAbstand);
    // Whether a sheet distance lies within the tolerance on the screen.
    bool InToleranz(double dAbstand, int nPixel) const;

    // The pick tool that owns the magnet runs on this area of its sheet.
    CArbeitsBereich* m_pBereich;
    std::unique_ptr<CPunktGitter> m_pPunkte;
    std::unique_ptr<CKantenGitter> m_pKanten;
    int m_bPunkteGeaendert = 1;
    int m_bKantenGeaendert = 1;
    int m_nOptionen;
    CGraphObjArray m_Kreise;
};
