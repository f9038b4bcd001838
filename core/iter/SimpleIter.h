// CSimpleIter walks the store over the objects of one class (only that class, or it and its
// derived classes) that pass an optional query: class by class in the order in which the classes
// came into the store, newest object first, and last the matching objects added behind the walk.
// CTypIter<T> is its typed form.
#pragma once

#include "core/RuntimeClassOf.h"
#include "core/iter/DataBaseIter.h"

class CSimpleIter : public CDataBaseIter
{
public:
    // A null class selects every class.
    CSimpleIter(const CRuntimeClass* pClass, BOOL bExact, CQueryExpressionPTR& expression);
    CSimpleIter(const CRuntimeClass* pClass, BOOL bExact, CQueryExpressionPTR&& expression)
        : CSimpleIter(pClass, bExact, expression)
    {
    }
    // Every class, with a clone of the query.
    explicit CSimpleIter(const CQuery& query);
    // Every object of the given hash set (the sets of a project being inserted).
    explicit CSimpleIter(CHashSet* pSet);
    CSimpleIter(const CRuntimeClass* pClass, BOOL bExact, const CQuery& query);
    ~CSimpleIter() override;

    void OnInsert(CRefObject* pObject) override;
    void OnRemove(CRefObject* pObject, BOOL bForced) override;
    void OnChange(CRefObject* pObject) override;
    CRefObject* GetCurrent() override;
    void SetNextPosition() override;
    void Reset(int nMode) override;
    int Count() override;

    // The class rule, then the query.
    BOOL Matches(CRefObject* pObject) const;

private:
    BOOL ClassMatches(const CRefObject* pObject) const;
    // Stands on the object's node, found in its bucket, or on nothing.
    void MoveOnto(CRefObject* pObject);
    void FreePending() noexcept;
    BOOL FollowsCurrent(const CRefObject* pObject) const;

    BOOL m_bExact;
    const CRuntimeClass* m_pClass;
    int m_nBucket = -1;
    CHashSetNode* m_pCurrent = nullptr;
    CHashSetNode* m_pPending = nullptr;
};

template <class T> class CTypIter : public CSimpleIter
{
public:
    explicit CTypIter(BOOL bExact = FALSE)
        : CSimpleIter(CRuntimeClassOf<T>::Get(), bExact, CQueryExpressionPTR())
    {
    }
    CTypIter(CQueryExpressionPTR& expression, BOOL bExact)
        : CSimpleIter(CRuntimeClassOf<T>::Get(), bExact, expression)
    {
    }
    CTypIter(CQueryExpressionPTR&& expression, BOOL bExact)
        : CSimpleIter(CRuntimeClassOf<T>::Get(), bExact, expression)
    {
    }
    CTypIter(const CQuery& query, BOOL bExact) : CSimpleIter(CRuntimeClassOf<T>::Get(), bExact, query) {}

    T* GetNext() { return static_cast<T*>(CSetIter::GetNext()); }
    T* Next() { return static_cast<T*>(CSetIter::Next()); }
    T* Current() { return static_cast<T*>(GetCurrent()); }
};
