// The verge rafter's member: its carrier face between the seat lines with the cuts at both ends,
// the body faces that carry the roof layers, and the edge of its eaves-boarding seat. They live
// with the computation because they read the member's body and report a failed boolean to the
// run.
#include "model/positions/FlugSparren.h"

#include "geometry/GeoFunktionen.h"
#include "geometry/Kante.h"
#include "geometry/ObjKante.h"
#include "geometry/Parameter.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "geometry/curves/Kurve.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerKante.h"
#include "model/computation/AuflageFlaechen.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/members/Holz.h"
#include "model/positions/KantenPosition.h"

#include <cmath>
#include <vector>

namespace
{
// Body faces whose unit normal differs from the plane's by less than this carry the layers.
constexpr double kAuflageNormalenAbstand = 0.01;

// The first verge rafter on the neighbouring edge of the plane, when it has a width and a
// thickness; a neighbour without either does not count.
const CKantenPosition* ZaehlenderNachbar(const CTraegerKante& kante, const CTraegerFlaeche& flaeche)
{
    std::vector<CKantenPosition*> positionen;
    CKantenPosition::SammleKantenSparren(kante, &flaeche, positionen);
    if (positionen.empty())
        return nullptr;
    const auto* pMuster = dynamic_cast<const CFlugSparren*>(positionen.front()->GetMuster());
    if (!pMuster || pMuster->GetBreitenWert().m_Value < GeoEps() ||
        pMuster->GetStaerkenWert().m_Value < GeoEps())
        return nullptr;
    return positionen.front();
}

// Where both seat lines cross the line; FALSE, the corners left, when either runs along it.
bool SchneideBeide(CPunkt (&ecken)[2], const CKante (&linien)[2], const CKante& linie)
{
    CPunkt schnitte[2];
    if (!SchnittpunktGeraden(schnitte[0], linien[0], linie) ||
        !SchnittpunktGeraden(schnitte[1], linien[1], linie))
        return false;
    ecken[0] = schnitte[0];
    ecken[1] = schnitte[1];
    return true;
}

// The head of a mitre with the neighbour: at the elevation of the line where the two members' sides
// meet, taken downwards.
CRefPointer<CKopfMuster> GehrungsKopf(const CPunkt& y, const CPunkt& z, const CPunkt& nachbarY)
{
    CPunkt n = y.Kreuzprodukt(nachbarY);
    n.Normiere();
    if (n.Skalarprodukt(z) > GeoEps())
        n = -n;
    return CRefPointer<CKopfMuster>(new CKopfMuster(n.GetNeigungswinkel(), 0.0));
}

// The faces' outline edges along the member carry no head: only its ends are cut.
void LoescheLaengsKopfMuster(CTraegerArray& flaechen, const CPunkt& x)
{
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        if (const CTraegerFlaeche* pFlaeche = flaechen.GetAt(i); pFlaeche && pFlaeche->GetKurve(1))
        {
            const CKurve& umriss = *pFlaeche->GetKurve(1);
            for (int k = 1; k <= umriss.GetAnzahlKanten(); ++k)
                if (auto* pKante = dynamic_cast<CTraegerKante*>(umriss.GetKante(k));
                    pKante && std::fabs(std::fabs(Einheitsrichtung(pKante->GetRichtung()).Skalarprodukt(x)) -
                                        1.0) < GeoEps())
                    pKante->SetKopfMuster(nullptr);
        }
}
} // namespace

BOOL CFlugSparren::GetKontur1(CTraegerArray& konturFlaechen, CBasePosition& position,
                              const CTraegerArray& flaechen) const
{
    // The set's own faces reach the member's near side, so only its openings are taken off.
    BildeTraegerFlaechen(konturFlaechen, position, flaechen.GetOeffnungsFlaechen());
    return TRUE;
}

BOOL CFlugSparren::BildeTraegerFlaechen(CTraegerArray& flaechen, const CBasePosition& position,
                                        const CRefObjectArray<CTraegerFlaeche>& abzuziehen) const
{
    CRefPointer<CKopfMuster> koepfe[2] = {new CKopfMuster(CAbschnittMuster::kLotrecht, 0.0),
                                          new CKopfMuster(CAbschnittMuster::kLotrecht, 0.0)};
    const auto* pKantenPosition = dynamic_cast<const CKantenPosition*>(&position);
    CTraegerKante* pKante = position.GetTraegerKante();
    const CTraegerFlaeche* pFlaeche = position.GetTraegerFlaeche();
    CTraegerKante* nachbarKanten[2] = {nullptr, nullptr};
    if (!pKantenPosition || !pKante || !pFlaeche || !pFlaeche->GetKurve(1) || !pFlaeche->GetNormale() ||
        !pKante->GetAnfangsPunkt() || !pKante->GetEndPunkt() ||
        !pKantenPosition->GetNachbarKanten(nachbarKanten[0], nachbarKanten[1]))
        return TRUE;
    // The ends as the plane's outline runs the edge: its neighbours there are the ones found.
    const CPunkt enden[2] = {*pKante->GetAnfangsPunkt(), *pKante->GetEndPunkt()};
    pKante->Ausrichten();
    CKante linien[2];
    if (!BerechneRandLinien(linien[0], linien[1], position))
        return FALSE;
    const CPunkt w = Einheitsrichtung(pFlaeche->GetNormale()->Kreuzprodukt(pKante->GetRichtung()));
    const std::array<CPunkt, 4>& rahmen = position.GetRahmen();
    const BOOL bErste = pKantenPosition->IstErstePosition();
    // On a sloped edge the end at the edge's outline start is the first (the eaves end of a verge
    // running up the plane), the other the second; a level edge has neither.
    const bool bGeneigt = std::fabs(pKante->GetRichtung().z) > GeoEps();
    const CPunkt* pVorherEnde = nachbarKanten[0]->GetEndPunkt();
    const bool bAnfangErstes = pVorherEnde && pKante->GetAnfangsPunkt() &&
                               pVorherEnde->Abstand(*pKante->GetAnfangsPunkt()) < GeoEps();
    bool bGehrung = false;
    CPunkt ecken[2][2]; // [end][seat line]
    for (int e = 0; e < 2; ++e)
    {
        const CTraegerKante& nachbarKante = *nachbarKanten[e];
        ecken[e][0] = e == 0 ? *linien[0].GetAnfangsPunkt() : *linien[0].GetEndPunkt();
        ecken[e][1] = e == 0 ? *linien[1].GetAnfangsPunkt() : *linien[1].GetEndPunkt();
        const CKantenPosition* pNachbar = ZaehlenderNachbar(nachbarKante, *pFlaeche);
        const auto* pNachbarMuster =
            pNachbar ? static_cast<const CFlugSparren*>(pNachbar->GetMuster()) : nullptr;
        if (bErste && pNachbarMuster)
        {
            CKante nachbarLinien[2];
            CPunkt schnitte[2];
            if (pNachbarMuster->BerechneRandLinien(nachbarLinien[0], nachbarLinien[1], *pNachbar) &&
                SchnittpunktGeraden(schnitte[0], linien[0], nachbarLinien[0]) &&
                SchnittpunktGeraden(schnitte[1], linien[1], nachbarLinien[1]))
            {
                ecken[e][0] = schnitte[0];
                ecken[e][1] = schnitte[1];
                bGehrung = true;
            }
        }
        else if (!SchneideBeide(ecken[e], linien, nachbarKante))
            SchneideBeide(ecken[e], linien, CKante(enden[e], enden[e] + w, TRUE));

        const bool bErstesEnde = bGeneigt && (e == 0) == bAnfangErstes;
        const bool bZweitesEnde = bGeneigt && !bErstesEnde;
        if (pNachbarMuster)
            koepfe[e] = GehrungsKopf(rahmen[1], rahmen[2], pNachbarMuster->Rahmen(*pNachbar)[1]);
        else if (nachbarKante.GetKopfMuster() &&
                 ((bErstesEnde && nachbarKante.IsArt8()) || (bZweitesEnde && nachbarKante.IsArt3oder6())))
            koepfe[e] = nachbarKante.GetKopfMuster();
    }
    // The end edges carry their heads: the edge from a corner to the next takes the corner's head.
    CRefPointer<CTraegerFlaeche> pTraeger;
    BildeTraegerFlaecheAusEcken(pTraeger, {{ecken[0][0]},
                                           {ecken[1][0], CTraegerKante::kUnbestimmt, koepfe[1]},
                                           {ecken[1][1]},
                                           {ecken[0][1], CTraegerKante::kUnbestimmt, koepfe[0]}});
    if (!pTraeger)
        return TRUE;
    if (!(GetAbstand() > GetBreitenWert().m_Value) || bGehrung || abzuziehen.GetSize() == 0)
    {
        flaechen.Add(pTraeger);
        return TRUE;
    }
    CTraegerArray teile;
    teile.SetBezugsFlaeche(const_cast<CTraegerFlaeche*>(pFlaeche));
    teile.Add(pTraeger);
    CTraegerArray weg;
    weg.Uebernehme(abzuziehen, FALSE);
    CFlaechenListe von, ohne;
    teile.AlsFlaechenListe(von);
    weg.AlsFlaechenListe(ohne);
    KantenFlaechenArray ergebnis;
    if (FlaechenDifferenz(ergebnis, &von, nullptr, &ohne, nullptr, nullptr, nullptr))
        teile.SetzeAusErgebnis(ergebnis);
    else
        // The member keeps its whole face; the run tells the failure.
        VermerkeBerechnungsFehler("CFlugSparren::BildeTraegerFlaechen");
    flaechen.Uebernehme(teile, FALSE);
    LoescheLaengsKopfMuster(flaechen, rahmen[0]);
    return TRUE;
}

void CFlugSparren::GetAuflageFlaechen(CTraegerArray& flaechen, CHolz* pHolz, CTraegerFlaeche* pFlaeche,
                                      int nArt) const
{
    (void)nArt;
    const CHolzMultiPlane* pKoerper = pHolz ? pHolz->GetKoerper() : nullptr;
    const CPunkt* pEbenenNormale = pFlaeche ? pFlaeche->GetNormale() : nullptr;
    if (!pKoerper || !pEbenenNormale)
        return;
    const CPunkt ebenenNormale = Einheitsrichtung(*pEbenenNormale);
    const int nKopf = IstLotrecht() ? CAbschnittMuster::kLotrecht : CAbschnittMuster::kRechtwinklig;
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche* pSeite = pKoerper->GetFlaeche(i);
        const CPunkt* pNormale = pSeite ? pSeite->GetNormale() : nullptr;
        if (!pNormale || (Einheitsrichtung(*pNormale) - ebenenNormale).Betrag() >= kAuflageNormalenAbstand)
            continue;
        const CRefPointer<CTraegerFlaeche> pAuflage = LotrechtAuf(*pSeite, *pFlaeche);
        if (!pAuflage || !(pAuflage->GetInhalt() > kAuflageMindestInhalt))
            continue;
        for (CTraegerKante* pKante : pAuflage->GetTraegerKanten())
        {
            pKante->SetKopfMuster(new CKopfMuster(nKopf, 0.0));
            pKante->SetArt(CTraegerKante::kKontur);
        }
        flaechen.Add(pAuflage);
    }
}

CObjKante* CFlugSparren::GetSchalungsKante(const CHolz& holz, BOOL bMitSparren)
{
    const UINT nArt = holz.GetBezeichnungsId();
    const CHolzMultiPlane* pKoerper = holz.GetKoerper();
    if (!pKoerper || !(nArt == IDS_KIND_EDGE_RAFTER || (bMitSparren && nArt == IDS_KIND_RAFTER)))
        return nullptr;
    CPunkt x;
    holz.GetRichtungX(x);
    x = Einheitsrichtung(x);
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const CHolzFlaeche* pSeite = pKoerper->GetFlaeche(i);
        if (!pSeite || pSeite->GetFlaechenArt() != CHolzFlaeche::kSchalungsSitz)
            continue;
        // Only the first seat face is asked.
        const CKurve* pUmriss = pSeite->GetKurve(1);
        for (int k = 1; pUmriss && k <= pUmriss->GetAnzahlKanten(); ++k)
            if (const CObjKante* pKante = pUmriss->GetKante(k);
                pKante && pKante->GetAnfangsPunkt() && pKante->GetEndPunkt() &&
                (Einheitsrichtung(pKante->GetRichtung()) - x).BetragQuadrat() < GeoEps2())
                return new CObjKante(*pKante->GetAnfangsPunkt(), *pKante->GetEndPunkt());
        return nullptr;
    }
    return nullptr;
}
