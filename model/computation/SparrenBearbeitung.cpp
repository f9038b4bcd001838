/*
 * Takes one rafter through its ridge laps, dormer post laps, CSparrenTraufschalung and ridge gap,
 * all from within a constructor, so the object keeps no state and its work is done once it is
 * built. The head code of the pattern decides between making ridge laps and deleting them. Making
 * them gathers the opposite rafters from the parallel roof planes, tests each for overlap and
 * clears laps that stand in the way. Members that gain a lap are queued with the overall
 * computation, while a partner that loses one to a different rafter is recomputed on the spot.
 */
#include "model/computation/SparrenBearbeitung.h"

#include "core/FeldPtr.h"
#include "core/iter/SimpleIter.h"
#include "geometry/Punkt.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/PfostenTeilung.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/TraufschalungsBearbeitung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/machining/AutoBearbeitungsDienste.h"
#include "model/machining/Blatten.h"
#include "model/machining/FirstBlatt.h"
#include "model/machining/FirstSpalt.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/members/HolzUeberlappung.h"
#include "model/openings/Gaupe.h"
#include "model/positions/HolzMuster.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>

void CAutoBearbeitungsDienste::SparrenBearbeitung(CHolz& holz)
{
    // The braces matter: with parentheses this would declare a variable called holz instead of
    // building a temporary whose constructor does the work.
    CSparrenBearbeitung{holz};
}

namespace
{
// The dormer front's side and the fixed-rafter switch that laps its posts with the rafters.
constexpr int kGaupenFront = 1;
constexpr int kPfostenBlaetter = 2;
// The overlap a post needs to be lapped with the rafter.
constexpr double kPfostenUeberlappung = 0.0001;

void Einreihen(CHolz& holz)
{
    if (CGesamtBerechnung* pBerechnung = FindeGesamtBerechnung())
        pBerechnung->AddHolz(&holz);
}

void Aktualisiere(CBearbeitetesHolz* pHolz)
{
    if (pHolz)
        pHolz->Aktualisieren(1);
}

void AddEinmal(std::vector<CHolz*>& hoelzer, CHolz* pHolz)
{
    // The order of first arrival is kept, which Firstblatt relies on; a null or a repeat leaves
    // the list as it is.
    if (pHolz && std::find(hoelzer.begin(), hoelzer.end(), pHolz) == hoelzer.end())
        hoelzer.push_back(pHolz);
}

bool SindParallel(const CHolz& a, const CHolz& b)
{
    CPunkt xA, xB;
    a.GetRichtungX(xA);
    b.GetRichtungX(xB);
    return xA.IsParallel(xB);
}
} // namespace

CSparrenBearbeitung::CSparrenBearbeitung(CHolz& sparren)
{
    if (sparren.GetBezeichnungsId() != IDS_KIND_RAFTER)
        return;
    const int nKopfArt = FirstKopfArt(sparren);
    if (nKopfArt == kFirstblattMitBohrung || nKopfArt == kFirstblattOhneBohrung)
        Firstblatt(sparren, nKopfArt == kFirstblattMitBohrung);
    else
        LoescheFirstBlatt(sparren);
    GaupenPfostenBlaetter(sparren);
    // The project store holds it from here on, the rafter lists it.
    const CRefPointer<CSparrenTraufschalung> pSchalung(new CSparrenTraufschalung(sparren, TRUE));
    CFirstSpalt::ErneuereFuer(sparren);
}

int CSparrenBearbeitung::FirstKopfArt(const CHolz& sparren)
{
    const CHolzMuster* pMuster = sparren.GetMuster();
    const CKopfMuster* pKopf = pMuster ? pMuster->GetKopfMusterEnde() : nullptr;
    // The -1 matches neither lap code, so the constructor deletes the ridge lap of a rafter
    // without a usable end head.
    if (!pKopf || pKopf->GetAnzahl() == 0)
        return -1;
    int nArt = -1;
    double dWinkel = 0.0, dVersatz = 0.0;
    pKopf->GetElement(0).Klassifiziere(nArt, dWinkel, dVersatz, sparren.GetTraegerFlaeche());
    return nArt;
}

void CSparrenBearbeitung::SammleGegensparren(const CHolz& sparren, std::vector<CHolz*>& gegensparren)
{
    const CTeilung* pTeilung = sparren.GetTeilung();
    const CTraegerFlaeche* pFlaeche = pTeilung ? pTeilung->GetTraegerFlaeche() : nullptr;
    const CBasePosition* pPosition = sparren.GetPosition();
    if (!pFlaeche || !pPosition)
        return;
    // The same point is put to each opposite division, so a member is collected only where that
    // division has a position for this rafter's place.
    const CPunkt bezug = pPosition->GetBezugspunkt();
    std::vector<CTraegerFlaeche*> flaechen;
    pFlaeche->GetParalleleDachflaechen(flaechen);
    for (const CTraegerFlaeche* pGegenueber : flaechen)
    {
        const CTeilung* pGegenTeilung = pGegenueber->GetTeilung();
        const CBasePosition* pGegenPosition = pGegenTeilung && pGegenTeilung->GetTraegerFlaeche()
                                                  ? pGegenTeilung->GetPositionAmPunkt(bezug)
                                                  : nullptr;
        if (!pGegenPosition)
            continue;
        for (int i = 1; i <= pGegenPosition->GetHolzAnzahl(); ++i)
            AddEinmal(gegensparren, pGegenPosition->GetHolzNr(i));
    }
}

bool CSparrenBearbeitung::DarfFirstblattEntstehen(CHolz& sparren, const CHolz& anderer,
                                                  CFirstBlatt*& pVorhanden)
{
    pVorhanden = nullptr;
    // Each round returns, deletes one lap or finds none, so with two laps to other rafters and
    // none to this one it takes three rounds.
    for (bool bNeu = true; bNeu;)
    {
        bNeu = false;
        for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : sparren.GetBearbeitungen().GetFolge())
        {
            auto* pBlatt = KindCast<CFirstBlatt>(static_cast<CBaseBearbeitung*>(pBearbeitung));
            if (!pBlatt)
                continue;
            if (pBlatt->EnthaeltHolz(&sparren) && pBlatt->EnthaeltHolz(&anderer))
            {
                pVorhanden = pBlatt;
                return false;
            }
            // A lap with a third rafter goes; the walk starts again on the list that is left.
            CBearbeitetesHolz* pPartner =
                pBlatt->GetErstesHolz() == &sparren ? pBlatt->GetZweitesHolz() : pBlatt->GetErstesHolz();
            CLoeschDienste::Get().LoescheBearbeitung(pBlatt);
            // The partner was read before the deletion, while the lap could still be asked, and is
            // recomputed after it so that the lap no longer counts.
            Aktualisiere(pPartner);
            bNeu = true;
            break;
        }
    }
    return true;
}

void CSparrenBearbeitung::Firstblatt(CHolz& sparren, bool bMitBohrung)
{
    std::vector<CHolz*> gegensparren;
    SammleGegensparren(sparren, gegensparren);
    if (gegensparren.empty())
    {
        Aktualisiere(LoescheFirstBlatt(sparren));
        return;
    }
    // The negative tolerance asks for real penetration: a rafter 0.08 wide gives -0.01, so merely
    // touching is not enough.
    const double dToleranz = -sparren.GetBreite() / 8.0;
    // Walking backwards gives the rafter collected first the last word: with A and B collected,
    // both overlapping and not parallel, B is lapped first, then the check for A deletes that lap
    // before A gets its own.
    for (auto it = gegensparren.rbegin(); it != gegensparren.rend(); ++it)
    {
        CHolz& gegen = **it;
        if (!KoerperUeberschneidenSich(&sparren, &gegen, nullptr, nullptr, dToleranz))
        {
            LoescheFirstBlattZwischen(sparren, gegen);
            continue;
        }
        CFirstBlatt* pVorhanden = nullptr;
        // A FALSE answer comes with pVorhanden set, so it is used without a test. Laps with third
        // rafters are deleted before the parallel test runs, so a parallel pair leaves the rafter
        // without a ridge lap at this step.
        if (!DarfFirstblattEntstehen(sparren, gegen, pVorhanden))
            pVorhanden->SetMitBohrung(bMitBohrung);
        else if (!SindParallel(sparren, gegen))
        {
            const CRefPointer<CFirstBlatt> pBlatt(new CFirstBlatt(sparren, gegen, bMitBohrung));
            Einreihen(sparren);
            Einreihen(gegen);
        }
    }
}

void CSparrenBearbeitung::GaupenPfostenBlaetter(CHolz& sparren)
{
    std::vector<CHolz*> pfosten;
    CTypIter<CPfostenTeilung> iter;
    for (CPfostenTeilung* pTeilung = iter.GetNext(); pTeilung; pTeilung = iter.GetNext())
    {
        const CTraegerFlaeche* pFlaeche = pTeilung->GetTraegerFlaeche();
        CGaupe* pGaupe = nullptr;
        int nSeite = 0;
        // The order of the tests counts: GetGaupenSeite fills pGaupe and nSeite, which are read
        // only after it has succeeded.
        if (!pFlaeche || !pFlaeche->GetGaupenSeite(pGaupe, nSeite) || nSeite != kGaupenFront || !pGaupe ||
            pGaupe->m_Flankenhoelzer.m_Value != kPfostenBlaetter)
            continue;
        Feld_Ptr<CHolz> hoelzer;
        pTeilung->GetHoelzer(hoelzer);
        // Both bounds come from the array, and the upper one is inclusive.
        for (int i = hoelzer.m_nBase; i <= hoelzer.GetUpperBound(); ++i)
            if (CHolz* pPfosten = hoelzer.GetAt(i);
                pPfosten &&
                KoerperUeberschneidenSich(pPfosten, &sparren, nullptr, nullptr, kPfostenUeberlappung))
                AddEinmal(pfosten, pPfosten);
    }
    for (auto it = pfosten.rbegin(); it != pfosten.rend(); ++it)
    {
        const CRefPointer<CBlattenGaupenPfosten> pBlatt(new CBlattenGaupenPfosten(**it, sparren));
        Einreihen(sparren);
        Einreihen(**it);
    }
    // Leaving here keeps the loop below from deleting the post laps just made.
    if (!pfosten.empty())
        return;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : sparren.GetBearbeitungen().GetFolge())
        if (KindCast<CBlattenGaupenPfosten>(static_cast<CBaseBearbeitung*>(pBearbeitung)))
            CLoeschDienste::Get().LoescheBearbeitung(pBearbeitung);
}
