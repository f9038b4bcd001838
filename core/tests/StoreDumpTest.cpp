#include "core/store/StoreDump.h"
#include "core/tests/StoreFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace store_dump_test
{
// An object of a small project: a plate, or a beam that may refer to another object; in the store
// unless told.
struct Teil
{
    bool bPlatte;
    int nNumber;
    double dLength = 0;
    int nLink = -1; // the index of the object the beam refers to
    bool bNurVerwiesen = false;
};
using Projekt = std::vector<Teil>;

class StoreDumpTest : public StoreTest
{
public:
    // Stores the project's objects, in reverse order when asked, and answers its dump.
    std::vector<std::string> Dump(const Projekt& projekt, bool bReversed = false)
    {
        m_store.Clear();
        std::vector<CDataBaseObject*> objects(projekt.size());
        for (std::size_t n = 0; n < projekt.size(); ++n)
        {
            const std::size_t i = bReversed ? projekt.size() - 1 - n : n;
            const Teil& teil = projekt[i];
            objects[i] = teil.bPlatte ? static_cast<CDataBaseObject*>(new CStoredPlate(teil.nNumber))
                                      : new CStoredBeam(teil.nNumber, teil.dLength);
            // Objects of the other order lie elsewhere.
            m_spacers.push_back(std::make_unique<char[]>(48 * (n + 1)));
        }
        for (std::size_t i = 0; i < projekt.size(); ++i)
            if (projekt[i].nLink >= 0)
                static_cast<CStoredBeam*>(objects[i])->m_pLink = objects[projekt[i].nLink];
        std::vector<CRefPointer<CDataBaseObject>> unstored;
        for (std::size_t n = 0; n < projekt.size(); ++n)
        {
            const std::size_t i = bReversed ? projekt.size() - 1 - n : n;
            if (projekt[i].bNurVerwiesen)
                unstored.emplace_back(objects[i]);
            else
                Stored(objects[i]);
        }
        return DumpStore(m_store);
    }

    std::vector<std::unique_ptr<char[]>> m_spacers;
};

// Beams 1 and 2 alike, each on a plate of its own, beam 3 on beam 1, a ring of three beams alike,
// and two beams on a plate outside the store.
const Projekt kHaus = {
    {true, 1},        {true, 2},        {false, 1, 2.5, 0}, {false, 1, 2.5, 1},     {false, 3, 1.0, 2},
    {false, 4, 3, 6}, {false, 4, 3, 7}, {false, 4, 3, 5},   {true, 9, 0, -1, true}, {false, 5, 1, 8},
    {false, 5, 1, 8},
};

TEST_F(StoreDumpTest, TheSameObjectsAndLinksGiveTheSameDumpWhateverTheirOrderAndPlace)
{
    const std::vector<std::string> dump = Dump(kHaus);
    ASSERT_EQ(dump.size(), kHaus.size()) << "the plate outside the store is written once";
    EXPECT_EQ(Dump(kHaus, true), dump);

    // After a save and a load each class comes in the opposite order.
    Dump(kHaus);
    m_store.Save(m_folder / "Haus.tam");
    m_store.Clear();
    ASSERT_TRUE(m_store.Load(m_folder / "Haus.tam"));
    EXPECT_EQ(DumpStore(m_store), dump);
}

TEST_F(StoreDumpTest, EveryChangeOfAValueAnObjectOrALinkShows)
{
    auto changed = [](auto change)
    {
        Projekt projekt = kHaus;
        change(projekt);
        return projekt;
    };
    const struct
    {
        const char* name;
        Projekt projekt;
    } cases[] = {
        {"a length", changed([](Projekt& p) { p[2].dLength = 2.6; })},
        {"a plate more", changed(
                             [](Projekt& p) {
                                 p.push_back({true, 5});
                             })},
        {"a link lost", changed([](Projekt& p) { p[4].nLink = -1; })},
        // Beams 1 and 2 tell apart only by their plates.
        {"a link to an object alike", changed([](Projekt& p) { p[4].nLink = 3; })},
        {"the plates of two beams alike swapped",
         changed([](Projekt& p) { std::swap(p[2].nLink, p[3].nLink); })},
        {"a ring broken", changed([](Projekt& p) { p[7].nLink = 6; })},
        {"an object left out of the store", changed([](Projekt& p) { p[1].bNurVerwiesen = true; })},
        {"an object outside the store split in two", changed(
                                                         [](Projekt& p)
                                                         {
                                                             p.push_back(p[8]);
                                                             p[10].nLink = 11;
                                                         })},
    };
    const std::vector<std::string> dump = Dump(kHaus);
    for (const auto& c : cases)
        EXPECT_NE(Dump(c.projekt), dump) << c.name;
}

TEST_F(StoreDumpTest, ObjectsThatNothingTellsApartGiveTheSameLine)
{
    const std::vector<std::string> dump = Dump({{false, 7, 1.0}, {false, 7, 1.0}, {true, 1}});
    ASSERT_EQ(dump.size(), 3u);
    EXPECT_EQ(dump[0], dump[1]);
    EXPECT_EQ(dump[0].substr(0, dump[0].find(' ')), "CStoredBeam");
    EXPECT_TRUE(DumpStore(CHashSet()).empty());
}
} // namespace store_dump_test

namespace store_dump_test
{
TEST_F(StoreDumpTest, ASetGivesItsElementsWhateverTheOrderOfItsChains)
{
    // One chain, so that the set writes its plates in the order they came.
    auto dump = [&](bool bReversed)
    {
        m_store.Clear();
        auto* pSet = new CHashSet(1, 10);
        for (int i = 0; i < 3; ++i)
        {
            const int nNumber = bReversed ? 3 - i : i + 1;
            auto* pPlate = new CStoredPlate(nNumber);
            Stored(new CStoredBeam(nNumber))->m_pLink = pPlate;
            pSet->Add(pPlate);
        }
        m_store.Add(pSet);
        return DumpStore(m_store);
    };
    const std::vector<std::string> vorwaerts = dump(false);
    ASSERT_EQ(vorwaerts.size(), 7u);
    EXPECT_EQ(dump(true), vorwaerts);
}
} // namespace store_dump_test
