/*
 * Pins the exact bytes that arrays and lists write to an archive, then loads such bytes back and
 * compares the contents. Store and Load put an archive over a memory file and hand it to
 * SerializeAndClose, which ends the archive on success and on failure alike. ArchiveCause turns a
 * raised archive exception into its cause, so that a test can compare it like a plain value.
 */
#include "platform/base/Archive.h"
#include "platform/base/Array.h"
#include "platform/base/File.h"
#include "platform/base/Map.h"
#include "platform/base/ObArray.h"
#include "platform/base/ObList.h"
#include "platform/base/PtrArray.h"
#include "platform/base/StringArray.h"
#include "platform/base/StringList.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

class CCollectionsTestItem : public CObject
{
    DECLARE_SERIAL(CCollectionsTestItem)
public:
    LONG m_nValue = 0;

    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_nValue;
        else
            ar >> m_nValue;
    }
};
// The schema number 1 and the class name are part of the stored bytes: changing either breaks the
// golden string in ObjectArrayWithNullAndRepeatedElement.
IMPLEMENT_SERIAL(CCollectionsTestItem, CObject, 1)

namespace
{
std::string Bytes(std::initializer_list<int> bytes)
{
    // A std::string keeps zero bytes, which would end a plain string literal early; int parameters
    // let values such as 0xFF be listed without a cast.
    std::string s;
    for (int b : bytes)
        s += static_cast<char>(b);
    return s;
}

// The collection written to or read from the archive, which is closed then; an exception leaves the
// archive aborted and is passed on.
void SerializeAndClose(CObject& collection, CArchive& ar)
{
    try
    {
        collection.Serialize(ar);
    }
    catch (...)
    {
        // Abort closes the archive without raising, so the exception passed on is still the first
        // one.
        ar.Abort();
        throw;
    }
    // Close flushes what is still buffered, so it must come before Store reads the file's data.
    ar.Close();
}

// The bytes the collection stores.
std::string Store(CObject& collection)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    SerializeAndClose(collection, ar);
    return file.GetData();
}

// Objects created while loading belong to the caller, which deletes them through the collection's
// pointers.
void Load(CObject& collection, const std::string& bytes)
{
    CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    SerializeAndClose(collection, ar);
}

// The archive cause of what f raises; none when it raises nothing.
template <class F> int ArchiveCause(F f)
{
    try
    {
        f();
    }
    catch (CArchiveException* e)
    {
        // The cause is read first, because Delete destroys the exception object.
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return CArchiveException::none;
}
} // namespace

TEST(CollectionsSerializeTest, ObjectArrayWithNullAndRepeatedElement)
{
    CCollectionsTestItem item;
    item.m_nValue = 7;
    CObArray array;
    array.Add(&item);
    array.Add(nullptr);
    array.Add(&item);
    // Count; new class (tag, schema, name); the object; null tag; back reference to object 2.
    const std::string golden = Bytes({0x03, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x14, 0x00}) +
                               "CCollectionsTestItem" +
                               Bytes({0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00});
    // 0x14 is the length of the class name, 20 letters. The class takes index 1 and the object
    // index 2, so the third element is just 0x02 0x00.
    EXPECT_EQ(Store(array), golden);

    CObArray loaded;
    loaded.Add(&item); // replaced by loading
    Load(loaded, golden);
    ASSERT_EQ(loaded.GetSize(), 3);
    auto* pItem = dynamic_cast<CCollectionsTestItem*>(loaded[0]);
    ASSERT_NE(pItem, nullptr);
    EXPECT_NE(pItem, &item);
    EXPECT_EQ(pItem->m_nValue, 7);
    EXPECT_EQ(loaded[1], nullptr);
    EXPECT_EQ(loaded[2], pItem);
    // Elements 0 and 2 are one object, so it is deleted once.
    delete pItem;
}

TEST(CollectionsSerializeTest, StringsAndRawElements)
{
    CStringArray strings;
    for (const char* s : {"Sparren", "", "Größe"})
        strings.Add(s);
    // Each string is a length byte and its characters; the empty one is a lone zero. The ö and the
    // ß take one byte each, hence the length 5.
    const std::string stringsGolden =
        Bytes({0x03, 0x00, 0x07}) + "Sparren" + Bytes({0x00, 0x05, 'G', 'r', 0xF6, 0xDF, 'e'});
    EXPECT_EQ(Store(strings), stringsGolden);
    CStringArray loadedStrings;
    Load(loadedStrings, stringsGolden);
    ASSERT_EQ(loadedStrings.GetSize(), 3);
    EXPECT_STREQ(loadedStrings[2], "Größe");

    CArray<double> doubles;
    doubles.Add(1.5);
    doubles.Add(-2.0);
    // The elements are raw little-endian doubles: 1.5 is 0x3FF8000000000000, so F8 3F come last.
    const std::string doublesGolden =
        Bytes({0x02, 0x00, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0xC0});
    EXPECT_EQ(Store(doubles), doublesGolden);
    CArray<double> loadedDoubles;
    loadedDoubles.Add(9.0);
    Load(loadedDoubles, doublesGolden);
    ASSERT_EQ(loadedDoubles.GetSize(), 2);
    EXPECT_EQ(loadedDoubles[0], 1.5);
    EXPECT_EQ(loadedDoubles[1], -2.0);

    // A count beyond 0xFFFE is written as 0xFFFF and a 32-bit count.
    CArray<BYTE> bytes;
    bytes.SetSize(0x10000);
    bytes[0xFFFF] = 0x5A;
    const std::string big = Store(bytes);
    ASSERT_EQ(big.size(), 6u + 0x10000u);
    EXPECT_EQ(big.substr(0, 6), Bytes({0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}));
    CArray<BYTE> loadedBytes;
    Load(loadedBytes, big);
    ASSERT_EQ(loadedBytes.GetSize(), 0x10000);
    EXPECT_EQ(loadedBytes[0xFFFF], 0x5A);
}

TEST(CollectionsSerializeTest, ListsAppendAndMapsAdd)
{
    CStringList list;
    list.AddTail("Kehle");
    list.AddTail("Grat");
    const std::string golden = Bytes({0x02, 0x00, 0x05}) + "Kehle" + Bytes({0x04}) + "Grat";
    EXPECT_EQ(Store(list), golden);
    CStringList loaded;
    loaded.AddTail("First");
    // A list keeps what it held: 1 + 2 = 3 entries, whereas the arrays above are replaced.
    Load(loaded, golden);
    ASSERT_EQ(loaded.GetCount(), 3);
    EXPECT_STREQ(loaded.GetHead(), "First");
    EXPECT_STREQ(loaded.GetTail(), "Grat");

    CCollectionsTestItem item;
    CObList objects;
    objects.AddTail(&item);
    objects.AddTail(&item);
    CObList loadedObjects;
    Load(loadedObjects, Store(objects));
    ASSERT_EQ(loadedObjects.GetCount(), 2);
    EXPECT_EQ(loadedObjects.GetHead(), loadedObjects.GetTail());
    delete loadedObjects.GetHead();

    CMap<int, int, double, double> map;
    for (int i = 0; i < 40; ++i)
        map[i] = i / 2.0;
    CMap<int, int, double, double> loadedMap;
    Load(loadedMap, Store(map));
    ASSERT_EQ(loadedMap.GetCount(), 40);
    double value = 0;
    EXPECT_TRUE(loadedMap.Lookup(39, value));
    EXPECT_EQ(value, 19.5);
}

TEST(CollectionsSerializeTest, WhatCannotBeStoredOrReadRaises)
{
    CPtrArray pointers;
    pointers.Add(&pointers);
    EXPECT_EQ(Store(pointers), ""); // untyped pointers are not stored, as the framework does

    CArray<int*> addresses;
    int n = 0;
    addresses.Add(&n);
    EXPECT_EQ(ArchiveCause([&] { Store(addresses); }), CArchiveException::genericException);

    // A damaged count ends at the end of the file, without claiming memory for it.
    CArray<double> doubles;
    EXPECT_EQ(ArchiveCause(
                  [&] {
                      // The count reads 0xFFFFFFF0, yet three bytes follow, fewer than one double
                      // needs.
                      Load(doubles, Bytes({0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF, 1, 2, 3}));
                  }),
              CArchiveException::endOfFile);
    CStringArray strings;
    EXPECT_EQ(ArchiveCause(
                  [&] {
                      // Five strings are announced; the first is whole and the second finds no
                      // length byte.
                      Load(strings, Bytes({0x05, 0x00, 0x01, 'a'}));
                  }),
              CArchiveException::endOfFile);
}
