// Memory for many small pieces: the object model's shared objects and registration nodes, the arrays'
// storage, the geometry's temporary lists. Pieces
// of up to 512 bytes come from a block pool of the thread (see BlockPool.h), so that taking and giving
// back one costs a few instructions instead of a trip through the general allocator, and a project
// loaded after another one lies as compactly as the first; larger pieces come from the general
// allocator. The blocks stay with the program and serve the next pieces, as the general allocator
// keeps what it once had. Builds with AddressSanitizer take every piece from the general allocator,
// so that each stays checked.
// The common case, a piece of a block that has room on a thread that has its pool, is handled here
// inline, in the caller's own library; everything else goes out of line.
#pragma once

#include "platform/base/BlockPool.h"

#include <cstddef>

// Within the platform's own library the out-of-line parts and the thread's pool are protected, so
// that its uses stay inside the library without a trip through the symbol table; the other
// libraries (the object model, the geometry's temporary lists) reach them as ordinary exported
// symbols.
#ifdef platform_EXPORTS
#define TAM_OBJECT_POOL_VISIBILITY [[gnu::visibility("protected")]]
#else
#define TAM_OBJECT_POOL_VISIBILITY
#endif

namespace TAM_OBJECT_POOL_VISIBILITY ObjectPool
{
namespace Detail
{
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool bPool = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool bPool = false;
#else
inline constexpr bool bPool = true;
#endif
#else
inline constexpr bool bPool = true;
#endif

// The pool of this thread, made at its first piece; until then an empty pool, which has room for
// nothing and sends every piece given back to it to the pool it came from, so that the common way
// asks no more than whether the block of its size has room. Initial-exec: the libraries are loaded
// with the program, so that each access is one offset from the thread pointer. A pool lives as long
// as the program, since pieces of a thread that has ended may still come back to it.
extern __thread CBlockPool* t_pPool __attribute__((tls_model("initial-exec")));

inline bool AusDemPool(std::size_t nSize)
{
    return bPool && nSize - 1 < CBlockPool::nLargest;
}

// The ways apart from the common one: a large piece, the thread's first piece, a full block; and
// giving back a large piece.
void* AllocateOutOfLine(std::size_t nSize);
void FreeOutOfLine(void* p, std::size_t nSize) noexcept;
} // namespace Detail

// This thread's pool's room for about nBytes of pieces that the thread is about to take, such as a
// project's objects while it loads, made ready as they are taken (see CBlockPool::Reserve); what
// was not used goes back when this ends. Within another reservation of the thread, nothing.
class CReservation
{
public:
    explicit CReservation(std::size_t nBytes);
    ~CReservation();
    CReservation(const CReservation&) = delete;
    CReservation& operator=(const CReservation&) = delete;

private:
    CBlockPool* m_pPool = nullptr;
};

// A piece of nSize bytes, aligned for any type of that size; raises std::bad_alloc when there is no
// memory.
inline void* Allocate(std::size_t nSize)
{
    if (Detail::AusDemPool(nSize)) [[likely]]
        return Detail::t_pPool->AllocateOr(nSize, [nSize] { return Detail::AllocateOutOfLine(nSize); });
    return Detail::AllocateOutOfLine(nSize);
}

// Gives back a piece that Allocate made with the same nSize.
inline void Free(void* p, std::size_t nSize) noexcept
{
    if (Detail::AusDemPool(nSize) && p) [[likely]]
        return Detail::t_pPool->Free(p);
    Detail::FreeOutOfLine(p, nSize);
}
} // namespace ObjectPool

// The pool as the allocator of a standard container: the geometry's temporary lists, the entries an
// array of shared objects is releasing.
template <class T> class CPoolAllocator
{
    static_assert(alignof(T) <= alignof(std::max_align_t),
                  "the pool aligns its pieces for no more than the standard types");

public:
    using value_type = T;

    CPoolAllocator() = default;
    template <class U> CPoolAllocator(const CPoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(ObjectPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { ObjectPool::Free(p, n * sizeof(T)); }

    friend bool operator==(const CPoolAllocator&, const CPoolAllocator&) { return true; }
};
