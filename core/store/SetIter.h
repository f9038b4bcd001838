// Iterators over hash sets. Each registers with its set, which tells it of every insertion, removal
// and change, so that a walk neither visits a removed element nor misses a new one.
#pragma once

#include "core/store/HashSet.h"

class CSetIter
{
public:
    // The set must not be null; the newest iterator is told first.
    explicit CSetIter(CHashMemberSet* pSet);
    virtual ~CSetIter();
    CSetIter(const CSetIter&) = delete;
    CSetIter& operator=(const CSetIter&) = delete;

    // Notices from the set; each passes the notice on to the next iterator of the chain.
    virtual void OnInsert(CRefObject* pElement);
    virtual void OnRemove(CRefObject* pElement, BOOL bForced);
    virtual void OnChange(CRefObject* pElement);
    virtual CRefObject* GetCurrent() = 0;
    virtual void SetNextPosition() = 0;
    virtual void Reset(int nMode);

    // The current element, after which the iterator moves on; null at the end.
    CRefObject* GetNext();
    // Moves on, then answers the current element.
    CRefObject* Next();
    void Restart() { Reset(2); }
    // Resets this iterator and every later one of its chain.
    void ResetChain();
    void SetRead() { m_bRead = TRUE; }
    BOOL IsUnread() const { return !m_bRead; }

    BOOL m_bRead = FALSE;
    CSetIter* m_pNextIter = nullptr;
    CHashMemberSet* m_pSet;
};

// Walks the buckets from the first, each chain from its head, and then the elements added behind
// the walk.
class CHashSetIter : public CSetIter
{
public:
    explicit CHashSetIter(CHashMemberSet* pSet);
    ~CHashSetIter() override;

    void OnInsert(CRefObject* pElement) override;
    void OnRemove(CRefObject* pElement, BOOL bForced) override;
    CRefObject* GetCurrent() override;
    void SetNextPosition() override;
    void Reset(int nMode) override;

protected:
    void FreePending() noexcept;

    int m_nBucket = -1;
    CHashSetNode* m_pCurrent = nullptr;
    CHashSetNode* m_pPending = nullptr;
};

template <class T> class CTHashSetIter : public CHashSetIter
{
public:
    using CHashSetIter::CHashSetIter;
    ~CTHashSetIter() override = default;

    T* GetCurrentT() { return static_cast<T*>(GetCurrent()); }
    T* GetNext() { return static_cast<T*>(CSetIter::GetNext()); }
    T* Next() { return static_cast<T*>(CSetIter::Next()); }
};
