#include "core/LivingObjects.h"

#include "core/LiveObjectReport.h"
#include "core/UserInfo.h"
#include "platform/base/DeepStack.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <linux/membarrier.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

#include <typeinfo>

#ifndef NDEBUG
#include <cstdio>
#endif

// The thread model its declaration names, so that this file reaches it without a call.
__thread CLivingObjects::CThreadPart CLivingObjects::t_thread __attribute__((tls_model("initial-exec"))) = {};

namespace
{
// Whether every thread passes a barrier that another thread asks for (see LivingObjects.h), so that
// owners need no fence of their own: set once, before the first list is made.
bool s_bOthersPassBarrier = false;

// Whether this thread has given up its list at its end: what it makes later goes to list 0.
__thread bool t_bListGivenUp = false;

// A list per thread that makes counted objects at the same time; more threads share list 0. The
// lists live as long as the program: objects of a thread that has ended live on in its list.
constexpr std::size_t nMaxLists = 1024;

long Membarrier(int nCommand) noexcept
{
    return ::syscall(SYS_membarrier, nCommand, 0, 0);
}

// Every thread of the process passes a full memory barrier before this returns (see
// LivingObjects.h), or at least the caller does where owners pass fences of their own.
void BarrierOfEveryThread() noexcept
{
    if (!s_bOthersPassBarrier)
    {
        std::atomic_thread_fence(std::memory_order_seq_cst);
        return;
    }
    if (Membarrier(MEMBARRIER_CMD_PRIVATE_EXPEDITED) == 0)
        return;
    // A child process made by fork registers anew.
    if (errno == EPERM && Membarrier(MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED) == 0 &&
        Membarrier(MEMBARRIER_CMD_PRIVATE_EXPEDITED) == 0)
        return;
    if (Membarrier(MEMBARRIER_CMD_GLOBAL) == 0)
        return;
    // Owners rely on the barrier: going on without one could lose links.
    std::abort();
}

class CLists
{
public:
    CLists()
    {
        const long nCommands = Membarrier(MEMBARRIER_CMD_QUERY);
        s_bOthersPassBarrier = nCommands > 0 && (nCommands & MEMBARRIER_CMD_PRIVATE_EXPEDITED) &&
                               Membarrier(MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED) == 0;
        m_lists[0].store(new CLivingList(0, s_bOthersPassBarrier), std::memory_order_release);
        m_nCount = 1;
    }

    // A list for the calling thread that no other thread owns, null when every list has an owner.
    CLivingList* TakeList() noexcept
    {
        const std::lock_guard lock(m_mutex);
        for (std::size_t i = 1; i < m_nCount; ++i)
        {
            CLivingList& list = *m_lists[i].load(std::memory_order_relaxed);
            const std::lock_guard listLock(list.m_mutex);
            if (!list.m_bOwned)
            {
                list.m_bOwned = true;
                return &list;
            }
        }
        if (m_nCount == nMaxLists)
            return nullptr;
        auto* pList =
            new (std::nothrow) CLivingList(static_cast<std::uint16_t>(m_nCount), s_bOthersPassBarrier);
        if (!pList)
            return nullptr;
        pList->m_bOwned = true;
        m_lists[m_nCount++].store(pList, std::memory_order_release);
        return pList;
    }

    CLivingList& At(std::size_t n) const noexcept { return *m_lists[n].load(std::memory_order_acquire); }

    // Held while every list is walked, so that no list comes while the walk goes on.
    std::mutex m_mutex;
    std::size_t m_nCount;

private:
    std::array<std::atomic<CLivingList*>, nMaxLists> m_lists{};
};

#ifndef NDEBUG
// Reports at exit, by class, the objects still alive; with TAM_FAIL_ON_LIVE_OBJECTS=1 in the
// environment (the test runs) the program then ends with failure.
struct CReportAtExit
{
    ~CReportAtExit()
    {
        const std::map<std::string, int> byClass = LiveObjectsByClass();
        std::size_t nCount = 0;
        for (const auto& entry : byClass)
            nCount += static_cast<std::size_t>(entry.second);
        if (!nCount)
            return;
        std::fprintf(stderr, "Reference-counted objects still alive at exit: %zu\n", nCount);
        for (const auto& [name, nOfClass] : byClass)
            std::fprintf(stderr, "  %d %s\n", nOfClass, name.c_str());
        if (const char* pszFail = std::getenv("TAM_FAIL_ON_LIVE_OBJECTS");
            pszFail && std::string(pszFail) == "1")
        {
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        }
    }
};
#endif

CLists& Lists()
{
    // Never destroyed: objects may die after every static object is gone.
    static CLists* const s_pLists = new CLists;
#ifndef NDEBUG
    static CReportAtExit s_report;
#endif
    return *s_pLists;
}

// Gives the thread's list up when the thread ends.
struct CListOwnership
{
    CLivingList* pList = nullptr;
    ~CListOwnership()
    {
        if (!pList)
            return;
        CLivingObjects::t_thread.pOwnList = nullptr;
        t_bListGivenUp = true;
        const std::lock_guard lock(pList->m_mutex);
        pList->m_bOwned = false;
    }
};
thread_local CListOwnership t_ownership;

// Work on a deep stack links its objects into the caller's list, as the caller would.
const CThreadPartThatFollows s_livingListFollows([]() noexcept -> void* { return &CLivingObjects::t_thread; },
                                                 sizeof CLivingObjects::t_thread);
const CThreadPartThatFollows s_listOwnershipFollows([]() noexcept -> void* { return &t_ownership.pList; },
                                                    sizeof t_ownership.pList);

// Holds a list as a thread that is not its owner: its mutex, and the owner kept out of its way once
// every thread has passed a barrier; true when the list has an owner to keep out.
bool Hold(CLivingList& list) noexcept
{
    list.m_mutex.lock();
    if (!list.IsOwnedElsewhere())
        return false;
    list.Want();
    return true;
}

// The second half of Hold, after the barrier: waits for an owner still busy.
void WaitForOwner(const CLivingList& list) noexcept
{
    if (!list.IsWanted())
        return;
    while (list.m_bBusy.load(std::memory_order_acquire))
        std::this_thread::yield();
}

void Release(CLivingList& list) noexcept
{
    list.Unwant();
    list.m_mutex.unlock();
}

// Runs the change on the list held as a thread that is not its owner.
template <class F> void ChangeHeld(CLivingList& list, F&& change) noexcept
{
    if (Hold(list))
        BarrierOfEveryThread();
    WaitForOwner(list);
    change();
    Release(list);
}
} // namespace

bool CLivingList::IsOwnedElsewhere() const noexcept
{
    return m_bOwned && CLivingObjects::t_thread.pOwnList != this;
}

void CLivingObjects::AddOutOfLine(CBaseRefObject* pObject) noexcept
{
    CLists& lists = Lists();
    CLivingList* pList = t_thread.pOwnList;
    if (!pList && !t_bListGivenUp)
        if ((pList = lists.TakeList()))
        {
            t_ownership.pList = pList;
            t_thread.pOwnList = pList;
            if (pList->EnterAsOwner())
            {
                pList->Link(pObject);
                pList->LeaveAsOwner();
                return;
            }
        }
    CLivingList& list = pList ? *pList : lists.At(0);
    ChangeHeld(list, [&] { list.Link(pObject); });
}

void CLivingObjects::RemoveOutOfLine(CBaseRefObject* pObject) noexcept
{
    if (pObject->m_nLivingList == CLivingList::nNotListed)
        return;
    CLivingList& list = Lists().At(pObject->m_nLivingList);
    ChangeHeld(list, [&] { list.Unlink(pObject); });
}

CLivingObjects::CAllLists::CAllLists() noexcept
{
    CLists& lists = Lists();
    lists.m_mutex.lock();
    m_nCount = lists.m_nCount;
    // One barrier for all lists.
    bool bOwners = false;
    for (std::size_t i = 0; i < m_nCount; ++i)
        bOwners |= Hold(lists.At(i));
    if (bOwners)
        BarrierOfEveryThread();
    for (std::size_t i = 0; i < m_nCount; ++i)
        WaitForOwner(lists.At(i));
}

CLivingObjects::CAllLists::~CAllLists()
{
    CLists& lists = Lists();
    for (std::size_t i = m_nCount; i-- > 0;)
        Release(lists.At(i));
    lists.m_mutex.unlock();
}

const CLivingList& CLivingObjects::CAllLists::GetAt(std::size_t n) const
{
    return Lists().At(n);
}

std::map<std::string, int> LiveObjectsByClass()
{
    std::map<std::string, int> byClass;
    CLivingObjects::ForEach([&](const CBaseRefObject* pObject)
                            { ++byClass[CInfoBase::ClassNameOf(typeid(*pObject)).GetString()]; });
    return byClass;
}
