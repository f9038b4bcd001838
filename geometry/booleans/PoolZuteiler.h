// An allocator for the short lists of the planar booleans (the edges lying on top of a working
// edge), and a base for their result pieces: their room comes from the object pool, which serves
// small pieces of one size without a trip through the general allocator each, where a sweep makes
// and drops hundreds of such lists and an operation hands out hundreds of result edges.
#pragma once

#include "platform/base/ObjectPool.h"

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

// Gives a class its memory from the object pool; a class with a virtual destructor gets it for
// every class derived from it, each with its own size.
class CPoolObjekt
{
public:
    static void* operator new(std::size_t nSize) { return ObjectPool::Allocate(nSize); }
    static void operator delete(void* p, std::size_t nSize) noexcept { ObjectPool::Free(p, nSize); }
};
