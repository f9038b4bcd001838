// CDlgPeBase: the point entry of the polygon editors. It shows one point as dx/dy or as length and
// angle, relative to the origin, a reference point or the start point, the angle absolute or as
// the interior angle against the previous edge, and writes the entered point back on OK. The
// opener owns the point, its references and the three mode words, so that the next dialog opens in
// the mode last chosen; Cancel leaves the point as it was.
#pragma once

#include "dialogs/controls/AngleEdit.h"
#include "dialogs/controls/DblEdit.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "values/Double.h"
#include "values/Winkel.h"

class CKante;
class CPunkt;

// The interior angle of direction a against an edge of azimuth alpha, normalise(pi - (a - alpha));
// the map is its own inverse, so it also turns an interior angle back into the absolute one.
// Without an edge the angle is unchanged.
double InnenwinkelUmrechnung(double a, const CKante* pKante);

// Tells a refused entry of a ground-plan dialog (the language string, caption "Input error") and
// puts the focus into its field; answers false.
bool VerweigereEingabe(CWnd* pDialog, UINT nTextId, CWnd& feld);

// Whether a height typed into its field can be taken: a wall height or a thickness from 0, a level
// (the top of a ceiling, a distance to the roof) also below 0, both within the ground plan's reach.
// Else the range is told and the field takes the focus.
enum class EHoehe
{
    kAbNull,
    kNiveau
};
bool PruefeHoehe(const Double& hoehe, EHoehe art, CWnd& feld);

class CDlgPeBase : public CDlgTamrol, public CEditCallback
{
public:
    // The reference system word: what the point is relative to.
    enum EBezug
    {
        kUrsprung = 0,
        kReferenzpunkt = 1,
        kStartpunkt = 2
    };

    // Keeps the pointers; nothing is read before OnInitDialog. The second point is not used here
    // (the eaves-point dialog keeps its preview point there).
    CDlgPeBase(UINT nIDTemplate, CWnd* pParentWnd, CPunkt* pPunkt, CPunkt* pZweiterPunkt, const CPunkt* pReferenzpunkt,
               const CPunkt* pStartpunkt, const CKante* pVorherigeKante, int* pBezugssystem, int* pKoordinatenart,
               int* pWinkelmodus);

    BOOL OnInitDialog() override;
    virtual void ZeigeKartesisch();
    virtual void ZeigePolar();

protected:
    // OK reads the point and closes; it stays open while PruefeEingaben refuses.
    void OnOK() override;
    // Whether the entries can be taken: the point one a ground plan can hold. A refused entry is
    // told.
    virtual bool PruefeEingaben();

    // The point in the edits of the current reference and angle mode; the edits back into the point.
    void ZeigePunkt();
    void LesePunkt();
    // The point the edits give, relative to the reference system.
    CPunkt EingegebenerPunkt();
    // The point the reference system measures from; null for the origin.
    const CPunkt* Bezugspunkt() const;
    // Whether the interior angle may be chosen: polar, from the start point, after an edge.
    bool InnenwinkelMoeglich() const;

    void OnKartesisch();
    void OnPolar();
    void OnBezugUrsprung();
    void OnBezugReferenzpunkt();
    void OnBezugStartpunkt();
    void OnWinkelAbsolut();
    void OnInnenwinkel();
    DECLARE_MESSAGE_MAP()

    CDblEdit m_DxEdit;
    CDblEdit m_DyEdit;
    CDblEdit m_LaengeEdit;
    CAngleEdit m_WinkelEdit;
    Double m_Laenge;
    Winkel m_Winkel;
    CPunkt* m_pPunkt;
    CPunkt* m_pZweiterPunkt;
    const CPunkt* m_pReferenzpunkt;
    const CPunkt* m_pStartpunkt;
    const CKante* m_pVorherigeKante;
    int* m_pBezugssystem;
    int* m_pKoordinatenart;
    int* m_pWinkelmodus;
    int m_nTemplate;

private:
    void WaehleBezug(int nBezug);
    // Turns the angle in its edit between absolute and interior.
    void WinkelImFeldUmrechnen();
};
