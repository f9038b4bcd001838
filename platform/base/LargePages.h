// Room for large arrays that fill from the front, as a load fills its lists: backed by large pages
// where the system grants them, so that filling it takes one fault for each large page instead of
// one for each small page.
#pragma once

#include <cstddef>

namespace LargePages
{
// The large page of the systems the program runs on.
constexpr std::size_t nSize = std::size_t{2} << 20;

// That many bytes, uninitialised; from a large page on, aligned to one and mapped straight from the
// system. Raises bad_alloc where the room cannot be had.
void* Allocate(std::size_t nBytes);
// Frees what Allocate gave for that many bytes. Room of a large page or more may also go back a part
// at a time, each part a run of whole large pages, also runs that span rooms lying back to back.
void Free(void* p, std::size_t nBytes) noexcept;
// Advises the large pages that lie whole inside the room; only a hint, which the system may decline.
void Advise(void* p, std::size_t nBytes) noexcept;
// Allocate, with the whole room advised before anything is written into it.
void* AllocateAdvised(std::size_t nBytes);

// The room above as a standard container's allocator, advised before the container writes into it:
// a large array then lies on large pages from its first element on, where a first write before the
// advice would have left the first large page on small ones.
template <class T> class CAllocator
{
public:
    using value_type = T;

    CAllocator() = default;
    template <class U> CAllocator(const CAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(AllocateAdvised(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { Free(p, n * sizeof(T)); }

    friend bool operator==(const CAllocator&, const CAllocator&) { return true; }
};
} // namespace LargePages
