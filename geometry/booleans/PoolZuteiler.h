// An allocator for the short lists of the planar booleans (the edges lying on top of a working
// edge): their room comes from the object pool, which serves small pieces of one size without a
// trip through the general allocator each, where a sweep makes and drops hundreds of such lists.
#pragma once

#include "core/ObjectPool.h"

#include <cstddef>

template <class T> class CPoolZuteiler
{
public:
    using value_type = T;

    CPoolZuteiler() = default;
    template <class U> CPoolZuteiler(const CPoolZuteiler<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(ObjectPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { ObjectPool::Free(p, n * sizeof(T)); }

    friend bool operator==(const CPoolZuteiler&, const CPoolZuteiler&) { return true; }
};
