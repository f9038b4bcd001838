#include "platform/base/LargePages.h"

#include <cstdint>
#include <new>

#include <sys/mman.h>

namespace LargePages
{
void* Allocate(std::size_t nBytes)
{
    if (nBytes < nSize)
        return ::operator new(nBytes);
    return ::operator new(nBytes, std::align_val_t(nSize));
}

void Free(void* p, std::size_t nBytes) noexcept
{
    if (nBytes < nSize)
        ::operator delete(p);
    else
        ::operator delete(p, std::align_val_t(nSize));
}

void Advise(void* p, std::size_t nBytes) noexcept
{
    const std::uintptr_t nBegin = (reinterpret_cast<std::uintptr_t>(p) + nSize - 1) & ~(nSize - 1);
    const std::uintptr_t nEnd = (reinterpret_cast<std::uintptr_t>(p) + nBytes) & ~(nSize - 1);
    if (nBegin < nEnd)
        ::madvise(reinterpret_cast<void*>(nBegin), nEnd - nBegin, MADV_HUGEPAGE);
}
} // namespace LargePages
