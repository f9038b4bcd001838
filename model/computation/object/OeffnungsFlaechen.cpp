// The planes an opening cuts out of a carrier-plane set for the division computed on it: the
// opening's outline on the plane it lies in, kept where the set's planes are, its edges given the
// heads that members end with at an opening.
#include "model/computation/object/GesamtBerechnung.h"

#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/openings/Auswechslung.h"
#include "model/positions/BasePosition.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/services/LoeschDienste.h"

#include <vector>

namespace
{

// A chimney through a tie plane that is not trimmed takes its members off that plane.
void LoescheOeffnungsPositionenAuf(CAuswechslung& oeffnung, const CTraegerFlaeche* pFlaeche)
{
    Feld_Ptr<CBasePosition> positionen;
    CBerechnungsPhasen::Get().SammleOeffnungsPositionen(oeffnung, positionen);
    for (int i = positionen.GetUpperBound(); i >= positionen.m_nBase; --i)
        if (CBasePosition* pPosition = positionen.GetAt(i);
            pPosition && pPosition->GetTraegerFlaeche() == pFlaeche)
            CLoeschDienste::Get().LoeschePosition(pPosition);
}

// The layers' divisions (laths, floor covers, boarding) cut their members square at an opening
// and finish nothing there.
bool IstSchichtTeilung(const CTeilung& teilung)
{
    return teilung.IsLattenTeilung() || teilung.IsBodendeckelTeilung() || teilung.IsSchalungsTeilung();
}

// The heads with which members end at the cut-out: square for the layers; for the others square
// where the edge runs along the division's axis and plumb across it, and these edges keep their
// heads from then on.
void SetzeOeffnungsKoepfe(const CTeilung& teilung, const CTraegerArray& ziel, const CTraegerArray& kopien)
{
    if (IstSchichtTeilung(teilung))
    {
        for (int i = ziel.m_nBase; i <= ziel.GetUpperBound(); ++i)
            for (CTraegerKante* pKante : ziel.GetAt(i)->GetTraegerKanten())
                pKante->SetKopfMuster(new CKopfMuster(CAbschnittMuster::kRechtwinklig, 0.0));
        return;
    }
    const CRefPointer<CKopfMuster> pRechtwinklig = new CKopfMuster(CAbschnittMuster::kRechtwinklig, 0.0);
    const CRefPointer<CKopfMuster> pLotrecht = new CKopfMuster(CAbschnittMuster::kLotrecht, 0.0);
    for (const CTraegerArray* pFlaechen : {&ziel, &kopien})
        for (int i = pFlaechen->m_nBase; i <= pFlaechen->GetUpperBound(); ++i)
            for (CTraegerKante* pKante : pFlaechen->GetAt(i)->GetTraegerKanten())
            {
                CPunkt richtung;
                pKante->GetRichtung(richtung);
                pKante->SetKopfMuster(richtung.IsParallel(teilung.GetRichtung()) ? pRechtwinklig : pLotrecht);
                pKante->SetArt(CTraegerKante::kKontur);
            }
}

// Whether the two planes belong to one identity object.
bool GleicheKennung(const CTraegerFlaeche* a, const CTraegerFlaeche* b)
{
    return a && b && a->GetKennungsObjekt() && a->GetKennungsObjekt() == b->GetKennungsObjekt();
}
} // namespace

BOOL CGesamtBerechnung::BerechneOeffnungsFlaechen(CTraegerArray& ziel, CGesbeFla& set,
                                                  CTraegerFlaeche* pFlaeche, CTeilung* pTeilung,
                                                  CAuswechslung* pOeffnung)
{
    if (!pOeffnung)
        return FALSE;
    for (int i = set.m_nBase; i <= set.GetUpperBound(); ++i)
        if (CTraegerFlaeche* pTraeger = set.GetAt(i); pOeffnung->LiegtInFlaeche(pTraeger))
        {
            pFlaeche = pTraeger;
            break;
        }
    if (!pOeffnung->LiegtInFlaeche(pFlaeche) || !pTeilung)
    {
        if (!GleicheKennung(pFlaeche, pOeffnung->GetTraegerFlaeche()))
            return FALSE;
        // The opening lies on another plane of the set's identity: what rests on it follows.
        CGesamtBerechnungsDienste::Get().MeldeAenderung(pOeffnung, CGesamtBerechnungsDienste::kGeaendert);
        return TRUE;
    }
    CRefPointer<CTraegerFlaeche> pUmriss;
    CPunkt a;
    CPunkt b;
    if (pOeffnung->IsKamin() && pTeilung->IsZangenTeilung() && !pTeilung->MitAuswechslungen())
        LoescheOeffnungsPositionenAuf(*pOeffnung, pFlaeche);
    else if (pTeilung->IsLattenTeilung() || pTeilung->IsBlockbohlenTeilung())
        pOeffnung->GetGegenFlaeche(pUmriss, a, b, *pTeilung, set);
    else
        pOeffnung->BerechneSchnittbereich(pUmriss, a, b, *pTeilung, set);
    if (!pUmriss)
        return TRUE;
    pUmriss->SetBezugspunkt(pFlaeche->GetBezugspunkt());
    ziel.RemoveAll();
    ziel.SetBezugsFlaeche(pFlaeche);
    ziel.Add(pUmriss);
    BehalteGemeinsames(ziel, set);

    CGesbeFlaKopie kopien;
    kopien.SetBezugsFlaeche(pFlaeche);
    for (int i = ziel.m_nBase; i <= ziel.GetUpperBound(); ++i)
    {
        CRefPointer<CTraegerFlaeche> pKopie(new CTraegerFlaeche);
        pKopie->Kopieren(*ziel.GetAt(i));
        pKopie->SetBezugspunkt(pFlaeche->GetBezugspunkt());
        kopien.Add(pKopie);
    }
    SetzeOeffnungsKoepfe(*pTeilung, ziel, kopien);
    if (!IstSchichtTeilung(*pTeilung))
    {
        CGesbeFlaKopie setKopie;
        setKopie.SetBezugsFlaeche(set.GetBezugsFlaeche());
        setKopie.Uebernehme(set, TRUE);
        pOeffnung->Auswechseln(*pTeilung, kopien, setKopie, a, b);
    }
    return TRUE;
}
