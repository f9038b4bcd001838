/*
 * Checks the linked list template and its pointer, object and string variants, mainly by walking
 * them. A walk starts from a head or tail position and passes it by reference to GetNext or
 * GetPrev, which return the element there and move the position on, to null after the last one.
 * Comparing a forward and a backward walk covers the links in both directions. Other tests keep
 * positions across insertions and removals to see which stay valid, and watch a counter that tells
 * whether the list was changed.
 */
#include "platform/base/List.h"
#include "platform/base/ObList.h"
#include "platform/base/PtrList.h"
#include "platform/base/String.h"
#include "platform/base/StringList.h"
#include "platform/base/TypedPtr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace
{
std::vector<int> Forward(const CList<int>& list)
{
    std::vector<int> values;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        values.push_back(list.GetNext(pos));
    return values;
}

// Follows the links towards the head, so a removal or insertion that repaired only the forward
// links shows up here.
std::vector<int> Backward(const CList<int>& list)
{
    std::vector<int> values;
    for (POSITION pos = list.GetTailPosition(); pos;)
        values.push_back(list.GetPrev(pos));
    return values;
}

// A list of 0 .. n-1 in nodes from blocks of three.
struct NumberList : CList<int>
{
    // Blocks this small make even short lists span several: seven elements need three blocks, so
    // the tests also cross block borders.
    explicit NumberList(int n) : CList<int>(3)
    {
        for (int i = 0; i < n; ++i)
            AddTail(i);
    }
};
} // namespace

TEST(CollectionsListTest, WalksBothWaysAndInserts)
{
    NumberList list(5);
    EXPECT_EQ(Forward(list), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Backward(list), (std::vector<int>{4, 3, 2, 1, 0}));

    // This position stays valid while neighbours are inserted on both sides and is used again by
    // the search further down.
    POSITION two = list.Find(2);
    list.InsertBefore(two, 10);
    list.InsertAfter(two, 11);
    list.InsertBefore(nullptr, 12); // at the head
    list.InsertAfter(nullptr, 13);  // at the tail
    list.InsertAfter(list.GetTailPosition(), 14);
    list.AddHead(15);
    // Index 1 holds the 12 inserted at the head earlier, since 15 has gone in front of it; that is
    // why no 12 appears in the result.
    list.SetAt(list.FindIndex(1), 16);
    EXPECT_EQ(Forward(list), (std::vector<int>{15, 16, 0, 1, 10, 2, 11, 3, 4, 13, 14}));
    EXPECT_EQ(Backward(list), (std::vector<int>{14, 13, 4, 3, 11, 2, 10, 1, 0, 16, 15}));
    EXPECT_EQ(list.GetHead(), 15);
    EXPECT_EQ(list.GetTail(), 14);
    EXPECT_EQ(list.GetCount(), 11);
    // Eleven elements end at index 10. An index outside the list gives null instead of raising.
    EXPECT_EQ(list.FindIndex(11), nullptr);
    EXPECT_EQ(list.FindIndex(-1), nullptr);
    // The search starts behind the given position, so it does not find that same node again, and
    // there is no second 2.
    EXPECT_EQ(list.Find(2, two), nullptr);
    EXPECT_EQ(list.Find(99), nullptr);

    CList<int> empty;
    list.InsertBefore(nullptr, 1);
    empty.InsertAfter(nullptr, 1);
    EXPECT_EQ(Forward(empty), std::vector<int>{1});
}

TEST(CollectionsListTest, RemovesDuringAWalk)
{
    struct Case
    {
        const char* name;
        bool forward;
        bool (*remove)(int);
        std::vector<int> want;
    } cases[] = {
        {"even, forward", true, [](int v) { return v % 2 == 0; }, {1, 3, 5}},
        {"even, backward", false, [](int v) { return v % 2 == 0; }, {1, 3, 5}},
        {"all, forward", true, [](int) { return true; }, {}},
        {"all, backward", false, [](int) { return true; }, {}},
        {"head, forward", true, [](int v) { return v == 0; }, {1, 2, 3, 4, 5, 6}},
        {"tail, backward", false, [](int v) { return v == 6; }, {0, 1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases)
    {
        NumberList list(7);
        for (POSITION pos = c.forward ? list.GetHeadPosition() : list.GetTailPosition(); pos;)
        {
            // The step moves pos on, so the node just read has to be remembered first. Removing it
            // only after the step leaves pos on a node that still exists; removed before, the step
            // would start from a freed node.
            const POSITION current = pos;
            if (c.remove(c.forward ? list.GetNext(pos) : list.GetPrev(pos)))
                list.RemoveAt(current);
        }
        EXPECT_EQ(Forward(list), c.want) << c.name;
        EXPECT_EQ(Backward(list), std::vector<int>(c.want.rbegin(), c.want.rend())) << c.name;
        EXPECT_EQ(list.GetCount(), static_cast<INT_PTR>(c.want.size())) << c.name;
        // The freed nodes are reused.
        list.AddTail(9);
        EXPECT_EQ(list.GetTail(), 9) << c.name;
    }
}

TEST(CollectionsListTest, InvalidPositionsRaise)
{
    NumberList list(4);
    const POSITION removed = list.FindIndex(1);
    // Taken before the removal and still valid after it: removing one node must not disturb the
    // positions of others.
    const POSITION kept = list.FindIndex(2);
    list.RemoveAt(removed);
    NumberList other(2);
    int notANode = 0;
    struct Case
    {
        const char* name;
        POSITION pos;
    } cases[] = {
        {"null", nullptr},
        {"removed node", removed},
        {"node of another list", other.GetHeadPosition()},
        {"inside a node", reinterpret_cast<POSITION>(reinterpret_cast<char*>(kept) + 1)},
        {"not a node", reinterpret_cast<POSITION>(&notANode)},
    };
    for (const auto& c : cases)
    {
        // GetNext takes the position by reference and may change it, so it gets a copy and the
        // later calls still see the row's value.
        POSITION pos = c.pos;
        EXPECT_THROW(list.GetNext(pos), std::out_of_range) << c.name;
        EXPECT_THROW(list.GetAt(c.pos), std::out_of_range) << c.name;
        EXPECT_THROW(list.RemoveAt(c.pos), std::out_of_range) << c.name;
        if (c.pos) // a null position inserts at the tail
        {
            EXPECT_THROW(list.InsertAfter(c.pos, 1), std::out_of_range) << c.name;
        }
    }
    // Only the removal of 1 shows; none of the failed calls changed the list.
    EXPECT_EQ(Forward(list), (std::vector<int>{0, 2, 3}));

    // Emptying the list releases its blocks: earlier positions are invalid, not dangling.
    list.RemoveAll();
    EXPECT_THROW(list.GetAt(kept), std::out_of_range);
    EXPECT_THROW(list.GetHead(), std::out_of_range);
    EXPECT_THROW(list.RemoveTail(), std::out_of_range);
}

TEST(CollectionsListTest, ObjectStringAndTypedLists)
{
    struct CItem : CObject
    {
        int n = 0;
    } a, b;
    CTypedPtrList<CObList, CItem*> items(10);
    items.AddTail(&a);
    items.AddHead(&b);
    POSITION pos = items.GetHeadPosition();
    EXPECT_EQ(items.GetNext(pos), &b);
    // GetNext has moved pos from b to a, so this writes to a through the typed pointer without a
    // cast.
    items.GetAt(pos)->n = 4;
    EXPECT_EQ(a.n, 4);
    EXPECT_EQ(items.Find(&a), items.GetTailPosition());
    EXPECT_EQ(items.RemoveHead(), &b);
    EXPECT_EQ(items.RemoveTail(), &a);
    EXPECT_TRUE(items.IsEmpty());
    EXPECT_TRUE(items.IsKindOf(RUNTIME_CLASS(CObList)));

    CTypedPtrList<CPtrList, int*> pointers;
    int n = 1;
    pointers.AddTail(&n);
    EXPECT_EQ(*pointers.GetHead(), 1);
    EXPECT_STREQ(pointers.GetRuntimeClass()->m_lpszClassName, "CPtrList");

    CStringList strings;
    strings.AddTail("Kehle");
    strings.AddTail("Grat");
    // Finds the string by its text, given as a plain literal.
    EXPECT_EQ(strings.Find("Grat"), strings.GetTailPosition());
    EXPECT_STREQ(strings.GetHead(), "Kehle");
    EXPECT_STREQ(strings.GetRuntimeClass()->m_lpszClassName, "CStringList");
}

// Every change of the nodes moves the change count, and a walk, a search or a failed step does not.
TEST(CollectionsListTest, TheChangeCountMovesWithEveryChangeOfTheNodes)
{
    // One step run on a list of 0 to 4, and whether the change count must differ afterwards. The
    // positions looked up in the rows all exist in such a list.
    struct Fall
    {
        const char* name;
        void (*schritt)(CList<int>& list);
        bool bAenderung;
    };
    const Fall faelle[] = {
        {"add at the head", [](CList<int>& l) { l.AddHead(9); }, true},
        {"add at the tail", [](CList<int>& l) { l.AddTail(9); }, true},
        {"insert before", [](CList<int>& l) { l.InsertBefore(l.FindIndex(2), 9); }, true},
        {"insert after", [](CList<int>& l) { l.InsertAfter(l.FindIndex(2), 9); }, true},
        {"remove a node", [](CList<int>& l) { l.RemoveAt(l.FindIndex(2)); }, true},
        {"remove the head", [](CList<int>& l) { l.RemoveHead(); }, true},
        {"remove the tail", [](CList<int>& l) { l.RemoveTail(); }, true},
        {"another element", [](CList<int>& l) { l.SetAt(l.FindIndex(1), 7); }, true},
        {"emptied", [](CList<int>& l) { l.RemoveAll(); }, true},
        {"walked and searched", [](CList<int>& l) { Forward(l), l.Find(3), l.FindIndex(4); }, false},
        {"a position of no node", [](CList<int>& l) { EXPECT_THROW(l.RemoveAt(nullptr), std::out_of_range); },
         false},
    };
    for (const Fall& fall : faelle)
    {
        NumberList list(5);
        // Read after construction, because filling the list already moves the count.
        const std::uint64_t nVorher = list.GetChangeCount();
        fall.schritt(list);
        // Asks only whether the count differs, not by how much, so a step may move it more than
        // once.
        EXPECT_EQ(list.GetChangeCount() != nVorher, fall.bAenderung) << fall.name;
    }
    // The list ends with the same single 0 it began with, so neither its contents nor its size
    // reveal the change. The count must therefore not return to an earlier value when a removal is
    // followed by an insertion.
    NumberList einer(1);
    const std::uint64_t nVorher = einer.GetChangeCount();
    einer.RemoveHead();
    einer.AddTail(0);
    EXPECT_NE(einer.GetChangeCount(), nVorher) << "emptied and filled again as it was";
}
