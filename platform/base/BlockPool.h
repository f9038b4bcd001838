// Pieces of small sizes (steps of 8 bytes up to 512 bytes), cut from blocks of 64 KiB of which each
// serves one size at a time. The pieces of a size lie one after the other from a 16-byte boundary, so
// that a piece whose size is a multiple of 16 lies on one and every other on 8: as a type's size is a
// multiple of its alignment, each piece is aligned for any type of its size, and the small ones that
// are made by the hundred thousand (points, registration nodes) take no padding up to 16. A block hands out
// the pieces it never gave out in the order they lie, then those that came back; a block whose pieces have
// all come back starts again from its first piece, for whichever size needs a block next. So once a project's
// objects are freed, the next project's objects lie one after the other again, as in a program just started,
// instead of wherever the last ones died: each object of a scattered layout costs a trip to memory of its own
// whenever it is created or visited. A task that knows about how much it is about to take, a project's
// load, reserves the chunks up front, and a thread has the system back them with memory ahead of their
// use (see ChunkPopulator.h). A pool serves one thread. A piece given back on another thread goes to
// the pool it came from, which takes it in when it next looks for room.
#pragma once

#include "platform/base/ChunkPopulator.h"
#include "platform/base/LargePages.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CBlockPool
{
public:
    static constexpr std::size_t nStep = 8;
    static constexpr std::size_t nLargest = 512;
    static constexpr std::size_t nBlock = 64 * 1024;
    // Blocks are cut from chunks of this many: 2 MiB, the size of the system's large pages, which
    // a chunk asks for. A large project's objects then cost one page fault and one entry of the
    // processor's page cache per chunk, instead of one per 4 KiB page.
    static constexpr std::size_t nBlocksPerChunk = 32;
    static constexpr std::size_t nChunk = nBlocksPerChunk * nBlock;
    static_assert(nChunk == LargePages::nSize);

    // Every class starts at the block without room, so that taking a piece asks no more than
    // whether the block it hands out from has room.
    constexpr CBlockPool()
    {
        for (CBlock*& pCurrent : m_pCurrent)
            pCurrent = &s_noRoom;
    }
    CBlockPool(const CBlockPool&) = delete;
    CBlockPool& operator=(const CBlockPool&) = delete;
    // Gives the memory back to the system: every piece must have come back, and no other thread may
    // still give one back.
    ~CBlockPool();

    // A piece of nSize bytes, 1 to nLargest, aligned for any type of that size (see above); raises
    // std::bad_alloc when there is no memory.
    void* Allocate(std::size_t nSize)
    {
        return AllocateOr(nSize, [this, nSize] { return AllocateFromNewBlock(ClassOf(nSize)); });
    }
    // The same from the block its size hands out from; when that one has no room, what the
    // fallback answers. The fallback keeps the common way free of a test of the piece it found.
    template <class Fallback> void* AllocateOr(std::size_t nSize, Fallback fallback)
    {
        const std::size_t nClass = ClassOf(nSize);
        CBlock* pBlock = m_pCurrent[nClass];
        // Fresh pieces first: a load takes nothing else, and asks nothing more.
        if (std::byte* pPiece = pBlock->pFresh; pPiece != pBlock->pEnd) [[likely]]
        {
            pBlock->pFresh = pPiece + (nClass + 1) * nStep;
            ++pBlock->nUsed;
            return pPiece;
        }
        if (CFree* pPiece = pBlock->pFree)
        {
            pBlock->pFree = pPiece->pNext;
            // Pieces come back in any order: the next one is fetched while this one is used.
            __builtin_prefetch(pBlock->pFree, 1);
            ++pBlock->nUsed;
            return pPiece;
        }
        return fallback();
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

    // Takes up front the chunks for about nBytes of pieces about to be made, beyond the spare blocks
    // the pool has, and has them populated ahead of their use; they serve, in order, before any new
    // chunk. Only a head start: where the system has no memory to spare up front, or no thread to
    // populate, fewer chunks or none are reserved or populated. False, and nothing done, while a
    // reservation is open.
    bool Reserve(std::size_t nBytes,
                 CChunkPopulator::Populate populate = CChunkPopulator::PopulateForWriting);
    // Ends the reservation: the populating stops, and the reserved chunks that were never used go
    // back to the system.
    void EndReservation() noexcept;
    // The memory the pool holds from the system.
    std::size_t HeldBytes() const { return m_chunks.size() * nChunk; }

private:
    static constexpr std::size_t nClasses = nLargest / nStep;
    static constexpr std::uint16_t nNoClass = 0xFFFF;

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
    static_assert(nHead % alignof(std::max_align_t) == 0 && alignof(std::max_align_t) % nStep == 0,
                  "pieces of a size that is a multiple of the largest alignment must lie on it");

    static constexpr std::size_t ClassOf(std::size_t nSize) { return (nSize + nStep - 1) / nStep - 1; }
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
    // nChunks chunks, back to back from a boundary of their size; raises std::bad_alloc when there
    // is no memory.
    static std::byte* NewChunks(std::size_t nChunks);
    // Gives the chunks from the nFirst one on back to the system and forgets them.
    void GiveBackChunksFrom(std::size_t nFirst) noexcept;
    void List(CBlock* pBlock) noexcept;
    void Unlist(CBlock* pBlock) noexcept;

    // What a class hands out from before it has a block: no piece has come back to it and it has
    // no fresh one. Never written; shared by every pool.
    static constinit inline CBlock s_noRoom{};

    // The block each class hands out from (s_noRoom before its first), the other blocks of each
    // class that have room, and the blocks that serve no class.
    CBlock* m_pCurrent[nClasses];
    CBlock* m_pWithRoom[nClasses] = {};
    CBlock* m_pSpare = nullptr;
    std::size_t m_nSpare = 0;
    std::atomic<CFree*> m_pFromOtherThreads{nullptr};
    // Every chunk the pool holds, in the order they serve: those from m_nUnused on are reserved and
    // not yet used. The first chunk of the open reservation, whether one is open, and what populates
    // its chunks.
    std::vector<std::byte*> m_chunks;
    std::size_t m_nUnused = 0;
    std::size_t m_nReserved = 0;
    bool m_bReserving = false;
    std::unique_ptr<CChunkPopulator> m_pPopulator;
};
