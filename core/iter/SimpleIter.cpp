/*
 * Walks a hash set bucket by bucket and stops at the objects that pass the class rule and the
 * query, while the store reports insertions, removals and changes in between. SetNextPosition does
 * the moving, both for Reset and for those notices. Beside the buckets the iterator keeps its own
 * list of pending nodes for matching objects that arrived behind the walk, and delivers it after
 * the last bucket. A null m_pCurrent with m_bRead set means that the walk has ended, and a later
 * insertion does not revive it.
 */
#include "core/iter/SimpleIter.h"

#include "core/SwallowExceptions.h"
#include "platform/base/Exceptions.h"

CSimpleIter::CSimpleIter(const CRuntimeClass* pClass, BOOL bExact, CQueryExpressionPTR& expression)
    : CDataBaseIter(expression), m_bExact(bExact), m_pClass(pClass)
{
    Reset(0);
}

CSimpleIter::CSimpleIter(const CQuery& query) : CSimpleIter(nullptr, FALSE, query) {}

// Exact matching stays off because it goes through ProjectStore(), whose cast fits only the
// project store and not an arbitrary hash set.
CSimpleIter::CSimpleIter(CHashSet* pSet) : CDataBaseIter(pSet), m_bExact(FALSE), m_pClass(nullptr)
{
    Reset(0);
}

CSimpleIter::CSimpleIter(const CRuntimeClass* pClass, BOOL bExact, const CQuery& query)
    : CDataBaseIter(query), m_bExact(bExact), m_pClass(pClass)
{
    Reset(0);
}

CSimpleIter::~CSimpleIter()
{
    FreePending();
}

void CSimpleIter::FreePending() noexcept
{
    // The head moves on before its node is freed, since m_pNext cannot be read afterwards. The
    // nodes were taken from the store and go back to it.
    while (CHashSetNode* pNode = m_pPending)
    {
        m_pPending = pNode->m_pNext;
        if (Store())
            Store()->FreeNode(pNode);
    }
}

BOOL CSimpleIter::ClassMatches(const CRefObject* pObject) const
{
    if (!m_pClass)
        return TRUE;
    const CRuntimeClass* pClass = pObject->GetRuntimeClass();
    return m_bExact ? pClass == m_pClass : pClass->IsDerivedFrom(m_pClass);
}

BOOL CSimpleIter::Matches(CRefObject* pObject) const
{
    return ClassMatches(pObject) && m_Query.Matches(pObject);
}

CRefObject* CSimpleIter::GetCurrent()
{
    SetRead();
    return m_pCurrent ? m_pCurrent->m_pElement : nullptr;
}

void CSimpleIter::SetNextPosition()
{
    CHashSet* pStore = Store();
    // A null position that has not been read is still the start of the walk and goes on below; one
    // that has been read is the end.
    if (!pStore || (!m_pCurrent && m_bRead))
        return;
    try
    {
        if (m_pCurrent)
        {
            CHashSetNode* pLeft = m_pCurrent;
            m_pCurrent = pLeft->m_pNext;
            // Pending nodes are used up from the head, so this comparison tells whether the walk
            // is in the pending list or still in a bucket.
            if (pLeft == m_pPending)
            {
                // Pending objects are delivered without a new test.
                m_pPending = m_pCurrent;
                pStore->FreeNode(pLeft);
                return;
            }
        }
        const int nBuckets = static_cast<int>(pStore->GetBucketCount());
        for (;;)
        {
            // Only the query is tested here, because the class was settled when the bucket was
            // entered.
            while (m_pCurrent && !m_Query.Matches(m_pCurrent->m_pElement))
                m_pCurrent = m_pCurrent->m_pNext;
            if (m_pCurrent)
                return;
            if (m_nBucket >= nBuckets)
                break;
            if (m_bExact)
            {
                // An exact walk has a single bucket. When that is used up, the index jumps to the
                // end and the pending list follows.
                if (m_nBucket == -1)
                {
                    m_nBucket = ProjectStore()->GetClassIndex(m_pClass);
                    m_pCurrent = pStore->GetBucketHead(static_cast<UINT>(m_nBucket));
                }
                if (!m_pCurrent)
                    m_nBucket = nBuckets;
            }
            else
            {
                // A bucket holds one class, so its first object answers for all of it.
                while (++m_nBucket < nBuckets)
                {
                    CHashSetNode* pHead = pStore->GetBucketHead(static_cast<UINT>(m_nBucket));
                    if (pHead && ClassMatches(pHead->m_pElement))
                    {
                        m_pCurrent = pHead;
                        break;
                    }
                }
            }
            if (m_nBucket >= nBuckets)
                break;
        }
        // With the index past the last bucket, every bucket counts as behind the walk, so a match
        // inserted while pending objects are delivered becomes pending too.
        m_nBucket = nBuckets;
        m_pCurrent = m_pPending;
    }
    catch (...)
    {
        DropCaughtException("CSimpleIter::SetNextPosition");
    }
}

void CSimpleIter::Reset(int nMode)
{
    CSetIter::Reset(nMode);
    // m_pCurrent may point into the pending list, so it is cleared before SetNextPosition could
    // follow it. No pending object is lost, since the new walk meets it in its bucket.
    FreePending();
    m_nBucket = -1;
    m_pCurrent = nullptr;
    if (Store() && Store()->GetAnzahl() != 0)
        SetNextPosition();
}

int CSimpleIter::Count()
{
    CHashSet* pStore = Store();
    if (!pStore)
        return 0;
    int nCount = 0;
    // A separate pass that leaves the position alone. Pending nodes are not added, because their
    // objects are in the buckets as well and would count twice.
    for (UINT i = 0; i < pStore->GetBucketCount(); ++i)
    {
        if (m_bExact && i != ProjectStore()->GetClassIndex(m_pClass))
            continue;
        CHashSetNode* pNode = pStore->GetBucketHead(i);
        if (!pNode || !ClassMatches(pNode->m_pElement))
            continue;
        for (; pNode; pNode = pNode->m_pNext)
            nCount += m_Query.Matches(pNode->m_pElement) ? 1 : 0;
    }
    return nCount;
}

void CSimpleIter::MoveOnto(CRefObject* pObject)
{
    const UINT nBucket = Store()->Hash(pObject, 0);
    m_pCurrent = Store()->FindNode(nBucket, pObject);
    m_nBucket = m_pCurrent ? static_cast<int>(nBucket) : -1;
}

BOOL CSimpleIter::FollowsCurrent(const CRefObject* pObject) const
{
    for (CHashSetNode* pNode = m_pCurrent->m_pNext; pNode; pNode = pNode->m_pNext)
        if (pNode->m_pElement == pObject)
            return TRUE;
    return FALSE;
}

void CSimpleIter::OnInsert(CRefObject* pObject)
{
    if ((m_pCurrent || !m_bRead) && Matches(pObject))
    {
        // With the walk in bucket 3, a match in bucket 5 needs nothing, as the walk still gets
        // there. One in bucket 3 or 2 is put on the pending list, because new objects come first
        // in their bucket.
        if (!m_pCurrent)
            MoveOnto(pObject);
        else if (m_pCurrent == m_pPending || static_cast<int>(Store()->Hash(pObject, 0)) <= m_nBucket)
        {
            // Linked ahead of the walk: it comes after the buckets, or next when they are done.
            CHashSetNode* pNode = Store()->NewNode();
            pNode->m_pElement = pObject;
            // The current pending node must remain the head, or SetNextPosition would not
            // recognise it as pending; the new node therefore goes second.
            if (m_pCurrent == m_pPending)
            {
                pNode->m_pNext = m_pCurrent->m_pNext;
                m_pCurrent->m_pNext = pNode;
            }
            else
            {
                pNode->m_pNext = m_pPending;
                m_pPending = pNode;
            }
        }
    }
    CSetIter::OnInsert(pObject);
}

void CSimpleIter::OnRemove(CRefObject* pObject, BOOL bForced)
{
    if (m_pCurrent)
    {
        // Stepping on reads the m_pNext of the current node, so this has to happen while that node
        // still exists.
        if (m_pCurrent->m_pElement == pObject)
            SetNextPosition();
        else
        {
            for (CHashSetNode** ppLink = &m_pPending; *ppLink; ppLink = &(*ppLink)->m_pNext)
            {
                CHashSetNode* pNode = *ppLink;
                if (pNode->m_pElement == pObject)
                {
                    *ppLink = pNode->m_pNext;
                    Store()->FreeNode(pNode);
                    break;
                }
            }
        }
    }
    CSetIter::OnRemove(pObject, bForced);
}

void CSimpleIter::OnChange(CRefObject* pObject)
{
    if (m_pCurrent && m_pCurrent->m_pElement == pObject)
    {
        if (!Matches(pObject))
            SetNextPosition();
    }
    else if (m_pCurrent)
    {
        // An object in a later bucket, or further along in the current one, will still be reached
        // and needs no restart.
        const int nBucket = Store()->Hash(pObject, 0);
        // A matching object behind the reading position restarts the loop.
        if (nBucket <= m_nBucket && Matches(pObject) && !(nBucket == m_nBucket && FollowsCurrent(pObject)))
            Reset(2);
    }
    else if (!m_bRead && Matches(pObject))
        MoveOnto(pObject);
    CSetIter::OnChange(pObject);
}
