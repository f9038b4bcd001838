// The member's machining list: how it is cut into sequences, how it answers machinings attached
// and detached, the messages to every machining and the removal of the user's machinings.
#include "core/SwallowExceptions.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/machining/TeilenKante.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/services/LoeschDienste.h"

#include <algorithm>
#include <vector>

namespace
{
using CBearbeitungsMenge = std::vector<CPtr<CBaseBearbeitung>>;

BOOL Enthaelt(const CBearbeitungsMenge& menge, const CBaseBearbeitung* pBearbeitung)
{
    return std::find(menge.begin(), menge.end(), pBearbeitung) != menge.end();
}

// The first machining of the list, from the purged head, that passes the test and is not among
// the ones to pass over; null when none is left.
template <class Test>
CBaseBearbeitung* ErsteBearbeitung(CTypedBearbeitungsList& liste, const CBearbeitungsMenge& uebergehen,
                                   Test&& test)
{
    for (POSITION position = liste.EntferneTote(); position;)
    {
        CBaseBearbeitung* pBearbeitung = *liste.GetNext(position);
        if (pBearbeitung && !Enthaelt(uebergehen, pBearbeitung) && test(*pBearbeitung))
            return pBearbeitung;
    }
    return nullptr;
}

// The message depth over all members: only the outermost MessageToBearbeitungen works.
int s_nNachrichtenTiefe = 0;
} // namespace

void CHolz::HoleBearbeitungsSequenz(CBearbeitungsFolge& folge, POSITION& position) const
{
    // Dropped: a list that cannot be walked ends the sequences; the body keeps what was applied.
    const BOOL bGelaufen = SwallowExceptions(
        [&]
        {
            while (position)
            {
                const POSITION aktuelle = position;
                CBaseBearbeitung* pBearbeitung = *m_pBearbeitungen->GetNext(position);
                if (!pBearbeitung)
                    continue;
                if (pBearbeitung->IstTrennend())
                {
                    if (folge.empty())
                        folge.emplace_back(pBearbeitung);
                    else
                        position = aktuelle;
                    return;
                }
                folge.emplace_back(pBearbeitung);
            }
        },
        "HoleBearbeitungsSequenz)");
    if (!bGelaufen)
        position = nullptr;
}

int CHolz::BearbeitungGeaendert(int nCode, CBaseBearbeitung* pBearbeitung)
{
    if (!pBearbeitung || (nCode != kBearbeitungAngefuegt && nCode != kBearbeitungEntfernt))
        return 0;
    int nAntwort = 0;
    // Dropped: the machining base hears 0 (not handled) and leaves the member's list as it is.
    SwallowExceptions(
        [&]
        {
            if (nCode == kBearbeitungAngefuegt)
            {
                // An older machining whose deletion fails stays in the list and is passed over, so
                // that the walk ends.
                CBearbeitungsMenge bleibende;
                while (CBaseBearbeitung* pAlt =
                           ErsteBearbeitung(*m_pBearbeitungen, bleibende,
                                            [pBearbeitung](const CBaseBearbeitung& alt)
                                            { return &alt != pBearbeitung && pBearbeitung->Ersetzt(&alt); }))
                {
                    CLoeschDienste::Get().LoescheBearbeitung(pAlt);
                    if (m_pBearbeitungen->Enthaelt(pAlt))
                        bleibende.emplace_back(pAlt);
                }
                if (!m_pBearbeitungen->Enthaelt(pBearbeitung))
                    m_pBearbeitungen->AddBearbeitung(pBearbeitung);
                CGesamtBerechnungsDienste::Get().HolzBearbeitungAngefuegt(*this);
                nAntwort = 1;
                return;
            }
            POSITION eintrag = m_pBearbeitungen->FindeEintrag(pBearbeitung);
            if (!eintrag)
            {
                if (const int nSeite = pBearbeitung->GetKopfSeite())
                    SetKopfKoerper(nSeite > 0, nullptr);
                return;
            }
            m_pBearbeitungen->RemoveAt(eintrag);
            if (pBearbeitung->IstKlasse("CTrennen_Stoss"))
            {
                if (IstTeilstueck())
                    CLoeschDienste::Get().LoescheHolz(this);
                else
                    LoescheTeilstuecke();
            }
            else if (pBearbeitung->SchneidetKontur())
                CGesamtBerechnungsDienste::Get().HolzZuBearbeiten(*this);
            nAntwort = 1;
        },
        "Exception in CHolz::BearbeitungGeaendert()");
    return nAntwort;
}

void CHolz::LoescheTeilstuecke()
{
    // The pieces are no longer the member's: they leave the project with what depends on them,
    // rather than stay in the store as members of nothing.
    CRefObjectArray<CHolz> teile(1);
    SammleTeilstuecke(teile);
    LoescheTeilstueckFeld();
    for (int i = teile.GetUpperBound(); i >= teile.m_nBase; --i)
    {
        CLoeschDienste::Get().LoescheHolz(teile.GetAt(i));
        teile.GetAt(i)->EntferneAusProjekt();
    }
}

void CHolz::MessageToBearbeitungen(int nNachricht)
{
    if (s_nNachrichtenTiefe > 0)
        return;
    struct CTiefe
    {
        CTiefe() { ++s_nNachrichtenTiefe; }
        ~CTiefe() { --s_nNachrichtenTiefe; }
        CTiefe(const CTiefe&) = delete;
        CTiefe& operator=(const CTiefe&) = delete;
    } tiefe;
    // Each machining hears the message once: the walk goes on from the purged head past the ones
    // told, so a machining that changes the list is not told again.
    // Dropped: the message is a notice to the machinings; the member's state does not hang on it.
    SwallowExceptions(
        [&]
        {
            CBearbeitungsMenge erreicht;
            while (CBaseBearbeitung* pBearbeitung = ErsteBearbeitung(
                       *m_pBearbeitungen, erreicht, [](const CBaseBearbeitung&) { return true; }))
            {
                const CRefPointer<CBaseBearbeitung> pHalten(pBearbeitung);
                erreicht.emplace_back(pBearbeitung);
                pBearbeitung->OnHolzMessage(nNachricht, this);
            }
        },
        "Exception in CHolz::MessageToBearbeitungen()");
}

void CHolz::BearbeitungenZueruechSetzen()
{
    // A machining whose deletion failed once is passed over, so that the removal ends.
    CBearbeitungsMenge fehlgeschlagen;
    while (CBaseBearbeitung* pBearbeitung = ErsteBearbeitung(
               *m_pBearbeitungen, fehlgeschlagen,
               [](const CBaseBearbeitung& bearbeitung) { return bearbeitung.IstUserBearbeitung() != 0; }))
    {
        const CRefPointer<CBaseBearbeitung> pHalten(pBearbeitung);
        const BOOL bTeilen = pBearbeitung->IsKindOf(RUNTIME_CLASS(CTeilen));
        // Dropped: a machining that cannot be deleted is passed over so that the reset ends.
        SwallowExceptions([pBearbeitung] { CLoeschDienste::Get().LoescheBearbeitung(pBearbeitung); },
                          "Exception in CHolz::BearbeitungenZueruechSetzen()");
        if (m_pBearbeitungen->Enthaelt(pBearbeitung))
            fehlgeschlagen.emplace_back(pBearbeitung);
        else if (bTeilen)
            return;
    }
}
