#include "platform/base/ObjectPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace object_pool_test
{
namespace
{
std::uintptr_t BlockOf(const void* p)
{
    return reinterpret_cast<std::uintptr_t>(p) / CBlockPool::nBlock;
}
} // namespace

TEST(ObjectPool, AThreadThatHasTakenNoPieceGivesBackAnothersAndThenTakesItsOwn)
{
    // This thread's pieces, given back on a thread that has no pool yet, go back to this thread's
    // pool without that thread making one; its first pieces, small and large, then come from a pool
    // of its own.
    constexpr std::size_t nSize = 48;
    std::vector<void*> mine(200);
    for (void*& p : mine)
        p = ObjectPool::Allocate(nSize);
    std::set<std::uintptr_t> myBlocks;
    for (const void* p : mine)
        myBlocks.insert(BlockOf(p));
    std::vector<std::uintptr_t> theirBlocks;
    std::thread(
        [&]
        {
            for (void* p : mine)
                ObjectPool::Free(p, nSize);
            for (const std::size_t n :
                 {std::size_t{1}, nSize, CBlockPool::nLargest, CBlockPool::nLargest + 1})
            {
                void* p = ObjectPool::Allocate(n);
                std::memset(p, 0xA5, n);
                if (n <= CBlockPool::nLargest)
                    theirBlocks.push_back(BlockOf(p));
                ObjectPool::Free(p, n);
            }
        })
        .join();
    if (!ObjectPool::Detail::bPool)
        return; // every piece comes from the general allocator
    for (const std::uintptr_t nBlock : theirBlocks)
        EXPECT_FALSE(myBlocks.count(nBlock)) << "a piece of the other thread from this thread's pool";
}

TEST(ObjectPool, AReservationServesItsThreadAndWhatItDidNotUseGoesWhenItEnds)
{
    if (!ObjectPool::Detail::bPool)
        return; // every piece comes from the general allocator
    // On a thread of its own, which starts without a pool: the reservation makes it.
    std::thread(
        []
        {
            constexpr std::size_t nSize = CBlockPool::nLargest;
            std::vector<void*> pieces;
            {
                const ObjectPool::CReservation reservation(8 * CBlockPool::nChunk);
                ASSERT_EQ(ObjectPool::Detail::t_pPool->HeldBytes(), 8 * CBlockPool::nChunk);
                {
                    // One within it reserves nothing more, and ending it ends nothing.
                    const ObjectPool::CReservation within(20 * CBlockPool::nChunk);
                }
                EXPECT_EQ(ObjectPool::Detail::t_pPool->HeldBytes(), 8 * CBlockPool::nChunk);
                for (std::size_t i = 0; i < 3 * CBlockPool::nChunk / nSize; ++i)
                    pieces.push_back(ObjectPool::Allocate(nSize));
            }
            // The pieces took four chunks, with the room the blocks' heads take.
            EXPECT_EQ(ObjectPool::Detail::t_pPool->HeldBytes(), 4 * CBlockPool::nChunk);
            for (void* p : pieces)
                ObjectPool::Free(p, nSize);
        })
        .join();
}
} // namespace object_pool_test
