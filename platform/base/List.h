// CList: the framework's doubly linked list of values, walked by POSITION, with its nodes taken from
// blocks of a fixed number of nodes. A position that is null or not a node of the list raises
// std::out_of_range, as does taking the head or tail of an empty list.
#pragma once

#include "platform/base/CollectionElements.h"
#include "platform/base/Object.h"
#include "platform/base/Plex.h"
#include "platform/base/Position.h"

#include <cstdint>
#include <new>
#include <stdexcept>

template <class TYPE, class ARG_TYPE = const TYPE&> class CList : public CObject
{
    struct CNode
    {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    explicit CList(INT_PTR nBlockSize = 10) : m_pool(sizeof(CNode), nBlockSize) {}
    ~CList() override { RemoveAll(); }
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    // Moves with every node linked, removed or given another element: while it stands, a walk
    // meets the same elements in the same order.
    std::uint64_t GetChangeCount() const { return m_nChanges; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    TYPE& GetHead() { return NonEmpty(m_pNodeHead)->data; }
    const TYPE& GetHead() const { return NonEmpty(m_pNodeHead)->data; }
    TYPE& GetTail() { return NonEmpty(m_pNodeTail)->data; }
    const TYPE& GetTail() const { return NonEmpty(m_pNodeTail)->data; }
    TYPE RemoveHead()
    {
        TYPE value = GetHead();
        RemoveAt(ToPosition(m_pNodeHead));
        return value;
    }
    TYPE RemoveTail()
    {
        TYPE value = GetTail();
        RemoveAt(ToPosition(m_pNodeTail));
        return value;
    }

    POSITION AddHead(ARG_TYPE newElement)
    {
        return ToPosition(Link(NewNode(newElement), nullptr, m_pNodeHead));
    }
    POSITION AddTail(ARG_TYPE newElement)
    {
        return ToPosition(Link(NewNode(newElement), m_pNodeTail, nullptr));
    }
    // A null position inserts at the head (InsertBefore) or at the tail (InsertAfter).
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement)
    {
        CNode* pNext = position ? NodeAt(position) : m_pNodeHead;
        return ToPosition(Link(NewNode(newElement), pNext ? pNext->pPrev : m_pNodeTail, pNext));
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement)
    {
        CNode* pPrev = position ? NodeAt(position) : m_pNodeTail;
        return ToPosition(Link(NewNode(newElement), pPrev, pPrev ? pPrev->pNext : m_pNodeHead));
    }

    // Removes the node at position; its position and positions kept from before may no longer be used.
    void RemoveAt(POSITION position)
    {
        CNode* pNode = NodeAt(position);
        (pNode->pPrev ? pNode->pPrev->pNext : m_pNodeHead) = pNode->pNext;
        (pNode->pNext ? pNode->pNext->pPrev : m_pNodeTail) = pNode->pPrev;
        pNode->~CNode();
        m_pool.Release(pNode);
        ++m_nChanges;
        // An emptied list gives its blocks back, as the framework's does.
        if (--m_nCount == 0)
            RemoveAll();
    }
    void RemoveAll()
    {
        for (CNode* pNode = m_pNodeHead; pNode;)
        {
            CNode* pNext = pNode->pNext;
            pNode->~CNode();
            pNode = pNext;
        }
        m_pool.FreeAll();
        m_pNodeHead = m_pNodeTail = nullptr;
        m_nCount = 0;
        ++m_nChanges;
    }

    POSITION GetHeadPosition() const { return ToPosition(m_pNodeHead); }
    POSITION GetTailPosition() const { return ToPosition(m_pNodeTail); }
    // The element at rPosition; rPosition moves to the next (previous) node, null after the last (first).
    TYPE& GetNext(POSITION& rPosition) { return Step(rPosition, &CNode::pNext)->data; }
    const TYPE& GetNext(POSITION& rPosition) const { return Step(rPosition, &CNode::pNext)->data; }
    TYPE& GetPrev(POSITION& rPosition) { return Step(rPosition, &CNode::pPrev)->data; }
    const TYPE& GetPrev(POSITION& rPosition) const { return Step(rPosition, &CNode::pPrev)->data; }
    TYPE& GetAt(POSITION position) { return NodeAt(position)->data; }
    const TYPE& GetAt(POSITION position) const { return NodeAt(position)->data; }
    void SetAt(POSITION position, ARG_TYPE newElement)
    {
        NodeAt(position)->data = newElement;
        ++m_nChanges;
    }

    // The first node after startAfter (from the head when null) holding searchValue; null if none.
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const
    {
        for (CNode* pNode = startAfter ? NodeAt(startAfter)->pNext : m_pNodeHead; pNode; pNode = pNode->pNext)
            if (CompareElements(&pNode->data, &searchValue))
                return ToPosition(pNode);
        return nullptr;
    }
    // The position of the nIndex-th node from the head; null outside the list.
    POSITION FindIndex(INT_PTR nIndex) const
    {
        if (nIndex < 0 || nIndex >= m_nCount)
            return nullptr;
        CNode* pNode = m_pNodeHead;
        while (nIndex-- > 0)
            pNode = pNode->pNext;
        return ToPosition(pNode);
    }

    // The count, then the elements from the head (SerializeElements). Loading appends at the tail.
    void Serialize(CArchive& ar) override
    {
        CObject::Serialize(ar);
        if (ar.IsStoring())
        {
            ar.WriteCount(static_cast<DWORD_PTR>(m_nCount));
            for (CNode* pNode = m_pNodeHead; pNode; pNode = pNode->pNext)
                SerializeElements<TYPE>(ar, &pNode->data, 1);
            return;
        }
        for (DWORD_PTR nCount = ar.ReadCount(); nCount > 0; --nCount)
        {
            TYPE newData[1] = {};
            SerializeElements<TYPE>(ar, newData, 1);
            AddTail(newData[0]);
        }
    }

private:
    static POSITION ToPosition(CNode* pNode) { return reinterpret_cast<POSITION>(pNode); }

    CNode* NodeAt(POSITION position) const
    {
        if (!position || !m_pool.Owns(position))
            throw std::out_of_range("CList: the position is not a node of the list");
        return reinterpret_cast<CNode*>(position);
    }
    static CNode* NonEmpty(CNode* pNode)
    {
        if (!pNode)
            throw std::out_of_range("CList: the list is empty");
        return pNode;
    }
    CNode* Step(POSITION& rPosition, CNode* CNode::*pLink) const
    {
        CNode* pNode = NodeAt(rPosition);
        rPosition = ToPosition(pNode->*pLink);
        return pNode;
    }

    CNode* NewNode(ARG_TYPE newElement)
    {
        void* pStorage = m_pool.Allocate();
        try
        {
            return new (pStorage) CNode{nullptr, nullptr, TYPE(newElement)};
        }
        catch (...)
        {
            m_pool.Release(pStorage);
            throw;
        }
    }
    CNode* Link(CNode* pNode, CNode* pPrev, CNode* pNext)
    {
        pNode->pPrev = pPrev;
        pNode->pNext = pNext;
        (pPrev ? pPrev->pNext : m_pNodeHead) = pNode;
        (pNext ? pNext->pPrev : m_pNodeTail) = pNode;
        ++m_nCount;
        ++m_nChanges;
        return pNode;
    }

    CNodePool m_pool;
    CNode* m_pNodeHead = nullptr;
    CNode* m_pNodeTail = nullptr;
    INT_PTR m_nCount = 0;
    std::uint64_t m_nChanges = 0;
};
