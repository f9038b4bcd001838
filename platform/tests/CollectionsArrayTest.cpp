/*
 * Checks the array templates and their pointer, object and string variants through what a caller
 * can observe: contents, size, exceptions and the address of the storage. The edit tests are
 * tables of a name, a lambda and, for edits that succeed, the wanted contents; each row runs on a
 * newly filled array, so rows cannot affect one another. The growth tests compare GetData() before
 * and after adding, since a changed address shows that the elements moved.
 */
#include "platform/base/Array.h"
#include "platform/base/ObArray.h"
#include "platform/base/PtrArray.h"
#include "platform/base/StringArray.h"
#include "platform/base/TypedPtr.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

namespace
{
// Reads through the raw pointer and the size instead of element access, so the elements must lie
// one after another. An empty array gives an empty range.
std::vector<int> Contents(const CArray<int>& a)
{
    return std::vector<int>(a.GetData(), a.GetData() + a.GetSize());
}

void Fill(CArray<int>& a, std::initializer_list<int> values)
{
    a.RemoveAll();
    for (int v : values)
        a.Add(v);
}
} // namespace

// With 0 to 4 held, index 5 is the end: valid for an insertion and for removing nothing. Beyond it
// the gap fills with zeros, so InsertAt(7, 9, 2) leaves zeros at 5 and 6 and nines at 7 and 8. An
// argument that is the array's own element must keep its value while elements move: after a shift
// by two, index 4 would hold 2, not 4.
TEST(CollectionsArrayTest, EditsAtTheEdges)
{
    struct Case
    {
        const char* name;
        std::function<void(CArray<int>&)> edit;
        std::vector<int> want;
    } cases[] = {
        {"RemoveAt range at the end", [](CArray<int>& a) { a.RemoveAt(3, 2); }, {0, 1, 2}},
        {"RemoveAt everything", [](CArray<int>& a) { a.RemoveAt(0, 5); }, {}},
        {"RemoveAt nothing at the end", [](CArray<int>& a) { a.RemoveAt(5, 0); }, {0, 1, 2, 3, 4}},
        {"InsertAt the end", [](CArray<int>& a) { a.InsertAt(5, 9); }, {0, 1, 2, 3, 4, 9}},
        {"InsertAt past the end grows",
         [](CArray<int>& a) { a.InsertAt(7, 9, 2); },
         {0, 1, 2, 3, 4, 0, 0, 9, 9}},
        {"InsertAt the front", [](CArray<int>& a) { a.InsertAt(0, 9, 2); }, {9, 9, 0, 1, 2, 3, 4}},
        {"SetAtGrow past the end", [](CArray<int>& a) { a.SetAtGrow(6, 9); }, {0, 1, 2, 3, 4, 0, 9}},
        {"SetAtGrow inside", [](CArray<int>& a) { a.SetAtGrow(4, 9); }, {0, 1, 2, 3, 9}},
        {"SetSize shrinks", [](CArray<int>& a) { a.SetSize(2); }, {0, 1}},
        {"SetSize grows with zeros", [](CArray<int>& a) { a.SetSize(7, 16); }, {0, 1, 2, 3, 4, 0, 0}},
        {"Add its own element", [](CArray<int>& a) { a.Add(a[4]); }, {0, 1, 2, 3, 4, 4}},
        {"Append itself", [](CArray<int>& a) { EXPECT_EQ(a.Append(a), 5); }, {0, 1, 2, 3, 4, 0, 1, 2, 3, 4}},
        {"InsertAt itself in the middle",
         [](CArray<int>& a) { a.InsertAt(2, &a); },
         {0, 1, 0, 1, 2, 3, 4, 2, 3, 4}},
        {"InsertAt another array in the middle",
         [](CArray<int>& a)
         {
             // This array dies when the lambda returns, before the contents are compared, so the
             // inserted elements have to be copies.
             CArray<int> other;
             Fill(other, {7, 8, 9});
             a.InsertAt(1, &other);
         },
         {0, 7, 8, 9, 1, 2, 3, 4}},
        {"InsertAt its own element",
         [](CArray<int>& a) { a.InsertAt(0, a.ElementAt(4), 2); },
         {4, 4, 0, 1, 2, 3, 4}},
    };
    for (const auto& c : cases)
    {
        CArray<int> a;
        Fill(a, {0, 1, 2, 3, 4});
        c.edit(a);
        EXPECT_EQ(Contents(a), c.want) << c.name;
        // Holds for the emptied array too, whose upper bound is -1.
        EXPECT_EQ(a.GetUpperBound(), a.GetSize() - 1) << c.name;
    }
}

// With three elements held, index 3 is the first invalid one. RemoveAt(2, 2) starts at a valid
// index but would reach one element too far, and it must not remove the part that exists.
TEST(CollectionsArrayTest, OutOfRangeRaisesAndLeavesTheArray)
{
    struct Case
    {
        const char* name;
        std::function<void(CArray<int>&)> edit;
    } cases[] = {
        {"GetAt(-1)", [](CArray<int>& a) { (void)a.GetAt(-1); }},
        {"GetAt(size)", [](CArray<int>& a) { (void)a.GetAt(3); }},
        {"operator[](size)", [](CArray<int>& a) { a[3] = 1; }},
        {"SetAt(size)", [](CArray<int>& a) { a.SetAt(3, 1); }},
        {"RemoveAt past the end", [](CArray<int>& a) { a.RemoveAt(2, 2); }},
        {"RemoveAt(size)", [](CArray<int>& a) { a.RemoveAt(3); }},
        {"RemoveAt negative count", [](CArray<int>& a) { a.RemoveAt(1, -1); }},
        {"SetAtGrow(-1)", [](CArray<int>& a) { a.SetAtGrow(-1, 1); }},
        {"InsertAt(-1)", [](CArray<int>& a) { a.InsertAt(-1, 1); }},
        {"GetAt(lowest index)", [](CArray<int>& a) { (void)a.GetAt(std::numeric_limits<INT_PTR>::min()); }},
    };
    for (const auto& c : cases)
    {
        CArray<int> a;
        Fill(a, {5, 6, 7});
        EXPECT_THROW(c.edit(a), std::out_of_range) << c.name;
        EXPECT_EQ(Contents(a), (std::vector<int>{5, 6, 7})) << c.name;
    }
    // A negative size is an invalid argument, not an index out of range. The array is still empty
    // afterwards, so even index 0 raises.
    CArray<int> a;
    EXPECT_THROW(a.SetSize(-1), std::invalid_argument);
    EXPECT_THROW((void)a.GetAt(0), std::out_of_range);
}

TEST(CollectionsArrayTest, GrowsByTheGivenStep)
{
    // Within the step the array keeps its storage; the first growth past it moves.
    CArray<double> a;
    // Sets only the growth step. The first Add then makes room for eight, which is why the address
    // is taken after it and holds for the seven that follow.
    a.SetSize(0, 8);
    a.Add(1.0);
    const double* pData = a.GetData();
    for (int i = 1; i < 8; ++i)
        a.Add(i);
    EXPECT_EQ(a.GetData(), pData);
    a.SetSize(16);
    for (int i = 16; i < 24; ++i)
        a.Add(i);
    EXPECT_EQ(a.GetSize(), 24);
    a.FreeExtra();
    EXPECT_EQ(a.GetAt(23), 23.0);
    a.SetSize(0);
    EXPECT_TRUE(a.IsEmpty());
}

TEST(CollectionsArrayTest, RoomMadeUpFrontTakesThatManyElementsWithoutMoving)
{
    // An array without room, one whose growth step asks for more than the room, and one whose
    // elements stay.
    const struct
    {
        INT_PTR nGrowBy;
        int nHeld;
    } cases[] = {{0, 0}, {8, 0}, {0, 3}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "step " << c.nGrowBy << ", " << c.nHeld << " held");
        CArray<int> a;
        a.SetSize(0, c.nGrowBy);
        std::vector<int> want;
        // Add returns the index of the new element, here equal to the value added, so comparing
        // with the contents checks the returned index as well.
        for (int i = 0; i < c.nHeld; ++i)
            want.push_back(static_cast<int>(a.Add(i)));
        // The room is given as a total that includes the elements held: 8 for three held and five
        // to come. The address is read only afterwards, as making room may itself move the
        // storage.
        a.SetRoom(c.nHeld + 5);
        EXPECT_EQ(Contents(a), want);
        const int* pData = a.GetData();
        for (int i = c.nHeld; i < c.nHeld + 5; ++i)
            want.push_back(static_cast<int>(a.Add(i)));
        EXPECT_EQ(a.GetData(), pData);
        EXPECT_EQ(Contents(a), want);
    }
}

TEST(CollectionsArrayTest, GrowingOneAtATimeMovesTheStorageRarely)
{
    // Each move copies every element, so a fixed step would make a long array quadratic to build;
    // with or without a step the storage moves only logarithmically often.
    for (const INT_PTR nGrowBy : {0, 16})
    {
        CPtrArray a;
        a.SetSize(0, nGrowBy);
        int nMoves = 0;
        // Starts as null, so the first allocation counts as a move too.
        const void* pData = nullptr;
        for (int i = 0; i < 200000; ++i)
        {
            a.Add(&a);
            nMoves += a.GetData() != pData ? 1 : 0;
            pData = a.GetData();
        }
        // Moving at each step of 16 would give 12500 moves for 200000 elements; doubling needs
        // about 18. The limit leaves room for a smaller factor: growth by half takes roughly 30.
        EXPECT_LT(nMoves, 40) << nGrowBy;
    }
}

TEST(CollectionsArrayTest, ObjectStringAndTypedArrays)
{
    struct CItem : CObject
    {
        int n = 0;
    } a, b;
    CTypedPtrArray<CObArray, CItem*> items;
    items.Add(&a);
    items.InsertAt(0, &b);
    // Two elements are held, so writing index 3 also creates index 2 as null. The order is now b,
    // a, null, a.
    items.SetAtGrow(3, &a);
    ASSERT_EQ(items.GetSize(), 4);
    EXPECT_EQ(items[0], &b);
    EXPECT_EQ(items.GetAt(2), nullptr);
    items.ElementAt(2) = &b;
    items[3]->n = 7;
    EXPECT_EQ(a.n, 7);
    CTypedPtrArray<CObArray, CItem*> copy;
    copy.Copy(items);
    // Gives b, a, b, a twice over, so index 6 is index 2 of the second half.
    copy.Append(items);
    EXPECT_EQ(copy.GetSize(), 8);
    EXPECT_EQ(copy[6], &b);

    CTypedPtrArray<CPtrArray, int*> pointers;
    int n = 3;
    pointers.Add(&n);
    EXPECT_EQ(*pointers[0], 3);

    CStringArray strings;
    strings.Add("Sparren");
    strings.InsertAt(0, "Pfette", 2);
    strings.RemoveAt(1);
    ASSERT_EQ(strings.GetSize(), 2);
    EXPECT_STREQ(strings[0], "Pfette");
    EXPECT_STREQ(strings[1], "Sparren");

    EXPECT_TRUE(items.IsKindOf(RUNTIME_CLASS(CObArray)));
    // The typed wrapper reports the class name of the array it wraps, not one of its own.
    EXPECT_STREQ(pointers.GetRuntimeClass()->m_lpszClassName, "CPtrArray");
    EXPECT_STREQ(strings.GetRuntimeClass()->m_lpszClassName, "CStringArray");
}

TEST(CollectionsArrayTest, ArraysOfArraysGrowAndShrink)
{
    CArray<CPtrArray> rows;
    rows.SetSize(2);
    int n = 0;
    rows[1].Add(&n);
    // Growth has to carry over rows that own storage themselves; row 1 must still hold its pointer
    // afterwards. Removing row 0 then moves it down to index 0.
    rows.SetSize(40);
    EXPECT_EQ(rows[1].GetAt(0), &n);
    rows.RemoveAt(0);
    EXPECT_EQ(rows[0].GetSize(), 1);
    EXPECT_EQ(rows.GetSize(), 39);
}
