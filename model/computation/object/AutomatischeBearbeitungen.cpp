// The automatic machinings of the members the divisions and positions queued: each member and its
// pieces get the joints and cuts their kind always gets, then the members whose machinings may have
// changed are recomputed.
#include "model/computation/object/GesamtBerechnung.h"

#include "model/computation/PfettenKonsolenBohrung.h"
#include "model/computation/ZangenBearbeitung.h"
#include "model/computation/ZangenTeilung.h"
#include "model/machining/AutoBearbeitungsDienste.h"
#include "model/members/GratBearbeitung.h"
#include "model/members/Hobeln.h"
#include "model/members/Hoelzer.h"
#include "model/positions/BasePosition.h"
#include "model/positions/HolzMuster.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <vector>

namespace
{
// The member kinds the pass acts on beside those of the language library (their names' text ids).
constexpr UINT kBlockbohle = CHolz::kArtBlockbohle;

// The members of the queue's nodes from the last node to the first (bRueckwaerts) or from the
// first to the last, watched: working on one may delete another.
std::vector<CPtr<CHolz>> Mitglieder(const CTypedHolzList& liste, bool bRueckwaerts)
{
    std::vector<CPtr<CHolz>> hoelzer;
    if (bRueckwaerts)
        for (POSITION position = liste.GetTailPosition(); position;)
            hoelzer.emplace_back(static_cast<CHolz*>(*liste.GetPrev(position)));
    else
        for (POSITION position = liste.GetHeadPosition(); position;)
            hoelzer.emplace_back(static_cast<CHolz*>(*liste.GetNext(position)));
    return hoelzer;
}

// Whether the pass works on the member: it has a position with a pattern.
bool IstBearbeitbar(const CHolz* pHolz)
{
    const CBasePosition* pPosition = pHolz ? pHolz->GetPosition() : nullptr;
    return pPosition && pPosition->GetMuster();
}
} // namespace

void CBerechnungsPhasen::AutomatischeBearbeitungen()
{
    CGesamtBerechnung* pBerechnung = CGesamtBerechnung::GetLaufende();
    if (!pBerechnung)
        pBerechnung = GetGesamtBerechnung();
    if (pBerechnung)
        pBerechnung->AutomatischeBearbeitungen();
}

void CGesamtBerechnung::AutomatischeBearbeitungen()
{
    CTypedHolzList& liste = *m_pHolzListe;
    liste.EntferneTote();
    // Both live for the whole pass: once a member had or has machinings, every member visited
    // after it stays queued for the recomputation.
    BOOL bHatteBearbeitungen = FALSE;
    BOOL bHatBearbeitungen = FALSE;
    if (!liste.IsEmpty())
    {
        CHoelzer* pHoelzer = CHoelzer::GetInstanz();
        pHoelzer->Aktualisiere();
        m_LuegenBalken.StartId(IDS_BERECHNUNG_BEARBEITUNGEN, static_cast<int>(liste.GetCount()) + 1);
        for (const CPtr<CHolz>& pHolz : Mitglieder(liste, true))
        {
            if (pHolz)
                for (int n = 1, nAnzahl = pHolz->GetTeilstueckAnzahl(); n <= nAnzahl; ++n)
                {
                    CHolz* pTeil = pHolz->GetTeilstueck(n);
                    if (!IstBearbeitbar(pTeil))
                        continue;
                    const CPtr<CHolz> pBearbeitet(pTeil);
                    if (!bHatteBearbeitungen)
                        bHatteBearbeitungen = pTeil->HatBearbeitungen();
                    // A member whose machinings fail leaves the others their turn; the failure
                    // joins the run's.
                    VersucheSchritt("CGesamtBerechnung::BearbeiteHolz", [&] { BearbeiteHolz(*pTeil); });
                    if (!bHatBearbeitungen && pBearbeitet)
                        bHatBearbeitungen = pBearbeitet->HatBearbeitungen();
                    if (!pHolz)
                        break;
                }
            if (!bHatteBearbeitungen && !bHatBearbeitungen)
                if (POSITION eintrag = liste.FindeEintrag(pHolz))
                    liste.RemoveAt(eintrag);
            m_LuegenBalken.Schritt();
        }
        // The collection is no cache of the store beyond the pass.
        pHoelzer->Leeren();
        m_LuegenBalken.Ende();
    }
    AktualisiereWarteschlange(liste);
}

void CGesamtBerechnung::BearbeiteHolz(CHolz& holz)
{
    const CHolzMuster* pMuster = holz.GetAnschlussMuster();
    // Answer 1: a head connection the user flagged stays without asking.
    int nAntwort = 1;
    holz.KopfAnschluesse(pMuster ? pMuster->GetKopfAnschlussArt() : 0, nAntwort);

    CAutoBearbeitungsDienste& dienste = CAutoBearbeitungsDienste::Get();
    const UINT nArt = holz.GetBezeichnungsId();
    const auto zangen = [&]
    {
        if (auto* pZangen = KindCast<CZangenTeilung>(holz.GetTeilung()))
            CZangenBearbeitung(*pZangen, &holz);
    };
    switch (nArt)
    {
    case IDS_KIND_RAFTER:
        AktualisiereWechselVerbindungen(holz);
        dienste.SparrenBearbeitung(holz);
        break;
    case IDS_KIND_STUD:
        AktualisiereWechselVerbindungen(holz);
        StielOeffnungsNuten(holz);
        break;
    case IDS_KIND_JOIST:
        AktualisiereWechselVerbindungen(holz);
        break;
    case IDS_KIND_DOUBLE_TIE:
        AktualisiereWechselVerbindungen(holz);
        zangen();
        break;
    case IDS_KIND_RIDGE_CLEAT:
        zangen();
        break;
    case IDS_KIND_PURLIN:
        CZangenBearbeitung{holz};
        break;
    case kBlockbohle:
        BlockbohlenOeffnungen(holz);
        break;
    case IDS_KIND_SILL:
        dienste.SchwellenStoesse(holz);
        break;
    case IDS_KIND_HIP_RAFTER:
        CGratBearbeitung{holz};
        break;
    case IDS_KIND_EDGE_RAFTER:
        dienste.FlugSparrenBearbeitung(holz);
        break;
    case IDS_KIND_BRACKET:
    {
        // The store keeps it, and the piece and the purlin list it.
        const CRefPointer<CPfettenKonsolenBohrung> pBohrung(new CPfettenKonsolenBohrung(holz));
        break;
    }
    default:
        break;
    }

    holz.EntferneAutoHobel();
    if (nArt == IDS_KIND_RAFTER || nArt == IDS_KIND_EDGE_RAFTER || nArt == IDS_KIND_PURLIN ||
        (nArt == IDS_KIND_HIP_RAFTER && !holz.IstKehlBohle()))
        GetHobeln().ErzeugeHobelBearbeitungen(&holz);
}

CHobeln& CGesamtBerechnung::GetHobeln()
{
    if (!m_pHobeln)
        m_pHobeln = new CHobeln;
    return *m_pHobeln;
}

void CGesamtBerechnung::AktualisiereWarteschlange(CTypedHolzList& liste)
{
    if (liste.IsEmpty())
        return;
    m_LuegenBalken.StartId(IDS_BERECHNUNG_HOELZER_BEARBEITEN, static_cast<int>(liste.GetCount()) + 1);
    for (const CPtr<CHolz>& pHolz : Mitglieder(liste, false))
    {
        if (pHolz)
            pHolz->Aktualisieren(TRUE);
        m_LuegenBalken.Schritt();
    }
    liste.RemoveAll();
    m_LuegenBalken.Ende();
}
