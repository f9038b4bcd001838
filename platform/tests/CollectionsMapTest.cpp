#include "platform/base/Map.h"
#include "platform/base/TypedPtr.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
// Keys 16 apart hash 1 apart, so a hash table of 3 buckets puts every third key in one chain.
void* Key(int i)
{
    return reinterpret_cast<void*>(static_cast<UINT_PTR>(0x1000 + 16 * i));
}

std::map<void*, WORD> Contents(const CMapPtrToWord& map)
{
    std::map<void*, WORD> contents;
    for (POSITION pos = map.GetStartPosition(); pos;)
    {
        void* key = nullptr;
        WORD value = 0;
        map.GetNextAssoc(pos, key, value);
        EXPECT_TRUE(contents.emplace(key, value).second);
    }
    return contents;
}

std::map<void*, WORD> Expected(std::initializer_list<int> keys)
{
    std::map<void*, WORD> contents;
    for (int i : keys)
        contents[Key(i)] = static_cast<WORD>(100 + i);
    return contents;
}

struct SmallMap : CMapPtrToWord
{
    explicit SmallMap(int n) : CMapPtrToWord(4)
    {
        InitHashTable(3);
        for (int i = 0; i < n; ++i)
            SetAt(Key(i), static_cast<WORD>(100 + i));
    }
};
} // namespace

TEST(CollectionsMapTest, CollidingKeysLookUpAndRemove)
{
    SmallMap map(10);
    EXPECT_EQ(map.GetCount(), 10);
    EXPECT_EQ(map.GetHashTableSize(), 3u);
    EXPECT_EQ(Contents(map), Expected({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    WORD value = 0;
    EXPECT_TRUE(map.Lookup(Key(4), value));
    EXPECT_EQ(value, 104);
    EXPECT_FALSE(map.Lookup(Key(10), value));
    map[Key(4)] = 7;
    EXPECT_TRUE(map.Lookup(Key(4), value));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(map[Key(11)], 0); // added with a zero value
    EXPECT_EQ(map.GetCount(), 11);

    // Removing the middle, head and last of one chain.
    for (int i : {3, 9, 0, 6, 11})
        EXPECT_TRUE(map.RemoveKey(Key(i)));
    EXPECT_FALSE(map.RemoveKey(Key(3)));
    std::map<void*, WORD> want = Expected({1, 2, 5, 7, 8});
    want[Key(4)] = 7;
    EXPECT_EQ(Contents(map), want);

    // More buckets keep what the map holds.
    map.InitHashTable(31);
    EXPECT_EQ(Contents(map), want);
    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.GetStartPosition(), nullptr);
    EXPECT_FALSE(map.RemoveKey(Key(1)));
}

TEST(CollectionsMapTest, RemovesOtherKeysDuringAWalk)
{
    // Each step removes a key other than the one the position stands on: an already visited one,
    // or one not yet visited, which the walk then no longer meets.
    for (bool removeVisited : {true, false})
    {
        SmallMap map(12);
        std::map<void*, WORD> visited;
        std::vector<void*> removed;
        for (POSITION pos = map.GetStartPosition(); pos;)
        {
            void* key = nullptr;
            WORD value = 0;
            map.GetNextAssoc(pos, key, value);
            visited[key] = value;
            POSITION probe = pos;
            void* next = nullptr;
            if (removeVisited)
            {
                map.RemoveKey(key);
                removed.push_back(key);
            }
            else if (probe)
            {
                map.GetNextAssoc(probe, next, value);
                if (probe) // keep the next one; remove the one after it
                {
                    void* afterNext = nullptr;
                    map.GetNextAssoc(probe, afterNext, value);
                    map.RemoveKey(afterNext);
                    removed.push_back(afterNext);
                }
            }
        }
        for (void* key : removed)
        {
            WORD value = 0;
            EXPECT_FALSE(map.Lookup(key, value));
        }
        EXPECT_EQ(static_cast<std::size_t>(map.GetCount()) + removed.size(), 12u);
        if (removeVisited)
            EXPECT_EQ(visited.size(), 12u);
        else
            for (void* key : removed)
                EXPECT_EQ(visited.count(key), 0u);
    }
}

TEST(CollectionsMapTest, InvalidPositionsRaise)
{
    SmallMap map(5);
    POSITION pos = map.GetStartPosition();
    void* key = nullptr;
    WORD value = 0;
    map.GetNextAssoc(pos, key, value);
    ASSERT_NE(pos, nullptr);
    // The position stands on the next association; removing that key invalidates it.
    POSITION probe = pos;
    void* next = nullptr;
    map.GetNextAssoc(probe, next, value);
    map.RemoveKey(next);
    EXPECT_THROW(map.GetNextAssoc(pos, key, value), std::out_of_range);
    POSITION none = nullptr;
    EXPECT_THROW(map.GetNextAssoc(none, key, value), std::out_of_range);
    CMapPtrToWord empty;
    POSITION start = BEFORE_START_POSITION;
    EXPECT_THROW(empty.GetNextAssoc(start, key, value), std::out_of_range);
    EXPECT_THROW(map.InitHashTable(0), std::invalid_argument);
}

TEST(CollectionsMapTest, TypedMapsAndTemplateMaps)
{
    // The class index of the project store: run-time classes to 16-bit numbers.
    CTypedPtrMap<CMapPtrToWord, CRuntimeClass*, WORD> classIndex(10);
    classIndex.SetAt(RUNTIME_CLASS(CObject), 1);
    classIndex[RUNTIME_CLASS(CMapPtrToWord)] = 2;
    WORD index = 0;
    EXPECT_TRUE(classIndex.Lookup(RUNTIME_CLASS(CMapPtrToWord), index));
    EXPECT_EQ(index, 2);
    POSITION pos = classIndex.GetStartPosition();
    CRuntimeClass* pClass = nullptr;
    classIndex.GetNextAssoc(pos, pClass, index);
    EXPECT_TRUE(pClass == RUNTIME_CLASS(CObject) || pClass == RUNTIME_CLASS(CMapPtrToWord));
    EXPECT_TRUE(classIndex.RemoveKey(pClass));
    EXPECT_EQ(classIndex.GetCount(), 1);
    EXPECT_STREQ(classIndex.GetRuntimeClass()->m_lpszClassName, "CMapPtrToWord");

    // Keys may map to null.
    CMap<const int*, const int*, double*, double*> levels;
    levels.InitHashTable(17);
    const int k = 0;
    levels.SetAt(&k, nullptr);
    double level = 1.0;
    double* pLevel = &level;
    EXPECT_TRUE(levels.Lookup(&k, pLevel));
    EXPECT_EQ(pLevel, nullptr);
}
