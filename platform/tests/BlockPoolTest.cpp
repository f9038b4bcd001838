#include "platform/base/BlockPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <thread>
#include <vector>

namespace
{
std::uintptr_t BlockOf(const void* p)
{
    return reinterpret_cast<std::uintptr_t>(p) / CBlockPool::nBlock;
}

std::set<std::uintptr_t> BlocksOf(const std::vector<void*>& pieces)
{
    std::set<std::uintptr_t> blocks;
    for (const void* p : pieces)
        blocks.insert(BlockOf(p));
    return blocks;
}

std::vector<void*> Allocate(CBlockPool& pool, std::size_t nSize, std::size_t nCount)
{
    std::vector<void*> pieces(nCount);
    for (void*& p : pieces)
        p = pool.Allocate(nSize);
    return pieces;
}

// Given back in an order unlike the one they were made in, as a store that empties itself does.
void FreeShuffled(CBlockPool& pool, std::vector<void*> pieces)
{
    std::shuffle(pieces.begin(), pieces.end(), std::mt19937(17));
    for (void* p : pieces)
        pool.Free(p);
}

// Enough pieces of the size to fill a few blocks.
std::size_t ForBlocks(std::size_t nSize, std::size_t nBlocks)
{
    return nBlocks * CBlockPool::nBlock /
           ((nSize + CBlockPool::nStep - 1) / CBlockPool::nStep * CBlockPool::nStep);
}
} // namespace

TEST(BlockPool, PiecesOfEverySizeAreAlignedAndKeepTheirBytesWhileOthersComeAndGo)
{
    CBlockPool pool;
    struct CPiece
    {
        unsigned char* p;
        std::size_t nSize;
        unsigned char byFill;
    };
    std::vector<CPiece> pieces;
    std::mt19937 random(5);
    for (std::size_t nSize :
         {std::size_t{1}, std::size_t{16}, std::size_t{17}, std::size_t{24}, std::size_t{100},
          std::size_t{120}, std::size_t{255}, std::size_t{496}, CBlockPool::nLargest})
        for (std::size_t i = 0; i < ForBlocks(nSize, 3); ++i)
        {
            auto* p = static_cast<unsigned char*>(pool.Allocate(nSize));
            // What a type of that size can need: its size is a multiple of its alignment.
            const std::size_t nAlign = std::min(nSize & (~nSize + 1), alignof(std::max_align_t));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % nAlign, 0u) << nSize;
            const auto byFill = static_cast<unsigned char>(random());
            std::memset(p, byFill, nSize);
            pieces.push_back({p, nSize, byFill});
            // Every third piece goes again at once, so that made and returned pieces mix.
            if (i % 3 == 2)
            {
                pool.Free(pieces.back().p);
                pieces.pop_back();
            }
        }
    for (const CPiece& piece : pieces)
        for (std::size_t i = 0; i < piece.nSize; ++i)
            ASSERT_EQ(piece.p[i], piece.byFill) << piece.nSize;
    std::vector<void*> all;
    for (const CPiece& piece : pieces)
        all.push_back(piece.p);
    FreeShuffled(pool, all);
}

TEST(BlockPool, PiecesMadeAfterAllCameBackLieInOrderInTheSameBlocks)
{
    // A size of 8 beyond a multiple of 16 takes no padding.
    for (const std::size_t nSize : {std::size_t{24}, std::size_t{48}})
    {
        CBlockPool pool;
        const std::vector<void*> first = Allocate(pool, nSize, ForBlocks(nSize, 5));
        FreeShuffled(pool, first);
        const std::vector<void*> second = Allocate(pool, nSize, first.size());
        EXPECT_EQ(BlocksOf(second), BlocksOf(first)) << nSize;
        // Within a block each piece follows the one before it.
        for (std::size_t i = 1; i < second.size(); ++i)
            if (BlockOf(second[i]) == BlockOf(second[i - 1]))
            {
                ASSERT_EQ(static_cast<std::size_t>(static_cast<char*>(second[i]) -
                                                   static_cast<char*>(second[i - 1])),
                          nSize)
                    << nSize << " " << i;
            }
        FreeShuffled(pool, second);
    }
}

// A block hands out its fresh pieces in the order they lie before any that came back meanwhile, so
// that objects made while others die still lie one after the other; the returned ones serve next.
TEST(BlockPool, FreshPiecesComeInOrderBeforeReturnedOnes)
{
    CBlockPool pool;
    constexpr std::size_t nSize = 64;
    const std::size_t nPerBlock = ForBlocks(nSize, 1) - 1;
    std::vector<void*> pieces = Allocate(pool, nSize, nPerBlock / 2);
    void* pReturned = pieces[1];
    pool.Free(pReturned);
    for (std::size_t i = pieces.size(); i < nPerBlock; ++i)
    {
        pieces.push_back(pool.Allocate(nSize));
        ASSERT_EQ(static_cast<char*>(pieces[i]) - static_cast<char*>(pieces[i - 1]), 64) << i;
    }
    // The block has no fresh piece left: the returned one comes next, before a new block.
    EXPECT_EQ(pool.Allocate(nSize), pReturned);
    pieces[1] = pReturned;
    FreeShuffled(pool, pieces);
}

TEST(BlockPool, BlocksEmptiedByOneSizeServeAnother)
{
    CBlockPool pool;
    const std::vector<void*> small = Allocate(pool, 32, ForBlocks(32, 8));
    FreeShuffled(pool, small);
    const std::vector<void*> large = Allocate(pool, 400, ForBlocks(400, 6));
    const std::set<std::uintptr_t> smallBlocks = BlocksOf(small);
    for (std::uintptr_t nBlock : BlocksOf(large))
        EXPECT_TRUE(smallBlocks.count(nBlock)) << "a new block although emptied ones were there";
    FreeShuffled(pool, large);
}

TEST(BlockPool, PiecesGivenBackOnOtherThreadsComeBackToTheirPool)
{
    CBlockPool pool;
    constexpr std::size_t nSize = 64;
    const std::vector<void*> first = Allocate(pool, nSize, ForBlocks(nSize, 4));
    std::thread(
        [&first]
        {
            // Half through a pool of that thread, half from a thread without one.
            CBlockPool other;
            for (std::size_t i = 0; i < first.size(); ++i)
                if (i % 2)
                    other.Free(first[i]);
                else
                    CBlockPool::FreeWithoutPool(first[i]);
        })
        .join();
    const std::vector<void*> second = Allocate(pool, nSize, first.size());
    EXPECT_EQ(BlocksOf(second), BlocksOf(first));
    FreeShuffled(pool, second);
}

namespace
{
std::uintptr_t ChunkOf(const void* p)
{
    return reinterpret_cast<std::uintptr_t>(p) / CBlockPool::nChunk;
}

// The largest pieces: each block's head takes room from its first one, so that a block holds one
// fewer than would fit.
constexpr std::size_t nWhole = CBlockPool::nLargest;

// As many such pieces as fill the chunks.
std::size_t ForChunks(std::size_t nChunks)
{
    return nChunks * CBlockPool::nBlocksPerChunk * (CBlockPool::nBlock / nWhole - 1);
}

bool PopulateNever(std::byte*, std::size_t) noexcept
{
    return false;
}
} // namespace

// A load reserves its chunks up front; they serve one after the other, each block by block, and
// none of the pool's room is lost whether the system populates them or refuses to.
TEST(BlockPool, ReservedChunksServeInOrderAndTheirPiecesComeBack)
{
    for (const CChunkPopulator::Populate populate : {&CChunkPopulator::PopulateForWriting, &PopulateNever})
    {
        CBlockPool pool;
        constexpr std::size_t nChunks = 3;
        ASSERT_TRUE(pool.Reserve(nChunks * CBlockPool::nChunk, populate));
        EXPECT_EQ(pool.HeldBytes(), nChunks * CBlockPool::nChunk);
        EXPECT_FALSE(pool.Reserve(CBlockPool::nChunk)) << "a reservation within an open one";
        const std::vector<void*> pieces = Allocate(pool, nWhole, ForChunks(nChunks));
        std::vector<std::uintptr_t> chunks;
        for (std::size_t i = 0; i < pieces.size(); ++i)
        {
            std::memset(pieces[i], static_cast<int>(i), nWhole);
            if (chunks.empty() || chunks.back() != ChunkOf(pieces[i]))
                chunks.push_back(ChunkOf(pieces[i]));
            if (i > 0 && ChunkOf(pieces[i]) == ChunkOf(pieces[i - 1]))
            {
                ASSERT_GT(reinterpret_cast<std::uintptr_t>(pieces[i]),
                          reinterpret_cast<std::uintptr_t>(pieces[i - 1]))
                    << i;
            }
        }
        EXPECT_EQ(chunks.size(), nChunks) << "a chunk served twice, or one beyond the reserved ones";
        EXPECT_EQ(pool.HeldBytes(), nChunks * CBlockPool::nChunk) << "a chunk beyond the reserved ones";
        pool.EndReservation();
        EXPECT_EQ(pool.HeldBytes(), nChunks * CBlockPool::nChunk) << "a used chunk given back";
        for (std::size_t i = 0; i < pieces.size(); ++i)
            ASSERT_EQ(*static_cast<unsigned char*>(pieces[i]), static_cast<unsigned char>(i)) << i;
        FreeShuffled(pool, pieces);
        // Every block came back: as many pieces again take no new chunk.
        const std::vector<void*> again = Allocate(pool, nWhole, pieces.size());
        EXPECT_EQ(pool.HeldBytes(), nChunks * CBlockPool::nChunk);
        FreeShuffled(pool, again);
    }
}

TEST(BlockPool, AReservationBeyondWhatIsUsedGoesBackAndSpareBlocksCount)
{
    CBlockPool pool;
    // Room the pool has already is not reserved again: a process that has loaded before takes no
    // new chunk.
    FreeShuffled(pool, Allocate(pool, nWhole, ForChunks(4)));
    const std::size_t nHeld = pool.HeldBytes();
    ASSERT_TRUE(pool.Reserve(nHeld));
    EXPECT_EQ(pool.HeldBytes(), nHeld);
    pool.EndReservation();
    // A load that stops early: what it never used goes back, what it used stays and keeps its bytes.
    ASSERT_TRUE(pool.Reserve(nHeld + 50 * CBlockPool::nChunk));
    EXPECT_EQ(pool.HeldBytes(), nHeld + 50 * CBlockPool::nChunk);
    const std::vector<void*> pieces = Allocate(pool, nWhole, ForChunks(10));
    for (void* p : pieces)
        std::memset(p, 0x5A, nWhole);
    pool.EndReservation();
    std::set<std::uintptr_t> used;
    for (const void* p : pieces)
        used.insert(ChunkOf(p));
    EXPECT_EQ(pool.HeldBytes(), used.size() * CBlockPool::nChunk);
    for (void* p : pieces)
        ASSERT_EQ(*static_cast<unsigned char*>(p), 0x5A);
    FreeShuffled(pool, pieces);
}
