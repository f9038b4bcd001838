#include "platform/base/ObjectPool.h"

#include <new>

__thread CBlockPool* ObjectPool::Detail::t_pPool = nullptr;

void* ObjectPool::Detail::AllocateOutOfLine(std::size_t nSize)
{
    if (!AusDemPool(nSize))
        return ::operator new(nSize);
    if (!t_pPool)
        t_pPool = new CBlockPool;
    return t_pPool->Allocate(nSize);
}

void ObjectPool::Detail::FreeOutOfLine(void* p, std::size_t nSize) noexcept
{
    if (!p)
        return;
    // Sized, so that the address checker of a build without the pool tells a size that is not the
    // one the piece was made with.
    if (!AusDemPool(nSize))
        ::operator delete(p, nSize);
    else if (CBlockPool* pPool = t_pPool)
        pPool->Free(p);
    else
        CBlockPool::FreeWithoutPool(p);
}
