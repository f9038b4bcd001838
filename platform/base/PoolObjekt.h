// A base for small pieces that are made by the hundred or thousand (the result pieces of the planar
// booleans, the blocks that shared objects make when first asked): their room comes from the object
// pool, which serves small pieces of one size without a trip through the general allocator each.
#pragma once

#include "platform/base/ObjectPool.h"

#include <cstddef>

// Gives a class its memory from the object pool; a class with a virtual destructor gets it for
// every class derived from it, each with its own size.
class CPoolObjekt
{
public:
    static void* operator new(std::size_t nSize) { return ObjectPool::Allocate(nSize); }
    static void operator delete(void* p, std::size_t nSize) noexcept { ObjectPool::Free(p, nSize); }
};
