#include "platform/base/DeepStack.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
// The registered parts, newest first; constant-initialised, so that registrations may come in any
// order of the libraries' static initialisation.
constinit const CThreadPartThatFollows* s_pFirstPart = nullptr;

// The address of every registered part on the calling thread, in the order of the list.
std::vector<void*> PartsHere()
{
    std::vector<void*> parts;
    for (const CThreadPartThatFollows* pPart = s_pFirstPart; pPart; pPart = pPart->m_pNext)
        parts.push_back(pPart->m_pfnHere());
    return parts;
}

// Exchanges the parts of two threads; only while neither runs anything that uses them.
void ExchangeParts(const std::vector<void*>& a, const std::vector<void*>& b) noexcept
{
    std::size_t i = 0;
    for (const CThreadPartThatFollows* pPart = s_pFirstPart; pPart; pPart = pPart->m_pNext, ++i)
    {
        auto* pA = static_cast<unsigned char*>(a[i]);
        std::swap_ranges(pA, pA + pPart->m_nBytes, static_cast<unsigned char*>(b[i]));
    }
}

// What a worker and the thread that waits for it share, under m_mutex.
struct CHandOver
{
    explicit CHandOver(const std::function<void()>& work) : m_work(work), m_callerParts(PartsHere()) {}

    const std::function<void()>& m_work;
    const std::vector<void*> m_callerParts;
    std::vector<void*> m_workerParts;
    std::uintptr_t m_nStackFloor = 0;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    // A call for the caller to run, null while there is none, and what it threw.
    const std::function<void()>* m_pCall = nullptr;
    std::exception_ptr m_callFailure;
    bool m_bEnded = false;
    std::exception_ptr m_failure;
};

// The hand-over of the work this thread runs as a worker, null on any other thread.
thread_local CHandOver* t_pHandOver = nullptr;

void* RunAsWorker(void* pArgument)
{
    auto& handOver = *static_cast<CHandOver*>(pArgument);
    t_pHandOver = &handOver;
    handOver.m_workerParts = PartsHere();
    ExchangeParts(handOver.m_callerParts, handOver.m_workerParts);
    try
    {
        handOver.m_work();
    }
    catch (...)
    {
        handOver.m_failure = std::current_exception();
    }
    ExchangeParts(handOver.m_callerParts, handOver.m_workerParts);
    t_pHandOver = nullptr;
    const std::lock_guard lock(handOver.m_mutex);
    handOver.m_bEnded = true;
    handOver.m_changed.notify_all();
    return nullptr;
}

// The worker's stack: the reservation with a guard page at its low end.
class CReservedStack
{
public:
    CReservedStack()
    {
        void* pMapped = ::mmap(nullptr, nMappedBytes, PROT_READ | PROT_WRITE,
                               MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
        if (pMapped == MAP_FAILED)
            return;
        m_pMapped = static_cast<unsigned char*>(pMapped);
        if (::mprotect(m_pMapped, GuardBytes(), PROT_NONE) != 0)
        {
            ::munmap(m_pMapped, nMappedBytes);
            m_pMapped = nullptr;
        }
    }
    ~CReservedStack()
    {
        if (m_pMapped)
            ::munmap(m_pMapped, nMappedBytes);
    }
    CReservedStack(const CReservedStack&) = delete;
    CReservedStack& operator=(const CReservedStack&) = delete;

    bool IsReserved() const { return m_pMapped != nullptr; }
    void* GetFloor() const { return m_pMapped + GuardBytes(); }

private:
    static std::size_t GuardBytes() { return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)); }
    static inline const std::size_t nMappedBytes = DeepStack::nStackBytes + GuardBytes();

    unsigned char* m_pMapped = nullptr;
};

// Starts the worker; false where the system gives no such thread.
bool StartWorker(CHandOver& handOver, const CReservedStack& stack, pthread_t& thread)
{
    pthread_attr_t attributes;
    if (::pthread_attr_init(&attributes) != 0)
        return false;
    const bool bStarted =
        ::pthread_attr_setstack(&attributes, stack.GetFloor(), DeepStack::nStackBytes) == 0 &&
        ::pthread_create(&thread, &attributes, &RunAsWorker, &handOver) == 0;
    ::pthread_attr_destroy(&attributes);
    return bStarted;
}
} // namespace

CThreadPartThatFollows::CThreadPartThatFollows(Here pfnHere, std::size_t nBytes) noexcept
    : m_pfnHere(pfnHere), m_nBytes(nBytes), m_pNext(s_pFirstPart)
{
    s_pFirstPart = this;
}

void DeepStack::Run(const std::function<void()>& work)
{
    if (IsWorker())
        return work();
    CReservedStack stack;
    if (!stack.IsReserved())
        return work();
    CHandOver handOver(work);
    handOver.m_nStackFloor = reinterpret_cast<std::uintptr_t>(stack.GetFloor());
    pthread_t thread;
    if (!StartWorker(handOver, stack, thread))
        return work();
    {
        std::unique_lock lock(handOver.m_mutex);
        for (;;)
        {
            handOver.m_changed.wait(lock, [&] { return handOver.m_bEnded || handOver.m_pCall; });
            if (handOver.m_bEnded)
                break;
            ExchangeParts(handOver.m_callerParts, handOver.m_workerParts);
            lock.unlock();
            try
            {
                (*handOver.m_pCall)();
            }
            catch (...)
            {
                handOver.m_callFailure = std::current_exception();
            }
            lock.lock();
            ExchangeParts(handOver.m_callerParts, handOver.m_workerParts);
            handOver.m_pCall = nullptr;
            handOver.m_changed.notify_all();
        }
    }
    ::pthread_join(thread, nullptr);
    if (handOver.m_failure)
        std::rethrow_exception(handOver.m_failure);
}

bool DeepStack::IsWorker() noexcept
{
    return t_pHandOver != nullptr;
}

std::uintptr_t DeepStack::StackFloor() noexcept
{
    return t_pHandOver ? t_pHandOver->m_nStackFloor : 0;
}

void DeepStack::OnCallingThread(const std::function<void()>& call)
{
    CHandOver* pHandOver = t_pHandOver;
    if (!pHandOver)
        return call();
    std::exception_ptr failure;
    {
        std::unique_lock lock(pHandOver->m_mutex);
        pHandOver->m_pCall = &call;
        pHandOver->m_changed.notify_all();
        pHandOver->m_changed.wait(lock, [&] { return pHandOver->m_pCall == nullptr; });
        failure = std::exchange(pHandOver->m_callFailure, nullptr);
    }
    if (failure)
        std::rethrow_exception(failure);
}
