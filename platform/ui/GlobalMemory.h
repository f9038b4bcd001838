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
