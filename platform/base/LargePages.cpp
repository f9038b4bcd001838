#include "platform/base/LargePages.h"

#include <cstdint>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

namespace LargePages
{
void* Allocate(std::size_t nBytes)
{
    if (nBytes < nSize)
        return ::operator new(nBytes);
    // Straight from the system, with room to align it; the ends beyond it go back at once. A general
    // allocator would write its own bookkeeping beside it, into a page of its own that the system
    // must provide: for the many chunks of a pool, a fault each.
    const std::size_t nPage = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t nKept = (nBytes + nPage - 1) & ~(nPage - 1);
    void* const pMapped =
        ::mmap(nullptr, nKept + nSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pMapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto nMapped = reinterpret_cast<std::uintptr_t>(pMapped);
    const std::uintptr_t nFirst = (nMapped + nSize - 1) & ~std::uintptr_t{nSize - 1};
    if (nFirst != nMapped)
        ::munmap(pMapped, nFirst - nMapped);
    if (const std::uintptr_t nAfter = nMapped + nSize - nFirst)
        ::munmap(reinterpret_cast<void*>(nFirst + nKept), nAfter);
    return reinterpret_cast<void*>(nFirst);
}

void Free(void* p, std::size_t nBytes) noexcept
{
    if (nBytes < nSize)
        ::operator delete(p);
    else
        ::munmap(p, nBytes);
}

void Advise(void* p, std::size_t nBytes) noexcept
{
    const std::uintptr_t nBegin = (reinterpret_cast<std::uintptr_t>(p) + nSize - 1) & ~(nSize - 1);
    const std::uintptr_t nEnd = (reinterpret_cast<std::uintptr_t>(p) + nBytes) & ~(nSize - 1);
    if (nBegin < nEnd)
        ::madvise(reinterpret_cast<void*>(nBegin), nEnd - nBegin, MADV_HUGEPAGE);
}

void* AllocateAdvised(std::size_t nBytes)
{
    void* const p = Allocate(nBytes);
    Advise(p, nBytes);
    return p;
}
} // namespace LargePages
