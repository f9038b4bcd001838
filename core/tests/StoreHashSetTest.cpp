#include "core/iter/SimpleIter.h"
#include "core/store/HashSet.h"
#include "core/store/SetIter.h"
#include "core/tests/TestObjects.h"

#include "platform/base/File.h"
#include "platform/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <random>

namespace
{
// An item whose hash key is set by the test; items with equal keys are equal.
class CKeyItem : public CTestItem
{
public:
    CKeyItem(int nId, WORD nKey) : CTestItem(nId), m_nKey(nKey) {}
    WORD HashKey() const override { return m_nKey; }
    BOOL IsEqual(const CRefObject* pOther) const override
    {
        return static_cast<const CKeyItem*>(pOther)->m_nKey == m_nKey;
    }
    WORD m_nKey;
};

std::vector<int> Walk(CSetIter& iter)
{
    std::vector<int> ids;
    while (CRefObject* p = iter.GetNext())
        ids.push_back(static_cast<CTestItem*>(p)->m_nId);
    return ids;
}

class HashSetTest : public ::testing::Test
{
protected:
    void SetUp() override { CTestItem::DestroyLog().clear(); }
    // Items 1..n with key = id, held by the test.
    std::vector<CRefPointer<CKeyItem>> Fill(CHashSet& set, int n)
    {
        std::vector<CRefPointer<CKeyItem>> held;
        for (int i = 1; i <= n; ++i)
        {
            held.emplace_back(new CKeyItem(i, static_cast<WORD>(i)));
            set.Add(held.back());
        }
        return held;
    }
};
} // namespace

TEST_F(HashSetTest, MembershipAddRemoveAndMove)
{
    CHashSet set(5, 2);
    CHashSet other(5, 2);
    auto* pFree = new CKeyItem(1, 1);
    CRefPointer<CKeyItem> pHeld(new CKeyItem(2, 2));
    EXPECT_EQ(pFree, set.Add(pFree));
    EXPECT_EQ(nullptr, set.Add(pFree));
    EXPECT_EQ(static_cast<CKeyItem*>(pHeld), set.Add(pHeld));
    EXPECT_EQ(2u, set.GetAnzahl());

    // Moving to another plain set takes it out of the first without deleting it.
    other.Add(pHeld);
    EXPECT_EQ(1u, set.GetAnzahl());
    EXPECT_TRUE(other.Contains(pHeld));

    // An unreferenced element dies on removal; a held one stays, in no set.
    EXPECT_EQ(1, set.Remove(pFree));
    EXPECT_EQ(std::vector<int>{1}, CTestItem::DestroyLog());
    EXPECT_EQ(1, other.Remove(pHeld));
    EXPECT_EQ(nullptr, pHeld->m_pSet);
    EXPECT_EQ(0, other.Remove(pHeld));
    // No element is no member, and removing it is no error.
    EXPECT_FALSE(set.Contains(nullptr));
    EXPECT_EQ(0, set.Remove(nullptr));
}

TEST_F(HashSetTest, FindLooksAtTheKeyBucketAndItsNeighbours)
{
    CHashSet set(10, 4);
    auto held = Fill(set, 9);
    CKeyItem key(0, 4);
    EXPECT_EQ(static_cast<CKeyItem*>(held[3]), set.Find(&key));
    // Equal by value but filed two buckets away: not found.
    held[6]->m_nKey = 4;
    key.m_nKey = 7;
    EXPECT_EQ(nullptr, set.Find(&key));
    key.m_nKey = 5;
    EXPECT_EQ(static_cast<CKeyItem*>(held[4]), set.AddUnique(&key));
    // Removal still finds an element whose key changed since it was filed.
    EXPECT_EQ(1, set.Remove(held[6]));

    CHashSet single(1, 1);
    auto one = Fill(single, 3);
    key.m_nKey = 2;
    EXPECT_EQ(static_cast<CKeyItem*>(one[1]), single.Find(&key));
}

TEST_F(HashSetTest, IteratorFollowsEditsDuringTheWalk)
{
    struct Case
    {
        const char* name;
        int nStopAfter; // elements read before the edit
        void (*edit)(CHashSet&, std::vector<CRefPointer<CKeyItem>>&);
        std::vector<int> rest; // what the walk delivers after the edit
    };
    const Case cases[] = {
        {"remove the next element",
         1,
         [](CHashSet& s, std::vector<CRefPointer<CKeyItem>>& h) { s.Remove(h[1]); },
         {3, 4}},
        {"remove one already read",
         2,
         [](CHashSet& s, std::vector<CRefPointer<CKeyItem>>& h) { s.Remove(h[0]); },
         {3, 4}},
        {"add ahead of the walk",
         1,
         [](CHashSet& s, std::vector<CRefPointer<CKeyItem>>& h)
         {
             h.emplace_back(new CKeyItem(7, 5));
             s.Add(h.back());
         },
         {2, 3, 4, 7}},
        {"add behind the walk comes last",
         3,
         [](CHashSet& s, std::vector<CRefPointer<CKeyItem>>& h)
         {
             h.emplace_back(new CKeyItem(8, 1));
             s.Add(h.back());
         },
         {4, 8}},
        {"add into the current bucket",
         2,
         [](CHashSet& s, std::vector<CRefPointer<CKeyItem>>& h)
         {
             h.emplace_back(new CKeyItem(9, 3));
             s.Add(h.back());
         },
         {3, 4, 9}},
        {"re-file a read element behind the walk",
         2,
         [](CHashSet& s, std::vector<CRefPointer<CKeyItem>>& h)
         {
             h[0]->m_nKey = 0;
             s.Update(h[0]);
         },
         {3, 4, 1}},
        {"remove a pending element",
         3,
         [](CHashSet& s, std::vector<CRefPointer<CKeyItem>>& h)
         {
             h.emplace_back(new CKeyItem(8, 1));
             s.Add(h.back());
             s.Remove(h.back());
         },
         {4}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CHashSet set(6, 3);
        auto held = Fill(set, 4);
        CHashSetIter iter(&set);
        for (int i = 0; i < c.nStopAfter; ++i)
            iter.GetNext();
        c.edit(set, held);
        EXPECT_EQ(c.rest, Walk(iter));
    }
}

TEST_F(HashSetTest, IdleFinishedAndResetIterators)
{
    CHashSet set(4, 2);
    CHashSetIter idle(&set);
    CRefPointer<CKeyItem> pFirst(new CKeyItem(1, 1));
    set.Add(pFirst);
    EXPECT_EQ(static_cast<CKeyItem*>(pFirst), idle.GetCurrent());

    EXPECT_EQ(std::vector<int>{1}, Walk(idle));
    CRefPointer<CKeyItem> pLate(new CKeyItem(2, 3));
    set.Add(pLate);
    EXPECT_EQ(nullptr, idle.GetNext());
    idle.Restart();
    EXPECT_EQ((std::vector<int>{1, 2}), Walk(idle));

    // A new bucket count re-files every element and resets every iterator.
    CHashSetIter walking(&set);
    walking.GetNext();
    set.SetHashSize(7, 0);
    EXPECT_EQ(7u, set.GetBucketCount());
    EXPECT_EQ((std::vector<int>{1, 2}), Walk(walking));
    set.SetHashSize(0, 0);
    EXPECT_EQ(7u, set.GetBucketCount());
}

TEST_F(HashSetTest, IteratorOutlivesItsSet)
{
    auto* pSet = new CHashSet(3, 2);
    auto held = Fill(*pSet, 2);
    CHashSetIter iter(pSet);
    iter.GetNext();
    pSet->AddRef();
    pSet->Release();
    EXPECT_EQ(nullptr, iter.m_pSet);
    EXPECT_EQ(nullptr, iter.GetNext());
}

TEST_F(HashSetTest, StoredFormDropsUnreferencedAndReadsBack)
{
    CHashSet set(3, 4);
    auto held = Fill(set, 3);
    set.Add(new CKeyItem(9, 9)); // nobody holds it
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        set.Serialize(ar);
        ar.Close();
    }
    EXPECT_EQ(3u, set.GetAnzahl());
    g_DeferredRelease.RemoveAll();
    EXPECT_EQ(std::vector<int>{9}, CTestItem::DestroyLog());
    // Count, block size and bucket count lead the stored form.
    EXPECT_EQ(std::string("\x03\0\0\0\x04\0\x03\0", 8), file.GetData().substr(0, 8));

    file.SeekToBegin();
    CHashSet loaded(17, 10);
    CArchive ar(&file, CArchive::load);
    loaded.Serialize(ar);
    EXPECT_EQ(3u, loaded.GetAnzahl());
    EXPECT_EQ(3u, loaded.GetBucketCount());
    CHashSetIter iter(&loaded);
    auto ids = Walk(iter);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ((std::vector<int>{1, 2, 3}), ids);
    loaded.RemoveAll();
}

TEST_F(HashSetTest, FreeUnusedBlocksKeepsBlocksInUse)
{
    CHashSet set(2, 2);
    auto held = Fill(set, 5);
    for (int i = 0; i < 4; ++i)
        set.Remove(held[i]);
    set.FreeUnusedBlocks();
    // The pool still hands out nodes, and the remaining element is intact.
    held.emplace_back(new CKeyItem(6, 6));
    set.Add(held.back());
    CHashSetIter iter(&set);
    auto ids = Walk(iter);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ((std::vector<int>{5, 6}), ids);
}

TEST_F(HashSetTest, SimpleIteratorWalksAPlainSet)
{
    CHashSet set(4, 2);
    auto held = Fill(set, 6);
    CSimpleIter iter(&set);
    EXPECT_EQ(6, iter.Count());
    // Bucket by bucket, each chain from its head.
    EXPECT_EQ((std::vector<int>{4, 5, 1, 6, 2, 3}), Walk(iter));

    // An object entering behind the walk still comes before the walk ends.
    iter.Restart();
    EXPECT_EQ(4, static_cast<CTestItem*>(iter.GetNext())->m_nId);
    EXPECT_EQ(5, static_cast<CTestItem*>(iter.GetNext())->m_nId);
    CRefPointer<CKeyItem> spaet(new CKeyItem(7, 4));
    set.Add(spaet);
    std::vector<int> rest = Walk(iter);
    std::sort(rest.begin(), rest.end());
    EXPECT_EQ((std::vector<int>{1, 2, 3, 6, 7}), rest);

    CHashSet leer(3, 1);
    CSimpleIter nichts(&leer);
    EXPECT_EQ(nullptr, nichts.GetNext());
}

// Each element takes at least its tag: a count that the rest of the file cannot hold is refused
// before any element is read. A set read whole takes more elements than it read.
TEST_F(HashSetTest, ALoadedSetRefusesACountItsFileCannotHoldAndTakesMoreElements)
{
    CHashSet set(3, 4);
    auto held = Fill(set, 3);
    std::string bytes = StoredBytes([&](CArchive& ar) { set.Serialize(ar); });

    CHashSet loaded(17, 10);
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    loaded.Add(new CKeyItem(4, 4));
    loaded.Add(new CKeyItem(5, 5));
    CHashSetIter iter(&loaded);
    auto ids = Walk(iter);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), ids);
    loaded.RemoveAll();

    bytes[1] = '\x10'; // 4,099 elements
    CHashSet damaged(17, 10);
    EXPECT_EQ(CArchiveException::endOfFile, LoadCause(bytes, [&](CArchive& ar) { damaged.Serialize(ar); }));
    EXPECT_EQ(0u, damaged.GetAnzahl());
}

// A load takes its elements' nodes from one block. Entries it skips (an element stored twice, a null
// one) and a read that fails leave the nodes they did not take to later elements, and the set's
// walks over its blocks find them empty.
TEST_F(HashSetTest, NodesThatALoadDidNotTakeServeLaterElements)
{
    CRefPointer<CTestItem> pStored(new CTestItem(1));
    const auto header = [&](CArchive& ar)
    {
        ar << DWORD{3} << WORD{10} << WORD{5};
        ar.WriteObject(pStored);
        ar.WriteObject(nullptr);
    };
    const std::string twice = StoredBytes(
        [&](CArchive& ar)
        {
            header(ar);
            ar.WriteObject(pStored);
        });
    const std::string unknownClass = StoredBytes(header) + Bytes("FFFF 0100 0400 43426164");
    struct Fall
    {
        const char* name;
        const std::string& bytes;
        int nCause;
    };
    for (const Fall& f :
         {Fall{"an element stored twice", twice, CArchiveException::none},
          Fall{"a read that fails at the third entry", unknownClass, CArchiveException::badClass}})
    {
        SCOPED_TRACE(f.name);
        CHashSet loaded(17, 10);
        EXPECT_EQ(f.nCause, LoadCause(f.bytes, [&](CArchive& ar) { loaded.Serialize(ar); }));
        EXPECT_EQ(1u, loaded.GetAnzahl());
        std::vector<CRefPointer<CKeyItem>> held;
        for (int nId = 7; nId <= 9; ++nId)
        {
            held.emplace_back(new CKeyItem(nId, static_cast<WORD>(nId)));
            loaded.Add(held.back());
        }
        // The loaded element is held by nobody.
        EXPECT_EQ(1, loaded.RemoveUnreferenced(TRUE));
        loaded.FreeUnusedBlocks();
        CHashSetIter iter(&loaded);
        auto ids = Walk(iter);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ((std::vector<int>{7, 8, 9}), ids);
        loaded.RemoveAll();
        g_DeferredRelease.RemoveAll();
    }
}

// A stored item whose hash key follows from its id, so that its bucket does not depend on where it lies.
class CStoredKeyItem : public CTestItem
{
    DECLARE_SERIAL(CStoredKeyItem)
public:
    using CTestItem::CTestItem;
    WORD HashKey() const override { return static_cast<WORD>(3 * m_nId); }
};
IMPLEMENT_SERIAL(CStoredKeyItem, CTestItem, 1)

// The geometry's typed sets read without asking their class for the filing hooks, which it cannot
// change. From the same stored form as a plain set, each files the same chains, files an element
// stored twice once, and takes over an element that another set of the file held.
TEST_F(HashSetTest, ATypedSetFilesWhatItReadsAsAPlainSetDoes)
{
    std::vector<CRefPointer<CStoredKeyItem>> held;
    for (int nId = 1; nId <= 8; ++nId)
        held.emplace_back(new CStoredKeyItem(nId));
    const std::string bytes = StoredBytes(
        [&](CArchive& ar)
        {
            // Another set holding the first two, then the set read: all eight, the third stored twice.
            ar << DWORD{2} << WORD{4} << WORD{5};
            ar.WriteObject(held[0]);
            ar.WriteObject(held[1]);
            ar << DWORD{10} << WORD{4} << WORD{5};
            for (const auto& pItem : held)
                ar.WriteObject(pItem);
            ar.WriteObject(held[2]);
            ar.WriteObject(nullptr);
        });
    // The ids chain by chain.
    const auto read = [&](CHashMemberSet& set)
    {
        CHashSet other(17, 10);
        LoadBytes(bytes,
                  [&](CArchive& ar)
                  {
                      other.Serialize(ar);
                      set.Serialize(ar);
                  });
        EXPECT_EQ(0u, other.GetAnzahl());
        EXPECT_EQ(8u, set.GetAnzahl());
        std::vector<std::vector<int>> chains(set.GetBucketCount());
        for (UINT i = 0; i < set.GetBucketCount(); ++i)
            for (CHashSetNode* pNode = set.GetBucketHead(i); pNode; pNode = pNode->m_pNext)
            {
                chains[i].push_back(static_cast<CTestItem*>(pNode->m_pElement)->m_nId);
                EXPECT_TRUE(set.Contains(pNode->m_pElement));
            }
        set.RemoveAll();
        return chains;
    };
    CHashSet plain(17, 10);
    // Keys 3 to 24 in five chains, the one read last first.
    const std::vector<std::vector<int>> expected = {{5}, {7, 2}, {4}, {6, 1}, {8, 3}};
    EXPECT_EQ(expected, read(plain));
    CTHashSet<CStoredKeyItem> typed(17, 10);
    EXPECT_EQ(expected, read(typed));
}

TEST_F(HashSetTest, SeededEditsKeepTheOrderOfAPlainModelOfTheChains)
{
    // The model files as the set is documented to: a new element at the head of the chain of its
    // key modulo the bucket count, a removal out of wherever the element lies, a changed key
    // leaving it there until an update re-files it at the head of its new chain, a new bucket
    // count filing every element anew chain by chain, and a walk by chains in bucket order, each
    // from its head. The saved bytes follow that order, so it must hold however an element leaves
    // its chain, before and after the set indexes where its elements lie.
    for (const unsigned nSeed : {1u, 2u, 3u, 4u})
    {
        SCOPED_TRACE(nSeed);
        CTestItem::DestroyLog().clear();
        std::mt19937 random(nSeed);
        UINT nBuckets = 7;
        CHashSet set(static_cast<WORD>(nBuckets), 4);
        std::vector<std::list<int>> model(nBuckets);
        std::vector<CRefPointer<CKeyItem>> items;
        for (int i = 0; i < 120; ++i)
            items.emplace_back(new CKeyItem(i, 0));
        const auto modelFind = [&](int nId)
        {
            for (auto& chain : model)
                if (auto it = std::find(chain.begin(), chain.end(), nId); it != chain.end())
                    return std::make_pair(&chain, it);
            return std::make_pair(static_cast<std::list<int>*>(nullptr), std::list<int>::iterator());
        };
        const auto pickedId = [](CRefObject* pElement, DWORD_PTR nId) -> BOOL
        { return static_cast<CTestItem*>(pElement)->m_nId == static_cast<int>(nId); };
        for (int nStep = 0; nStep < 3000; ++nStep)
        {
            const int nId = static_cast<int>(random() % items.size());
            CKeyItem& item = *items[static_cast<std::size_t>(nId)];
            // Few keys, so that long chains share a bucket as the sides of a regular outline do.
            const WORD nKey = static_cast<WORD>(random() % 3 == 0 ? random() % 50 : 7 * (random() % 3));
            auto [pChain, at] = modelFind(nId);
            if (nStep % 700 == 699)
            {
                nBuckets = nBuckets == 7 ? 5 : 7;
                set.SetHashSize(static_cast<WORD>(nBuckets), 0);
                std::vector<std::list<int>> refiled(nBuckets);
                for (const auto& chain : model)
                    for (const int nEach : chain)
                        refiled[items[static_cast<std::size_t>(nEach)]->m_nKey % nBuckets].push_front(nEach);
                model = std::move(refiled);
                continue;
            }
            switch (random() % 6)
            {
            case 0:
                set.Add(&item);
                if (!pChain)
                    model[item.m_nKey % nBuckets].push_front(nId);
                break;
            case 1:
                item.m_nKey = nKey;
                break;
            case 2:
                EXPECT_EQ(set.Remove(&item), pChain ? 1 : 0);
                if (pChain)
                    pChain->erase(at);
                break;
            case 3:
                EXPECT_EQ(set.RemoveNoDelete(&item), pChain ? 1 : 0);
                if (pChain)
                    pChain->erase(at);
                break;
            case 4:
                EXPECT_EQ(set.RemoveWhere(pickedId, static_cast<DWORD_PTR>(nId)), pChain ? 1 : 0);
                if (pChain)
                    pChain->erase(at);
                break;
            default:
                set.Update(&item);
                if (pChain && pChain != &model[item.m_nKey % nBuckets])
                {
                    pChain->erase(at);
                    model[item.m_nKey % nBuckets].push_front(nId);
                }
                break;
            }
            std::vector<int> expected;
            for (const auto& chain : model)
                expected.insert(expected.end(), chain.begin(), chain.end());
            CHashSetIter iter(&set);
            ASSERT_EQ(Walk(iter), expected) << "step " << nStep;
            ASSERT_EQ(set.GetAnzahl(), expected.size());
        }
        set.RemoveAll();
        EXPECT_TRUE(CTestItem::DestroyLog().empty()) << "the test holds every element: none dies";
    }
}
