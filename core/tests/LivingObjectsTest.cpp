// The list of living objects across threads: each thread links its objects into a list of its own,
// and other threads walk them or let them die there.
#include "core/tests/LiveObjects.h"
#include "core/tests/TestObjects.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{
// Objects that one thread makes and hands to another, which lets them die.
class CHandOver
{
public:
    void Put(CRefObject* pObject)
    {
        const std::lock_guard lock(m_mutex);
        m_objects.push_back(pObject);
    }
    CRefObject* Take()
    {
        const std::lock_guard lock(m_mutex);
        if (m_objects.empty())
            return nullptr;
        CRefObject* pObject = m_objects.front();
        m_objects.pop_front();
        return pObject;
    }

private:
    std::mutex m_mutex;
    std::deque<CRefObject*> m_objects;
};

// Makes objects, hands every other one over and lets the rest die at once; the last nKept it keeps
// alive beyond its own end, in the list.
std::vector<CRefObject*> MakeAndHandOver(CHandOver& handOver, int nObjects, int nKept)
{
    std::vector<CRefObject*> kept;
    for (int i = 0; i < nObjects; ++i)
    {
        auto* pObject = new CRefObject;
        if (i >= nObjects - nKept)
            kept.push_back(pObject);
        else if (i % 2)
            handOver.Put(pObject);
        else
            delete pObject;
    }
    return kept;
}

TEST(LivingObjects, ObjectsOfOtherThreadsAreKnownWhileTheyLiveWhereverTheyDie)
{
    const int nBefore = CountLiveObjects();
    constexpr int nMakers = 3, nObjects = 2000, nKept = 50;
    CHandOver handOver;
    std::atomic<int> nMakersDone{0};
    std::vector<std::vector<CRefObject*>> kept(nMakers);
    std::vector<std::thread> makers;
    for (int n = 0; n < nMakers; ++n)
        makers.emplace_back(
            [&, n]
            {
                kept[n] = MakeAndHandOver(handOver, nObjects, nKept);
                ++nMakersDone;
            });
    // Walks every list while the makers link and this thread unlinks objects of their lists.
    std::atomic<bool> bWalk{true};
    std::atomic<int> nWalks{0};
    std::thread walker(
        [&]
        {
            while (bWalk)
            {
                EXPECT_GE(CountLiveObjects(), 0);
                ++nWalks;
            }
        });
    for (;;)
    {
        const bool bLast = nMakersDone == nMakers;
        while (CRefObject* pObject = handOver.Take())
            delete pObject;
        if (bLast)
            break;
        std::this_thread::yield();
    }
    for (std::thread& maker : makers)
        maker.join();
    // A machine busy elsewhere may not have run the walker yet: it walks at least once.
    while (nWalks == 0)
        std::this_thread::yield();
    bWalk = false;
    walker.join();
    EXPECT_GT(nWalks, 0);
    EXPECT_EQ(CountLiveObjects(), nBefore + nMakers * nKept) << "the objects of threads that ended live on";

    // A new thread takes over a list that an ended thread gave up, with objects still in it.
    std::thread(
        [&]
        {
            CHandOver own;
            EXPECT_TRUE(MakeAndHandOver(own, 100, 0).empty());
            while (CRefObject* pObject = own.Take())
                delete pObject;
            for (CRefObject* pObject : kept[0])
                delete pObject;
        })
        .join();
    for (int n = 1; n < nMakers; ++n)
        for (CRefObject* pObject : kept[n])
            delete pObject;
    EXPECT_EQ(CountLiveObjects(), nBefore);
}

// Whether other threads pass a barrier or the owner fences itself, the owner's way is open exactly
// while no other thread wants the list, and an owner turned away is not left busy.
TEST(LivingObjects, TheOwnersWayIsOpenExactlyWhileNoOtherThreadWantsTheList)
{
    for (const bool bOthersPassBarrier : {true, false})
    {
        CLivingList list(1, bOthersPassBarrier);
        ASSERT_TRUE(list.EnterAsOwner()) << bOthersPassBarrier;
        list.LeaveAsOwner();
        list.Want();
        EXPECT_TRUE(list.IsWanted());
        EXPECT_FALSE(list.EnterAsOwner()) << bOthersPassBarrier;
        EXPECT_FALSE(list.m_bBusy.load()) << bOthersPassBarrier;
        list.Unwant();
        EXPECT_FALSE(list.IsWanted());
        EXPECT_TRUE(list.EnterAsOwner()) << bOthersPassBarrier;
        EXPECT_TRUE(list.m_bBusy.load());
        list.LeaveAsOwner();
    }
}

// Made for a read: its construction makes a shared object of its own, and throws when told to.
class CReadTarget : public CTestItem
{
public:
    CReadTarget() = default;
    explicit CReadTarget(CForReading) : CTestItem(1)
    {
        m_pLink = new CTestItem(2);
        if (s_bThrow)
            throw std::runtime_error("construction failed");
    }
    static inline bool s_bThrow = false;
};

// An object made for a read joins the living only once it is built, beside what its construction
// made; one whose construction throws leaves nothing behind, and the object that the pool then builds
// in its memory is listed as any other.
TEST(LivingObjects, AnObjectMadeForAReadIsListedOnceBuiltAndAFailedOneLeavesNoTrace)
{
    const int nBefore = CountLiveObjects();
    auto* pMade = static_cast<CReadTarget*>(NewForReading<CReadTarget>());
    EXPECT_EQ(CountLiveObjects<CReadTarget>(), 1);
    EXPECT_EQ(CountLiveObjects(), nBefore + 2) << "with the object its construction made";
    delete pMade;
    EXPECT_EQ(CountLiveObjects(), nBefore);

    CReadTarget::s_bThrow = true;
    EXPECT_THROW(NewForReading<CReadTarget>(), std::runtime_error);
    CReadTarget::s_bThrow = false;
    EXPECT_EQ(CountLiveObjects(), nBefore);
    auto* pNext = new CReadTarget;
    EXPECT_EQ(CountLiveObjects<CReadTarget>(), 1) << "made where the failed one lay";
    delete pNext;
    EXPECT_EQ(CountLiveObjects(), nBefore);
}

#ifndef NDEBUG
// The test runs ask for it, so that a test program that leaves objects alive fails, whichever
// thread made them.
TEST(LivingObjects, ObjectsThatAThreadLeftAliveFailTheProgramAtExit)
{
    EXPECT_EXIT(
        {
            setenv("TAM_FAIL_ON_LIVE_OBJECTS", "1", 1);
            std::thread([] { static_cast<void>(new CTestItem(6)); }).join();
            std::exit(0);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "still alive at exit.*class CTestItem");
}
#endif
} // namespace
