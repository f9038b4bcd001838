/*
 * Exercises an owning list of reference-counted elements: how it counts and registers them, and
 * how it copes when they die behind its back. A walk over the list gives the order of ids, and the
 * destroy log shared by the test items, cleared before each test, gives the order of deaths.
 * Storing, loading and searching by class name are covered as well.
 */
#include "core/RefObjectList.h"
#include "core/tests/TestObjects.h"
#include "platform/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

namespace
{
using Ids = std::vector<int>;
using ItemList = CRefObjectList<CTestItem>;

Ids IdsOf(const ItemList& list)
{
    Ids ids;
    // GetNext returns the element at the position and moves the position on, so the loop needs no
    // step of its own and ends on null after the tail.
    for (POSITION position = list.GetHeadPosition(); position;)
        ids.push_back(list.GetNext(position)->m_nId);
    return ids;
}

class RefObjectListTest : public ::testing::Test
{
protected:
    void SetUp() override { CTestItem::DestroyLog().clear(); }
    static const std::vector<int>& Destroyed() { return CTestItem::DestroyLog(); }
    // Registrations are looked up by referrer address, so the list is passed as its CObList base.
    static CObject* Referrer(ItemList& list) { return static_cast<CObList*>(&list); }
};

TEST_F(RefObjectListTest, EachHoldingCountsAndRegistersOnce)
{
    CRefPointer<CTestItem> pA = new CTestItem(1);
    ItemList list;
    EXPECT_EQ(list.GetFirst(), nullptr);
    EXPECT_EQ(list.GetLast(), nullptr);
    list.AddTail(pA);
    list.AddHead(new CTestItem(2));
    list.AddTail(pA);
    EXPECT_EQ(list.AddTail(nullptr), nullptr);
    EXPECT_EQ(IdsOf(list), (Ids{2, 1, 1}));
    EXPECT_EQ(list.GetFirst()->m_nId, 2);
    EXPECT_EQ(list.GetLast()->m_nId, 1);
    // One count comes from pA and two from the list's two nodes for it.
    EXPECT_EQ(pA->m_nRefCount, 3);
    EXPECT_EQ(RegistrationsOf(*pA, Referrer(list)), 2);

    // Only one of the two nodes goes: the ids shrink from 2, 1, 1 to 2, 1.
    list.Remove(pA);
    EXPECT_EQ(IdsOf(list), (Ids{2, 1}));
    EXPECT_EQ(pA->m_nRefCount, 2);
    list.Remove(CRefPointer<CTestItem>(new CTestItem(9))); // not in the list
    EXPECT_EQ(IdsOf(list), (Ids{2, 1}));
    list.RemoveAll();
    EXPECT_EQ(pA->m_nRefCount, 1);
    EXPECT_EQ(RegistrationsOf(*pA, Referrer(list)), 0);
    // Item 9 died with its temporary pointer at the end of the Remove statement, item 2 with
    // RemoveAll. Item 1 is missing because pA still holds it.
    EXPECT_EQ(Destroyed(), (Ids{9, 2}));
}

TEST_F(RefObjectListTest, ListKeepsAnElementAliveUntilItLetsGo)
{
    ItemList list;
    auto* pItem = new CTestItem(3);
    CRefPointer<CTestItem> pOwner = pItem;
    list.AddTail(pItem);
    pOwner = nullptr;
    EXPECT_TRUE(Destroyed().empty());
    list.RemoveAt(list.GetHeadPosition());
    EXPECT_EQ(Destroyed(), Ids{3});
}

TEST_F(RefObjectListTest, DirectlyDeletedElementTakesOneNodePerRegistration)
{
    ItemList list;
    auto* pItem = new CTestItem(4);
    list.AddTail(new CTestItem(5));
    list.AddTail(pItem);
    list.AddTail(new CTestItem(6));
    list.AddTail(pItem);
    // The list registered twice with this item, and each registration takes out one node, so 5, 4,
    // 6, 4 becomes 5, 6.
    delete pItem;
    EXPECT_EQ(IdsOf(list), (Ids{5, 6}));
}

// An item whose destruction deletes another directly, as an owner that frees its parts does.
class CVictimOwner : public CTestItem
{
public:
    using CTestItem::CTestItem;
    ~CVictimOwner() override { delete m_pVictim; }
    CTestItem* m_pVictim = nullptr;
};

TEST_F(RefObjectListTest, ReleasingAnElementThatKillsAnotherKeepsTheWalkValid)
{
    auto pList = std::make_unique<ItemList>();
    auto* pOwner = new CVictimOwner(7);
    pOwner->m_pVictim = new CTestItem(8);
    pList->AddTail(pOwner);
    pList->AddTail(pOwner->m_pVictim);
    pList->AddTail(new CTestItem(9));
    CPtr<ItemList> pWatcher(pList.get());
    // Releasing 7 deletes 8, whose node leaves the list in the middle of this walk. A position
    // saved ahead of the release would point at that node.
    pList.reset();
    EXPECT_EQ(Destroyed(), (Ids{8, 7, 9})); // the owner logs after it freed its part
    EXPECT_EQ(pWatcher, nullptr);
}

TEST_F(RefObjectListTest, StoredListComesBackWithItsSharedElements)
{
    CRefPointer<CTestItem> pA = new CTestItem(1);
    ItemList list;
    list.AddTail(pA);
    list.AddTail(new CTestItem(2));
    list.AddTail(pA);
    // The repeated element is stored as a short reference to its first occurrence, so loading
    // gives one object in two nodes with a count of 2.
    const std::string bytes = StoredBytes([&](CArchive& ar) { list.Serialize(ar); });
    EXPECT_EQ(Hex(bytes), Hex(Bytes("0300 " + NewClassHex("CTestItem") + " 01000000 0180 02000000 0200")));

    ItemList loaded;
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(IdsOf(loaded), (Ids{1, 2, 1}));
    EXPECT_EQ(loaded.GetFirst(), loaded.GetLast());
    EXPECT_EQ(loaded.GetFirst()->m_nRefCount, 2);

    ItemList refused;
    EXPECT_EQ(
        LoadCause(Bytes("0100 " + NewClassHex("CRefObject")), [&](CArchive& ar) { refused.Serialize(ar); }),
        CArchiveException::badClass);
    EXPECT_EQ(LoadCause(Bytes("FFFF FFFFFFFF"), [&](CArchive& ar) { refused.Serialize(ar); }),
              CArchiveException::endOfFile)
        << "an absurd count reads only what the stream holds";
    // Neither failed load may leave an element behind.
    EXPECT_TRUE(refused.IsEmpty());
}
} // namespace

// Elements of one class are found by its name, letter case included, from a position on.
TEST_F(RefObjectListTest, FindNextOfClassWalksOnFromThePosition)
{
    CRefObjectList<CRefObject> list;
    CRefPointer<CTestItem> pFirst = new CTestItem(1);
    CRefPointer<CTestItem> pSecond = new CTestItem(2);
    list.AddTail(new CRefObject);
    list.AddTail(pFirst);
    list.AddTail(new CRefObject);
    list.AddTail(pSecond);

    POSITION position = list.GetHeadPosition();
    // The search starts with the element at the position itself and leaves the position one past
    // the match: the match at index 1 moves it to index 2.
    EXPECT_EQ(list.FindNextOfClass(position, "CTestItem"), pFirst);
    EXPECT_EQ(list.GetAt(position), list.GetAt(list.FindIndex(2)));
    EXPECT_EQ(list.FindNextOfClass(position, "CTestItem"), pSecond);
    // The second match was the tail, so nothing follows it; a further search from null simply
    // finds nothing.
    EXPECT_EQ(position, nullptr);
    EXPECT_EQ(list.FindNextOfClass(position, "CTestItem"), nullptr);

    position = list.GetHeadPosition();
    EXPECT_EQ(list.FindNextOfClass(position, "ctestitem"), nullptr);
    EXPECT_EQ(position, nullptr);
}
