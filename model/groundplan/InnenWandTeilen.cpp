// Inner walls drawn from two points, and split in two.
#include "model/groundplan/InnenWand.h"

#include "model/layers/Schichten.h"

// Builds the wall from two drawn points under its parent. The base gets the placeholder length
// 1.0; zero thickness and angle mean "not given" there.
CInnenWand::CInnenWand(CWand* pParent, const CPunkt& start, const CPunkt& ende, BOOL bBisZurWand,
                       int nBezugsecke, int nBezugsseite, const CSchichten& aufbau, const CString& aufbauName,
                       BOOL bGespiegelt, int nFortsetzung)
    : CWand(0.0, 1.0, 0.0, pParent ? pParent->GetHausGrund() : nullptr), m_nBezugsseite(nBezugsseite),
      m_nBezugsseiteGewaehlt(nBezugsseite), m_bBisZurWand(bBisZurWand), m_nBezugsecke(nBezugsecke),
      m_nFortsetzung(nFortsetzung), m_pAnschlussWand(pParent)
{
    CWand& parent = GetParentPflicht();
    const CPunkt r1 = parent.GetA(), r2 = parent.GetB(), r3 = parent.GetC();
    CPunkt r4 = parent.GetD();
    CSchichten& schichten = *GetSchichten();
    // The layers must be filled and aligned before GetFlaechenVersatz is asked for an offset
    // below.
    schichten = aufbau;
    schichten.SetWandtyp(aufbauName);
    AusrichtenSchichten(bGespiegelt);
    // A drawn continuation is measured from where its face 1 crosses the parent's.
    if (nFortsetzung == 1)
    {
        const CWandLinie aussen =
            CWandLinie{start, ende}.Versetzt(GetFlaechenVersatz(GetLetzteSchichtNr(), 1));
        CPunkt schnitt;
        if (SchneideWandLinien(CWandLinie{r3, r4}, aussen, schnitt))
            r4 = schnitt;
    }
    SetzeLage(start, ende, start, ende, r1, r2, r3, r4);
    // The angle is kept relative to the parent's edge from A to B: a line drawn at 90 degrees on a
    // parent at 30 degrees stores 60.
    SetWinkel((ende - start).GetWinkelXY() - (r2 - r1).GetWinkelXY());
    // BerechneGeometrie uses the side lengths for the end edge only when both are above zero.
    m_dLaengeSeite0 = m_dLaengeSeite1 = 0.0;
    m_bABCD_Ok = FALSE;
    parent.AddInnenWand(this);
}

void CInnenWand::Teilen(double dAbstand, int nEcke)
{
    CPunkt teilpunkt;
    double dLaengs = 0.0;
    if (!GetHausGrund() || !BerechneTeilpunkt(dAbstand, nEcke, teilpunkt, dLaengs))
        return;
    // The old end has to be read before SetLaenge shortens this wall and moves its corner 4.
    const CPunkt ende = GetEcke(4, SchichtWahl{SchichtWahl::kTragend});
    SetLaenge(dLaengs);
    CSchichten& schichten = *GetSchichten();
    const BOOL bGespiegelt = schichten.IstGespiegelt();
    // The second half hangs on this wall as continuation 2 and inherits the run-on flag.
    CRefPointer<CInnenWand> pZweites(new CInnenWand(this, teilpunkt, ende, m_bBisZurWand, 4, m_nBezugsseite,
                                                    schichten, schichten.m_Name.GetString(), bGespiegelt, 2));
    // This half now stops at the split point; with the flag left on, BestimmeLaengeBisWand would
    // replace its length.
    m_bBisZurWand = 0;
    pZweites->SetSchichten(schichten);
    pZweites->AusrichtenSchichten(bGespiegelt);
    for (CInnenWand* pWand : {static_cast<CInnenWand*>(this), static_cast<CInnenWand*>(pZweites)})
    {
        pWand->SetBerechnen(TRUE);
        pWand->MakeDirty();
    }
}
