/*
 * Checks when counted objects die, by their last release or by direct deletion, what then happens
 * to the pointers, containers and sets that know them, and how releases are put off while an
 * archive is open. Deaths are read from the test items' shared destroy log. That log, the archive
 * flag and the store of deferred releases are global, so setup clears the log, and teardown lowers
 * the flag and flushes what is still parked.
 */
#include "core/FeldPtr.h"
#include "core/ListPtr.h"
#include "core/RefObjectList.h"
#include "core/tests/TestObjects.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
class RefObjectTest : public ::testing::Test
{
protected:
    void SetUp() override { CTestItem::DestroyLog().clear(); }
    void TearDown() override
    {
        // A test that stops midway could leave the flag up, and releases in the next test would
        // then park objects instead of destroying them.
        g_bArchiveOpen = 0;
        ReleaseDeferred();
    }
    static const std::vector<int>& Destroyed() { return CTestItem::DestroyLog(); }
};

// A set that records what the objects ask of it.
class CRecordingSet : public CRefObjectSet
{
public:
    // Detaches the object without deleting it and notes its count at that moment, which shows what
    // state a release hands to the set.
    int Remove(CRefObject* pObject) override
    {
        ++m_nRemoved;
        m_nCountSeen = pObject->m_nRefCount;
        // An object that still names a set when it is destroyed reports to it through
        // RemoveNoDelete. Clearing the link keeps a release from being reported twice.
        pObject->m_pSet = nullptr;
        return 1;
    }
    int RemoveNoDelete(CRefObject* pObject) noexcept override
    {
        ++m_nRemovedNoDelete;
        pObject->m_pSet = nullptr;
        return 1;
    }
    int m_nRemoved = 0;
    int m_nRemovedNoDelete = 0;
    // Stays at -1 until Remove runs, so a recorded count of 0 can be told from no call at all.
    int m_nCountSeen = -1;
};

TEST_F(RefObjectTest, ReleaseToZeroDestroysAndIgnoresNonPositiveCounts)
{
    auto* pItem = new CTestItem(1);
    EXPECT_EQ(pItem->m_nRefCount, 0);
    pItem->AddRef(1);
    pItem->AddRef(1);
    pItem->Release(0);
    // Subtracting -3 would raise the count from 2 to 5. Ignored, it leaves 2, and the next release
    // brings it to 1.
    pItem->Release(-3);
    pItem->Release(1);
    EXPECT_EQ(pItem->m_nRefCount, 1);
    EXPECT_TRUE(Destroyed().empty());
    pItem->Release(1);
    EXPECT_EQ(Destroyed(), std::vector<int>{1});
}

// Misuse stops a build with the invariants' checks where it happens (core/Assertion.h); elsewhere
// the program goes on as best it can.
TEST_F(RefObjectTest, UnbalancedReleaseStopsACheckedBuildAndCountsAsZeroElsewhere)
{
    auto* pItem = new CTestItem(2);
    pItem->AddRef(1);
#if TAM_ASSERTIONS
    EXPECT_DEATH(pItem->Release(5), "Invariant broken: reference counting misused: released below zero");
    pItem->Release(1); // the release that died in the checked build's child process
#else
    // 1 - 5 gives -4, which is treated like zero and destroys the item once.
    pItem->Release(5);
#endif
    EXPECT_EQ(Destroyed(), std::vector<int>{2});
}

TEST_F(RefObjectTest, RemovingAReferrerThatWasNeverAddedStopsACheckedBuild)
{
    CRefPointer<CTestItem> pItem = new CTestItem(3);
    CTestItem stranger;
#if TAM_ASSERTIONS
    EXPECT_DEATH(pItem->RemoveReferrer(&stranger), "unknown referrer removed");
#else
    pItem->RemoveReferrer(&stranger);
#endif
    ASSERT_NE(pItem->m_pReferrers, nullptr);
    EXPECT_EQ(pItem->m_pReferrers->m_pNext, nullptr) << "the pointer's own registration stays";
}

#ifndef NDEBUG
TEST_F(RefObjectTest, ADebugBuildReportsTheObjectsStillAliveAtExit)
{
    // The item is left alive on purpose in the death test's child process. Any exit status is
    // accepted, since only the report matters here.
    EXPECT_EXIT(
        {
            static_cast<void>(new CTestItem(4));
            std::exit(0);
        },
        [](int) { return true; }, "still alive at exit.* class CTestItem");
}

// The test runs ask for it, so that a test program that leaves objects alive fails.
TEST_F(RefObjectTest, ObjectsAliveAtExitFailTheProgramWhenTheEnvironmentAsks)
{
    // The variable is set inside the child process, so it does not carry over to the other tests.
    EXPECT_EXIT(
        {
            setenv("TAM_FAIL_ON_LIVE_OBJECTS", "1", 1);
            static_cast<void>(new CTestItem(5));
            std::exit(0);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "still alive at exit");
}
#endif

TEST_F(RefObjectTest, ObjectDiesWhenOnlyItsOwnMembersHoldIt)
{
    auto* pItem = new CSelfHeldItem(3);
    // References from an object's own members can't be given back before it dies. Release
    // therefore destroys it once the count falls to m_nInternal, here 3 - 1 = 2, and not only at
    // zero.
    pItem->m_nInternal = 2;
    pItem->AddRef(3);
    pItem->Release(1); // 2 left, both its own
    EXPECT_EQ(Destroyed(), std::vector<int>{3});
}

TEST_F(RefObjectTest, ExternalCountLeavesOutTheStoreUnlessKept)
{
    CTestItem item;
    item.m_nRefCount = 2; // the store and one pointer
    item.m_nFlags |= CBaseRefObject::flagInStore;
    // The store's reference is subtracted, 2 - 1 = 1. With flagKeep set as well it counts like an
    // outside one, which gives 2.
    EXPECT_EQ(item.GetExternalRefCount(), 1);
    item.m_nFlags |= CBaseRefObject::flagKeep;
    EXPECT_EQ(item.GetExternalRefCount(), 2);
    // The count was set by hand with no holders behind it, so it returns to zero before the local
    // item is destroyed.
    item.m_nRefCount = 0;
}

TEST_F(RefObjectTest, CopyGetsAFreshReferencePart)
{
    CRefPointer<CTestItem> pOriginal = new CTestItem(4);
    CPtr<CTestItem> pWatch = static_cast<CTestItem*>(pOriginal);
    // The original has a count and two registrations at this point. Neither may be copied, because
    // those pointers hold the original and know nothing of the copy.
    CTestItem copy(*pOriginal);
    EXPECT_EQ(copy.m_nRefCount, 0);
    EXPECT_EQ(copy.m_pReferrers, nullptr);
    EXPECT_EQ(pOriginal->m_nRefCount, 1);
}

TEST_F(RefObjectTest, HashKeyFollowsTheImageAndIsEqualIsIdentityFree)
{
    CTestItem item;
    const WORD wBefore = item.HashKey();
    item.AddRef(1);
    // The count is part of what is hashed, so a key taken before a holder is added no longer
    // matches afterwards.
    EXPECT_NE(item.HashKey(), wBefore);
    // IsEqual is false even for the object itself, so it can't serve as an identity test.
    EXPECT_FALSE(item.IsEqual(&item));
    item.m_nRefCount = 0;
}

TEST_F(RefObjectTest, ReleaseToZeroLeavesTheSetThatHoldsIt)
{
    CRecordingSet set;
    auto* pItem = new CTestItem(5);
    pItem->m_pSet = &set;
    pItem->AddRef(1);
    // The count reaches zero, is raised to 1 for the call to the set's Remove, and the item is
    // then destroyed by the release itself.
    pItem->Release(1);
    EXPECT_EQ(set.m_nRemoved, 1);
    EXPECT_EQ(set.m_nCountSeen, 1); // raised, so the set does not delete it itself
    EXPECT_EQ(set.m_nRemovedNoDelete, 0);
    EXPECT_EQ(Destroyed(), std::vector<int>{5});

    auto* pDeleted = new CTestItem(6);
    pDeleted->m_pSet = &set;
    // A direct deletion is already under way when the set hears of it, so it goes through
    // RemoveNoDelete instead of Remove.
    delete pDeleted;
    EXPECT_EQ(set.m_nRemovedNoDelete, 1);
}

TEST_F(RefObjectTest, DirectDeletionEmptiesEveryKindOfHolder)
{
    auto* pItem = new CTestItem(7);
    CRefPointer<CTestItem> pOwner = pItem;
    CPtr<CTestItem> pWatcher = pItem;
    CRefObjectArray<CTestItem> array;
    auto* pOther = new CTestItem(8);
    array.Add(pItem);
    array.Add(pOther);
    array.Add(pItem);
    CRefObjectArray<CTestItem> second(0);
    second.Add(pItem);
    CRefObjectList<CTestItem> list;
    list.AddTail(pOther);
    list.AddTail(pItem);
    Feld_Ptr<CTestItem> pointers;
    pointers.Add(pItem);
    pointers.Add(pOther);
    CList_Ptr<CTestItem> pointerList;
    pointerList.AddTail(pItem);

    // Five owning references still stand here: one from pOwner, two from array and one each from
    // second and list. Deletion does not wait for them but empties every holder.
    delete pItem;

    EXPECT_EQ(static_cast<CTestItem*>(pOwner), nullptr);
    EXPECT_EQ(static_cast<CTestItem*>(pWatcher), nullptr);
    // Owning containers close the gap, so 7, 8, 7 becomes 8.
    EXPECT_EQ(IdsOf(array), std::vector<int>{8});
    EXPECT_EQ(second.GetSize(), 0);
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetFirst(), pOther);
    EXPECT_EQ(pointers.GetAt(0), nullptr) << "a non-owning entry stays, empty";
    EXPECT_EQ(pointers.GetAt(1), pOther);
    EXPECT_EQ(*pointerList.GetHead(), nullptr);
    // Only array and list count for the other item; its entry in pointers adds nothing.
    EXPECT_EQ(pOther->m_nRefCount, 2);
    pOwner = nullptr; // releases nothing
    EXPECT_EQ(Destroyed(), std::vector<int>{7});
}

TEST_F(RefObjectTest, DirectDeletionDestroysOnceWhenAMemberGivesBackTheLastReference)
{
    // The parent lives only through its child's link back; deleting the parent drops the child,
    // whose link then releases the parent, which is already dying.
    auto* pParent = new CTestItem(10);
    auto* pChild = new CTestItem(11);
    pParent->m_pLink = pChild;
    pChild->m_pLink = pParent;
    delete pParent;
    // The parent logs before its link lets go of the child, hence 10 before 11. A second 10 would
    // mean that the child's release destroyed the parent again.
    EXPECT_EQ(Destroyed(), (std::vector<int>{10, 11}));
}

TEST_F(RefObjectTest, ReleasedObjectsAreParkedWhileAnArchiveIsOpen)
{
    auto* pItem = new CTestItem(12);
    CPtr<CTestItem> pWatcher = pItem;
    pItem->AddRef(1);
    g_bArchiveOpen = 1;
    pItem->Release(1);
    EXPECT_TRUE(Destroyed().empty());
    // The only holder has released, yet the count is 1: the deferred store now holds the item, as
    // its first entry.
    EXPECT_EQ(pItem->m_nRefCount, 1);
    EXPECT_EQ(g_DeferredRelease.Find(pItem), g_DeferredRelease.m_nBase);
    EXPECT_EQ(static_cast<CTestItem*>(pWatcher), pItem);

    // Not a CRefObject: alive with count 0, outside g_DeferredRelease, until the archives close.
    const auto ReleasedArray = []
    {
        auto* pArray = new CRefObjectArray<CTestItem>;
        pArray->AddRef(1);
        // This leaves the array alive only because the archive flag is up. With the flag down it
        // would destroy the array, and the returned pointer would dangle.
        pArray->Release(1);
        return pArray;
    };
    auto* pArray = ReleasedArray();
    CPtr<CRefObjectArray<CTestItem>> pArrayWatcher = pArray;
    pArray->Add(new CTestItem(14));
    EXPECT_EQ(pArray->m_nRefCount, 0);
    EXPECT_EQ(g_DeferredRelease.GetSize(), 1);
    // One taken by a new holder while parked, and one gone some other way.
    CRefPointer<CRefObjectArray<CTestItem>> pTakenArray = ReleasedArray();
    // The deletion must also strike the array from what awaits release, or ReleaseDeferred would
    // touch freed memory.
    delete ReleasedArray();

    auto* pKept = new CTestItem(13);
    pKept->AddRef(1);
    pKept->Release(1);
    CRefPointer<CTestItem> pTaken = pKept; // a new holder while parked

    g_bArchiveOpen = 0;
    // Runs after the flag is lowered, since releases are parked while it is up. Item 13 survives
    // because pTaken's reference remains when the store gives up its own.
    ReleaseDeferred();
    EXPECT_EQ(Destroyed(), (std::vector<int>{12, 14})) << "the parked array with its element";
    EXPECT_EQ(static_cast<CTestItem*>(pWatcher), nullptr);
    EXPECT_EQ(static_cast<CRefObjectArray<CTestItem>*>(pArrayWatcher), nullptr);
    EXPECT_EQ(pTaken->m_nRefCount, 1);
    EXPECT_EQ(pTakenArray->m_nRefCount, 1);
}
} // namespace
