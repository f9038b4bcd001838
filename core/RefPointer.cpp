#include "core/RefPointer.h"

#include "core/OwnershipCycles.h"

#include <utility>

// The target and the registration in the pointer: four words, where a pointer and a registration
// from the pool took eight.
static_assert(sizeof(CRefPointer<CRefObject>) == 4 * sizeof(void*));
static_assert(sizeof(CPtr<CRefObject>) == 4 * sizeof(void*));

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
    if (m_pObject == other.m_pObject)
        return;
    const CBaseRefObject* pMine = RefPart();
    const CBaseRefObject* pTheirs = other.RefPart();
    if ((pMine && pMine->m_nLoadPlace) || (pTheirs && pTheirs->m_nLoadPlace))
        COwnershipCycles::NoteHoldingChanged();
    // The targets differ, so the two registrations lie in different lists, or one in none. A
    // registration keeps its holder, as the pointer it lies in has not moved; one that an empty
    // pointer takes over knows none.
    ::CReferrerNode& mine = *OwnNode();
    ::CReferrerNode& theirs = *other.OwnNode();
    if (m_pObject && other.m_pObject)
    {
        ::CReferrerNode* const pMyNext = mine.m_pNext;
        ::CReferrerNode** const ppMyPrev = mine.m_ppPrev;
        TakeListPlace(mine, theirs.m_pNext, theirs.m_ppPrev);
        TakeListPlace(theirs, pMyNext, ppMyPrev);
        std::swap(mine.m_nPartOffset, theirs.m_nPartOffset);
    }
    else if (m_pObject)
    {
        TakeListPlace(theirs, mine.m_pNext, mine.m_ppPrev);
        theirs.m_nHolder = 0;
        theirs.m_nPartOffset = mine.m_nPartOffset;
    }
    else
    {
        TakeListPlace(mine, theirs.m_pNext, theirs.m_ppPrev);
        mine.m_nHolder = 0;
        mine.m_nPartOffset = theirs.m_nPartOffset;
    }
    std::swap(m_pObject, other.m_pObject);
}

CArchive& operator<<(CArchive& ar, const CBasePtr& pointer)
{
    ar.WriteObject(pointer.GetObject());
    return ar;
}
