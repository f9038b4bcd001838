// Sort iterators deliver what a store iterator would, in the order of a chain of sort terms, each
// a key function with a direction, the later terms breaking the ties of the earlier ones. The
// objects are collected and sorted when the iterator is built and kept sorted while the store
// changes under it.
#pragma once

#include "core/iter/SimpleIter.h"

#include <memory>
#include <vector>

class CSortTerm
{
public:
    using SortTermPTR = std::unique_ptr<CSortTerm>;

    virtual ~CSortTerm() = default;
    // What tells two terms apart: their key function.
    virtual const void* GetKey() const = 0;
    // A new term with a clone of the chain behind it.
    virtual CSortTerm* Clone() const = 0;
    // -1, 0 or 1 by this term and, on a tie, the terms behind it.
    virtual int Compare(CRefObject* pA, CRefObject* pB) const = 0;

    SortTermPTR m_pNext;
    BOOL m_bAscending = TRUE;
};

template <class C> class CValueSort : public CSortTerm
{
public:
    using Key = typename C::Key;
    // Fills the key of an object; FALSE when the object has none.
    using KeyFunction = BOOL (*)(CRefObject* pObject, Key* pKey);

    explicit CValueSort(KeyFunction pfnKey) : m_pfnKey(pfnKey) {}

    const void* GetKey() const override { return reinterpret_cast<const void*>(m_pfnKey); }
    CSortTerm* Clone() const override
    {
        auto pClone = std::make_unique<CValueSort>(m_pfnKey);
        pClone->m_bAscending = m_bAscending;
        if (m_pNext)
            pClone->m_pNext.reset(m_pNext->Clone());
        return pClone.release();
    }
    // Ascending, objects without a key come after all objects with one.
    int Compare(CRefObject* pA, CRefObject* pB) const override
    {
        const int nDirection = m_bAscending ? 1 : -1;
        Key keyA{};
        Key keyB{};
        if (!m_pfnKey(pB, &keyB))
            return -nDirection;
        if (!m_pfnKey(pA, &keyA))
            return nDirection;
        const int nOrder = C::Compare(keyA, keyB);
        if (nOrder == 0)
            return m_pNext ? m_pNext->Compare(pA, pB) : 0;
        return nOrder * nDirection;
    }

private:
    KeyFunction m_pfnKey;
};

class CSortExpression
{
public:
    CSortExpression() = default;
    explicit CSortExpression(CSortTerm* pFirst) : m_pFirst(pFirst) {}
    CSortExpression(const CSortExpression& other) { *this = other; }
    // Replaces the own chain by a clone of the other's.
    CSortExpression& operator=(const CSortExpression& other);
    virtual ~CSortExpression() = default;

    // Appends the term, or when a term with the same key is there already, takes only the new
    // direction; TRUE when the order changed.
    BOOL Add(CSortTerm* pTerm, BOOL bAscending);
    int Compare(CRefObject* pA, CRefObject* pB) const { return m_pFirst ? m_pFirst->Compare(pA, pB) : 0; }
    CSortTerm* GetFirst() const { return m_pFirst.get(); }

private:
    CSortTerm::SortTermPTR m_pFirst;
};

class CSortIter : public CDataBaseIter
{
public:
    // Takes over the expression and the first term, whose direction is set here.
    CSortIter(CQueryExpressionPTR& expression, BOOL bAscending, CSortTerm* pFirst);
    // With a copy of the terms of the given expression.
    CSortIter(CQueryExpressionPTR& expression, const CSortExpression* pSort);
    ~CSortIter() override = default;

    void OnInsert(CRefObject* pObject) override;
    void OnRemove(CRefObject* pObject, BOOL bForced) override;
    void OnChange(CRefObject* pObject) override;
    CRefObject* GetCurrent() override;
    void SetNextPosition() override;
    // 0 collects and sorts again, 1 sorts again, 2 goes back to the first object.
    void Reset(int nMode) override;
    int Count() override { return Size(); }
    // A store iterator that selects the same objects; the caller deletes it.
    virtual CSimpleIter* CreateBaseIter() const;
    virtual BOOL Matches(CRefObject* pObject) const { return m_Query.Matches(pObject); }

    BOOL Add(CSortTerm* pTerm, BOOL bAscending) { return m_Sort.Add(pTerm, bAscending); }

protected:
    const CQuery& GetQuery() const { return m_Query; }

private:
    void Collect();
    void Sort();
    int InsertInOrder(CRefObject* pObject);
    int IndexOf(const CRefObject* pObject) const;
    void RemoveAt(int nIndex);
    BOOL IsInOrder(int nIndex) const;
    int Compare(CRefObject* pA, CRefObject* pB) const { return m_Sort.Compare(pA, pB); }
    int Size() const { return static_cast<int>(m_objects.size()); }

    std::vector<CRefObject*> m_objects;
    CSortExpression m_Sort;
    int m_nIndex = -1;
};

template <class T> class CTypSortIter : public CSortIter
{
public:
    CTypSortIter(CQueryExpressionPTR& expression, CSortTerm* pFirst, BOOL bAscending, BOOL bExact)
        : CSortIter(expression, bAscending, pFirst), m_bExact(bExact)
    {
        Reset(0);
    }
    CTypSortIter(CQueryExpressionPTR&& expression, CSortTerm* pFirst, BOOL bAscending, BOOL bExact)
        : CTypSortIter(expression, pFirst, bAscending, bExact)
    {
    }
    CTypSortIter(CSortTerm* pFirst, BOOL bAscending, BOOL bExact)
        : CTypSortIter(CQueryExpressionPTR(), pFirst, bAscending, bExact)
    {
    }
    CTypSortIter(CQueryExpressionPTR&& expression, BOOL bExact)
        : CTypSortIter(expression, nullptr, TRUE, bExact)
    {
    }

    CSimpleIter* CreateBaseIter() const override { return new CTypIter<T>(GetQuery(), m_bExact); }
    BOOL Matches(CRefObject* pObject) const override
    {
        const CRuntimeClass* pClass = pObject->GetRuntimeClass();
        const CRuntimeClass* pWanted = CRuntimeClassOf<T>::Get();
        return (m_bExact ? pClass == pWanted : pClass->IsDerivedFrom(pWanted)) && CSortIter::Matches(pObject);
    }

    T* GetNext() { return static_cast<T*>(CSetIter::GetNext()); }

private:
    BOOL m_bExact;
};
