// Movable memory blocks by handle, as the clipboard and printer settings pass them.
#pragma once

#include "platform/res/Resource.h"

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

// A new block of the size (always zeroed); null when the size cannot be had.
HGLOBAL GlobalAlloc(UINT uFlags, size_t dwBytes);
// The block's bytes; null for a handle that is no block.
LPVOID GlobalLock(HGLOBAL hMem);
BOOL GlobalUnlock(HGLOBAL hMem);
size_t GlobalSize(HGLOBAL hMem);
// Frees the block; answers null when done, the handle when it was no block.
HGLOBAL GlobalFree(HGLOBAL hMem);
// The blocks allocated and not yet freed, so that a leak of handles shows.
size_t GlobalBlocksInUse();

// The one owner of a block: frees it when it goes or takes another.
class CGlobalBlock
{
public:
    CGlobalBlock() = default;
    explicit CGlobalBlock(HGLOBAL hMem) : m_hMem(hMem) {}
    ~CGlobalBlock() { Reset(); }
    CGlobalBlock(CGlobalBlock&& other) noexcept : m_hMem(other.Release()) {}
    CGlobalBlock& operator=(CGlobalBlock&& other) noexcept
    {
        if (this != &other)
            Reset(other.Release());
        return *this;
    }
    CGlobalBlock(const CGlobalBlock&) = delete;
    CGlobalBlock& operator=(const CGlobalBlock&) = delete;

    HGLOBAL Get() const { return m_hMem; }
    explicit operator bool() const { return m_hMem != nullptr; }
    void Reset(HGLOBAL hMem = nullptr)
    {
        if (m_hMem && m_hMem != hMem)
            GlobalFree(m_hMem);
        m_hMem = hMem;
    }
    // Hands the block over without freeing it.
    HGLOBAL Release()
    {
        const HGLOBAL hMem = m_hMem;
        m_hMem = nullptr;
        return hMem;
    }

private:
    HGLOBAL m_hMem = nullptr;
};
