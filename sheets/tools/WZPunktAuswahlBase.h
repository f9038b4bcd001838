// CWZPunktAuswahlBase: the base of the tools that enter model points by clicking: on a candidate
// point, on what the magnet snaps to in the area's catch mode, on a point constructed from two
// drawn objects (intersection, perpendicular foot, tangent point), or anywhere. The picked points
// collect in the selected list in pick order; a rubber band from the last one to the cursor shows
// the figure.
#pragma once

#include "model/drawings/BereichsID.h"
#include "sheets/tools/WZGOAuswahlBase.h"

#include <memory>
#include <optional>

class CGOPunkt;
class CKreis;
class CKreis2D;
class CObjPunkt;
class CPunktGitter;

class CWZPunktAuswahlBase : public CWZGOAuswahlBase
{
public:
    // The rubber band and lasting marks.
    enum Rueckmeldung
    {
        kKeine = 0,
        kLinie = 1,
        kRechteck = 2,
        kPolygon = 6,
        kPolygon2 = 7,
        kKreis = 8,
        kBogen = 9
    };
    // The catch modes that construct a point from two objects.
    enum : int
    {
        kSchnittpunkt = 7,
        kLotpunkt = 8,
        kTangentenpunkt = 11
    };

    // Without ids: "Select an object point".
    CWZPunktAuswahlBase(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CWZCallback* pCallback,
                        WORD wOptionen, WORD wAuswahlFlags, WORD wAnzahl, int nRueckmeldung, const WORD* pPrompts,
                        const WORD* pCursor, int nAnzahl);
    ~CWZPunktAuswahlBase() override;

    // Takes over the area's catch mode; a change drops a half-done construction.
    void SyncFangModus();
    int GetFangModus() const { return m_nFangModus; }
    CGraphObj* GetErstesObjekt() const { return m_pErstesObjekt; }
    CGraphObj* GetObjektUnterCursor() const { return m_pUnterCursor; }

    CGraphObj* GetNearest(const CPunkt2D& p) override;
    int GetInRect(const CPunkt2D& start, const CPunkt2D& ende, CGraphObjArray& gefunden) override;
    void SetHover(CGraphObj* pObjekt) override;
    int SelectCurrent(CDC* pDC, int nExtra) override;
    void DrawSelection(CDC* pDC) override;
    void UpdateXOR(CDC* pDC) override;

    // The element nearest to p; the first wins a tie; (0, 0) for none.
    static CPunkt2D NaechsterPunkt(const std::vector<CPunkt2D>& punkte, const CPunkt2D& p);
    // A copy of the first picked point, empty without one.
    CRefPointer<CObjPunkt> GetPunkt() const override;
    void ZeichneGummiband(CDC* pDC);

protected:
    // A new point graphic at the model point.
    static CGOPunkt* NeuerPunkt(const CPunkt& p);
    // The model point of a point graphic, null for other objects.
    static CObjPunkt* PunktVon(const CGraphObj* pObjekt);
    CPunkt BlattZuModell(const CPunkt2D& s) const;
    // The model point of a point graphic in sheet coordinates; false for other objects.
    bool BlattPunkt(const CGraphObj* pObjekt, CPunkt2D& s) const;

    int m_nFangModus = 0;
    int m_nRueckmeldung;
    CRefPointer<CGOPunkt> m_pFangPunkt;
    CRefPointer<CGraphObj> m_pErstesObjekt;
    CRefPointer<CGraphObj> m_pUnterCursor;
    // The tangent of two circles: its touch point on the first circle, held with the hover point
    // constructed on the second; and where the cursor offered the first circle, which chooses the
    // side of the touch point on it (drawing coordinates).
    CRefPointer<CGOPunkt> m_pZweiterBeruehrpunkt;
    CPunkt2D m_ErsterKreisKlick;

private:
    CGraphObj* GetNearestMitMagnet(const CPunkt2D& p);
    CGraphObj* GetNearestOhneMagnet(const CPunkt2D& p);
    // The snapped point as the new snap point, the hover dropped.
    CGraphObj* FangPunktAus(const CPunkt2D& s);
    // A circle of sheet coordinates taken into the model.
    CKreis ModellKreis(const CKreis2D& kreis) const;
    // The point constructed from the first object and the object under the cursor, if any; a
    // tangent of two circles also gives its touch point on the first.
    bool Konstruiere(CGraphObj* pObjekt, CPunkt& ergebnis, std::optional<CPunkt>& zweiterBeruehrpunkt) const;
    bool KonstruiereTangente(const CGraphObj* pObjekt, const CPunkt2D& w, CPunkt2D& ergebnis,
                             std::optional<CPunkt2D>& zweiterBeruehrpunkt) const;
    // The arc of the rubber band through the first and last picked point and the hover point.
    void ZeichneBogen(const CPunkt2D& h, CDC* pDC);

    std::unique_ptr<CPunktGitter> m_pGitter;
    CRefPointer<CBereichsID> m_pGitterID;
};
