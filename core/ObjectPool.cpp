#include "core/ObjectPool.h"

#include "core/BlockPool.h"

#include <new>

namespace
{
#if defined(__SANITIZE_ADDRESS__)
constexpr bool bPool = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool bPool = false;
#else
constexpr bool bPool = true;
#endif
#else
constexpr bool bPool = true;
#endif

// Room in front of a piece of unknown size for its size, keeping the piece aligned.
constexpr std::size_t nKopf = alignof(std::max_align_t);

// The pool of this thread, made at its first piece. Initial-exec: the library is loaded with the
// program, so that each access is one offset from the thread pointer. A pool lives as long as the
// program, since pieces of a thread that has ended may still come back to it.
__attribute__((tls_model("initial-exec"))) thread_local CBlockPool* t_pPool = nullptr;

bool AusDemPool(std::size_t nSize)
{
    return bPool && nSize != 0 && nSize <= CBlockPool::nLargest;
}

// Apart from the common way, so that that one needs no registers saved.
[[gnu::noinline]] void* AllocateInNewPool(std::size_t nSize)
{
    t_pPool = new CBlockPool;
    return t_pPool->Allocate(nSize);
}
} // namespace

void* ObjectPool::Allocate(std::size_t nSize)
{
    if (!AusDemPool(nSize))
        return ::operator new(nSize);
    if (CBlockPool* pPool = t_pPool) [[likely]]
        return pPool->Allocate(nSize);
    return AllocateInNewPool(nSize);
}

void ObjectPool::Free(void* p, std::size_t nSize) noexcept
{
    if (!p)
        return;
    if (!AusDemPool(nSize))
        ::operator delete(p);
    else if (CBlockPool* pPool = t_pPool)
        pPool->Free(p);
    else
        CBlockPool::FreeWithoutPool(p);
}

void* ObjectPool::AllocateSized(std::size_t nSize)
{
    auto* pKopf = static_cast<std::byte*>(Allocate(nSize + nKopf));
    *reinterpret_cast<std::size_t*>(pKopf) = nSize + nKopf;
    return pKopf + nKopf;
}

void ObjectPool::FreeSized(void* p) noexcept
{
    if (!p)
        return;
    std::byte* pKopf = static_cast<std::byte*>(p) - nKopf;
    Free(pKopf, *reinterpret_cast<std::size_t*>(pKopf));
}
