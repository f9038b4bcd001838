#include "platform/ui/GlobalMemory.h"

#include <memory>
#include <new>
#include <unordered_map>
#include <vector>

namespace
{
// The live blocks, so that a stale or made-up handle is answered, never followed.
std::unordered_map<HGLOBAL, std::unique_ptr<std::vector<BYTE>>>& Blocks()
{
    static auto* blocks = new std::unordered_map<HGLOBAL, std::unique_ptr<std::vector<BYTE>>>;
    return *blocks;
}

std::vector<BYTE>* Find(HGLOBAL hMem)
{
    auto it = Blocks().find(hMem);
    return it == Blocks().end() ? nullptr : it->second.get();
}
} // namespace

HGLOBAL GlobalAlloc(UINT, size_t dwBytes)
{
    std::unique_ptr<std::vector<BYTE>> block;
    try
    {
        block = std::make_unique<std::vector<BYTE>>(dwBytes, BYTE{0});
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
    catch (const std::length_error&)
    {
        return nullptr;
    }
    const HGLOBAL hMem = block.get();
    Blocks()[hMem] = std::move(block);
    return hMem;
}

LPVOID GlobalLock(HGLOBAL hMem)
{
    std::vector<BYTE>* pBlock = Find(hMem);
    return pBlock ? pBlock->data() : nullptr;
}

BOOL GlobalUnlock(HGLOBAL)
{
    // Blocks never move, so a lock holds nothing: the count is always back at zero.
    return FALSE;
}

size_t GlobalSize(HGLOBAL hMem)
{
    const std::vector<BYTE>* pBlock = Find(hMem);
    return pBlock ? pBlock->size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL hMem)
{
    return Blocks().erase(hMem) ? nullptr : hMem;
}

size_t GlobalBlocksInUse()
{
    return Blocks().size();
}
