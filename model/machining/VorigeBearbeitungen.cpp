/*
 * Notes the machinings of members before a placement and puts them back when it does not stand.
 * Merke has to run before the placement deletes anything; its counted references keep deleted
 * machinings alive, so StelleWiederHer can insert the same objects again. Restoring and forgetting
 * both empty the notes.
 */
#include "model/machining/VorigeBearbeitungen.h"

#include "model/machining/BaseBearbeitung.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/TypedBearbeitungsList.h"

#include <algorithm>
#include <iterator>

void CVorigeBearbeitungen::Merke(CBearbeitetesHolz& holz)
{
    // A second note could already show the placement's changes, so the first one stands.
    if (std::any_of(m_listen.begin(), m_listen.end(),
                    [&holz](const auto& eintrag) { return eintrag.first == &holz; }))
        return;
    std::vector<SVorige> vorige;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
        vorige.push_back(
            {pBearbeitung, pBearbeitung->IsInDataBase() != FALSE, pBearbeitung->IsKept() != FALSE});
    m_listen.emplace_back(&holz, std::move(vorige));
}

void CVorigeBearbeitungen::StelleWiederHer()
{
    for (const auto& [pHolz, vorige] : m_listen)
    {
        if (!pHolz)
            continue;
        // Each one missing goes back behind the one noted before it (which is there by then), so
        // that it stands where it stood in the order of application; what joined the member since
        // stays.
        CBearbeitungsFolge folge = pHolz->GetBearbeitungen().GetFolge();
        bool bGeaendert = false;
        for (std::size_t i = 0; i < vorige.size(); ++i)
        {
            const CRefPointer<CBaseBearbeitung>& pVorig = vorige[i].pBearbeitung;
            if (std::find(folge.begin(), folge.end(), pVorig) != folge.end())
                continue;
            // With A, B, C noted and A, N in the list now, B goes in behind A and C behind B,
            // which gives A, B, C, N; a missing first one goes to the front.
            const auto nach =
                i == 0 ? folge.begin()
                       : std::next(std::find(folge.begin(), folge.end(), vorige[i - 1].pBearbeitung));
            folge.insert(nach, pVorig);
            if (vorige[i].bImSpeicher && !pVorig->IsInDataBase())
                pVorig->AddToDataBase(!vorige[i].bBehalten);
            bGeaendert = true;
        }
        if (!bGeaendert)
            continue;
        CTypedBearbeitungsList& liste = pHolz->GetBearbeitungen();
        liste.RemoveAll();
        for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : folge)
            liste.AddBearbeitung(pBearbeitung);
    }
    m_listen.clear();
}
