// The reference-counted objects alive, in lists linked through the objects themselves, one list per
// thread, so that an object coming and going costs its thread two links, without a lock, a fence or
// an allocation. Only the reference part (RefObject.h/.cpp) uses it.
//
// The thread that owns a list links and unlinks its objects after marking itself busy and seeing
// that no other thread wants the list. Any other thread that needs the list (one walking every
// object, or one where an object of this list dies) takes the list's mutex, says it wants the list,
// makes every thread of the process pass a full memory barrier (membarrier) and waits until the
// owner is no longer busy: either the owner saw the wish and goes the locked way, or its links are
// done and visible. Where the system has no such barrier, owners pass a fence of their own instead.
// A thread that ends gives up its list, whose objects live on in it; a new thread takes over such
// a list. Threads beyond the number of lists, and a thread after its end, share list 0, always
// under its mutex. core/RefObject.h includes this at its end: the shared objects' constructor, at
// the end of this file, links each object in inline; an object made for a read is linked by its
// birth (CRefObject::CReadingBirth) once it is built.
#pragma once

#include "core/RefObject.h"

#include <atomic>
#include <cstdint>
#include <mutex>

class CLivingList
{
public:
    // What stops the owner's way, in m_nStops.
    enum : std::uint8_t
    {
        stopWanted = 0x01,     // another thread wants the list
        stopOwnerFences = 0x02 // the other threads pass no barrier: the owner fences itself
    };

    // The list number of an object that is in no list: one built for a read, until it is listed.
    static constexpr std::uint16_t nNotListed = UINT16_MAX;

    CLivingList(std::uint16_t nNumber, bool bOthersPassBarrier) noexcept
        : m_nNumber(nNumber), m_nOwnerFences(bOthersPassBarrier ? 0 : stopOwnerFences),
          m_nStops(m_nOwnerFences)
    {
    }
    CLivingList(const CLivingList&) = delete;
    CLivingList& operator=(const CLivingList&) = delete;

    // The owner's way in: false when another thread wants the list, which the owner then takes
    // the way of the other threads. With barriers, one look at the stops tells both.
    bool EnterAsOwner() noexcept
    {
        m_bBusy.store(true, std::memory_order_relaxed);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        if (m_nStops.load(std::memory_order_acquire) == 0) [[likely]]
            return true;
        if (m_nOwnerFences)
        {
            std::atomic_thread_fence(std::memory_order_seq_cst);
            if (!(m_nStops.load(std::memory_order_acquire) & stopWanted))
                return true;
        }
        m_bBusy.store(false, std::memory_order_release);
        return false;
    }
    void LeaveAsOwner() noexcept { m_bBusy.store(false, std::memory_order_release); }

    void Link(CBaseRefObject* pObject) noexcept
    {
        pObject->m_nLivingList = m_nNumber;
        pObject->m_pPrevLiving = nullptr;
        pObject->m_pNextLiving = m_pFirst;
        if (m_pFirst)
            m_pFirst->m_pPrevLiving = pObject;
        m_pFirst = pObject;
    }
    void Unlink(CBaseRefObject* pObject) noexcept
    {
        if (pObject->m_pPrevLiving)
            pObject->m_pPrevLiving->m_pNextLiving = pObject->m_pNextLiving;
        else
            m_pFirst = pObject->m_pNextLiving;
        if (pObject->m_pNextLiving)
            pObject->m_pNextLiving->m_pPrevLiving = pObject->m_pPrevLiving;
    }

    // Whether another thread than the caller owns the list; under its mutex.
    bool IsOwnedElsewhere() const noexcept;

    // Another thread wants the list, or stops it no longer: under m_mutex.
    void Want() noexcept { m_nStops.store(m_nOwnerFences | stopWanted, std::memory_order_relaxed); }
    void Unwant() noexcept { m_nStops.store(m_nOwnerFences, std::memory_order_release); }
    bool IsWanted() const noexcept { return m_nStops.load(std::memory_order_relaxed) & stopWanted; }

    const std::uint16_t m_nNumber;
    std::atomic<bool> m_bBusy{false};
    // stopOwnerFences or 0, the same for every list; kept beside the stops, so that the owner's way
    // reads nothing else.
    const std::uint8_t m_nOwnerFences;
    std::atomic<std::uint8_t> m_nStops;
    std::mutex m_mutex;
    // Under m_mutex: whether a thread owns the list.
    bool m_bOwned = false;
    CBaseRefObject* m_pFirst = nullptr;
};

class CLivingObjects
{
public:
    static void Add(CBaseRefObject* pObject) noexcept
    {
        if (CLivingList* pList = t_thread.pOwnList) [[likely]]
            if (pList->EnterAsOwner()) [[likely]]
            {
                pList->Link(pObject);
                pList->LeaveAsOwner();
                return;
            }
        AddOutOfLine(pObject);
    }
    static void Remove(CBaseRefObject* pObject) noexcept
    {
        CLivingList* pList = t_thread.pOwnList;
        if (pList && pList->m_nNumber == pObject->m_nLivingList) [[likely]]
            if (pList->EnterAsOwner()) [[likely]]
            {
                pList->Unlink(pObject);
                pList->LeaveAsOwner();
                return;
            }
        RemoveOutOfLine(pObject);
    }
    // Calls the function with every object alive, all lists held meanwhile; the function must create
    // and delete no counted object.
    template <class F> static void ForEach(F&& visit)
    {
        CAllLists all;
        for (std::size_t i = 0; i < all.GetCount(); ++i)
            for (const CBaseRefObject* pObject = all.GetAt(i).m_pFirst; pObject;
                 pObject = pObject->m_pNextLiving)
            {
                // The next object is fetched while the visit reads this one.
                __builtin_prefetch(pObject->m_pNextLiving);
                visit(pObject);
            }
    }

    // The shared part of an object being built for a read, which its birth lists once it is built
    // (CRefObject::CReadingBirth); null for none.
    static void ListAfterBuild(const CBaseRefObject* pObject) noexcept
    {
        t_thread.nListedAfterBuild = reinterpret_cast<std::uintptr_t>(pObject);
    }
    static bool IsListedAfterBuild(const CBaseRefObject* pObject) noexcept
    {
        return reinterpret_cast<std::uintptr_t>(pObject) == t_thread.nListedAfterBuild;
    }

    // What the thread keeps of the lists, in one place that one address reaches. Initial-exec, as the
    // object pool's.
    struct CThreadPart
    {
        // The list this thread owns, null while it owns none.
        CLivingList* pOwnList;
        // See ListAfterBuild: an address as a number, so that the compiler knows that no table
        // pointer or link that a construction stores can change it.
        std::uintptr_t nListedAfterBuild;
    };
    static __thread CThreadPart t_thread __attribute__((tls_model("initial-exec")));

private:
    // Every list, each held as a thread that is not its owner holds it, for as long as this lives.
    class CAllLists
    {
    public:
        CAllLists() noexcept;
        ~CAllLists();
        CAllLists(const CAllLists&) = delete;
        CAllLists& operator=(const CAllLists&) = delete;
        std::size_t GetCount() const { return m_nCount; }
        const CLivingList& GetAt(std::size_t n) const;

    private:
        std::size_t m_nCount;
    };

    // A thread's first object (the thread then takes a list), an object of a thread without a list
    // of its own, and the owner's way while another thread wants its list.
    static void AddOutOfLine(CBaseRefObject* pObject) noexcept;
    // The same for an object of another list than the thread's own.
    static void RemoveOutOfLine(CBaseRefObject* pObject) noexcept;
};

// Inline, as every shared object's construction starts with it.
inline CBaseRefObject::CBaseRefObject() noexcept
{
    if (CLivingObjects::IsListedAfterBuild(this))
        m_nLivingList = CLivingList::nNotListed;
    else
        CLivingObjects::Add(this);
}

template <class T> class CRefObject::CReadingBirth
{
public:
    CReadingBirth() : m_pMemory(T::operator new(sizeof(T)))
    {
        // The allocation raises rather than answer null: the object's shared part is found without a
        // test.
        if (!m_pMemory)
            __builtin_unreachable();
        CLivingObjects::ListAfterBuild(static_cast<CBaseRefObject*>(static_cast<T*>(m_pMemory)));
    }
    // Where the construction threw: its shared part, never listed, has left the list as it was.
    ~CReadingBirth()
    {
        if (m_pMemory)
        {
            CLivingObjects::ListAfterBuild(nullptr);
            T::operator delete(m_pMemory, sizeof(T));
        }
    }
    CReadingBirth(const CReadingBirth&) = delete;
    CReadingBirth& operator=(const CReadingBirth&) = delete;

    void* GetMemory() const noexcept { return m_pMemory; }
    T* Built(T* pObject) noexcept
    {
        CLivingObjects::ListAfterBuild(nullptr);
        CLivingObjects::Add(pObject);
        m_pMemory = nullptr;
        return pObject;
    }

private:
    void* m_pMemory;
};
