// Room for large arrays that fill from the front, as a load fills its lists: backed by large pages
// where the system grants them, so that filling it takes one fault for each large page instead of
// one for each small page.
#pragma once

#include <cstddef>

namespace LargePages
{
// The large page of the systems the program runs on.
constexpr std::size_t nSize = std::size_t{2} << 20;

// That many bytes, uninitialised; from a large page on, aligned to one. Raises bad_alloc where the
// room cannot be had.
void* Allocate(std::size_t nBytes);
// Frees what Allocate gave for that many bytes.
void Free(void* p, std::size_t nBytes) noexcept;
// Advises the large pages that lie whole inside the room; only a hint, which the system may decline.
void Advise(void* p, std::size_t nBytes) noexcept;
} // namespace LargePages
