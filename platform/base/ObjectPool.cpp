#include "platform/base/ObjectPool.h"

#include "platform/base/DeepStack.h"

#include <new>

namespace
{
// The pool of every thread that has taken no piece yet: without blocks, it has room for nothing.
// Never destroyed, since a thread may look at it until the program ends.
union CNoPool
{
    constexpr CNoPool() : pool() {}
    ~CNoPool() {}
    CBlockPool pool;
};
constinit CNoPool s_noPool;
} // namespace

// The thread model its declaration names, so that this file reaches it without a call.
__thread CBlockPool* ObjectPool::Detail::t_pPool __attribute__((tls_model("initial-exec"))) = &s_noPool.pool;

namespace
{
// Work on a deep stack takes its pieces from the caller's pool, as the caller would.
const CThreadPartThatFollows s_poolFollows([]() noexcept -> void* { return &ObjectPool::Detail::t_pPool; },
                                           sizeof ObjectPool::Detail::t_pPool);
} // namespace

namespace
{
CBlockPool& OwnPool()
{
    using ObjectPool::Detail::t_pPool;
    if (t_pPool == &s_noPool.pool)
        t_pPool = new CBlockPool;
    return *t_pPool;
}
} // namespace

void* ObjectPool::Detail::AllocateOutOfLine(std::size_t nSize)
{
    if (!AusDemPool(nSize))
        return ::operator new(nSize);
    return OwnPool().Allocate(nSize);
}

void ObjectPool::Detail::FreeOutOfLine(void* p, std::size_t nSize) noexcept
{
    // Sized, so that the address checker of a build without the pool tells a size that is not the
    // one the piece was made with.
    if (p)
        ::operator delete(p, nSize);
}

ObjectPool::CReservation::CReservation(std::size_t nBytes)
{
    if (Detail::bPool && OwnPool().Reserve(nBytes))
        m_pPool = Detail::t_pPool;
}

ObjectPool::CReservation::~CReservation()
{
    if (m_pPool)
        m_pPool->EndReservation();
}
