/*
 * Exercises the containers that hold plain pointers, in arrays and in a linked list. They register
 * with each object they point at but leave its reference count alone, so an entry turns null when
 * its object is deleted and the container never keeps an object alive. The fixture owns its items
 * through counted pointers; tests name items by id, fill a container, change or serialize it, and
 * compare it flattened back to ids. Loading from handmade bytes covers damaged counts and foreign
 * classes.
 */
#include "core/ClassNameString.h"
#include "core/FeldPtr.h"
#include "core/ListPtr.h"
#include "core/tests/TestObjects.h"
#include "platform/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
using Ids = std::vector<int>;

// Items 1..5 owned by the fixture; id 0 stands for null.
class PointerContainerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The log is shared between tests, so it is emptied before each one; deletions from an
        // earlier test would otherwise show up in it.
        CTestItem::DestroyLog().clear();
        for (int nId = 1; nId <= 5; ++nId)
            m_items.emplace_back(new CTestItem(nId));
    }
    CTestItem* Item(int nId)
    {
        // Ids start at 1 and the vector at 0, so id 5 is m_items[4]. There is no check for ids
        // above 5.
        return nId ? static_cast<CTestItem*>(m_items[std::size_t(nId - 1)]) : nullptr;
    }
    void Fill(Feld_Ptr<CTestItem>& array, const Ids& ids)
    {
        for (int nId : ids)
            array.Add(Item(nId));
    }
    static Ids IdsOf(const Feld_Ptr<CTestItem>& array)
    {
        Ids ids;
        // Indexes run from the array's own base: with base 3 and three entries, from 3 to 5.
        for (int i = array.m_nBase; i <= array.GetUpperBound(); ++i)
            ids.push_back(array.GetAt(i) ? array.GetAt(i)->m_nId : 0);
        return ids;
    }
    static Ids IdsOf(CList_Ptr<CTestItem>& list)
    {
        Ids ids;
        for (POSITION position = list.GetHeadPosition(); position;)
        {
            // GetNext hands out the current entry and moves the position on; it is null after the
            // tail, which ends the loop.
            CTestItem* pItem = *list.GetNext(position);
            ids.push_back(pItem ? pItem->m_nId : 0);
        }
        return ids;
    }

    // Registrations with the item besides the fixture's own pointer.
    int ForeignReferrers(int nId)
    {
        // Starting at -1 cancels the registration of the fixture's own pointer: an item with two
        // array entries has three nodes, giving 2.
        int n = -1;
        for (const CReferrerNode* pNode = Item(nId)->m_pReferrers; pNode; pNode = pNode->m_pNext)
            ++n;
        return n;
    }

    std::vector<CRefPointer<CTestItem>> m_items;
};

TEST_F(PointerContainerTest, PointerArrayIndexesFromItsBaseWithoutCounting)
{
    Feld_Ptr_1<CTestItem> array;
    // With base 1, index 0 can never be an entry, so Find uses it for "not found".
    EXPECT_EQ(array.Find(Item(1)), 0);
    Fill(array, {1, 2, 1, 0});
    array.InsertAt(1, Item(3));
    // After the first insertion the upper bound is 5, so this inserts at 6, one past the end,
    // which appends.
    array.InsertAt(array.GetUpperBound() + 1, Item(4));
    EXPECT_EQ(IdsOf(array), (Ids{3, 1, 2, 1, 0, 4}));
    EXPECT_EQ(array.Find(Item(1)), 4) << "the highest index";
    EXPECT_EQ(array.Find(Item(5)), 0);
    EXPECT_TRUE(array.Contains(nullptr));
    EXPECT_EQ(Item(1)->m_nRefCount, 1);
    EXPECT_EQ(ForeignReferrers(1), 2) << "one registration per entry";

    array.SetAt(5, Item(5));
    // The second argument is a count: indexes 2 and 3 of {3, 1, 2, 1, 5, 4} go, and the later
    // entry for item 1 stays.
    array.RemoveAt(2, 2);
    EXPECT_EQ(IdsOf(array), (Ids{3, 1, 5, 4}));
    // Only indexes 1 to 4 are left; two entries from 4 on would reach 5.
    EXPECT_THROW(array.RemoveAt(4, 2), std::out_of_range);
    EXPECT_EQ(IdsOf(array), (Ids{3, 1, 5, 4})) << "a range outside the array deletes nothing";
    // Subtracting the base 1 from INT_MIN would overflow an int, so the range check has to hold
    // without that subtraction wrapping to a valid index.
    EXPECT_THROW(array.GetAt(INT_MIN), std::out_of_range) << "an index below the int range's reach";
    EXPECT_THROW(array.SetAt(INT_MIN, Item(2)), std::out_of_range);
    EXPECT_EQ(Item(2)->m_nRefCount, 1);
    // The refused SetAt must leave no registration behind; the entry that once held item 2 went
    // with RemoveAt.
    EXPECT_EQ(ForeignReferrers(2), 0);
}

TEST_F(PointerContainerTest, EntriesOfDeadObjectsStayEmptyAndAreStoredAsNull)
{
    Feld_Ptr<CTestItem> array;
    auto* pMortal = new CTestItem(9);
    array.Add(pMortal);
    array.Add(pMortal);
    // Nobody counts this object, so the test deletes it itself. Both registrations must be
    // followed, since the array holds it twice.
    delete pMortal;
    EXPECT_EQ(IdsOf(array), (Ids{0, 0}));
    // A 32-bit little-endian count of 2, then one 16-bit null tag per entry: dead entries still
    // count towards the size.
    EXPECT_EQ(Hex(StoredBytes([&](CArchive& ar) { array.Serialize(ar); })), Hex(Bytes("02000000 0000 0000")));
}

TEST_F(PointerContainerTest, CopyAndComparison)
{
    struct Case
    {
        int nBaseA;
        Ids a;
        int nBaseB;
        Ids b;
        bool bEqual;
    };
    const Case cases[] = {
        {0, {1, 2, 3}, 0, {3, 1, 2}, true}, // order aside
        {0, {1, 1, 2}, 0, {1, 2, 2}, true}, // repetitions aside
        {0, {1, 2}, 0, {1, 2, 3}, false},   // sizes differ
        {0, {1, 4}, 0, {1, 2}, false},      // an object missing
        {0, {1, 4}, 1, {1, 2}, false},      // other bases: entries still compared
    };
    for (const Case& c : cases)
    {
        Feld_Ptr<CTestItem> a(c.nBaseA), b(c.nBaseB);
        Fill(a, c.a);
        Fill(b, c.b);
        // {1, 1, 2} equals {1, 2, 2} because the sizes agree and each object of one occurs in the
        // other.
        EXPECT_EQ(a == b, c.bEqual);
    }
    Feld_Ptr<CTestItem> source(3), copy;
    Fill(source, {2, 0, 5});
    copy = source;
    // Assignment takes over the source's base along with its entries.
    EXPECT_EQ(copy.m_nBase, 3);
    EXPECT_EQ(IdsOf(copy), (Ids{2, 0, 5}));
    // Self-assignment must not empty the array before reading from it.
    copy = copy;
    EXPECT_EQ(IdsOf(copy), (Ids{2, 0, 5}));

    CRefObjectArray<CTestItem> owning;
    owning.Add(Item(4));
    owning.Add(Item(3));
    Feld_Ptr_1<CTestItem> fromOwning(owning);
    EXPECT_EQ(IdsOf(fromOwning), (Ids{4, 3}));
}

TEST_F(PointerContainerTest, LoadingAppendsAndRefusesOtherClasses)
{
    Feld_Ptr<CTestItem> array;
    Fill(array, {1});
    // A count of 2, an object with id 7 and a null. They land at indexes 1 and 2, behind the entry
    // already at 0.
    LoadBytes(Bytes("02000000 " + NewClassHex("CTestItem") + " 07000000 0000"),
              [&](CArchive& ar) { array.Serialize(ar); });
    ASSERT_EQ(array.GetSize(), 3);
    EXPECT_EQ(array.GetAt(1)->m_nId, 7);
    EXPECT_EQ(array.GetAt(2), nullptr);
    EXPECT_EQ(array.GetAt(1)->m_nRefCount, 0) << "nobody owns what a pointer array read";
    // The loaded object has no owner, so it would leak if not deleted here.
    delete array.GetAt(1);

    EXPECT_EQ(LoadCause(Bytes("FFFFFFFF 0000"), [&](CArchive& ar) { array.Serialize(ar); }),
              CArchiveException::endOfFile);
    EXPECT_EQ(array.GetSize(), 3) << "a count the file cannot hold is refused before any entry is added";

    CList_Ptr<CTestItem> list;
    EXPECT_EQ(
        LoadCause(Bytes("01000000 " + NewClassHex("CRefObject")), [&](CArchive& ar) { list.Serialize(ar); }),
        CArchiveException::badClass);
    // Starts the list from empty, so that the counts below depend only on the loads that follow.
    list.RemoveAll();
    EXPECT_EQ(LoadCause(Bytes("FFFFFFFF 0000"), [&](CArchive& ar) { list.Serialize(ar); }),
              CArchiveException::endOfFile);
    EXPECT_EQ(list.GetCount(), 0) << "a count the file cannot hold is refused before any node is made";
    // Null entries are valid: two null tags make two nodes, and no exception is raised.
    EXPECT_EQ(LoadCause(Bytes("02000000 0000 0000"), [&](CArchive& ar) { list.Serialize(ar); }),
              CArchiveException::none);
    EXPECT_EQ(list.GetCount(), 2);
}

TEST_F(PointerContainerTest, PointerListRemovesDuplicatesAndCopies)
{
    CList_Ptr<CTestItem> list;
    for (int nId : {1, 2, 1, 3, 2, 2})
        list.AddTail(Item(nId));
    // The first occurrence of each item stays, in order: {1, 2, 1, 3, 2, 2} becomes {1, 2, 3}.
    list.RemoveDuplicates();
    EXPECT_EQ(IdsOf(list), (Ids{1, 2, 3}));
    // Removing a node must also end its registration: item 2 had three, one per node.
    EXPECT_EQ(ForeignReferrers(2), 1);

    CList_Ptr<CTestItem> copy;
    // An entry that the assignment has to replace, not append to.
    copy.AddTail(Item(5));
    copy = list;
    EXPECT_EQ(IdsOf(copy), (Ids{1, 2, 3}));
    POSITION position = copy.GetHeadPosition();
    copy.RemoveAt(position);
    // RemoveAt takes the position by reference and sets it to null, so it can't be used again
    // after its node is gone.
    EXPECT_EQ(position, nullptr);
    copy.RemoveTail();
    EXPECT_EQ(IdsOf(copy), (Ids{2}));

    const std::string bytes = StoredBytes([&](CArchive& ar) { list.Serialize(ar); });
    EXPECT_EQ(Hex(bytes).substr(0, 8), "03000000");
    Item(3)->AddRef(1);
    delete Item(3);
    // The deleted item's node stays in the list and reads as null.
    EXPECT_EQ(IdsOf(list), (Ids{1, 2, 0}));
}

TEST_F(PointerContainerTest, DeletingAllDeletesEachObjectOnce)
{
    Feld<CTestItem*> owned;
    auto* pShared = new CTestItem(8);
    owned.Add(new CTestItem(6));
    owned.Add(nullptr);
    owned.Add(pShared);
    owned.Add(pShared);
    owned.RemoveAndDeleteAll();
    EXPECT_EQ(owned.GetSize(), 0);
    // Item 8 comes first in the log because deletion runs from the end. Its second entry must not
    // delete it again, and the null is skipped.
    EXPECT_EQ(CTestItem::DestroyLog(), (Ids{8, 6}));
}

TEST_F(PointerContainerTest, ClassNameOfAnObject)
{
    EXPECT_EQ(GetClassNameString(Item(1)), CString("CTestItem"));
    EXPECT_EQ(GetClassNameString(nullptr), CString());
}
} // namespace
