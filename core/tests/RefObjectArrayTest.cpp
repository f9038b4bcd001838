/*
 * Checks arrays of reference-counted items: index arithmetic, edits, set operations, order of
 * destruction and loading. The fixture holds items 1 to 6 with one reference each, so a test fills
 * arrays by id, compares the ids left in them and reads any count above 1 as holdings by arrays.
 * Items that a test creates itself have no such holder and die when the last array lets go, which
 * the destroy log records in order. That log is shared by all tests, so it is cleared at each
 * set-up and again wherever a test starts a new sequence.
 */
#include "core/tests/TestObjects.h"
#include "platform/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace
{
using Ids = std::vector<int>;

// Items 1..n kept alive by the fixture; arrays are filled from them by id (0 is an empty entry).
class RefObjectArrayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The log outlives a fixture, and the items of an earlier test are logged when that
        // fixture goes, so it has to be emptied before each test.
        CTestItem::DestroyLog().clear();
        for (int nId = 1; nId <= 6; ++nId)
            m_items.emplace_back(new CTestItem(nId));
    }
    // Id n sits at position n - 1, and 0 gives null for an empty entry. Ids must stay within 0 to
    // 6, as the position is not checked.
    CTestItem* Item(int nId)
    {
        return nId ? static_cast<CTestItem*>(m_items[static_cast<std::size_t>(nId - 1)]) : nullptr;
    }
    // Includes the fixture's own reference, so an item in no array counts 1. Id 0 has no item and
    // must not be passed.
    int Count(int nId) { return Item(nId)->m_nRefCount; }
    // Goes through SetAtGrow at one past the upper bound because Add ignores null: {3, 0, 4} has
    // to give three entries with an empty one in the middle.
    void Fill(CRefObjectArray<CTestItem>& array, const Ids& ids)
    {
        for (int nId : ids)
            array.SetAtGrow(array.GetUpperBound() + 1, Item(nId));
    }
    static const std::vector<int>& Destroyed() { return CTestItem::DestroyLog(); }

    std::vector<CRefPointer<CTestItem>> m_items;
};

TEST_F(RefObjectArrayTest, CyclicIndicesAndSearchesAnswerRelativeToTheBase)
{
    struct Case
    {
        int nBase;
        int nIndex;
        int nExpectedId;
    };
    // An index is taken relative to the base and wrapped by the size. With base 1 and three
    // entries, index -1 lies two below the base and wraps to the second entry; with base 5, index
    // 4 is one below and gives the last.
    const Case cases[] = {{1, 1, 1},  {1, 3, 3}, {1, 0, 3},  {1, 4, 1},
                          {1, -1, 2}, {0, 3, 1}, {0, -1, 3}, {5, 4, 3}};
    for (const Case& c : cases)
    {
        CRefObjectArray<CTestItem> array(c.nBase);
        Fill(array, {1, 2, 3});
        EXPECT_EQ(array.GetAt(c.nIndex)->m_nId, c.nExpectedId) << "base " << c.nBase << " index " << c.nIndex;
        EXPECT_EQ(array.GetUpperBound(), c.nBase + 2);
        EXPECT_EQ(array.Find(Item(2)), c.nBase + 1);
        // A failed Find answers one below the base, so callers compare with the base and not with
        // zero or -1.
        EXPECT_EQ(array.Find(Item(6)), c.nBase - 1);
        // FindIf answers 0 when nothing matches, whatever the base; with base 0 that equals the
        // index of the first entry.
        EXPECT_EQ(array.FindIf([](CTestItem*, void*) { return 0; }, nullptr), 0);
        EXPECT_EQ(array.FindIf([](CTestItem* p, void* c) { return p == c ? 1 : 0; }, Item(3)), c.nBase + 2);
    }
    CRefObjectArray<CTestItem> empty;
    // With no entries there is no size to wrap by, so index 7 must still give storage index 0 and
    // GetAt must give null.
    EXPECT_EQ(empty.GetStorageIndex(7), 0);
    EXPECT_EQ(empty.GetAt(1), nullptr);
}

TEST_F(RefObjectArrayTest, AddingAnswersTheNewIndexAndCountsEachHolding)
{
    CRefObjectArray<CTestItem> array;
    // Null is refused: the answer 0 lies below the default base 1 and the size does not change.
    EXPECT_EQ(array.Add(nullptr), 0);
    EXPECT_EQ(array.GetSize(), 0);
    EXPECT_EQ(array.Add(Item(1)), 1);
    EXPECT_EQ(array.Add(Item(1)), 2);
    // One reference from the fixture and one for each of the two entries; the item also lists the
    // array as referrer once per entry.
    EXPECT_EQ(Count(1), 3);
    EXPECT_EQ(RegistrationsOf(*Item(1), &array), 2);
    // The item is already present, so its first index comes back and no further reference is
    // taken.
    EXPECT_EQ(array.AddUnique(Item(1)), 1);
    EXPECT_EQ(Count(1), 3);
    EXPECT_EQ(array.AddUnique(nullptr), 0);
}

TEST_F(RefObjectArrayTest, InsertingAtTheEdges)
{
    struct Case
    {
        Ids start;
        int nIndex;
        int nId;
        int nCount;
        Ids expected;
    };
    const Case cases[] = {
        {{1, 2}, 3, 5, 2, {1, 2, 5, 5}},    // one past the upper bound appends
        {{1, 2}, 3, 0, 2, {1, 2}},          // null appends nothing there
        {{1, 2}, 1, 0, 2, {0, 0, 1, 2}},    // null inside gives empty entries
        {{1, 2, 3}, 0, 5, 1, {1, 2, 5, 3}}, // cyclic: 0 is the last entry
        {{}, 9, 5, 1, {5}},                 // an empty array appends
        {{1, 2}, 2, 5, 0, {1, 2}},          // no count, nothing
    };
    for (const Case& c : cases)
    {
        CRefObjectArray<CTestItem> array;
        Fill(array, c.start);
        array.InsertAt(c.nIndex, Item(c.nId), c.nCount);
        EXPECT_EQ(IdsOf(array), c.expected) << "insert at " << c.nIndex;
    }
    // The arrays of all cases are gone here, so each repeated insertion must have been matched by
    // a release.
    EXPECT_EQ(Count(5), 1);

    CRefObjectArray<CTestItem> target;
    CRefObjectArray<CTestItem> other(0);
    Fill(target, {1, 2});
    Fill(other, {3, 0, 4});
    // Entries are inserted in the order of the other array, its empty one included; its base 0 has
    // no influence on where they land.
    target.InsertAt(2, &other);
    EXPECT_EQ(IdsOf(target), (Ids{1, 3, 0, 4, 2}));
    // Source and target are the same array, which grows during the insertion. Only the five
    // entries present at the start may be copied, so the result is doubled exactly once.
    target.InsertAt(target.GetUpperBound() + 1, &target);
    EXPECT_EQ(IdsOf(target), (Ids{1, 3, 0, 4, 2, 1, 3, 0, 4, 2}));
    EXPECT_EQ(Count(3), 4); // the fixture, other and target twice
}

TEST_F(RefObjectArrayTest, ReplacingAndGrowing)
{
    CRefObjectArray<CTestItem> array;
    // SetAt on an empty array has no entry to replace and adds the element as the first one,
    // whatever the index.
    array.SetAt(5, Item(1));
    EXPECT_EQ(IdsOf(array), Ids{1});
    array.SetAt(1, Item(1)); // its own element again
    // Replacing an entry by the same element must leave one reference for the fixture and one for
    // the entry.
    EXPECT_EQ(Count(1), 2);
    array.SetAt(1, Item(2));
    EXPECT_EQ(Count(1), 1);
    array.SetAtGrow(2, Item(3));
    // The array has two entries, so growing to index 5 fills indices 3 and 4 with empty ones.
    array.SetAtGrow(5, Item(4));
    EXPECT_EQ(IdsOf(array), (Ids{2, 3, 0, 0, 4}));
    // SetAtGrow does not wrap downwards: index 0 is below base 1, so the call changes nothing and
    // takes no reference on item 5.
    array.SetAtGrow(0, Item(5));
    EXPECT_EQ(IdsOf(array), (Ids{2, 3, 0, 0, 4}));
    EXPECT_EQ(Count(5), 1);
}

// Indices are ints: an array grows no further than its upper bound can count, and an index near
// the ends of the int range is reduced or refused without its arithmetic overflowing.
TEST_F(RefObjectArrayTest, GrowingPastTheLargestIndexIsRefusedBeforeRoomIsMade)
{
    using Array = CRefObjectArray<CTestItem>;
    // The room left above the base differs most between the two extreme bases, so the limit is
    // tried at both and at the default.
    for (const int nBase : {Array::nLowestBase, 1, Array::nHighestBase})
    {
        SCOPED_TRACE(nBase);
        Array array(nBase);
        Fill(array, {1});
        EXPECT_THROW(array.SetAtGrow(INT_MAX, Item(2)), CMemoryException);
        EXPECT_THROW(array.SetSize(INT_MAX), CMemoryException);
        // InsertAt meets an impossible count by leaving the array as it is, without raising. The
        // count of item 2 then shows that no references were taken in advance.
        array.InsertAt(nBase, Item(2), INT_MAX);
        EXPECT_EQ(IdsOf(array), Ids{1});
        EXPECT_EQ(Count(2), 1) << "no holding left behind";
    }

    Array target;
    Array other;
    Fill(target, {1});
    Fill(other, {2, 3});
    // With a single entry INT_MAX wraps to that entry, so item 2 goes before item 1 and item 3
    // takes the place after item 2.
    target.InsertAt(INT_MAX, &other);
    EXPECT_EQ(IdsOf(target), (Ids{2, 3, 1})) << "each index reduced as it comes";
}

TEST_F(RefObjectArrayTest, RemovingWrapsAndReleases)
{
    struct Case
    {
        int nFirst;
        int nCount;
        Ids expected;
    };
    // Removal runs on past the end to the start: from index 3, three entries are 3, 4 and then 1,
    // leaving 2. Index 0 is the last entry, so two from there are 4 and 1. Index 6 wraps to 2, and
    // a count above the size empties the array.
    const Case cases[] = {{3, 3, {2}}, {1, 10, {}}, {2, 0, {1, 2, 3, 4}}, {0, 2, {2, 3}}, {6, 1, {1, 3, 4}}};
    for (const Case& c : cases)
    {
        CRefObjectArray<CTestItem> array;
        Fill(array, {1, 2, 3, 4});
        array.RemoveRange(c.nFirst, c.nCount);
        EXPECT_EQ(IdsOf(array), c.expected) << "range " << c.nFirst << ", " << c.nCount;
    }
    for (int nId = 1; nId <= 4; ++nId)
        EXPECT_EQ(Count(nId), 1);

    CRefObjectArray<CTestItem> array;
    Fill(array, {1, 2, 1, 0});
    // Remove takes out only the first of the two entries for item 1, leaving {2, 1, 0}.
    array.Remove(Item(1));
    array.RemoveAt(0); // the last, empty entry
    EXPECT_EQ(IdsOf(array), (Ids{2, 1}));
    // Item 6 is not in the array, so this must change nothing.
    array.Remove(Item(6));
    // Shrinking releases the entries cut off, here item 1; growing again later adds empty entries
    // and does not bring it back.
    array.SetSize(1);
    EXPECT_EQ(IdsOf(array), Ids{2});
    EXPECT_EQ(Count(1), 1);
    array.SetSize(3);
    EXPECT_EQ(IdsOf(array), (Ids{2, 0, 0}));
}

TEST_F(RefObjectArrayTest, LastHoldingGoneDestroysTheElement)
{
    CRefObjectArray<CTestItem> array;
    // A new item starts without references, so the entry made here is its only holding.
    array.Add(new CTestItem(10));
    array.Add(new CTestItem(11));
    array.Add(new CTestItem(12));
    array.RemoveAt(2);
    EXPECT_EQ(Destroyed(), Ids{11});
    array.RemoveAll();
    // RemoveAll releases from last to first, so 12 goes before 10.
    EXPECT_EQ(Destroyed(), (Ids{11, 12, 10}));
}

TEST_F(RefObjectArrayTest, SwapReverseSortAndDetach)
{
    CRefObjectArray<CTestItem> array;
    Fill(array, {1, 2, 3, 4});
    array.Reverse();
    EXPECT_EQ(IdsOf(array), (Ids{4, 3, 2, 1}));
    // Swap wraps its indices too: 0 is the last entry, so the two ends of {4, 3, 2, 1} change
    // places.
    array.Swap(0, 1);
    EXPECT_EQ(IdsOf(array), (Ids{1, 3, 2, 4}));
    // The callback of Sort answers whether a may stand before b, not a three-way difference.
    array.Sort([](CTestItem* a, CTestItem* b) { return a->m_nId <= b->m_nId ? 1 : 0; });
    EXPECT_EQ(IdsOf(array), (Ids{1, 2, 3, 4}));
    // This callback gets pointers to the entries, as with the C library's qsort, hence the extra
    // dereference; subtracting a from b sorts in descending order.
    array.QSort(
        [](const void* a, const void* b) {
            return (*static_cast<CTestItem* const*>(b))->m_nId - (*static_cast<CTestItem* const*>(a))->m_nId;
        });
    EXPECT_EQ(IdsOf(array), (Ids{4, 3, 2, 1}));

    CRefObjectArray<CTestItem> held;
    Fill(held, {1, 5, 2, 5});
    // Takes out one entry, here the last of the two for item 5, and leaves the item's count and
    // registration alone.
    held.DetachObject(Item(5));
    EXPECT_EQ(IdsOf(held), (Ids{1, 5, 2}));
    // A dying element gives back its own registration and count; here the test does.
    Item(5)->RemoveReferrer(&held);
    // Item 5 had three references, from the fixture and two entries, so this release cannot
    // destroy it.
    Item(5)->Release(1);
}

TEST_F(RefObjectArrayTest, EqualityComparesByIdentityAtEveryIndex)
{
    CRefObjectArray<CTestItem> a;
    CRefObjectArray<CTestItem> b;
    Fill(a, {1, 2});
    Fill(b, {1, 2});
    EXPECT_TRUE(a.IsEqual(b));
    b.Reverse();
    EXPECT_FALSE(a.IsEqual(b));
    // Index 0 removes the last entry, so b is now shorter than a and must differ by size alone.
    b.RemoveAt(0);
    EXPECT_FALSE(a.IsEqual(b));
}

TEST_F(RefObjectArrayTest, SetOperations)
{
    enum Operation
    {
        copy,
        append,
        removeAllIn,
        intersect
    };
    struct Case
    {
        Operation op;
        Ids mine;
        Ids other;
        Ids expected;
    };
    // RemoveAllIn takes out one entry for each entry of the other array, so {1, 4} removes a
    // single 1 and {1, 1} removes both; an empty entry cancels one empty entry. Intersect follows
    // the order of the other array, keeps a repeated item once and drops empty entries: {1, 2, 3}
    // with {3, 5, 1, 3} gives {3, 1}.
    const Case cases[] = {
        {copy, {1, 2}, {3, 0, 4}, {3, 0, 4}},
        {copy, {1, 2}, {}, {}},
        {append, {1}, {1, 1}, {1, 1, 1}},
        {append, {1, 2}, {}, {1, 2}},
        {removeAllIn, {1, 2, 1, 3}, {1, 4}, {2, 1, 3}},
        {removeAllIn, {1, 2, 1, 3}, {1, 1}, {2, 3}},
        {removeAllIn, {1, 0, 2, 0}, {0}, {1, 2, 0}},
        {intersect, {1, 2, 3}, {3, 5, 1, 3}, {3, 1}},
        {intersect, {1, 0}, {0}, {}},
        {intersect, {1, 2}, {}, {}},
        {intersect, {}, {1, 2}, {}},
    };
    for (const Case& c : cases)
    {
        CRefObjectArray<CTestItem> mine;
        // Base 0 differs from the default 1 of the target, which lets the check below show that
        // only copying takes over the base.
        CRefObjectArray<CTestItem> other(0);
        Fill(mine, c.mine);
        Fill(other, c.other);
        switch (c.op)
        {
        case copy:
            mine = other;
            break;
        case append:
            mine += other;
            break;
        case removeAllIn:
            mine.RemoveAllIn(other);
            break;
        case intersect:
            mine.Intersect(other);
            break;
        }
        EXPECT_EQ(IdsOf(mine), c.expected) << "operation " << c.op;
        EXPECT_EQ(mine.m_nBase, c.op == copy ? 0 : 1);
        for (int nId = 1; nId <= 6; ++nId)
        {
            // Each entry in either array is one holding. Appending {1, 1} to {1} leaves three
            // entries in mine and two in other, so item 1 counts 6 with the fixture's reference.
            const int nHeld = static_cast<int>(std::count(c.expected.begin(), c.expected.end(), nId)) +
                              static_cast<int>(std::count(c.other.begin(), c.other.end(), nId));
            EXPECT_EQ(Count(nId), 1 + nHeld) << "operation " << c.op << " item " << nId;
            // The fixture's pointers are not registered with either array, so the registrations
            // match the entries without the extra 1.
            EXPECT_EQ(RegistrationsOf(*Item(nId), &mine) + RegistrationsOf(*Item(nId), &other), nHeld);
        }
    }
}

TEST_F(RefObjectArrayTest, WholeArrayOperationsWithItself)
{
    CRefObjectArray<CTestItem> array;
    Fill(array, {1, 2});
    // The source is the array itself, so letting the old entries go before reading would lose
    // them.
    array.Copy(array);
    array.Intersect(array);
    EXPECT_EQ(IdsOf(array), (Ids{1, 2}));
    array.Append(array);
    EXPECT_EQ(IdsOf(array), (Ids{1, 2, 1, 2}));
    // The array shrinks while it also serves as the list of what to remove, and still has to end
    // up empty.
    array.RemoveAllIn(array);
    EXPECT_EQ(array.GetSize(), 0);
    EXPECT_EQ(Count(1), 1);
}

TEST_F(RefObjectArrayTest, DestructionOrderOfWholeArrayOperations)
{
    // Elements that only the array holds die when it lets go: the destructor and Intersect in the
    // array's order, Copy last to first.
    auto fill = [](CRefObjectArray<CTestItem>& array)
    {
        for (int nId : {21, 22, 23})
            array.Add(new CTestItem(nId));
    };
    {
        CRefObjectArray<CTestItem> array;
        fill(array);
    }
    EXPECT_EQ(Destroyed(), (Ids{21, 22, 23}));

    CTestItem::DestroyLog().clear();
    CRefObjectArray<CTestItem> array;
    fill(array);
    // An intersection with an empty array removes everything and so shows the order of release.
    array.Intersect(CRefObjectArray<CTestItem>());
    EXPECT_EQ(Destroyed(), (Ids{21, 22, 23}));

    CTestItem::DestroyLog().clear();
    fill(array);
    // The source is empty but has base 0, which the target must still take over.
    array.Copy(CRefObjectArray<CTestItem>(0));
    EXPECT_EQ(Destroyed(), (Ids{23, 22, 21}));
    EXPECT_EQ(array.m_nBase, 0);
}

TEST_F(RefObjectArrayTest, ElementDeletedDirectlyWhileBeingReleasedElsewhereLeavesNoDanglingEntry)
{
    // Item 31 owns item 32; the array holds both. Releasing 31's last reference destroys it, and its
    // destructor drops 32 which is deleted directly there while the array still holds it. Few entries
    // between them, and so many that the release takes them apart from the stack.
    struct CDropper : CTestItem
    {
        using CTestItem::CTestItem;
        // Deletes the linked item without regard to its references, so that item's destruction has
        // to take its entry out of any array still holding it. The body runs before the base
        // destructor, hence 32 is logged before 31.
        ~CDropper() override { delete static_cast<CTestItem*>(m_pLink); }
    };
    for (const int nBetween : {1, 20})
    {
        SCOPED_TRACE(nBetween);
        CTestItem::DestroyLog().clear();
        auto* pOwner = new CDropper(31);
        auto* pOwned = new CTestItem(32);
        CRefObjectArray<CTestItem> array;
        array.Add(pOwner);
        for (int i = 0; i < nBetween; ++i)
            array.Add(Item(1));
        // Placed after the owner so that the entry is still waiting to be released when the
        // owner's destructor deletes the item.
        array.Add(pOwned);
        pOwner->m_pLink = pOwned;
        array.SetSize(0); // first to last: 31 goes first and takes 32 with it
        EXPECT_EQ(array.GetSize(), 0);
        // The entries in between must each be released exactly once although the release was
        // disturbed midway.
        EXPECT_EQ(Count(1), 1);
        EXPECT_EQ(Destroyed(), (Ids{32, 31}));
    }
}

// An item that holds its parts in an array of the given kind.
template <class Parts> struct COwnerOfParts : CTestItem
{
    using CTestItem::CTestItem;
    // As a member it is destroyed before the CTestItem base, so the parts are logged before their
    // owner.
    Parts m_parts;
};

// The same while an array that the released element holds releases in turn: the element deleted
// directly leaves both releases under way, the inner one of its own array and the outer one. The
// inner array is of either kind.
TEST_F(RefObjectArrayTest, ElementDeletedDirectlyWhileTwoArraysReleaseItLeavesNoDanglingEntry)
{
    struct CDropper : CTestItem
    {
        using CTestItem::CTestItem;
        // Deletes an item that two arrays still hold: the parts array, which is releasing this
        // element, and the outer array, which is releasing the owner.
        ~CDropper() override { delete static_cast<CTestItem*>(m_pLink); }
    };
    // Takes the owner by its own type so that the same steps run for both kinds of parts array.
    auto check = [](auto* pOwner)
    {
        CTestItem::DestroyLog().clear();
        auto* pDropper = new CDropper(42);
        auto* pDropped = new CTestItem(43);
        pDropper->m_pLink = pDropped;
        pOwner->m_parts.Add(pDropper);
        pOwner->m_parts.Add(pDropped);
        CRefObjectArray<CTestItem> array;
        array.Add(pOwner);
        // The second holding of 43, and the one the outer release has not yet reached when 43 is
        // deleted.
        array.Add(pDropped);
        array.SetSize(0); // 41 goes first; its parts let 42 go, which takes 43 with it
        EXPECT_EQ(array.GetSize(), 0);
        EXPECT_EQ(Destroyed(), (Ids{43, 42, 41}));
    };
    check(new COwnerOfParts<CRefObjectArray<CTestItem>>(41));
    check(new COwnerOfParts<CRefObjectMemberArray<CTestItem>>(41));
}

TEST_F(RefObjectArrayTest, MemberArraysHoldTheirElementsWithoutBeingSharedThemselves)
{
    const auto livingObjects = []
    {
        int nLiving = 0;
        CLivingObjects::ForEach([&](const CBaseRefObject*) { ++nLiving; });
        return nLiving;
    };
    // The fixture's items are alive as well, so only the difference from this number tells
    // anything.
    const int nLivingBefore = livingObjects();
    auto* pOwner = new COwnerOfParts<CRefObjectMemberArray<CTestItem>>(50);
    EXPECT_EQ(livingObjects(), nLivingBefore + 1) << "the owner lives, its array is no object of its own";

    CRefObjectMemberArray<CTestItem>& parts = pOwner->m_parts;
    parts.Add(Item(1));
    parts.Add(new CTestItem(51));
    parts.Add(Item(2));
    parts.Add(Item(1));
    EXPECT_EQ(Count(1), 3);
    // The item's referrer is the member array itself, not the owner around it.
    EXPECT_EQ(RegistrationsOf(*Item(1), &parts), 2);

    // An element deleted directly leaves exactly its own entry.
    delete parts.GetAt(2);
    // The member array is copied into a temporary shared array for IdsOf; its extra references end
    // with the statement.
    EXPECT_EQ(IdsOf(CRefObjectArray<CTestItem>(parts)), (Ids{1, 2, 1}));

    // Both kinds copy from each other, with the other's base.
    CRefObjectArray<CTestItem> shared(0);
    // Copying replaces the base 0 of shared with the 1 of parts.
    shared.Copy(parts);
    EXPECT_EQ(IdsOf(shared), (Ids{1, 2, 1}));
    EXPECT_EQ(shared.m_nBase, 1);
    shared.Add(Item(3));
    parts = shared;
    EXPECT_EQ(IdsOf(CRefObjectArray<CTestItem>(parts)), (Ids{1, 2, 1, 3}));
    // The fixture, two entries in parts and two in shared.
    EXPECT_EQ(Count(1), 5);
    EXPECT_TRUE(ReferrerListIsSound(*Item(1)));

    // The owner's death releases every element its array held.
    pOwner->AddRef(1);
    // The owner had no reference until the AddRef just before, so this release brings it to zero
    // and destroys it.
    pOwner->Release(1);
    EXPECT_EQ(Destroyed(), (Ids{51, 50}));
    // The two entries of parts are gone; the fixture and the two entries of shared remain.
    EXPECT_EQ(Count(1), 3);
}

TEST_F(RefObjectArrayTest, ArraysAreHeldLikeAnyOtherSharedObject)
{
    auto* pInner = new CRefObjectArray<CTestItem>(0);
    pInner->Add(Item(1));
    CRefObjectArray<CRefObjectArray<CTestItem>> outer;
    outer.Add(pInner);
    // The watcher does not keep the inner array alive; it turns null when the array is destroyed.
    CPtr<CRefObjectArray<CTestItem>> pWatcher = pInner;
    // The class name is put together from the element's class name, once for each level of
    // nesting.
    EXPECT_STREQ(outer.GetRuntimeClass()->m_lpszClassName, "CRefObjectArray_CRefObjectArray_CTestItem");
    EXPECT_EQ(CRuntimeClass::FromName("CRefObjectArray_CTestItem"), pInner->GetRuntimeClass());
    outer.RemoveAll();
    EXPECT_EQ(static_cast<CRefObjectArray<CTestItem>*>(pWatcher), nullptr);
    // The inner array's own destruction has released item 1, leaving the fixture's reference.
    EXPECT_EQ(Count(1), 1);
}

// A load's new arrays are empty: each stored form must read into them as into an array that lets its
// entries go first.
TEST_F(RefObjectArrayTest, EveryStoredFormReadsAlikeIntoEmptyAndFilledArrays)
{
    const std::string kItemClass = NewClassHex("CTestItem");
    const struct
    {
        const char* what;
        std::string bytes;
        int nBase;
        Ids ids;
    } cases[] = {
        {"present form with a hole",
         "FFFF 01000000 0300 00000000 " + kItemClass + " 07000000 0000 0200",
         0,
         {7, 0, 7}},
        {"present form, empty", "FFFF 01000000 0000 05000000", 5, {}},
        {"old form", "0200 " + kItemClass + " 05000000 0200", 1, {5, 5}},
        {"version 0 keeps the base", "FFFF 00000000 0100 " + kItemClass + " 04000000", 9, {4}},
    };
    for (const auto& c : cases)
        for (const bool bFilled : {false, true})
        {
            SCOPED_TRACE(std::string(c.what) + (bFilled ? ", filled" : ", empty"));
            // Base 9 differs from every base the other rows expect, so a base that was read or
            // reset can be told from one left untouched; only the version 0 row expects it to
            // stay.
            CRefObjectArray<CTestItem> array(9);
            // The former content includes an empty entry, so letting it go has to cope with null.
            if (bFilled)
                Fill(array, {1, 0, 2});
            LoadBytes(Bytes(c.bytes), [&](CArchive& ar) { array.Serialize(ar); });
            EXPECT_EQ(array.m_nBase, c.nBase);
            EXPECT_EQ(IdsOf(array), c.ids);
            EXPECT_EQ(Count(1) + Count(2), 2) << "the former entries are released";
            for (int i = array.m_nBase; i <= array.GetUpperBound(); ++i)
                if (CTestItem* pItem = array.GetAt(i))
                {
                    // Nothing but the array holds a loaded item, so its count must equal its
                    // registrations; item 7 of the first row, loaded into two entries, has two of
                    // each.
                    EXPECT_EQ(pItem->m_nRefCount, RegistrationsOf(*pItem, &array));
                    EXPECT_TRUE(ReferrerListIsSound(*pItem));
                }
        }
}
} // namespace
