// Memory for the object model's many small pieces: shared objects, registration nodes and the
// working pieces of the geometry. Pieces of one size class (steps of 16 bytes up to 512 bytes) are
// cut from blocks of 64 KiB and go back to a free list of their class, so that taking and giving
// back one costs a few instructions instead of a trip through the general allocator, which falls
// back to its slow paths when thousands of pieces of one size come and go at once. Each thread has
// its own free lists; the blocks stay with the program and serve the next pieces of their class, as
// the general allocator keeps what it once had. Larger pieces come from the general allocator.
// Builds with AddressSanitizer take every piece from the general allocator, so that each stays
// checked.
#pragma once

#include <cstddef>

namespace ObjectPool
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
