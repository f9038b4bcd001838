#include "values/target/ValueMap.h"

#include "core/SwallowExceptions.h"
#include "values/target/DialogTarget.h"

int CValueMap::Add(UINT nId, CBasisWert* pValue)
{
    m_Pairs.push_back({nId, pValue});
    return 1;
}

int CValueMap::Append(const CValueMap& other)
{
    // A copy first: the other map may be this one.
    const std::vector<SPair> pairs = other.m_Pairs;
    m_Pairs.insert(m_Pairs.end(), pairs.begin(), pairs.end());
    return 1;
}

int CValueMap::IndexOfId(UINT nId) const
{
    for (std::size_t i = 0; i < m_Pairs.size(); ++i)
        if (m_Pairs[i].nId == nId)
            return static_cast<int>(i);
    return -1;
}

UINT CValueMap::IdOfValue(const CBasisWert* pValue) const
{
    for (const SPair& pair : m_Pairs)
        if (pair.pValue == pValue)
            return pair.nId;
    return 0;
}

int CValueMap::IndexOfValue(const CBasisWert* pValue) const
{
    const UINT nId = IdOfValue(pValue);
    return nId == 0 ? -1 : IndexOfId(nId);
}

int CValueMap::EndData(UINT nCBID, void* uData)
{
    int nResult = 0;
    if (m_pOwner)
        SwallowExceptions([&] { nResult = m_pOwner->EndData(nCBID, uData); });
    return nResult;
}

int CValueMap::RollBack(UINT nCBID, void* uData)
{
    return m_pOwner ? m_pOwner->RollBackAndClose(nCBID, uData) : 0;
}

int CValueMap::Button(UINT nCommandId)
{
    return m_pOwner ? m_pOwner->OnDialogButton(nCommandId) : 0;
}
