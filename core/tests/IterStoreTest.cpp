/*
 * Checks what an iterator over the object store hands out, in which order, and how it reacts when
 * the store changes under it. The fixture fills the store with five numbered objects before each
 * test, and the tests compare the numbers a walk yields with a written list. The early tests fix
 * the order, then edit, fill or clear the store while an iterator is open. The last test makes
 * seeded random changes and, after each one, compares the store's per-class change count with what
 * fresh walks really meet.
 */
#include "core/iter/SimpleIter.h"
#include "core/tests/StoreFixture.h"

#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace
{
// The cast holds only for beams and classes derived from them, so this query belongs to a walk
// over beams.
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

    // Plain pointers that keep nothing alive. SetUp writes all five entries anew, so a test can
    // run it again on the same fixture.
    std::map<int, CDataBaseObject*> m_objects;
};
} // namespace

TEST_F(StoreIterTest, ClassesInOrderOfArrivalNewestFirst)
{
    CTypIter<CStoredBeam> withDerived(FALSE);
    EXPECT_EQ(4, withDerived.Count());
    EXPECT_EQ((std::vector<int>{3, 2, 1, 5}), Numbers(withDerived));
    // The walk is used up by now, yet the count is still 4: it does not depend on the iterator's
    // position.
    EXPECT_EQ(4, withDerived.Count());
    CTypIter<CStoredBeam> exact(TRUE);
    EXPECT_EQ((std::vector<int>{3, 2, 1}), Numbers(exact));
    CSimpleIter all{CQuery()};
    EXPECT_EQ((std::vector<int>{3, 2, 1, 4, 5}), Numbers(all));
    // The count obeys the query too: of 3, 2, 1 and 5 only beam 2 fails, which leaves three.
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
    // The file holds the beams as 3, 2, 1, so on loading 3 arrives first and 1 last, and the
    // newest comes first again.
    EXPECT_EQ((std::vector<int>{1, 2, 3}), Numbers(reread));
}

TEST_F(StoreIterTest, WalkFollowsEditsOfTheLoopBody)
{
    struct Case
    {
        const char* name;
        int nRead; // objects read before the edit
        std::function<void(StoreIterTest&)> edit;
        // What the same iterator still yields after the edit; objects read before it appear only
        // if the walk restarted.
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
             // Beam 11 would pass the query, so its absence from the rest comes from the removal
             // alone, before the walk got to it.
             auto* pBeam = t.Stored(new CStoredBeam(11));
             pBeam->RemoveFromDataBase();
         },
         {1, 5}},
        {"a change behind the walk restarts it",
         2,
         [](StoreIterTest& t)
         {
             // Beams 3 and 2 are already read. The change to 3 sends the walk back to the start,
             // so 2 is met a second time.
             t.Beam(3)->m_nNumber = 30;
             t.Beam(3)->SetModified(TRUE);
         },
         {30, 2, 1, 5}},
        {"a change ahead of the walk does not",
         1,
         [](StoreIterTest& t)
         {
             // Beam 1 is still to come, so the walk goes on from 2 and meets it with its new
             // number.
             t.Beam(1)->m_nNumber = 10;
             t.Beam(1)->SetModified(TRUE);
         },
         {2, 10, 5}},
        {"a change that makes the next object fail the query",
         1,
         [](StoreIterTest& t)
         {
             // Beam 2 was next in line, but 200 fails Below100, so the walk must pass on to 1
             // instead of handing it out.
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
        // Each case gets a fresh store. The calls stay paired with the framework's own: this
        // TearDown ends its SetUp, and its TearDown ends the last SetUp here.
        TearDown();
        SetUp();
        // With the flag cleared, SetModified(TRUE) in an edit is a real change from FALSE to TRUE.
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
    // Exact means the base class itself, so the five derived objects from SetUp do not count.
    CTypIter<CDataBaseObject> exact(TRUE);
    EXPECT_EQ(0, exact.Count());
    auto* pObject = Stored(new CDataBaseObject);
    // The iterator was opened on nothing and has read nothing; the new object becomes its current
    // one without a restart.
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
    // The iterator stood in the middle of the beams. After the clear it must report the end, not a
    // beam that is gone.
    EXPECT_EQ(nullptr, iter.GetNext());
    Stored(new CStoredBeam(1));
    iter.Restart();
    EXPECT_EQ((std::vector<int>{1}), Numbers(iter));
}

namespace
{
// What a walk over a class meets: each object and its number, in order.
struct SGang
{
    // Kept from one step to the next and compared as addresses only, since the objects may be
    // freed by then. The numbers tell a new object from a freed one whose address it took over.
    std::vector<const CRefObject*> objekte;
    std::vector<int> nummern;
    bool operator==(const SGang& other) const { return objekte == other.objekte && nummern == other.nummern; }
};
} // namespace

// The plain walk is the oracle: whenever a class's count stands, the walk over it meets what it met
// before. Seeded steps of every kind of change the store knows, each walk asked after each step.
TEST_F(StoreIterTest, AClassesCountStandsOnlyWhileAWalkOverItMeetsTheSameObjects)
{
    struct SAbfrage
    {
        const char* name;
        const CRuntimeClass* pKlasse;
        BOOL bExakt;
    };
    struct SZuletzt
    {
        // Zero stands for a walk that met nothing. As SetUp has already stored objects for each
        // query, a count still at zero fails the first check.
        std::uint64_t nStand = 0;
        SGang gang;
        int nAenderungen = 0;
    };
    const SAbfrage abfragen[] = {
        {"beams and rafters", RUNTIME_CLASS(CStoredBeam), FALSE},
        {"beams alone", RUNTIME_CLASS(CStoredBeam), TRUE},
        {"rafters", RUNTIME_CLASS(CStoredRafter), FALSE},
        {"plates", RUNTIME_CLASS(CStoredPlate), TRUE},
    };
    SZuletzt zuletzt[std::size(abfragen)];
    const auto gehe = [this](const SAbfrage& abfrage)
    {
        SGang ergebnis;
        CQueryExpressionPTR keine;
        CSimpleIter iter(abfrage.pKlasse, abfrage.bExakt, keine);
        for (CRefObject* pObjekt = iter.GetNext(); pObjekt; pObjekt = iter.GetNext())
            ergebnis.objekte.push_back(pObjekt);
        // Numbers reads on from where the iterator stands, so the second pass needs the restart.
        iter.Restart();
        ergebnis.nummern = Numbers(iter);
        return ergebnis;
    };
    const auto pruefe = [&](const std::string& schritt)
    {
        for (std::size_t i = 0; i < std::size(abfragen); ++i)
        {
            const std::uint64_t nStand = m_store.GetKlassenStand(abfragen[i].pKlasse, abfragen[i].bExakt);
            SGang jetzt = gehe(abfragen[i]);
            const bool bGleich = jetzt == zuletzt[i].gang;
            // Tested one way only: an unchanged count demands an unchanged walk, while a count may
            // move although the walk stays the same.
            if (nStand == zuletzt[i].nStand)
            {
                EXPECT_TRUE(bGleich) << abfragen[i].name << " after " << schritt;
            }
            zuletzt[i].nAenderungen += bGleich ? 0 : 1;
            zuletzt[i] = {nStand, std::move(jetzt), zuletzt[i].nAenderungen};
        }
    };
    pruefe("the start");

    // A fixed seed, reduced with % rather than a library distribution, draws the same values on
    // every run, so a failing step can be repeated.
    std::mt19937 zufall(20261231);
    // New objects are numbered from 101 up, clear of the 1 to 5 from SetUp.
    int nNummer = 100;
    // Picks one object of any class, or null when the store is empty, which the callers must
    // check.
    const auto eines = [&]() -> CDataBaseObject*
    {
        std::vector<CDataBaseObject*> alle;
        CTypIter<CDataBaseObject> iter(FALSE);
        for (CRefObject* pObjekt = iter.GetNext(); pObjekt; pObjekt = iter.GetNext())
            alle.push_back(static_cast<CDataBaseObject*>(pObjekt));
        return alle.empty() ? nullptr : alle[zufall() % alle.size()];
    };
    for (int nSchritt = 0; nSchritt < 400; ++nSchritt)
    {
        std::string schritt;
        // The case labels are weights: 9 of 20 draws add an object and 4 remove one, so the store
        // tends to grow until it is emptied.
        switch (const unsigned nArt = zufall() % 20; nArt)
        {
        case 0:
        case 1:
        case 2:
        case 3:
            schritt = "a beam added";
            Stored(new CStoredBeam(++nNummer));
            break;
        case 4:
        case 5:
        case 6:
            schritt = "a rafter added";
            Stored(new CStoredRafter(++nNummer));
            break;
        case 7:
        case 8:
            schritt = "a plate added";
            Stored(new CStoredPlate(++nNummer));
            break;
        case 9:
        case 10:
        case 11:
        case 12:
            schritt = "an object removed";
            if (CDataBaseObject* pObjekt = eines())
                pObjekt->RemoveFromDataBase();
            break;
        case 13:
        case 14:
            schritt = "an object told as changed";
            if (CDataBaseObject* pObjekt = eines())
                m_store.NotifyModified(pObjekt);
            break;
        case 15:
            schritt = "an object taken out and put back";
            // The counted pointer keeps the object alive between its removal and its return.
            if (CRefPointer<CDataBaseObject> pObjekt(eines()); pObjekt)
            {
                pObjekt->RemoveFromDataBase();
                pObjekt->AddToDataBase(FALSE);
            }
            break;
        case 16:
            schritt = "the buckets counted anew";
            // Gives sizes from 17 to 21.
            m_store.SetHashSize(static_cast<WORD>(17 + zufall() % 5), 0);
            break;
        case 17:
            schritt = "saved and read again";
            if (m_store.GetPath().IsEmpty())
                break; // an emptied store has no name until an object arrives
            // Loading makes new objects, so the addresses in the last walk no longer serve and the
            // count has to move.
            m_store.Save(m_folder / "Stand.tam");
            m_store.Clear();
            ASSERT_TRUE(m_store.Load(m_folder / "Stand.tam"));
            break;
        case 18:
            schritt = "the buckets checked";
            m_store.CheckBuckets();
            break;
        default:
            // A second draw empties the store in one of four such steps, about 5 times in 400;
            // otherwise the step does nothing and the walks must stay equal.
            schritt = zufall() % 4 == 0 ? "the store emptied" : "nothing";
            if (schritt != "nothing")
                m_store.Clear();
            break;
        }
        pruefe(schritt + " (step " + std::to_string(nSchritt) + ")");
    }
    // Guards against an empty success: if the walks hardly changed, the check above would prove
    // little. Each query needs more than 20 changes in 401 checks, the first of them being the
    // start itself.
    for (std::size_t i = 0; i < std::size(abfragen); ++i)
        EXPECT_GT(zuletzt[i].nAenderungen, 20)
            << abfragen[i].name << ": the steps change what the walk meets";
}
