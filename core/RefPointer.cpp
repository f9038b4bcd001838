#include "core/RefPointer.h"

#include "core/OwnershipCycles.h"

#include <utility>

namespace
{
// Puts the node in the list place that its links name.
void TakeListPlace(CReferrerNode& node, CReferrerNode* pNext, CReferrerNode** ppPrev) noexcept
{
    node.m_pNext = pNext;
    node.m_ppPrev = ppPrev;
    *ppPrev = &node;
    if (pNext)
        pNext->m_ppPrev = &node.m_pNext;
}
} // namespace

void CBaseRefPointer::Swap(CBaseRefPointer& other) noexcept
{
    if (m_pRefPart == other.m_pRefPart)
        return;
    if ((m_pRefPart && m_pRefPart->m_nLoadPlace) || (other.m_pRefPart && other.m_pRefPart->m_nLoadPlace))
        COwnershipCycles::NoteHoldingChanged();
    // The targets differ, so the two registrations lie in different lists, or one in none. A
    // registration keeps its holder, as the pointer it lies in has not moved; one that an empty
    // pointer takes over knows none.
    ::CReferrerNode& mine = *OwnNode();
    ::CReferrerNode& theirs = *other.OwnNode();
    if (m_pRefPart && other.m_pRefPart)
    {
        ::CReferrerNode* const pMyNext = mine.m_pNext;
        ::CReferrerNode** const ppMyPrev = mine.m_ppPrev;
        TakeListPlace(mine, theirs.m_pNext, theirs.m_ppPrev);
        TakeListPlace(theirs, pMyNext, ppMyPrev);
    }
    else if (m_pRefPart)
    {
        TakeListPlace(theirs, mine.m_pNext, mine.m_ppPrev);
        theirs.m_nHolder = 0;
    }
    else
    {
        TakeListPlace(mine, theirs.m_pNext, theirs.m_ppPrev);
        mine.m_nHolder = 0;
    }
    std::swap(m_pObject, other.m_pObject);
    std::swap(m_pRefPart, other.m_pRefPart);
}

CArchive& operator<<(CArchive& ar, const CBasePtr& pointer)
{
    ar.WriteObject(pointer.GetObject());
    return ar;
}
