/*
 * Walks the store once and then answers for each wall by lookup. The constructor numbers the
 * positions in walk order and files them under their walls. Positionen merges the filed positions
 * with those reached through the supports passed in, normally the result of Auflager for the same
 * wall, and uses the numbers to restore store order.
 */
#include "model/computation/object/WandAbhaengige.h"

#include "core/iter/SimpleIter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/PfettenAuflager.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"

#include <algorithm>

CWandAbhaengige::CWandAbhaengige()
{
    CTypIter<CBasePosition> positionen(FALSE);
    for (CBasePosition* pPosition = positionen.GetNext(); pPosition; pPosition = positionen.GetNext())
    {
        // The size is read before the insertion, so the first position gets place 0 and the next
        // 1.
        const std::size_t nStelle = m_Stellen.size();
        m_Stellen.emplace(pPosition, nStelle);
        const CWand* pWand = pPosition->GetWand();
        if (pWand)
            m_AufWand[pWand].push_back({nStelle, pPosition});
        const CTraegerFlaeche* pFlaeche = pPosition->GetTraegerFlaeche();
        // With own wall A and plane wall B the position is filed under both; when they are the
        // same wall it is filed once.
        if (const CWand* pTraegerWand = pFlaeche ? pFlaeche->GetWand() : nullptr;
            pTraegerWand && pTraegerWand != pWand)
            m_AufWand[pTraegerWand].push_back({nStelle, pPosition});
    }
    CTypIter<CPfettenAuflager> auflager;
    while (CPfettenAuflager* pAuflager = auflager.GetNext())
        if (const CWand* pWand = pAuflager->GetWand())
            m_Auflager[pWand].push_back(pAuflager);
}

std::vector<CPfettenAuflager*> CWandAbhaengige::Auflager(const CWand& wand) const
{
    const auto it = m_Auflager.find(&wand);
    return it == m_Auflager.end() ? std::vector<CPfettenAuflager*>{} : it->second;
}

std::vector<CPtr<CBasePosition>>
CWandAbhaengige::Positionen(const CWand& wand, const std::vector<CPfettenAuflager*>& auflager) const
{
    std::vector<std::pair<std::size_t, CBasePosition*>> gefunden;
    if (const auto it = m_AufWand.find(&wand); it != m_AufWand.end())
        for (const SPosition& eintrag : it->second)
            if (eintrag.pPosition)
                gefunden.emplace_back(eintrag.nStelle, eintrag.pPosition);
    // A support's positions are live ones; only those the store held when it was walked count.
    for (const CPfettenAuflager* pAuflager : auflager)
    {
        Feld_Ptr<CBasePosition> eigene;
        pAuflager->SammlePositionen(eigene);
        if (const CHolz* pHolz = pAuflager->GetHolz())
            eigene.Add(pHolz->GetPosition());
        // The address is looked up without touching the object; null is never a key, so an empty
        // entry drops out here.
        for (int i = eigene.m_nBase; i <= eigene.GetUpperBound(); ++i)
            if (const auto it = m_Stellen.find(eigene.GetAt(i)); it != m_Stellen.end())
                gefunden.emplace_back(it->second, eigene.GetAt(i));
    }
    // Places sort first, which brings repeats together for unique: places 4, 1, 4 become 1, 4.
    std::sort(gefunden.begin(), gefunden.end());
    gefunden.erase(std::unique(gefunden.begin(), gefunden.end()), gefunden.end());
    std::vector<CPtr<CBasePosition>> positionen;
    positionen.reserve(gefunden.size());
    for (const auto& [nStelle, pPosition] : gefunden)
        positionen.emplace_back(pPosition);
    return positionen;
}
