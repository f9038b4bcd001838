// The roof-plane set: the heads its carrier edges give the rafters, the plane edges moved out to the
// verge rafters, and the areas that verge rafters, purlins, hip rafters, round logs, dormers and
// openings take out of the plane.
#include "model/computation/sets/GesbeFlaArten.h"

#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "geometry/Kante.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerRahmen.h"
#include "model/computation/Teilung.h"
#include "model/computation/object/Berechnungsabfragen.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/Gaupe.h"
#include "model/positions/FlugSparren.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/KantenPositionsVerzeichnis.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <initializer_list>
#include <vector>

namespace
{
// The verge-rafter pattern of an edge position of exactly that class, of the edge-rafter kind,
// with a carrier edge.
const CFlugSparren* FlugSparren(const CKantenPosition& position)
{
    // The pattern first: the kind asks the edge's planes whether they are a curved dormer's sides.
    const auto* pMuster = dynamic_cast<const CFlugSparren*>(position.GetMuster());
    if (!pMuster || position.GetNameID() != IDS_KIND_EDGE_RAFTER || !position.GetTraegerKante())
        return nullptr;
    return pMuster;
}

// How the verge rafter's offset compares with its width: -1 below, 0 equal within the tolerance,
// 1 beyond it.
int VergleicheAbstand(const CFlugSparren& muster)
{
    const double d = muster.GetAbstand() - muster.GetBreitenWert().m_Value;
    return d < -GeoEps() ? -1 : (d > GeoEps() ? 1 : 0);
}

// The edge positions of exactly that class on the set whose verge rafter the test picks.
template <class Test>
std::vector<CRefPointer<CKantenPosition>> FlugSparrenPositionen(const CGesbeFla& set, Test&& test)
{
    std::vector<CRefPointer<CKantenPosition>> positionen;
    for (CKantenPosition* pPosition : CKantenPositionsVerzeichnis::MitFlugSparren())
        if (const CFlugSparren* pMuster = FlugSparren(*pPosition);
            pMuster && set.IsPositionZugehoerig(*pPosition) && test(*pPosition, *pMuster))
            positionen.emplace_back(pPosition);
    return positionen;
}

// The other plane at the base plane's edge of one of the kinds that overlaps the edge; null when
// none does.
CTraegerFlaeche* NachbarAnKante(const CTraegerFlaeche& basis, const CTraegerKante& kante,
                                std::initializer_list<int> arten)
{
    for (CTraegerKante* pBasisKante : basis.GetTraegerKanten())
    {
        bool bArt = false;
        for (const int nArt : arten)
            bArt = bArt || pBasisKante->GetArt() == nArt;
        CMathSet* pGemeinsam = nullptr;
        if (!bArt || !pBasisKante->GetUeberlappung(pGemeinsam, kante, 1))
            continue;
        delete pGemeinsam;
        CTraegerFlaeche* pP = pBasisKante->GetFlaecheP();
        return pP == &basis ? pBasisKante->GetFlaecheQ() : pP;
    }
    return nullptr;
}

// Whether the edge's end lies further along the first axis of the base plane's frame than its start.
bool LaeuftVorwaerts(const CTraegerKante& kante, const CTraegerFlaeche& basis)
{
    if (!kante.GetAnfangsPunkt() || !kante.GetEndPunkt())
        return false;
    CPunkt anfang = *kante.GetAnfangsPunkt();
    CPunkt ende = *kante.GetEndPunkt();
    TransformiereZwischenObjekten(anfang, nullptr, &basis);
    TransformiereZwischenObjekten(ende, nullptr, &basis);
    return ende.x > anfang.x + GeoEps();
}

CPunkt Normale(const CTraegerFlaeche& flaeche)
{
    const CPunkt* pNormale = flaeche.GetNormale();
    return pNormale ? *pNormale : CPunkt(0.0, 0.0, 1.0, FALSE, FALSE);
}

// A head made from the angle of the neighbour's fall: the elevation of its downward slope.
CRefPointer<CKopfMuster> KopfAusGefaelle(const CTraegerFlaeche& nachbar)
{
    CPunkt abwaerts = nachbar.GetSteigungsvektor();
    abwaerts = -1.0 * abwaerts;
    return CRefPointer<CKopfMuster>(new CKopfMuster(abwaerts.GetNeigungswinkel(), 0.0));
}

// A copy of the pattern's head, the square head of a pattern without one.
CRefPointer<CKopfMuster> KopieDesKopfes(const CKopfMuster* pKopf)
{
    return CRefPointer<CKopfMuster>(pKopf ? new CKopfMuster(*pKopf)
                                          : new CKopfMuster(CAbschnittMuster::kRechtwinklig, 0.0));
}
} // namespace

void CGesbeFla_Dach::SammleFehlFlaechen(DWORD dwStufe, CTraegerArray& fehlFlaechen, const Feld_Ptr<CHolz>*,
                                        int)
{
    CTraegerArray flugFlaechen;
    switch (dwStufe)
    {
    case kStufeRandsparren:
        BerechneRandHoelzer();
        break;
    case kStufePfetten:
        FF_FlugSparren(flugFlaechen);
        FF_Oeffnungen(fehlFlaechen);
        break;
    case kStufeRandsparrenRest:
        BerechneRandHoelzer();
        FF_Oeffnungen(fehlFlaechen);
        break;
    case kStufeGratsparren:
        BerechneRandHoelzer();
        FF_FlugSparren(flugFlaechen);
        FF_Oeffnungen(fehlFlaechen);
        break;
    case kStufeBerechnen:
    {
        BerechneRandHoelzer();
        CArray<DWORD> arten;
        for (const DWORD dwArt :
             {IDS_KIND_EDGE_RAFTER, IDS_KIND_PURLIN, IDS_KIND_HIP_RAFTER, IDS_KIND_ROUND_LOG})
            arten.Add(dwArt);
        FF_BasePos(fehlFlaechen, arten);
        FF_Gaupen(fehlFlaechen);
        break;
    }
    default:
        break;
    }
    for (int i = flugFlaechen.m_nBase; i <= flugFlaechen.GetUpperBound(); ++i)
        Add(flugFlaechen.GetAt(i));
}

void CGesbeFla_Dach::FF_FlugSparren(CTraegerArray& fehlFlaechen) const
{
    CTraegerFlaeche* pBasis = GetBezugsFlaeche();
    if (!pBasis)
        return;
    const auto positionen =
        FlugSparrenPositionen(*this, [](const CKantenPosition&, const CFlugSparren& muster)
                              { return VergleicheAbstand(muster) < 0; });
    for (const CRefPointer<CKantenPosition>& pPosition : positionen)
        pPosition->FehlFlaechen_Pos(fehlFlaechen, pBasis);
}

void CGesbeFla_Dach::BerechneRandHoelzer()
{
    CTraegerFlaeche* pBasis = GetBezugsFlaeche();
    if (!pBasis)
        return;
    const auto positionen =
        FlugSparrenPositionen(*this, [](const CKantenPosition& position, const CFlugSparren& muster)
                              { return VergleicheAbstand(muster) > 0 && position.IstErstePosition(); });
    for (const CRefPointer<CKantenPosition>& pPosition : positionen)
    {
        pPosition->BerechneRahmen();
        const CTraegerKante* pTraegerKante = pPosition->GetTraegerKante();
        const auto* pMuster = dynamic_cast<const CFlugSparren*>(pPosition->GetMuster());
        if (!pTraegerKante || !pMuster || !pTraegerKante->GetAnfangsPunkt() || !pTraegerKante->GetEndPunkt())
            continue;
        CKante kante(*pTraegerKante->GetAnfangsPunkt(), *pTraegerKante->GetEndPunkt(), TRUE);
        CTraegerFlaeche* pErste = nullptr;
        CTraegerFlaeche* pZweite = nullptr;
        pPosition->GetTraegerFlaechen(pErste, pZweite);
        if (pErste != pBasis)
            kante.Umdrehen();
        CPunkt normale = Normale(*pBasis).Kreuzprodukt(kante.GetRichtung());
        normale.Normiere();
        const CEbene kantenEbene(*kante.GetAnfangsPunkt(), normale);
        const double dVerschiebung = kantenEbene.Abstand(pMuster->GetKantenVerschiebungsPunkt(*pPosition));
        const int nCode = pMuster->m_RechtwinkligerKopf.m_Value != 0 ? CAbschnittMuster::kRechtwinklig
                                                                     : CAbschnittMuster::kLotrecht;
        const CRefPointer<CKopfMuster> pKopf(new CKopfMuster(nCode, 0.0));
        VerschiebeKanten(kante, dVerschiebung, pKopf);
    }
}

void CGesbeFla_Dach::SetzeKopfMuster()
{
    CTraegerFlaeche* pBasis = GetBezugsFlaeche();
    const CTeilung* pTeilung = pBasis ? FindeTeilungZuKennung(pBasis) : nullptr;
    const CHolzMuster* pMuster = pTeilung ? pTeilung->GetMuster() : nullptr;
    if (!pMuster)
        return;
    const CRefPointer<CKopfMuster> pLotrecht(new CKopfMuster(CAbschnittMuster::kLotrecht, 0.0));
    // The rafter pattern's heads; a second head parallel to the neighbouring plane gives way to the
    // edge's own rules.
    const CRefPointer<CKopfMuster> pAnfang = KopieDesKopfes(pMuster->m_pKopfMusterAnfang);
    CRefPointer<CKopfMuster> pEnde = KopieDesKopfes(pMuster->m_pKopfMusterEnde);
    if (const int nCode = pEnde->GetAnzahl() > 0 ? pEnde->GetElement(0).GetArt() : -1;
        nCode == CAbschnittMuster::kParallelZumNachbarn || nCode == CAbschnittMuster::kParallelZumNachbarn2)
        pEnde = nullptr;
    const int nBasisArt = pBasis->GetArt();
    const CPunkt basisNormale = Normale(*pBasis);
    for (int i = m_nBase; i <= GetUpperBound(); ++i)
    {
        const CTraegerFlaeche* pFlaeche = GetAt(i);
        if (!pFlaeche)
            continue;
        for (CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
        {
            const int nArt = pKante->GetArt();
            if (nArt == CTraegerKante::kKontur)
                continue;
            const bool bGeteilt = nArt == CTraegerKante::kNachbar || nArt == CTraegerKante::kFrei;
            const CTraegerFlaeche* pNachbar = nullptr;
            if (nArt == CTraegerKante::kKnick && !pEnde)
                pNachbar = NachbarAnKante(*pBasis, *pKante, {CTraegerKante::kKnick});
            else if (bGeteilt)
                pNachbar = NachbarAnKante(*pBasis, *pKante, {CTraegerKante::kNachbar, CTraegerKante::kKnick});

            CRefPointer<CKopfMuster> pKopf;
            if (nArt == CTraegerKante::kTraufe)
                pKopf = pAnfang;
            else if (bGeteilt)
                pKopf = pEnde ? pEnde : (pNachbar ? KopfAusGefaelle(*pNachbar) : pLotrecht);
            else if (nArt != CTraegerKante::kKnick)
                pKopf = pLotrecht;
            else if (LaeuftVorwaerts(*pKante, *pBasis))
                pKopf = pAnfang;
            else if (pNachbar &&
                     (CPunkt::Spatprodukt(basisNormale, Normale(*pNachbar), pKante->GetRichtung()) > 0.0 ||
                      nBasisArt == CTraegerFlaeche::kArtAufschiebling ||
                      (!pEnde && nBasisArt == CTraegerFlaeche::kArtDachArt3)))
            {
                // The head of a member end against the neighbour: its angle where the
                // neighbour's plane meets the edge across the base plane's fall. An edge along
                // which no angle gives the neighbour's plane ends as the edge would without it.
                CEbene nachbarEbene;
                pNachbar->GetEbene(nachbarEbene);
                if (!BerechneKopfMuster(pKopf, pKante, &nachbarEbene, pBasis->GetSteigungsvektor(),
                                        basisNormale, 0.0))
                    pKopf = pEnde ? pEnde : pLotrecht;
                else if (nBasisArt == CTraegerFlaeche::kArtAufschiebling ||
                         nBasisArt == CTraegerFlaeche::kArtDachArt3)
                    pKopf = new CKopfMuster(pKopf->GetElement(0).GetWinkel() + kPi, 0.0);
                else
                    pKopf->SetAktiv(CAbschnittMuster::kAktiv);
            }
            else
                pKopf = pEnde ? pEnde : pLotrecht;
            pKante->SetKopfMuster(pKopf);
        }
    }
}

void CGesbeFla_Dach::FF_Oeffnungen(CTraegerArray& fehlFlaechen) const
{
    const CTeilung* pTeilung = FindeTeilungZuKennung(GetBezugsFlaeche());
    if (!pTeilung)
        return;
    CTypIter<CAuswechslung> iter(FALSE);
    for (const CAuswechslung* pOeffnung = iter.GetNext(); pOeffnung; pOeffnung = iter.GetNext())
    {
        if (pOeffnung->IstEigeneFlaeche() && !IsFlaecheZugehoerig(pOeffnung->GetTraegerFlaeche()))
            continue;
        CRefPointer<CTraegerFlaeche> pFehl;
        if (pOeffnung->GetFehlFlaeche(*pTeilung, pFehl) && pFehl && !pFehl->IsLeer())
            fehlFlaechen.Add(pFehl);
    }
}

void CGesbeFla_Dach::FF_Gaupen(CTraegerArray& fehlFlaechen) const
{
    CTraegerFlaeche* pBasis = GetBezugsFlaeche();
    const CKonstruktionsDachflaechenDialogTyp* pDefinition =
        pBasis ? pBasis->GetKonstruktionsDachflaechenDialogTyp() : nullptr;
    for (int i = 1; pDefinition && i <= pDefinition->GetGaupenAnzahl(); ++i)
        if (const CGaupe* pGaupe = pDefinition->GetGaupe(i))
        {
            // A dormer whose planes cannot be made gives none and is named in the run's report;
            // the next dormer still gives its own.
            CTraegerArray eigene;
            const CString strSchritt = CString(_T("CGaupe::FehlFlaechen ")) + pGaupe->GetNummerText();
            if (VersucheSchritt(strSchritt, [&] { pGaupe->FehlFlaechen(eigene, pBasis); }))
                fehlFlaechen.Append(eigene);
        }
}
