// Work whose depth of calls follows its data, as the archive's walk over objects that hold each
// other does, runs on a stack reserved for the depth the data can have: a thread of its own whose
// stack is a large reservation, below it a guard page, that the system backs with memory only as
// the work reaches it. The calling thread waits meanwhile, and to the work it is as if the caller
// had gone on itself:
// - what the work throws is thrown to the caller;
// - the parts of the thread's state that are registered (CThreadPartThatFollows) are the caller's
//   while the work runs and come back with what the work made of them;
// - what must run on the calling thread (the user interface) the work hands to it
//   (OnCallingThread), waiting until it is done.
// Only one of the two threads runs at any time, so that the state they share needs no lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace DeepStack
{
// The reservation of a worker's stack. The address checker clears what an exception leaves of the
// frames it unwinds only within 64 MB of the stack's top: its builds keep the stack within that.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr std::size_t nStackBytes = std::size_t{60} << 20;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr std::size_t nStackBytes = std::size_t{60} << 20;
#else
inline constexpr std::size_t nStackBytes = std::size_t{1} << 30;
#endif
#else
inline constexpr std::size_t nStackBytes = std::size_t{1} << 30;
#endif

// Runs the work on a worker with a stack of nStackBytes and returns when it has ended, throwing what
// it threw. On a worker, and where the system gives no such thread, the work runs here.
void Run(const std::function<void()>& work);

// Whether this thread is a worker of Run.
bool IsWorker() noexcept;

// The lowest address of this worker's stack above its guard; 0 on any other thread.
std::uintptr_t StackFloor() noexcept;

// Runs the call on the thread that waits for this worker, with the registered parts of the state
// handed back to it meanwhile, and returns when it is done, throwing what it threw; on any other
// thread, runs it here.
void OnCallingThread(const std::function<void()>& call);
} // namespace DeepStack

// A part of every thread's state (a thread-local variable or field) that follows work onto a
// worker of DeepStack::Run: the worker's own part is exchanged byte for byte with the caller's while
// the work runs. For parts that the work may change and the caller relies on afterwards, as the
// thread's pool or the watches of a load. Only static objects register, and they stay registered.
class CThreadPartThatFollows
{
public:
    // This thread's part: an address in its thread-local storage.
    using Here = void* (*)() noexcept;

    CThreadPartThatFollows(Here pfnHere, std::size_t nBytes) noexcept;
    CThreadPartThatFollows(const CThreadPartThatFollows&) = delete;
    CThreadPartThatFollows& operator=(const CThreadPartThatFollows&) = delete;

    const Here m_pfnHere;
    const std::size_t m_nBytes;
    const CThreadPartThatFollows* const m_pNext;
};
