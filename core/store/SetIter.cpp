/*
 * Walks a hash set that may change during the walk. Iterators link themselves into a list headed
 * by the set, and the base class methods pass a change on to the next one in that list. A hash
 * iterator goes through the buckets in rising order, then through m_pPending, its own nodes for
 * elements inserted behind its position. A null m_pCurrent means either waiting for a first
 * element or the end, and m_bRead tells which.
 */
#include "core/store/SetIter.h"

#include "core/Assertion.h"

CSetIter::CSetIter(CHashMemberSet* pSet) : m_pSet(pSet)
{
    TAM_ASSERT(pSet != nullptr, "an iterator walks a set");
    m_pNextIter = pSet->m_pFirstIter;
    pSet->m_pFirstIter = this;
}

CSetIter::~CSetIter()
{
    if (m_pSet)
    {
        // Following the links themselves lets the head and a later entry be taken out alike.
        for (CSetIter** ppLink = &m_pSet->m_pFirstIter; *ppLink; ppLink = &(*ppLink)->m_pNextIter)
        {
            if (*ppLink == this)
            {
                *ppLink = m_pNextIter;
                break;
            }
        }
    }
    m_pSet = nullptr;
    m_bRead = FALSE;
}

void CSetIter::OnInsert(CRefObject* pElement)
{
    if (m_pNextIter)
        m_pNextIter->OnInsert(pElement);
}

void CSetIter::OnRemove(CRefObject* pElement, BOOL bForced)
{
    if (m_pNextIter)
        m_pNextIter->OnRemove(pElement, bForced);
}

void CSetIter::OnChange(CRefObject* pElement)
{
    if (m_pNextIter)
        m_pNextIter->OnChange(pElement);
}

void CSetIter::Reset(int)
{
    m_bRead = FALSE;
}

CRefObject* CSetIter::GetNext()
{
    CRefObject* pElement = GetCurrent();
    // Stepping on before returning lets the caller remove the returned element without disturbing
    // the position.
    SetNextPosition();
    return pElement;
}

CRefObject* CSetIter::Next()
{
    // A new iterator over a filled set already stands on the first element, so a first call here
    // gives the second.
    SetNextPosition();
    return GetCurrent();
}

void CSetIter::ResetChain()
{
    for (CSetIter* pIter = this; pIter; pIter = pIter->m_pNextIter)
        pIter->Reset(0);
}

CHashSetIter::CHashSetIter(CHashMemberSet* pSet) : CSetIter(pSet)
{
    if (pSet->GetAnzahl())
        SetNextPosition();
}

CHashSetIter::~CHashSetIter()
{
    // Has to happen before the base destructor clears m_pSet, through which the nodes are freed.
    FreePending();
}

void CHashSetIter::FreePending() noexcept
{
    while (CHashSetNode* pNode = m_pPending)
    {
        m_pPending = pNode->m_pNext;
        if (m_pSet)
            m_pSet->FreeNode(pNode);
    }
}

CRefObject* CHashSetIter::GetCurrent()
{
    SetRead();
    return m_pCurrent ? m_pCurrent->m_pElement : nullptr;
}

void CHashSetIter::SetNextPosition()
{
    if (!m_pSet || (!m_pCurrent && m_bRead))
        return;
    if (m_pCurrent)
    {
        CHashSetNode* pLeft = m_pCurrent;
        m_pCurrent = pLeft->m_pNext;
        if (pLeft == m_pPending)
        {
            // Pending nodes are used up from the head, so the current one, if pending, is the
            // head.
            m_pPending = m_pCurrent;
            m_pSet->FreeNode(pLeft);
            return;
        }
        if (m_pCurrent)
            return;
    }
    // The buckets are done only once the bucket index has passed the last one; until then the
    // pending list waits.
    const int nBuckets = static_cast<int>(m_pSet->GetBucketCount());
    if (m_nBucket >= nBuckets)
    {
        m_pCurrent = m_pPending;
        return;
    }
    // From -1 with only bucket 2 of 4 filled, this stops at 2; the next search ends at 4 and turns
    // to the pending list.
    do
        ++m_nBucket;
    while (m_nBucket < nBuckets && !m_pSet->GetBucketHead(static_cast<UINT>(m_nBucket)));
    m_pCurrent = m_nBucket < nBuckets ? m_pSet->GetBucketHead(static_cast<UINT>(m_nBucket)) : m_pPending;
}

void CHashSetIter::Reset(int nMode)
{
    CSetIter::Reset(nMode);
    m_pCurrent = nullptr;
    m_nBucket = 0;
    if (!m_pSet)
    {
        m_pPending = nullptr;
        return;
    }
    FreePending();
    m_nBucket = -1;
    if (m_pSet->GetAnzahl())
        SetNextPosition();
}

void CHashSetIter::OnInsert(CRefObject* pElement)
{
    if (!m_pCurrent)
    {
        if (!m_bRead)
        {
            // Idle before the first element: stand on the new one.
            UINT buckets[3];
            const int nSearched = m_pSet->NeighbourBuckets(m_pSet->Hash(pElement, 0), buckets);
            for (int i = 0; i < nSearched && !m_pCurrent; ++i)
            {
                m_nBucket = static_cast<int>(buckets[i]);
                m_pCurrent = m_pSet->FindNode(buckets[i], pElement);
            }
        }
    }
    else if (m_pCurrent == m_pPending)
    {
        // Queued behind the current node, because a new head would break the test that recognises
        // the pending walk.
        CHashSetNode* pNode = m_pSet->NewNode();
        pNode->m_pElement = pElement;
        pNode->m_pNext = m_pCurrent->m_pNext;
        m_pCurrent->m_pNext = pNode;
    }
    else if (m_pSet->Hash(pElement, 0) <= m_pSet->Hash(m_pCurrent->m_pElement, 0))
    {
        // In the current chain in front of the current node, or in a bucket already walked.
        CHashSetNode* pNode = m_pSet->NewNode();
        pNode->m_pElement = pElement;
        pNode->m_pNext = m_pPending;
        m_pPending = pNode;
    }
    CSetIter::OnInsert(pElement);
}

void CHashSetIter::OnRemove(CRefObject* pElement, BOOL bForced)
{
    if (m_pCurrent)
    {
        // Stepping on reads the node's m_pNext, so a removal must be reported while the node still
        // exists.
        if (m_pCurrent->m_pElement == pElement)
            SetNextPosition();
        else
        {
            for (CHashSetNode** ppLink = &m_pPending; *ppLink; ppLink = &(*ppLink)->m_pNext)
            {
                CHashSetNode* pNode = *ppLink;
                if (pNode->m_pElement == pElement)
                {
                    *ppLink = pNode->m_pNext;
                    m_pSet->FreeNode(pNode);
                    break;
                }
            }
        }
    }
    CSetIter::OnRemove(pElement, bForced);
}
