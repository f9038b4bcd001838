/*
 * Pins the archive bytes of reference-counted arrays and pointers, spelled as little-endian hex,
 * and checks what a load gives back or which cause it raises. Calling Serialize directly handles
 * an array's bare content, so the first item is class 1 and object 2. Going through a pointer puts
 * the array's own class and object in front and moves them to 3 and 4, which the back references
 * in the hex must match. The static destroy log shows which items died, and when.
 */
#include "core/tests/TestObjects.h"
#include "platform/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

namespace
{
using Ids = std::vector<int>;
using ItemArray = CRefObjectArray<CTestItem>;

// A class without a run-time class of its own: typed reads see only its base's.
class CUnnamedItem : public CTestItem
{
};
} // namespace
DECLARE_RUNTIME_CLASS_OF_AS(CUnnamedItem, RUNTIME_CLASS(CTestItem))

namespace
{
const std::string kArrayClass = NewClassHex("CRefObjectArray_CTestItem");
const std::string kItemClass = NewClassHex("CTestItem");
// Item 7 in entries 1 and 3 around a hole, base 1, written as an object of its own: the array is
// class 1 and object 2, the item class 3 and object 4.
const std::string kHoleAndShared =
    kArrayClass + " FFFF 01000000 0300 01000000 " + kItemClass + " 07000000 0000 0400";

class StoredFormTest : public ::testing::Test
{
protected:
    // The log is shared by all tests, so ids left by an earlier one would spoil the comparisons.
    void SetUp() override { CTestItem::DestroyLog().clear(); }
    static const std::vector<int>& Destroyed() { return CTestItem::DestroyLog(); }
};

TEST_F(StoredFormTest, ArraysAreStoredWithMarkerVersionCountAndBase)
{
    ItemArray empty(0);
    EXPECT_EQ(Hex(StoredBytes([&](CArchive& ar) { empty.Serialize(ar); })),
              Hex(Bytes("FFFF 01000000 0000 00000000")));

    CRefPointer<CTestItem> pItem = new CTestItem(7);
    CRefPointer<ItemArray> pArray = new ItemArray;
    pArray->Add(pItem);
    // Add puts the item at index 1, the default base, so growing to 3 leaves entry 2 null.
    pArray->SetAtGrow(3, pItem);
    EXPECT_EQ(Hex(StoredBytes([&](CArchive& ar) { ar << pArray; })), Hex(Bytes(kHoleAndShared)));
}

TEST_F(StoredFormTest, ArraysLoadInBothFormsAndReleaseTheirFormerContentFirst)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        int nBase;
        Ids ids;
    };
    // In the marker form, FFFF, a version, the count and the base come first: count 2, base 5,
    // item 3, then tag 0200 for object 2, the same item again. The old form starts with the count
    // and has no base, so the array's 9 becomes 1; its tag 0180 is 0x8001, a new object of class
    // 1. Version 0 has the marker but no base field, so 9 stays.
    const Case cases[] = {
        {"empty, base 0", "FFFF 01000000 0000 00000000", 0, {}},
        {"marker form", "FFFF 01000000 0200 05000000 " + kItemClass + " 03000000 0200", 5, {3, 3}},
        {"old form", "0200 " + kItemClass + " 05000000 0180 06000000", 1, {5, 6}},
        {"marker with version 0 keeps the base", "FFFF 00000000 0100 " + kItemClass + " 04000000", 9, {4}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CTestItem::DestroyLog().clear();
        ItemArray array(9);
        array.Add(new CTestItem(1));
        LoadBytes(Bytes(c.bytes),
                  [&](CArchive& ar)
                  {
                      array.Serialize(ar);
                      // Checked while the archive is still open: item 1 must have died by the time
                      // Serialize returns, not when the load is wrapped up.
                      EXPECT_EQ(Destroyed(), Ids{1}) << "released before the entries were read";
                  });
        EXPECT_EQ(array.m_nBase, c.nBase);
        EXPECT_EQ(IdsOf(array), c.ids);
        // Every reference to an element must be one the array has registered, so a load may leave
        // no extra count behind.
        for (int i = array.m_nBase; i <= array.GetUpperBound(); ++i)
            EXPECT_EQ(array.GetAt(i)->m_nRefCount, RegistrationsOf(*array.GetAt(i), &array));
    }
}

TEST_F(StoredFormTest, HoleAndSharedElementComeBackAsOneObjectHeldTwice)
{
    CRefPointer<ItemArray> pArray;
    LoadBytes(Bytes(kHoleAndShared), [&](CArchive& ar) { ar >> pArray; });
    ASSERT_NE(pArray, nullptr);
    EXPECT_EQ(IdsOf(*pArray), (Ids{7, 0, 7}));
    EXPECT_EQ(pArray->GetAt(1), pArray->GetAt(3));
    EXPECT_EQ(pArray->GetAt(1)->m_nRefCount, 2);
    EXPECT_EQ(RegistrationsOf(*pArray->GetAt(1), static_cast<CObArray*>(pArray)), 2);
    // The array holds both references, so dropping it must destroy the item once.
    pArray = nullptr;
    EXPECT_EQ(Destroyed(), Ids{7});
}

TEST_F(StoredFormTest, UnknownVersionsAndForeignElementsAreRefused)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        int nCause;
    };
    // In the last case the item takes class number 1 and object number 2, so tag 0100 points at a
    // class where an object is due. CRefObject is refused because an element must be a CTestItem
    // or derived from it.
    const Case cases[] = {
        {"version 2", "FFFF 02000000 0000", CArchiveException::badSchema},
        {"an element of a base class", "FFFF 01000000 0100 01000000 " + NewClassHex("CRefObject"),
         CArchiveException::badClass},
        {"an array as element", "0100 " + kArrayClass + " 0000", CArchiveException::badClass},
        {"a back reference to the class", "0200 " + kItemClass + " 01000000 0100",
         CArchiveException::badIndex},
    };
    for (const Case& c : cases)
    {
        ItemArray array;
        EXPECT_EQ(LoadCause(Bytes(c.bytes), [&](CArchive& ar) { array.Serialize(ar); }), c.nCause) << c.what;
    }
}

TEST_F(StoredFormTest, EveryTruncationOfAStoredArrayRaisesAndLeavesNothingBehind)
{
    const std::string bytes = Bytes(kHoleAndShared);
    // The item exists once its class tag is read, before its id. Of the lengths tried, the last
    // eight (four bytes of id, two of null, two of back reference) therefore leave one item to
    // destroy. The search takes the whole tag because the array's class name also ends in
    // CTestItem.
    const std::size_t nItemCreated = bytes.find(Bytes(kItemClass)) + Bytes(kItemClass).size();
    for (std::size_t nLength = 0; nLength < bytes.size(); ++nLength)
    {
        CTestItem::DestroyLog().clear();
        CRefPointer<ItemArray> pArray;
        const int nCause = LoadCause(bytes.substr(0, nLength), [&](CArchive& ar) { ar >> pArray; });
        // A class name cut short is an unknown class.
        EXPECT_TRUE(nCause == CArchiveException::endOfFile || nCause == CArchiveException::badClass)
            << nLength << " bytes: cause " << nCause;
        EXPECT_EQ(pArray, nullptr);
        EXPECT_EQ(Destroyed().size(), nLength >= nItemCreated ? 1u : 0u) << "an item made died exactly once";
    }
}

// Each entry takes at least its two-byte tag, so that a damaged count is refused before the array
// makes room for it.
TEST_F(StoredFormTest, ACountTheRestCannotHoldIsRefusedBeforeRoomIsMade)
{
    // The marker form claims 65,535 entries, at least 131,070 bytes, with four left. The old form
    // claims 0xFFFE, its largest count, since 0xFFFF there is the marker.
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"marker form", "FFFF 01000000 FFFF 01000000 0000 0000"},
        {"old form", "FEFF 0000 0000"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ItemArray array;
        EXPECT_EQ(LoadCause(Bytes(c.bytes), [&](CArchive& ar) { array.Serialize(ar); }),
                  CArchiveException::endOfFile);
        EXPECT_EQ(array.GetSize(), 0);
    }
}

// An array counts from 1 or 0, a layer set from its innermost layer: a base beyond them is damage,
// and at the ends of their range the loops from the base up to the upper bound end.
TEST_F(StoredFormTest, ABaseNoArrayHasIsRefusedAndAnyOtherEndsItsLoops)
{
    // The bases taken run from -65,535 (0100FFFF) to 65,535 (FFFF0000); 65,536 and -65,536 are the
    // first ones refused.
    const struct
    {
        const char* what;
        const char* base;
        int nCount;
        bool bRefused;
    } cases[] = {
        {"the largest int, with an entry", "FFFFFF7F", 1, true},
        {"the smallest int, empty", "00000080", 0, true},
        {"one past the highest", "00000100", 1, true},
        {"one below the lowest", "0000FFFF", 0, true},
        {"the highest, with an entry", "FFFF0000", 1, false},
        {"the lowest, empty", "0100FFFF", 0, false},
        {"the lowest, with an entry", "0100FFFF", 1, false},
    };
    for (const auto& c : cases)
        for (const bool bFilled : {false, true})
        {
            SCOPED_TRACE(std::string(c.what) + (bFilled ? ", read into a filled array" : ""));
            CTestItem::DestroyLog().clear();
            ItemArray array(9);
            if (bFilled)
                array.Add(new CTestItem(1));
            const std::string bytes = "FFFF 01000000 " + std::string(c.nCount ? "0100 " : "0000 ") + c.base +
                                      (c.nCount ? " " + kItemClass + " 05000000" : "");
            const int nCause = LoadCause(Bytes(bytes), [&](CArchive& ar) { array.Serialize(ar); });
            if (c.bRefused)
            {
                EXPECT_EQ(nCause, CArchiveException::endOfFile);
                EXPECT_EQ(array.m_nBase, 9) << "the damaged base is never taken";
                // The former content is gone even when the load is refused.
                EXPECT_EQ(array.GetSize(), 0);
                continue;
            }
            EXPECT_EQ(nCause, CArchiveException::none);
            int nVisited = 0;
            // With the largest int as base and one entry, i could never pass the upper bound,
            // which is why such a base must be refused.
            for (int i = array.m_nBase; i <= array.GetUpperBound(); ++i)
                ++nVisited;
            for (int i = array.GetUpperBound(); i >= array.m_nBase; --i)
                ++nVisited;
            EXPECT_EQ(nVisited, 2 * c.nCount);
            // Not found is one below the base, here down to -65,536, so that value must fit in an
            // int too.
            EXPECT_EQ(array.Find(nullptr), array.m_nBase - 1);
        }
}

TEST_F(StoredFormTest, PointersStoreTheirTargetOnceAndShareItAgain)
{
    CRefPointer<CTestItem> pFirst = new CTestItem(3);
    CRefPointer<CTestItem> pSecond = pFirst;
    CPtr<CTestItem> pWatch(pFirst);
    CRefPointer<CTestItem> pEmpty;
    // Only the first pointer writes the item; the next two, the CPtr included, write tag 0200, and
    // the empty one writes null.
    const std::string bytes = StoredBytes([&](CArchive& ar) { ar << pFirst << pSecond << pWatch << pEmpty; });
    EXPECT_EQ(Hex(bytes), Hex(Bytes(kItemClass + " 03000000 0200 0200 0000")));

    // pD starts out filled to show that reading null clears it.
    CRefPointer<CTestItem> pA, pB, pD = new CTestItem(9);
    CPtr<CTestItem> pC;
    LoadBytes(bytes, [&](CArchive& ar) { ar >> pA >> pB >> pC >> pD; });
    ASSERT_NE(pA, nullptr);
    EXPECT_EQ(pA->m_nId, 3);
    EXPECT_EQ(pA, pB);
    EXPECT_EQ(pA, pC);
    // pA and pB count; the CPtr pC adds no reference.
    EXPECT_EQ(pA->m_nRefCount, 2);
    EXPECT_EQ(pD, nullptr);
}

TEST_F(StoredFormTest, PointerReadOfAnotherClassKeepsTheOldTarget)
{
    CRefPointer<CUnnamedItem> pTarget = new CUnnamedItem;
    const std::string bytes =
        StoredBytes([](CArchive& ar) { ar << CRefPointer<CTestItem>(new CTestItem(4)); });
    // The project archive parks the refused object, so that nothing the archive read is freed under it.
    ++g_bArchiveOpen;
    EXPECT_EQ(LoadCause(bytes, [&](CArchive& ar) { ar >> pTarget; }), CArchiveException::badClass);
    --g_bArchiveOpen;
    EXPECT_NE(pTarget, nullptr);
    EXPECT_EQ(pTarget->m_nRefCount, 1);
    ReleaseDeferred();
    // The first 4 is the temporary that was stored, the second the refused copy, freed by
    // ReleaseDeferred. The old target is still held and so is not in the log.
    EXPECT_EQ(Destroyed(), (Ids{4, 4}));
}
} // namespace
