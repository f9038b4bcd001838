// Pieces of small sizes (steps of 16 bytes up to 512 bytes), cut from blocks of 64 KiB of which each
// serves one size at a time. A block hands out the pieces it never gave out in the order they lie,
// then those that came back; a block whose pieces have all come back starts again from its first
// piece, for whichever size needs a block next. So once a project's objects are freed, the next
// project's objects lie one after the other again, as in a program just started, instead of wherever
// the last ones died: each object of a scattered layout costs a trip to memory of its own whenever it
// is created or visited.
// A pool serves one thread. A piece given back on another thread goes to the pool it came from,
// which takes it in when it next looks for room.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

class CBlockPool
{
public:
    static constexpr std::size_t nStep = 16;
    static constexpr std::size_t nLargest = 512;
    static constexpr std::size_t nBlock = 64 * 1024;

    CBlockPool() = default;
    CBlockPool(const CBlockPool&) = delete;
    CBlockPool& operator=(const CBlockPool&) = delete;
    // Gives the memory back to the system: every piece must have come back, and no other thread may
    // still give one back.
    ~CBlockPool();

    // A piece of nSize bytes, 1 to nLargest, aligned for any type; raises std::bad_alloc when there
    // is no memory.
    void* Allocate(std::size_t nSize)
    {
        if (void* p = AllocateFromRoom(nSize))
            return p;
        return AllocateFromNewBlock((nSize + nStep - 1) / nStep - 1);
    }
    // The same from the block its size hands out from, or nullptr when that one has no room.
    void* AllocateFromRoom(std::size_t nSize) noexcept
    {
        const std::size_t nClass = (nSize + nStep - 1) / nStep - 1;
        CBlock* pBlock = m_pCurrent[nClass];
        if (!pBlock)
            return nullptr;
        if (CFree* pPiece = pBlock->pFree)
        {
            pBlock->pFree = pPiece->pNext;
            // Pieces come back in any order: the next one is fetched while this one is used.
            __builtin_prefetch(pBlock->pFree, 1);
            ++pBlock->nUsed;
            return pPiece;
        }
        if (pBlock->pFresh == pBlock->pEnd)
            return nullptr;
        std::byte* pPiece = pBlock->pFresh;
        pBlock->pFresh += (nClass + 1) * nStep;
        ++pBlock->nUsed;
        return pPiece;
    }

    // Gives back a piece that this pool or another one made; another pool's piece goes to that one.
    void Free(void* p) noexcept
    {
        CBlock* pBlock = BlockOf(p);
        if (pBlock->pPool != this)
        {
            pBlock->pPool->FreeFromOtherThread(p);
            return;
        }
        auto* pPiece = static_cast<CFree*>(p);
        pPiece->pNext = pBlock->pFree;
        pBlock->pFree = pPiece;
        if (--pBlock->nUsed == 0 || !pBlock->bServing)
            Settle(pBlock);
    }
    // Gives back a piece from a thread that has no pool of its own.
    static void FreeWithoutPool(void* p) noexcept { BlockOf(p)->pPool->FreeFromOtherThread(p); }

private:
    static constexpr std::size_t nClasses = nLargest / nStep;
    static constexpr std::uint16_t nNoClass = 0xFFFF;
    // Blocks are cut from chunks of this many: 2 MiB, the size of the system's large pages, which
    // a chunk asks for. A large project's objects then cost one page fault and one entry of the
    // processor's page cache per chunk, instead of one per 4 KiB page.
    static constexpr std::size_t nBlocksPerChunk = 32;
    static constexpr std::size_t nChunk = nBlocksPerChunk * nBlock;

    struct CFree
    {
        CFree* pNext;
    };

    // The head of each block, in front of its pieces; only the pool's own thread touches it.
    struct CBlock
    {
        CFree* pFree;      // pieces that came back
        std::byte* pFresh; // the first piece never handed out
        std::byte* pEnd;   // the end of the last whole piece
        CBlock* pNext;     // in its class's list of blocks with room, or among the spare blocks
        CBlock* pPrev;     // in its class's list of blocks with room
        CBlockPool* pPool;
        std::uint32_t nUsed;
        std::uint16_t nClass; // nNoClass for a spare block
        bool bListed;         // in its class's list of blocks with room
        bool bServing;        // listed, or the block its class hands out from
    };
    static constexpr std::size_t nHead = 64;
    static_assert(sizeof(CBlock) <= nHead);

    static CBlock* BlockOf(void* p)
    {
        return reinterpret_cast<CBlock*>(reinterpret_cast<std::uintptr_t>(p) & ~(nBlock - 1));
    }

    void* AllocateFromNewBlock(std::size_t nClass);
    // A block that just got a piece back and is empty now, or was full.
    void Settle(CBlock* pBlock) noexcept;
    void FreeFromOtherThread(void* p) noexcept;
    void TakeInOtherThreadsPieces() noexcept;
    CBlock* SpareBlock();
    void List(CBlock* pBlock) noexcept;
    void Unlist(CBlock* pBlock) noexcept;

    // The block each class hands out from, the other blocks of each class that have room, and the
    // blocks that serve no class.
    CBlock* m_pCurrent[nClasses] = {};
    CBlock* m_pWithRoom[nClasses] = {};
    CBlock* m_pSpare = nullptr;
    std::atomic<CFree*> m_pFromOtherThreads{nullptr};
    std::vector<void*> m_chunks;
};
