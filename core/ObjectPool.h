// Memory for the object model's many small pieces: shared objects and registration nodes. Pieces
// of up to 512 bytes come from a block pool of the thread (see BlockPool.h), so that taking and giving
// back one costs a few instructions instead of a trip through the general allocator, and a project
// loaded after another one lies as compactly as the first; larger pieces come from the general
// allocator. The blocks stay with the program and serve the next pieces, as the general allocator
// keeps what it once had. Builds with AddressSanitizer take every piece from the general allocator,
// so that each stays checked.
#pragma once

#include <cstddef>

// Within the object model's own library the entry points are protected, so that its calls stay
// inside the library without a trip through the symbol table; the other libraries (the geometry's
// temporary lists) reach them as ordinary exported functions.
#ifdef core_EXPORTS
#define TAM_OBJECT_POOL_VISIBILITY __attribute__((visibility("protected")))
#else
#define TAM_OBJECT_POOL_VISIBILITY
#endif

namespace ObjectPool TAM_OBJECT_POOL_VISIBILITY
{
// A piece of nSize bytes, aligned for any type; raises std::bad_alloc when there is no memory.
void* Allocate(std::size_t nSize);
// Gives back a piece that Allocate made with the same nSize.
void Free(void* p, std::size_t nSize) noexcept;

// The same for callers that do not know the size when they give the piece back: the size is kept
// in front of the piece.
void* AllocateSized(std::size_t nSize);
void FreeSized(void* p) noexcept;
} // namespace ObjectPool
