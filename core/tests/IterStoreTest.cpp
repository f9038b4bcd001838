#include "core/iter/SimpleIter.h"
#include "core/tests/StoreFixture.h"

#include <functional>
#include <map>

namespace
{
BOOL Below100(CRefObject* pObject)
{
    return static_cast<CStoredBeam*>(pObject)->m_nNumber < 100;
}

class StoreIterTest : public StoreTest
{
public:
    // Beams 1, 2, 3, then plate 4 and rafter 5: a walk over beams gives 3 2 1 5.
    void SetUp() override
    {
        StoreTest::SetUp();
        for (int i = 1; i <= 3; ++i)
            m_objects[i] = Stored(new CStoredBeam(i));
        m_objects[4] = Stored(new CStoredPlate(4));
        m_objects[5] = Stored(new CStoredRafter(5));
    }
    CStoredBeam* Beam(int n) { return static_cast<CStoredBeam*>(m_objects[n]); }

    std::map<int, CDataBaseObject*> m_objects;
};
} // namespace

TEST_F(StoreIterTest, ClassesInOrderOfArrivalNewestFirst)
{
    CTypIter<CStoredBeam> withDerived(FALSE);
    EXPECT_EQ(4, withDerived.Count());
    EXPECT_EQ((std::vector<int>{3, 2, 1, 5}), Numbers(withDerived));
    EXPECT_EQ(4, withDerived.Count());
    CTypIter<CStoredBeam> exact(TRUE);
    EXPECT_EQ((std::vector<int>{3, 2, 1}), Numbers(exact));
    CSimpleIter all{CQuery()};
    EXPECT_EQ((std::vector<int>{3, 2, 1, 4, 5}), Numbers(all));
    CTypIter<CStoredBeam> filtered(
        CQueryExpressionPTR(new CFreeQuery([](CRefObject* p) -> BOOL
                                           { return static_cast<CStoredBeam*>(p)->m_nNumber != 2; })),
        FALSE);
    EXPECT_EQ(3, filtered.Count());
    EXPECT_EQ((std::vector<int>{3, 1, 5}), Numbers(filtered));

    // After a save and a load each class comes in the opposite order.
    m_store.Save((m_folder / "Haus.tam"));
    m_store.Clear();
    ASSERT_TRUE(m_store.Load(m_folder / "Haus.tam"));
    CTypIter<CStoredBeam> reread(TRUE);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), Numbers(reread));
}

TEST_F(StoreIterTest, WalkFollowsEditsOfTheLoopBody)
{
    struct Case
    {
        const char* name;
        int nRead; // objects read before the edit
        std::function<void(StoreIterTest&)> edit;
        std::vector<int> rest;
    };
    const Case cases[] = {
        {"remove the next object", 1, [](StoreIterTest& t) { t.Beam(2)->RemoveFromDataBase(); }, {1, 5}},
        {"remove the object just read",
         1,
         [](StoreIterTest& t) { t.Beam(3)->RemoveFromDataBase(); },
         {2, 1, 5}},
        {"insert into the class being read comes after the buckets",
         1,
         [](StoreIterTest& t) { t.Stored(new CStoredBeam(6)); },
         {2, 1, 5, 6}},
        {"insert of a later class comes with its bucket",
         1,
         [](StoreIterTest& t) { t.Stored(new CStoredRafter(7)); },
         {2, 1, 7, 5}},
        {"insert of a class not selected",
         1,
         [](StoreIterTest& t) { t.Stored(new CStoredPlate(10)); },
         {2, 1, 5}},
        {"remove a pending object",
         2,
         [](StoreIterTest& t)
         {
             auto* pBeam = t.Stored(new CStoredBeam(11));
             pBeam->RemoveFromDataBase();
         },
         {1, 5}},
        {"a change behind the walk restarts it",
         2,
         [](StoreIterTest& t)
         {
             t.Beam(3)->m_nNumber = 30;
             t.Beam(3)->SetModified(TRUE);
         },
         {30, 2, 1, 5}},
        {"a change ahead of the walk does not",
         1,
         [](StoreIterTest& t)
         {
             t.Beam(1)->m_nNumber = 10;
             t.Beam(1)->SetModified(TRUE);
         },
         {2, 10, 5}},
        {"a change that makes the next object fail the query",
         1,
         [](StoreIterTest& t)
         {
             t.Beam(2)->m_nNumber = 200;
             t.Beam(2)->SetModified(TRUE);
         },
         {1, 5}},
        {"after the end nothing revives the walk",
         4,
         [](StoreIterTest& t) { t.Stored(new CStoredBeam(12)); },
         {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        for (auto& [n, p] : m_objects)
            p->SetModified(FALSE);
        CTypIter<CStoredBeam> iter(CQueryExpressionPTR(new CFreeQuery(Below100)), FALSE);
        for (int i = 0; i < c.nRead; ++i)
            iter.GetNext();
        c.edit(*this);
        EXPECT_EQ(c.rest, Numbers(iter));
    }
}

TEST_F(StoreIterTest, EmptyClassWaitsForItsFirstObject)
{
    CTypIter<CDataBaseObject> exact(TRUE);
    EXPECT_EQ(0, exact.Count());
    auto* pObject = Stored(new CDataBaseObject);
    EXPECT_EQ(pObject, exact.GetCurrent());
    EXPECT_EQ(1, exact.Count());
    exact.Restart();
    EXPECT_EQ(pObject, exact.GetNext());
    EXPECT_EQ(nullptr, exact.GetNext());
}

TEST_F(StoreIterTest, ClearResetsOpenIterators)
{
    CTypIter<CStoredBeam> iter(FALSE);
    iter.GetNext();
    m_store.Clear();
    EXPECT_EQ(nullptr, iter.GetNext());
    Stored(new CStoredBeam(1));
    iter.Restart();
    EXPECT_EQ((std::vector<int>{1}), Numbers(iter));
}
