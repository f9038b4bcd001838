// CTSLSortedList<T>: a singly linked list that owns its nodes and keeps them in ascending order as
// they are inserted; equal nodes keep the order of insertion. The node inserted last serves as the
// hint where the next search starts, so an ascending sequence costs one step per node.
#pragma once

class CSLListNode
{
public:
    CSLListNode() = default;
    CSLListNode(const CSLListNode&) = delete;
    CSLListNode& operator=(const CSLListNode&) = delete;
    virtual ~CSLListNode() = default;

    CSLListNode* m_pNext = nullptr;
};

class CSLSortedListNode : public CSLListNode
{
public:
    // Whether this node sorts before the other.
    virtual bool IsLess(const CSLSortedListNode* pOther) const = 0;
};

// The comparison a list of T sorts by; a node class whose list sorts otherwise than by IsLess
// specialises it.
template <class T> struct CSortedListOrder
{
    static bool IsLess(const T* pNode, const T* pOther) { return pNode->IsLess(pOther); }
};

class CListBase
{
public:
    CListBase() = default;
    CListBase(const CListBase&) = delete;
    CListBase& operator=(const CListBase&) = delete;
    virtual ~CListBase() { CListBase::RemoveAll(); }

    // Deletes every node through its virtual destructor.
    virtual void RemoveAll()
    {
        for (CSLListNode* pNode = m_pFirst; pNode;)
        {
            CSLListNode* pNext = pNode->m_pNext;
            delete pNode;
            pNode = pNext;
        }
        m_nCount = 0;
        m_pFirst = nullptr;
        m_pHint = nullptr;
    }

    int m_nCount = 0;
    CSLListNode* m_pFirst = nullptr;
    // The node inserted last, or null.
    CSLListNode* m_pHint = nullptr;
};

template <class T> class CTSLSortedList : public CListBase
{
public:
    // Links a node that is in no list into its sorted place and takes it over; the new count.
    virtual int Insert(T* pNode)
    {
        T* pStart = static_cast<T*>(m_pHint);
        if (!pStart || Less(pNode, pStart))
        {
            pStart = static_cast<T*>(m_pFirst);
            m_pHint = m_pFirst;
        }
        if (pStart && !Less(pNode, pStart))
        {
            while (pStart->m_pNext && !Less(pNode, static_cast<T*>(pStart->m_pNext)))
                pStart = static_cast<T*>(pStart->m_pNext);
            pNode->m_pNext = pStart->m_pNext;
            pStart->m_pNext = pNode;
        }
        else
        {
            pNode->m_pNext = m_pFirst;
            m_pFirst = pNode;
        }
        m_pHint = pNode;
        return ++m_nCount;
    }

private:
    static bool Less(const T* pNode, const T* pOther) { return CSortedListOrder<T>::IsLess(pNode, pOther); }
};
