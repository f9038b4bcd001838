#include "model/machining/VorigeBearbeitungen.h"

#include "model/machining/BaseBearbeitung.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/TypedBearbeitungsList.h"

#include <algorithm>

void CVorigeBearbeitungen::Merke(CBearbeitetesHolz& holz)
{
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
        // Rebuilt whole, so that a machining brought back stands where it stood in the order of
        // application.
        CTypedBearbeitungsList& liste = pHolz->GetBearbeitungen();
        liste.RemoveAll();
        for (const SVorige& vorig : vorige)
        {
            if (vorig.bImSpeicher && !vorig.pBearbeitung->IsInDataBase())
                vorig.pBearbeitung->AddToDataBase(!vorig.bBehalten);
            liste.AddBearbeitung(vorig.pBearbeitung);
        }
    }
    m_listen.clear();
}
