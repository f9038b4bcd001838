/*
 * Ties a purlin support to its wall, the positions it refers to and two positions of its own.
 * Positions are compared by identity, so adding one twice keeps a single entry. Supports entered
 * in the project store can be found again from their wall by a walk through that store.
 */
#include "model/positions/PfettenAuflager.h"

#include "core/iter/SimpleIter.h"
#include "model/groundplan/Wand.h"
#include "model/positions/BasePosition.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPfettenAuflager, CDataBaseObject)

CPfettenAuflager::CPfettenAuflager(CWand* pWand, BOOL bSpeichern) : m_pWand(pWand)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
}

CPfettenAuflager::~CPfettenAuflager() = default;

CWand* CPfettenAuflager::GetWand() const
{
    return m_pWand;
}

void CPfettenAuflager::AddPosition(CBasePosition* pPosition)
{
    if (!BeziehtSichAuf(pPosition))
        m_Positionen.emplace_back(pPosition);
}

BOOL CPfettenAuflager::BeziehtSichAuf(const CBasePosition* pPosition) const
{
    return pPosition && std::any_of(m_Positionen.begin(), m_Positionen.end(),
                                    [pPosition](const CPtr<CBasePosition>& p) { return p == pPosition; });
}

std::vector<CBasePosition*> CPfettenAuflager::GetPositionen() const
{
    std::vector<CBasePosition*> positionen;
    // Entries that have become null are passed over, so the result can be shorter than the list
    // held.
    for (const CPtr<CBasePosition>& pPosition : m_Positionen)
        if (pPosition)
            positionen.push_back(pPosition);
    return positionen;
}

CBasePosition* CPfettenAuflager::GetEigenePosition(int i) const
{
    // An index other than 0 or 1 gives null instead of reaching past the array.
    return i == 0 || i == 1 ? static_cast<CBasePosition*>(m_pEigene[i]) : nullptr;
}

void CPfettenAuflager::SetEigenePositionen(CBasePosition* pErste, CBasePosition* pZweite)
{
    m_pEigene[0] = pErste;
    m_pEigene[1] = pZweite;
}

std::vector<CPfettenAuflager*> CPfettenAuflager::SammleAufWand(const CWand& wand)
{
    std::vector<CPfettenAuflager*> auflager;
    CTypIter<CPfettenAuflager> iter;
    while (CPfettenAuflager* pAuflager = iter.GetNext())
        if (pAuflager->GetWand() == &wand)
            auflager.push_back(pAuflager);
    return auflager;
}
