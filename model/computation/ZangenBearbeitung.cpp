/*
 * Joins double ties to the purlins and rafters they meet, by coggings, cut-offs and bolts, and
 * takes away the automatic joints that no longer apply. Work starts either from a tie division,
 * for one tie or all of its ties, or from a single purlin. The division's way first gathers the
 * rafters in the ties' height band into m_sparren, then handles each tie against the purlins and
 * after that against those rafters. The purlin's way finds the divisions concerned, clears the
 * purlin's own bolts and joins it anew to their ties. In both, old bolts go first and the end
 * joint is made before the new bolt, since making a cogging removes the older joint of the pair.
 */
#include "model/computation/ZangenBearbeitung.h"

#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "geometry/GeoFunktionen.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/ZangenTeilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/machining/Abschneiden.h"
#include "model/machining/Kamm.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/machining/ZangenBohrung.h"
#include "model/members/Hoelzer.h"
#include "model/members/Holz.h"
#include "model/members/HolzUeberlappung.h"
#include "model/positions/HolzMuster.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// A bolt needs bodies that touch; a crossing, bodies that truly overlap.
constexpr double kBolzenToleranz = 0.001;
constexpr double kKreuzungsToleranz = -0.001;
// How far the tie's extent is widened on both sides before it is compared with a rafter's.
constexpr double kSparrenSpiel = 0.001;
// The side face of the crossing member that a cut-off stands at.
constexpr int kSchnittSeite = 4;

void Einreihen(CHolz& holz)
{
    // Without a computation object the member is simply not queued; the joint made before stays as
    // it is.
    if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
        pBerechnung->AddHolz(&holz);
}

// The two values, the smaller first.
std::pair<double, double> Geordnet(double a, double b)
{
    // Returned by value on purpose: std::minmax on these parameters would hand back references
    // that dangle after the call.
    return {std::min(a, b), std::max(a, b)};
}

// The member's extent along the z axis, ordered.
std::pair<double, double> HoehenBereich(const CHolz& holz)
{
    CPunkt a, b;
    holz.HuellKoerper(a, b);
    return Geordnet(a.z, b.z);
}

// Whether the member lies level and stands upright: a purlin that ties may be bolted to.
bool LiegtWaagerecht(const CHolz& holz)
{
    CPunkt x, y, z;
    holz.GetRichtungen(x, y, z);
    // Level alone is not enough: a member whose X is horizontal but which is rolled about its own
    // axis has a Z that is not straight up, and is refused.
    return std::fabs(x.z) < GeoEps() && z == CPunkt(0.0, 0.0, 1.0);
}

// Whether the two members cross in plan and their bodies truly overlap.
bool Kreuzen(const CHolz& zange, const CHolz& holz)
{
    CPunkt xZange, xHolz;
    zange.GetRichtungX(xZange);
    holz.GetRichtungX(xHolz);
    // The sine is zero for equal and for opposite directions alike, so the sense in which a member
    // was drawn does not matter: plan angles of 30 and 210 degrees differ by 180 and count as
    // parallel. This cheap test also spares the body comparison.
    if (IsZero(std::sin(xZange.GetWinkelXY() - xHolz.GetWinkelXY())))
        return false;
    return KoerperUeberschneidenSich(&holz, &zange, nullptr, nullptr, kKreuzungsToleranz) != FALSE;
}

// The automatic cogging of the tie by the member; it enters the store and replaces the older joint
// of the two.
void Kaemme(CHolz& holz, CHolz& zange)
{
    const CRefPointer<CKamm> pKamm(new CKamm(holz, zange, 0));
}

// The automatic cogging between the tie and the member, deleted; whether there was one.
bool LoescheKamm(CHolz& zange, const CHolz& holz)
{
    // The class is compared exactly and the user flag must be 0, so coggings placed by hand
    // survive. The function returns straight after the deletion and so never steps on through a
    // list that the deletion may have changed; at most one cogging goes per call.
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : zange.GetBearbeitungen().GetFolge())
        if (pBearbeitung->GetRuntimeClass() == RUNTIME_CLASS(CKamm) &&
            pBearbeitung->IstUserBearbeitung() == 0 &&
            (pBearbeitung->GetErstesHolz() == &holz || pBearbeitung->GetZweitesHolz() == &holz))
        {
            CLoeschDienste::Get().LoescheBearbeitung(pBearbeitung);
            return true;
        }
    return false;
}

// The tie's automatic cut-offs at a plane, held.
std::vector<CRefPointer<CAbschneiden>> AutomatischeAbschnitte(const CHolz& zange)
{
    // The result holds counted references, so a caller can delete cut-offs while walking it. A
    // cut-off met twice in the member's sequence is entered once, otherwise it would be deleted
    // twice.
    std::vector<CRefPointer<CAbschneiden>> abschnitte;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : zange.GetBearbeitungen().GetFolge())
        if (pBearbeitung->GetRuntimeClass() == RUNTIME_CLASS(CAbschneiden) &&
            pBearbeitung->IstUserBearbeitung() == 0)
        {
            auto* pAbschnitt = static_cast<CAbschneiden*>(static_cast<CBaseBearbeitung*>(pBearbeitung));
            if (pAbschnitt->GetModus() == CAbschneiden::kModusEbene &&
                std::find(abschnitte.begin(), abschnitte.end(), pAbschnitt) == abschnitte.end())
                abschnitte.push_back(pAbschnitt);
        }
    return abschnitte;
}
} // namespace

// With pZange null every tie of the division is handled, else that one alone. The rafters must be
// gathered first, because ZangeAnHolz reads m_sparren and does not fill it.
CZangenBearbeitung::CZangenBearbeitung(CZangenTeilung& teilung, CHolz* pZange)
{
    SammleSparren(teilung);
    if (pZange)
    {
        ZangeAnHolz(teilung, *pZange);
        return;
    }
    const CTeilungsListe& positionen = teilung.GetPositionen();
    for (POSITION position = positionen.GetHeadPosition(); position;)
    {
        CTeilungsPosition* pPosition = positionen.GetNext(position);
        for (int n = 1, nAnzahl = pPosition ? pPosition->GetHolzAnzahl() : 0; n <= nAnzahl; ++n)
            if (CHolz* pHolz = pPosition->GetHolzNr(n))
                ZangeAnHolz(teilung, *pHolz);
    }
}

// A member of another kind is left untouched. On this way m_sparren stays empty, as bolts to
// rafters are not dealt with here.
CZangenBearbeitung::CZangenBearbeitung(CHolz& pfette)
{
    if (pfette.GetBezeichnungsId() == IDS_KIND_PURLIN)
        BearbeitePfette(pfette);
}

// The band is the tie's thickness below the carrier plane's reference height, widened by 25
// tolerances at both ends: with the plane at 3.0 and a thickness of 0.2 it runs from 2.8 - 25 eps
// to 3.0 + 25 eps. A missing plane counts as height 0 and a missing pattern as thickness 0, so the
// band never becomes empty.
void CZangenBearbeitung::GetBand(const CZangenTeilung& teilung, double& dOben, double& dUnten)
{
    const CTraegerFlaeche* pFlaeche = teilung.GetTraegerFlaeche();
    const CHolzMuster* pMuster = teilung.GetMuster();
    dOben = (pFlaeche ? pFlaeche->GetBezugspunkt().z : 0.0) + 25.0 * GeoEps();
    dUnten = dOben - (pMuster ? pMuster->GetStaerkeMass() : 0.0) - 50.0 * GeoEps();
}

// Both envelopes are measured along the rafter's width direction, as distances from a plane
// through the origin. Only their relation counts, so the plane's place is free. A tie from 0.10 to
// 0.16 still meets a rafter that begins at 0.1605, because kSparrenSpiel carries its range past
// that gap.
bool CZangenBearbeitung::LiegtAnSparren(const CHolz& zange, const CHolz& sparren)
{
    CPunkt y;
    sparren.GetRichtungY(y);
    const CEbene ebene(CPunkt(0.0, 0.0, 0.0), y);
    CPunkt a, b, f, g;
    zange.HuellKoerper(a, b);
    sparren.HuellKoerper(f, g);
    const auto [dZangeVon, dZangeBis] =
        Geordnet(ebene.Abstand(a) - 25.0 * GeoEps(), ebene.Abstand(b) + 25.0 * GeoEps());
    const auto [dSparrenVon, dSparrenBis] = Geordnet(ebene.Abstand(f), ebene.Abstand(g));
    return IntervalleUeberlappenEcht(dZangeVon - kSparrenSpiel, dZangeBis + kSparrenSpiel, dSparrenVon,
                                     dSparrenBis) != FALSE;
}

// A coarse test by height alone: the place in plan is not looked at. BearbeitePfette therefore
// checks each tie's body again.
bool CZangenBearbeitung::ZangeKreuztPfette(const CZangenTeilung& teilung, const CHolz& pfette)
{
    if (!LiegtWaagerecht(pfette))
        return false;
    double dOben = 0.0, dUnten = 0.0;
    GetBand(teilung, dOben, dUnten);
    const auto [dVon, dBis] = HoehenBereich(pfette);
    return IntervalleUeberlappenEcht(dVon, dBis, dUnten, dOben) != FALSE;
}

// Keeps the rafters whose width direction runs along the division's axis, which have a body with
// faces, and whose heights meet the band. They are gathered from the back of the list; ZangeAnHolz
// walks m_sparren backwards too, so the rafters are handled in the list's own order.
void CZangenBearbeitung::SammleSparren(const CZangenTeilung& teilung)
{
    double dOben = 0.0, dUnten = 0.0;
    GetBand(teilung, dOben, dUnten);
    const std::vector<CHolz*>& sparren = CHoelzer::GetInstanz()->GetSparren();
    for (auto it = sparren.rbegin(); it != sparren.rend(); ++it)
    {
        CHolz* pSparren = *it;
        CPunkt y;
        pSparren->GetRichtungY(y);
        const CHolzMultiPlane* pKoerper = pSparren->GetKoerper();
        if (!y.IsParallel(teilung.GetRichtung()) || !pKoerper || pKoerper->GetAnzahlFlaechen() == 0)
            continue;
        const auto [dVon, dBis] = HoehenBereich(*pSparren);
        if (IntervalleUeberlappenEcht(dVon, dBis, dUnten, dOben))
            m_sparren.Add(pSparren);
    }
}

// The bolting value 1 means rafters, 2 purlins, 3 both; any other value sets no bolts. Old bolts
// are deleted before the value is asked, so that switching bolting off also clears them.
void CZangenBearbeitung::ZangeAnHolz(const CZangenTeilung& teilung, CHolz& zange)
{
    const int nVerbolzung = teilung.GetVerbolzung();
    std::vector<CAbschneiden*> gehalten;
    // Watched: a bolt or a cut-off that goes may take a member of the collection with it.
    std::vector<CPtr<CHolz>> pfetten;
    const std::vector<CHolz*>& liste = CHoelzer::GetInstanz()->GetPfetten();
    for (auto it = liste.rbegin(); it != liste.rend(); ++it)
        pfetten.emplace_back(*it);
    for (const CPtr<CHolz>& pHolz : pfetten)
    {
        if (!pHolz || pHolz == &zange)
            continue;
        CBaseZangenBohrung::LoescheBolzen(&zange, pHolz);
        CPunkt xZange, xHolz;
        zange.GetRichtungX(xZange);
        pHolz->GetRichtungX(xHolz);
        // A parallel purlin has lost its bolts by now but gets no joint, and a cogging with it is
        // not touched here.
        if (xHolz.IsParallel(xZange))
            continue;
        const bool bKreuzung = Kreuzen(zange, *pHolz);
        // The cogging first: its constructor replaces the older joint of the two, which a new bolt
        // would otherwise be.
        Endverbindung(teilung, zange, *pHolz, bKreuzung, gehalten);
        if ((nVerbolzung == 2 || nVerbolzung == 3) &&
            KoerperUeberschneidenSich(pHolz, &zange, nullptr, nullptr, kBolzenToleranz) &&
            LiegtWaagerecht(*pHolz))
        {
            const CRefPointer<CZangenPfetteBohrung> pBolzen(new CZangenPfetteBohrung(zange, *pHolz));
            Einreihen(*pHolz);
        }
    }
    // Only after the last purlin is it known which cut-offs are still wanted, since any purlin may
    // claim one. With a purlin joint value of 0 none is claimed, and every automatic cut-off at a
    // plane goes.
    for (const CRefPointer<CAbschneiden>& pAbschnitt : AutomatischeAbschnitte(zange))
        if (std::find(gehalten.begin(), gehalten.end(), pAbschnitt) == gehalten.end())
            CLoeschDienste::Get().LoescheBearbeitung(pAbschnitt);

    for (int i = m_sparren.GetUpperBound(); i >= 1; --i)
    {
        CHolz* pSparren = m_sparren.GetAt(i);
        CBaseZangenBohrung::LoescheBolzen(&zange, pSparren);
        if ((nVerbolzung == 1 || nVerbolzung == 3) && LiegtAnSparren(zange, *pSparren))
        {
            const CRefPointer<CZangenSparrenBohrung> pBolzen(new CZangenSparrenBohrung(zange, *pSparren));
            Einreihen(*pSparren);
        }
    }
}

// With a purlin joint value of 0 the tie runs through and is cogged where it crosses; otherwise it
// is cut off at a side face of the purlin. Each cut-off that is kept or made is entered in
// gehalten, which protects it from the clean-up in ZangeAnHolz.
void CZangenBearbeitung::Endverbindung(const CZangenTeilung& teilung, CHolz& zange, CHolz& holz,
                                       bool bKreuzung, std::vector<CAbschneiden*>& gehalten)
{
    if (teilung.GetPfettenStoss() == 0)
    {
        if (bKreuzung)
            Kaemme(holz, zange);
        else
            LoescheKamm(zange, holz);
        return;
    }
    if (!bKreuzung)
        LoescheKamm(zange, holz);
    CRefObjectArray<CFlaeche> seiten(1);
    const CEbene* pEbene = nullptr;
    if (holz.GetFlaechenNachArt(seiten, kSchnittSeite) > 0)
        pEbene = seiten.GetAt(1)->GetEbene();
    // Without a usable side plane nothing is claimed for this purlin, so an earlier cut-off at it
    // is cleared later unless another purlin claims it.
    if (!pEbene || !pEbene->IsValid())
        return;
    CPunkt x;
    zange.GetRichtungX(x);
    // The plane's normal decides which end is cut: for a tie along (1, 0, 0), a normal of (1, 0,
    // 0) gives the start head, and (-1, 0, 0) or any other direction the end head.
    const int nKopf = pEbene->GetNormale() == x ? CHolzFlaeche::kAnfangsKopf : CHolzFlaeche::kEndKopf;
    // A cut-off whose member still stands where it was cut stays, whether or not the cut tie still
    // overlaps it.
    for (const CRefPointer<CAbschneiden>& pAbschnitt : AutomatischeAbschnitte(zange))
        if (pAbschnitt->GetKopfArt().m_Value == nKopf && pAbschnitt->GetSchnittebene() == *pEbene)
        {
            gehalten.push_back(pAbschnitt);
            return;
        }
    if (bKreuzung)
    {
        const CRefPointer<CAbschneiden> pAbschnitt(new CAbschneiden(zange, *pEbene, nKopf, 0));
        gehalten.push_back(pAbschnitt);
    }
}

// Two sources are joined without duplicates: divisions whose ties are bolted to the purlin now,
// which finds those it has moved away from, and divisions whose band it reaches at its present
// height.
std::vector<CZangenTeilung*> CZangenBearbeitung::SammleTeilungen(const CHolz& pfette)
{
    std::vector<CZangenTeilung*> teilungen;
    const auto merke = [&](CZangenTeilung* pTeilung)
    {
        if (pTeilung && std::find(teilungen.begin(), teilungen.end(), pTeilung) == teilungen.end())
            teilungen.push_back(pTeilung);
    };
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pfette.GetBearbeitungen().GetFolge())
        if (KindCast<CBaseZangenBohrung>(static_cast<CBaseBearbeitung*>(pBearbeitung)))
        {
            CBearbeitetesHolz* pAnderes = pBearbeitung->GetErstesHolz() == &pfette
                                              ? pBearbeitung->GetZweitesHolz()
                                              : pBearbeitung->GetErstesHolz();
            if (auto* pZange = dynamic_cast<CHolz*>(pAnderes))
                merke(KindCast<CZangenTeilung>(pZange->GetTeilung()));
        }
    CTypIter<CZangenTeilung> iter;
    for (CZangenTeilung* pTeilung = iter.GetNext(); pTeilung; pTeilung = iter.GetNext())
        if (ZangeKreuztPfette(*pTeilung, pfette))
            merke(pTeilung);
    return teilungen;
}

void CZangenBearbeitung::BearbeitePfette(CHolz& pfette)
{
    // Found before the bolts go, so that the ties of a purlin that left their band lose their cogs.
    const std::vector<CZangenTeilung*> teilungen = SammleTeilungen(pfette);
    // The search starts afresh after each deletion, because the sequence being walked may have
    // changed. It ends with the first pass that finds no purlin bolt.
    for (bool bGeloescht = true; bGeloescht;)
    {
        bGeloescht = false;
        for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pfette.GetBearbeitungen().GetFolge())
            if (KindCast<CZangenPfetteBohrung>(static_cast<CBaseBearbeitung*>(pBearbeitung)))
            {
                CLoeschDienste::Get().LoescheBearbeitung(pBearbeitung);
                bGeloescht = true;
                break;
            }
    }
    for (auto it = teilungen.rbegin(); it != teilungen.rend(); ++it)
    {
        CZangenTeilung& teilung = **it;
        const int nVerbolzung = teilung.GetVerbolzung();
        // The ties are collected as watched pointers before any joint is changed; one that
        // disappears during the work reads as null and is skipped.
        std::vector<CPtr<CHolz>> zangen;
        const CTeilungsListe& positionen = teilung.GetPositionen();
        for (POSITION position = positionen.GetHeadPosition(); position;)
        {
            CTeilungsPosition* pPosition = positionen.GetNext(position);
            for (int n = 1, nAnzahl = pPosition ? pPosition->GetHolzAnzahl() : 0; n <= nAnzahl; ++n)
                if (CHolz* pHolz = pPosition->GetHolzNr(n))
                    zangen.emplace_back(pHolz);
        }
        for (const CPtr<CHolz>& pZange : zangen)
        {
            if (!pZange)
                continue;
            // The cogging first, as in the tie pass.
            if (Kreuzen(*pZange, pfette))
            {
                Kaemme(pfette, *pZange);
                Einreihen(pfette);
                // Both members are queued, as the cogging belongs to the two of them. Without a
                // crossing, the tie is updated only if a cogging was really removed.
                Einreihen(*pZange);
            }
            else if (LoescheKamm(*pZange, pfette))
                pZange->Aktualisieren(TRUE);
            // No bolt of this pair has to be deleted here: the loop above has already cleared the
            // purlin's bolts.
            if ((nVerbolzung == 2 || nVerbolzung == 3) &&
                KoerperUeberschneidenSich(&pfette, pZange, nullptr, nullptr, kBolzenToleranz))
                const CRefPointer<CZangenPfetteBohrung> pBolzen(new CZangenPfetteBohrung(*pZange, pfette));
        }
    }
}
