// Objects that a project file creates but nothing in the project owns: a plate that a brace only
// leans on through a non-owning link and that never got a store entry of its own, beams that only
// hold each other. Whether the load succeeds or fails, they are freed once the load is over, never
// lost; and stored objects that own each other go when the store is cleared.
#include "core/LoadWatch.h"
#include "core/OwnershipCycles.h"
#include "core/RefObjectArray.h"
#include "core/store/SetIter.h"
#include "core/tests/StoreFixture.h"
#include "platform/base/LargePages.h"
#include "platform/tests/ArchiveBytes.h"

#include <memory>
#include <thread>
#include <vector>

namespace
{
class LoadOwnershipTest : public StoreTest
{
protected:
    // Saves two braces, the newer one leaning on a plate outside the store; the newer one is
    // written first, so the loose plate lies inside the file and the older brace at its end.
    std::string SaveBraceOnLoosePlate()
    {
        CRefPointer<CStoredPlate> pLoose = new CStoredPlate(9);
        auto* pOlder = Stored(new CStoredBrace);
        pOlder->m_nNumber = 1;
        auto* pNewer = Stored(new CStoredBrace);
        pNewer->m_nNumber = 2;
        pNewer->m_pSupport = static_cast<CStoredPlate*>(pLoose);
        const CString strPath = m_folder / "Strebe.tam";
        m_store.Save(strPath);
        m_store.Clear();
        return m_folder.Get("Strebe.tam");
    }
    // Saves a brace leaning on one of two beams outside the store that hold each other, and an
    // older brace after them.
    std::string SaveBraceOnBeamCycle()
    {
        CRefPointer<CStoredBeam> pFirst = new CStoredBeam(1);
        pFirst->m_pLink = new CStoredBeam(2);
        static_cast<CStoredBeam*>(static_cast<CDataBaseObject*>(pFirst->m_pLink))->m_pLink = pFirst;
        Stored(new CStoredBrace)->m_nNumber = 1;
        Stored(new CStoredBrace)->m_pSupport = static_cast<CStoredBeam*>(pFirst);
        m_store.Save(m_folder / "Ring.tam");
        m_store.Clear();
        pFirst->m_pLink = nullptr; // the test's own cycle ends here
        return m_folder.Get("Ring.tam");
    }
};
} // namespace

TEST_F(LoadOwnershipTest, LoosePlateOfASuccessfulLoadIsFreed)
{
    const std::string bytes = SaveBraceOnLoosePlate();
    const int nPlates = CStoredPlate::s_nAlive;

    int nCause = -1;
    ASSERT_TRUE(m_store.Load(m_folder.Put("Geladen.tam", bytes), &nCause));
    EXPECT_EQ(nCause, 0);
    EXPECT_EQ(m_store.GetAnzahl(), 2u);
    EXPECT_EQ(CStoredPlate::s_nAlive, nPlates) << "the plate nobody owns is gone";
    CHashSetIter iter(&m_store);
    while (CRefObject* pObject = iter.GetNext())
    {
        auto* pBrace = dynamic_cast<CStoredBrace*>(pObject);
        ASSERT_NE(pBrace, nullptr);
        EXPECT_EQ(static_cast<CDataBaseObject*>(pBrace->m_pSupport), nullptr)
            << "the link to the freed plate is empty";
    }
}

TEST_F(LoadOwnershipTest, LoosePlateOfAFailedLoadIsFreed)
{
    std::string bytes = SaveBraceOnLoosePlate();
    const int nPlates = CStoredPlate::s_nAlive;
    bytes.resize(bytes.size() - 2); // the older brace loses its link

    int nCause = -1;
    EXPECT_FALSE(m_store.Load(m_folder.Put("Beschaedigt.tam", bytes), &nCause));
    EXPECT_NE(nCause, 0);
    EXPECT_TRUE(m_store.IsEmpty());
    EXPECT_EQ(CStoredPlate::s_nAlive, nPlates);
}

TEST_F(LoadOwnershipTest, PlateInTheStoreOutlivesTheLoad)
{
    auto* pPlate = Stored(new CStoredPlate(4));
    auto* pBrace = Stored(new CStoredBrace);
    pBrace->m_pSupport = pPlate;
    m_store.Save(m_folder / "Gestuetzt.tam");
    m_store.Clear();
    const int nPlates = CStoredPlate::s_nAlive;

    ASSERT_TRUE(m_store.Load(m_folder / "Gestuetzt.tam"));
    EXPECT_EQ(CStoredPlate::s_nAlive, nPlates + 1);
    CStoredPlate* pSupport = nullptr;
    CHashSetIter iter(&m_store);
    while (CRefObject* pObject = iter.GetNext())
        if (auto* pLoaded = dynamic_cast<CStoredBrace*>(pObject))
            pSupport = dynamic_cast<CStoredPlate*>(static_cast<CDataBaseObject*>(pLoaded->m_pSupport));
    ASSERT_NE(pSupport, nullptr);
    EXPECT_EQ(pSupport->m_nNumber, 4);
    EXPECT_TRUE(m_store.Contains(pSupport));
}

TEST_F(LoadOwnershipTest, BeamsThatOnlyHoldEachOtherGoAfterTheLoad)
{
    std::string bytes = SaveBraceOnBeamCycle();
    const int nBeams = CStoredBeam::s_nAlive;
    ASSERT_TRUE(m_store.Load(m_folder.Put("Geladen.tam", bytes)));
    EXPECT_EQ(CStoredBeam::s_nAlive, nBeams);
    m_store.Clear();

    bytes.resize(bytes.size() - 2); // the older brace loses its link
    EXPECT_FALSE(m_store.Load(m_folder.Put("Beschaedigt.tam", bytes)));
    EXPECT_EQ(CStoredBeam::s_nAlive, nBeams);
}

TEST_F(LoadOwnershipTest, StoredObjectsThatOwnEachOtherGoWithTheStore)
{
    const int nBeams = CStoredBeam::s_nAlive;
    m_store.Load(nullptr);
    const auto StoredRing = [this](int nFirst)
    {
        auto* pFirst = Stored(new CStoredBeam(nFirst));
        auto* pSecond = Stored(new CStoredBeam(nFirst + 1));
        pFirst->m_pLink = pSecond;
        pSecond->m_pLink = pFirst;
        return pFirst;
    };
    StoredRing(1);
    // A ring that something outside the store holds stays with it.
    CRefPointer<CStoredBeam> pHeld = StoredRing(3);
    m_store.Save(m_folder / "Ringe.tam");
    m_store.Clear();
    EXPECT_EQ(CStoredBeam::s_nAlive, nBeams + 2);
    ASSERT_NE(pHeld->m_pLink, nullptr);
    pHeld->m_pLink = nullptr;
    pHeld = nullptr;
    EXPECT_EQ(CStoredBeam::s_nAlive, nBeams);

    ASSERT_TRUE(m_store.Load(m_folder / "Ringe.tam"));
    EXPECT_EQ(CStoredBeam::s_nAlive, nBeams + 4);
    m_store.Clear();
    EXPECT_EQ(CStoredBeam::s_nAlive, nBeams);
}

// Objects that an earlier load of the same file left held outside the store share their load places
// with the objects of the later load: clearing the store finds each holder in the object it lies in
// all the same.
TEST_F(LoadOwnershipTest, RingsOfAnEarlierLoadOfTheSameFileStayWhenALaterOneGoes)
{
    const int nBeams = CStoredBeam::s_nAlive;
    m_store.Load(nullptr);
    for (int nFirst : {1, 3})
    {
        auto* pFirst = Stored(new CStoredBeam(nFirst));
        auto* pSecond = Stored(new CStoredBeam(nFirst + 1));
        pFirst->m_pLink = pSecond;
        pSecond->m_pLink = pFirst;
    }
    m_store.Save(m_folder / "Ringe.tam");
    m_store.Clear();
    ASSERT_EQ(CStoredBeam::s_nAlive, nBeams);

    ASSERT_TRUE(m_store.Load(m_folder / "Ringe.tam"));
    CHashSetIter iter(&m_store);
    CRefPointer<CStoredBeam> pHeld = dynamic_cast<CStoredBeam*>(iter.GetNext());
    ASSERT_NE(pHeld, nullptr);
    m_store.Clear();
    EXPECT_EQ(CStoredBeam::s_nAlive, nBeams + 2) << "the ring held from outside";
    ASSERT_TRUE(m_store.Load(m_folder / "Ringe.tam"));
    EXPECT_EQ(CStoredBeam::s_nAlive, nBeams + 6);
    m_store.Clear();
    EXPECT_EQ(CStoredBeam::s_nAlive, nBeams + 2) << "the later load's rings go, the held one stays";
    ASSERT_NE(pHeld->m_pLink, nullptr);
    pHeld->m_pLink = nullptr;
    pHeld = nullptr;
    EXPECT_EQ(CStoredBeam::s_nAlive, nBeams);
}

// A cycle may run through objects outside the store: they go with it, unless held from elsewhere.
TEST_F(LoadOwnershipTest, CyclesThroughObjectsOutsideTheStoreGoWithIt)
{
    const int nBeams = CStoredBeam::s_nAlive;
    m_store.Load(nullptr);
    auto* pStored = Stored(new CStoredBeam(1));
    auto* pOutside = new CStoredBeam(2);
    pStored->m_pLink = pOutside;
    pOutside->m_pLink = new CStoredBeam(3);
    static_cast<CStoredBeam*>(static_cast<CDataBaseObject*>(pOutside->m_pLink))->m_pLink = pStored;
    CPtr<CStoredBeam> pWatch = pOutside;
    m_store.Save(m_folder / "Ring.tam");
    m_store.Clear();
    EXPECT_EQ(CStoredBeam::s_nAlive, nBeams);
    EXPECT_EQ(static_cast<CStoredBeam*>(pWatch), nullptr);

    ASSERT_TRUE(m_store.Load(m_folder / "Ring.tam"));
    EXPECT_EQ(CStoredBeam::s_nAlive, nBeams + 3);
    CHashSetIter iter(&m_store);
    CRefPointer<CStoredBeam> pHeld = dynamic_cast<CStoredBeam*>(iter.GetNext());
    m_store.Clear();
    EXPECT_EQ(CStoredBeam::s_nAlive, nBeams + 3) << "held from outside the store";
    pHeld->m_pLink = nullptr;
    pHeld = nullptr;
    EXPECT_EQ(CStoredBeam::s_nAlive, nBeams);
}

// A ring that only stored objects hold, itself outside the store, goes when they die of the store's
// release, and stays with what holds it from outside; so do rings that objects of a load hold, and
// an object that several stored ones hold.
TEST_F(LoadOwnershipTest, RingsThatStoredObjectsHoldGoWithTheStore)
{
    const int nBeams = CStoredBeam::s_nAlive;
    m_store.Load(nullptr);
    const auto RingHeldByStoredBeams = [this](int nFirst)
    {
        auto* pFirst = new CStoredBeam(nFirst);
        auto* pSecond = new CStoredBeam(nFirst + 1);
        pFirst->m_pLink = pSecond;
        pSecond->m_pLink = pFirst;
        // Two stored beams on the ring, so that the first leaves it counted by the second.
        Stored(new CStoredBeam(nFirst + 10))->m_pLink = pFirst;
        Stored(new CStoredBeam(nFirst + 20))->m_pLink = pSecond;
        return pSecond;
    };
    RingHeldByStoredBeams(1);
    CPtr<CStoredBeam> pWatch = RingHeldByStoredBeams(3);
    // A beam that two stored beams hold, left counted by the first to go, dies with the second.
    auto* pShared = new CStoredBeam(5);
    Stored(new CStoredBeam(15))->m_pLink = pShared;
    Stored(new CStoredBeam(25))->m_pLink = pShared;
    m_store.Save(m_folder / "Gehalten.tam");
    m_store.Clear();
    EXPECT_EQ(CStoredBeam::s_nAlive, nBeams);
    EXPECT_EQ(static_cast<CStoredBeam*>(pWatch), nullptr);

    ASSERT_TRUE(m_store.Load(m_folder / "Gehalten.tam"));
    EXPECT_EQ(CStoredBeam::s_nAlive, nBeams + 11);
    CRefPointer<CStoredBeam> pHeld;
    CHashSetIter iter(&m_store);
    while (CRefObject* pObject = iter.GetNext())
        if (auto* pBeam = dynamic_cast<CStoredBeam*>(pObject); pBeam && pBeam->m_nNumber == 13)
            pHeld = static_cast<CStoredBeam*>(static_cast<CDataBaseObject*>(pBeam->m_pLink));
    ASSERT_NE(pHeld, nullptr);
    m_store.Clear();
    EXPECT_EQ(CStoredBeam::s_nAlive, nBeams + 2) << "the ring held from outside the store";
    pHeld->m_pLink = nullptr;
    pHeld = nullptr;
    EXPECT_EQ(CStoredBeam::s_nAlive, nBeams);
}

// A read records in each registration the object being read, and the search after the read trusts
// that record only where the holder lies in the recorded object: holders that a pointer swap moved
// out of a read object, and holders linked after the read, are found by where they lie.
namespace
{
// Two beams, the first linking to the second; with bRing the second links back. With bLooseBeam a
// third beam that links to none follows them.
std::string TwoBeams(bool bRing, bool bLooseBeam = false)
{
    CRefPointer<CStoredBeam> pFirst = new CStoredBeam(1);
    auto* pSecond = new CStoredBeam(2);
    pFirst->m_pLink = pSecond;
    if (bRing)
        pSecond->m_pLink = static_cast<CStoredBeam*>(pFirst);
    const CRefPointer<CStoredBeam> pLoose = new CStoredBeam(3);
    const std::string bytes = StoredBytes(
        [&](CArchive& ar)
        {
            ar.WriteObject(pFirst);
            if (bLooseBeam)
                ar.WriteObject(pLoose);
        });
    pSecond->m_pLink = nullptr;
    return bytes;
}

// Rings of two beams each, one ring after another, and then beams that link to none.
std::string RingsThenLooseBeams(int nRings, int nLooseBeams)
{
    std::vector<CRefPointer<CStoredBeam>> stored;
    for (int n = 0; n < nRings; ++n)
    {
        auto* pSecond = new CStoredBeam(2 * n + 2);
        stored.emplace_back(new CStoredBeam(2 * n + 1))->m_pLink = pSecond;
        pSecond->m_pLink = static_cast<CStoredBeam*>(stored.back());
    }
    for (int n = 0; n < nLooseBeams; ++n)
        stored.emplace_back(new CStoredBeam(2 * nRings + n + 1));
    const std::string bytes = StoredBytes(
        [&](CArchive& ar)
        {
            for (const CRefPointer<CStoredBeam>& pFirst : stored)
                ar.WriteObject(pFirst);
        });
    // The rings are broken, so that each goes with its first beam.
    stored.resize(static_cast<std::size_t>(nRings));
    for (const CRefPointer<CStoredBeam>& pFirst : stored)
        static_cast<CStoredBeam*>(static_cast<CDataBaseObject*>(pFirst->m_pLink))->m_pLink = nullptr;
    return bytes;
}
} // namespace

TEST(LoadHoldersTest, BeamsAreFreedExactlyWhenNothingOutsideHoldsThem)
{
    enum class After
    {
        nothing,
        holdFirst,   // a pointer outside the read holds the first beam
        swapLinkOut, // the first beam's link to the second goes to a pointer outside by a swap
        closeRing,   // the second beam links back once the read is over
        closeRingWhileAnotherLoadRuns, // as closeRing, while a newer watch follows other objects
        countFirst,                    // a count that no holder explains keeps the first beam
        // as countFirst, after a pointer outside the read held the second beam for a while
        countAfterBriefHold,
        relinkSecond // the first beam lets go of the second and takes it again after the read
    };
    const struct
    {
        const char* pszCase;
        bool bRingInFile;
        After after;
        int nAliveAfter;
        // A beam read after them gets a count and gives it back, so that it dies and leaves its
        // place empty while no holding changed.
        bool bLooseBeamDies = false;
    } cases[] = {
        {"a ring read from the file", true, After::nothing, 0},
        {"a ring held from outside", true, After::holdFirst, 2},
        {"a ring whose link was swapped out", true, After::swapLinkOut, 2},
        {"a ring closed after the read", false, After::closeRing, 0},
        {"a ring closed while another load runs", false, After::closeRingWhileAnotherLoadRuns, 0},
        {"a chain held from outside", false, After::holdFirst, 2},
        {"a chain counted from outside", false, After::countFirst, 2},
        {"a chain nothing holds", false, After::nothing, 0},
        {"a chain counted from outside after a brief holding", false, After::countAfterBriefHold, 2},
        {"a ring counted from outside after a brief holding", true, After::countAfterBriefHold, 2},
        {"a chain relinked after the read", false, After::relinkSecond, 0},
        {"a ring relinked after the read", true, After::relinkSecond, 0},
        {"a ring beside a beam that died", true, After::nothing, 0, true},
        {"a ring held from outside beside a beam that died", true, After::holdFirst, 2, true},
        {"a chain counted from outside beside a beam that died", false, After::countFirst, 2, true},
    };
    // In the room that the list grows as it goes, and in a large room made up front, as the load of a
    // large file makes it, whose parts lie apart on large pages.
    constexpr std::size_t nLargeRoom = LargePages::nSize / sizeof(void*) + 1;
    for (const bool bLargeRoom : {false, true})
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.pszCase);
            SCOPED_TRACE(bLargeRoom ? "a large room" : "a growing room");
            const int nBefore = CStoredBeam::s_nAlive;
            const std::string bytes = TwoBeams(c.bRingInFile, c.bLooseBeamDies);
            CLoadWatch watch;
            if (bLargeRoom)
                watch.Reserve(nLargeRoom);
            CRefPointer<CDataBaseObject> pOutside;
            CStoredBeam* pCounted = nullptr;
            LoadBytes(bytes,
                      [&](CArchive& ar)
                      {
                          ar.SetLoadListener(&watch);
                          auto* pFirst = static_cast<CStoredBeam*>(ar.ReadObject(RUNTIME_CLASS(CStoredBeam)));
                          auto* pSecond =
                              static_cast<CStoredBeam*>(static_cast<CDataBaseObject*>(pFirst->m_pLink));
                          switch (c.after)
                          {
                          case After::nothing:
                              break;
                          case After::holdFirst:
                              pOutside = pFirst;
                              break;
                          case After::swapLinkOut:
                              pOutside.Swap(pFirst->m_pLink);
                              break;
                          case After::closeRing:
                              pSecond->m_pLink = pFirst;
                              break;
                          case After::closeRingWhileAnotherLoadRuns:
                          {
                              const COwnershipCycles another;
                              pSecond->m_pLink = pFirst;
                              break;
                          }
                          case After::countFirst:
                          case After::countAfterBriefHold:
                              if (c.after == After::countAfterBriefHold)
                              {
                                  const CRefPointer<CDataBaseObject> pBrief = pSecond;
                              }
                              pCounted = pFirst;
                              pCounted->AddRef(1);
                              break;
                          case After::relinkSecond:
                          {
                              const CRefPointer<CDataBaseObject> pKept = pFirst->m_pLink;
                              pFirst->m_pLink = nullptr;
                              pFirst->m_pLink = pKept;
                              break;
                          }
                          }
                          if (c.bLooseBeamDies)
                          {
                              CObject* pLoose = ar.ReadObject(RUNTIME_CLASS(CStoredBeam));
                              ASSERT_NE(pLoose, nullptr);
                              static_cast<CStoredBeam*>(pLoose)->AddRef(1);
                              static_cast<CStoredBeam*>(pLoose)->Release(1);
                          }
                      });
            watch.FreeUnheld();
            EXPECT_EQ(CStoredBeam::s_nAlive - nBefore, c.nAliveAfter);
            EXPECT_EQ(pOutside != nullptr, c.after == After::holdFirst || c.after == After::swapLinkOut)
                << "a pointer outside is never emptied";
            if (pCounted)
            {
                pOutside = pCounted;
                pCounted->Release(1);
            }
            if (auto* pBeam = static_cast<CStoredBeam*>(static_cast<CDataBaseObject*>(pOutside)))
                pBeam->m_pLink = nullptr;
            pOutside = nullptr;
            EXPECT_EQ(CStoredBeam::s_nAlive, nBefore);
        }
}

// A beam that links to itself explains its own count, however the read met it: alone, or as the part
// of another beam, after that beam's bytes were taken.
TEST(LoadHoldersTest, BeamsThatLinkToThemselvesGoExactlyWhenNothingOutsideHoldsThem)
{
    const auto SelfLinkedBytes = [](bool bAsPart)
    {
        CRefPointer<CStoredBeam> pSelfLinked = new CStoredBeam(2);
        pSelfLinked->m_pLink = static_cast<CStoredBeam*>(pSelfLinked);
        CRefPointer<CStoredBeam> pFirst = pSelfLinked;
        if (bAsPart)
        {
            pFirst = new CStoredBeam(1);
            pFirst->m_pLink = static_cast<CStoredBeam*>(pSelfLinked);
        }
        std::string written = StoredBytes([&](CArchive& ar) { ar.WriteObject(pFirst); });
        pSelfLinked->m_pLink = nullptr;
        return written;
    };
    const std::string alone = SelfLinkedBytes(false);
    const std::string asPart = SelfLinkedBytes(true);
    const struct
    {
        const char* pszCase;
        const std::string& bytes;
        bool bHoldFirst;
        int nAliveAfter;
    } cases[] = {
        {"a beam linked to itself", alone, false, 0},
        {"a beam linked to itself, held from outside", alone, true, 1},
        {"a part linked to itself", asPart, false, 0},
        {"a part linked to itself, its beam held from outside", asPart, true, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        const int nBefore = CStoredBeam::s_nAlive;
        CLoadWatch watch;
        CRefPointer<CStoredBeam> pOutside;
        LoadBytes(c.bytes,
                  [&](CArchive& ar)
                  {
                      ar.SetLoadListener(&watch);
                      auto* pFirst = static_cast<CStoredBeam*>(ar.ReadObject(RUNTIME_CLASS(CStoredBeam)));
                      ASSERT_NE(pFirst, nullptr);
                      if (c.bHoldFirst)
                          pOutside = pFirst;
                  });
        watch.FreeUnheld();
        EXPECT_EQ(CStoredBeam::s_nAlive - nBefore, c.nAliveAfter);
        // The test ends the cycle it kept.
        if (pOutside)
        {
            CRefPointer<CDataBaseObject> pPart = pOutside->m_pLink;
            pOutside->m_pLink = nullptr;
            if (auto* pBeam = dynamic_cast<CStoredBeam*>(static_cast<CDataBaseObject*>(pPart)))
                pBeam->m_pLink = nullptr;
        }
        pOutside = nullptr;
        EXPECT_EQ(CStoredBeam::s_nAlive, nBefore);
    }
}

// Each thread's watches hand the room of their list on to the thread's next one, and a thread that
// ends frees it (the leak check at exit sees any left): every watch finds its own objects only.
TEST(LoadHoldersTest, WatchesOnThreadsOfTheirOwnFreeExactlyWhatNothingHolds)
{
    const std::string ring = TwoBeams(true);
    const std::string chain = TwoBeams(false);
    // More beams than the room a watch without a reserve starts with: its list grows after the
    // holders of all the rings were noted, while the loose beams are read, which a count from outside
    // keeps each.
    constexpr int nRings = 100, nLooseBeams = 200;
    const std::string rings = RingsThenLooseBeams(nRings, nLooseBeams);
    const int nBefore = CStoredBeam::s_nAlive;
    // Loads the beams with a watch of their own and answers how many stay after it. The objects stored
    // after the first nObjects are read too, each counted from outside until the watch is done.
    const auto LoadedAndFreed =
        [](const std::string& bytes, bool bHoldFirst, int nObjects = 1, int nCounted = 0)
    {
        const int nAliveBefore = CStoredBeam::s_nAlive;
        CLoadWatch watch;
        CRefPointer<CDataBaseObject> pOutside;
        std::vector<CStoredBeam*> counted;
        LoadBytes(bytes,
                  [&](CArchive& ar)
                  {
                      ar.SetLoadListener(&watch);
                      CObject* pFirst = ar.ReadObject(RUNTIME_CLASS(CStoredBeam));
                      if (bHoldFirst)
                          pOutside = static_cast<CStoredBeam*>(pFirst);
                      for (int n = 1; n < nObjects; ++n)
                          ar.ReadObject(RUNTIME_CLASS(CStoredBeam));
                      for (int n = 0; n < nCounted; ++n)
                      {
                          counted.push_back(
                              static_cast<CStoredBeam*>(ar.ReadObject(RUNTIME_CLASS(CStoredBeam))));
                          counted.back()->AddRef(1);
                      }
                  });
        watch.FreeUnheld();
        const int nStayed = CStoredBeam::s_nAlive - nAliveBefore;
        for (CStoredBeam* pCounted : counted)
            pCounted->Release(1);
        if (auto* pBeam = static_cast<CStoredBeam*>(static_cast<CDataBaseObject*>(pOutside)))
            pBeam->m_pLink = nullptr;
        return nStayed;
    };
    int nStayed[6] = {-1, -1, -1, -1, -1, -1};
    std::thread first(
        [&]
        {
            nStayed[0] = LoadedAndFreed(ring, false);
            nStayed[1] = LoadedAndFreed(chain, true);
        });
    first.join();
    std::thread second([&] { nStayed[2] = LoadedAndFreed(chain, false); });
    second.join();
    std::thread third(
        [&]
        {
            nStayed[4] = LoadedAndFreed(rings, false, nRings, nLooseBeams);
            nStayed[5] = LoadedAndFreed(rings, true, nRings, nLooseBeams);
        });
    third.join();
    nStayed[3] = LoadedAndFreed(ring, true);
    EXPECT_EQ(nStayed[0], 0) << "a ring nothing holds, on a thread of its own";
    EXPECT_EQ(nStayed[1], 2) << "a chain held from outside, in the room the thread's last watch left";
    EXPECT_EQ(nStayed[2], 0) << "a chain nothing holds, on a thread after one that ended";
    EXPECT_EQ(nStayed[3], 2) << "a ring held from outside, on the thread that ran both";
    EXPECT_EQ(nStayed[4], nLooseBeams) << "rings nothing holds, whose watch's list grew after them";
    EXPECT_EQ(nStayed[5], nLooseBeams + 2) << "rings of which one is held from outside";
    EXPECT_EQ(CStoredBeam::s_nAlive, nBefore);
}

// A group that keeps its beams in a set of its own, as project objects keep their parts. Each beam
// links back to the group, so that group and beams hold each other through the set inside the
// group, or holds a part of its own.
class CStoredGroup : public CDataBaseObject
{
    DECLARE_SERIAL(CStoredGroup)
public:
    CStoredGroup() { ++s_nAlive; }
    ~CStoredGroup() override { --s_nAlive; }
    void Serialize(CArchive& ar) override
    {
        CDataBaseObject::Serialize(ar);
        m_beams.Serialize(ar);
    }

    CHashSet m_beams;
    static int s_nAlive;
};
DECLARE_RUNTIME_CLASS_OF(CStoredGroup)
IMPLEMENT_SERIAL(CStoredGroup, CDataBaseObject, 1)
int CStoredGroup::s_nAlive = 0;

TEST(LoadHoldersTest, GroupsThatHoldTheirBeamsInASetGoExactlyWhenNothingOutsideHoldsThem)
{
    const auto GroupBytes = [](bool bBeamsHoldParts)
    {
        CRefPointer<CStoredGroup> pGroup = new CStoredGroup;
        std::vector<CRefPointer<CStoredBeam>> beams;
        for (int n = 1; n <= 2; ++n)
        {
            beams.emplace_back(new CStoredBeam(n));
            if (bBeamsHoldParts)
                beams.back()->m_pLink = new CStoredBeam(10 + n);
            else
                beams.back()->m_pLink = static_cast<CStoredGroup*>(pGroup);
            pGroup->m_beams.Add(beams.back());
        }
        std::string written = StoredBytes([&](CArchive& ar) { ar.WriteObject(pGroup); });
        for (auto& pBeam : beams)
            pBeam->m_pLink = nullptr;
        return written;
    };
    const std::string linkedBack = GroupBytes(false);
    const std::string withParts = GroupBytes(true);
    enum class Held
    {
        nothing,
        group,
        beam,
        // counts that no holder explains keep the group and its beams
        groupAndBeamsCounted
    };
    const struct
    {
        const char* pszCase;
        const std::string& bytes;
        Held held;
        int nAliveAfter; // groups and beams
    } cases[] = {
        {"nothing outside", linkedBack, Held::nothing, 0},
        {"the group held from outside", linkedBack, Held::group, 3},
        {"a beam held from outside", linkedBack, Held::beam, 3},
        {"beams with parts, nothing outside", withParts, Held::nothing, 0},
        {"beams with parts, the group and its beams counted from outside", withParts,
         Held::groupAndBeamsCounted, 5},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        const int nBefore = CStoredGroup::s_nAlive + CStoredBeam::s_nAlive;
        CLoadWatch watch;
        CRefPointer<CDataBaseObject> pOutside;
        std::vector<CDataBaseObject*> counted;
        LoadBytes(c.bytes,
                  [&](CArchive& ar)
                  {
                      ar.SetLoadListener(&watch);
                      auto* pGroup = static_cast<CStoredGroup*>(ar.ReadObject(RUNTIME_CLASS(CStoredGroup)));
                      ASSERT_EQ(pGroup->m_beams.GetAnzahl(), 2u);
                      if (c.held == Held::group)
                          pOutside = pGroup;
                      else if (c.held == Held::beam)
                          pOutside = static_cast<CDataBaseObject*>(CHashSetIter(&pGroup->m_beams).GetNext());
                      else if (c.held == Held::groupAndBeamsCounted)
                      {
                          counted.push_back(pGroup);
                          CHashSetIter iter(&pGroup->m_beams);
                          while (auto* pBeam = static_cast<CDataBaseObject*>(iter.GetNext()))
                              counted.push_back(pBeam);
                          for (CDataBaseObject* pObject : counted)
                              pObject->AddRef(1);
                      }
                  });
        watch.FreeUnheld();
        EXPECT_EQ(CStoredGroup::s_nAlive + CStoredBeam::s_nAlive - nBefore, c.nAliveAfter);
        if (!counted.empty())
        {
            pOutside = counted.front();
            for (CDataBaseObject* pObject : counted)
                pObject->Release(1);
        }
        // The test ends the cycle it kept.
        CRefPointer<CDataBaseObject> pGroup = pOutside;
        if (auto* pBeam = dynamic_cast<CStoredBeam*>(static_cast<CDataBaseObject*>(pOutside)))
            pGroup = pBeam->m_pLink;
        pOutside = nullptr;
        if (auto* pKept = dynamic_cast<CStoredGroup*>(static_cast<CDataBaseObject*>(pGroup)))
        {
            CHashSetIter iter(&pKept->m_beams);
            while (auto* pBeam = static_cast<CStoredBeam*>(iter.GetNext()))
                pBeam->m_pLink = nullptr;
        }
        pGroup = nullptr;
        EXPECT_EQ(CStoredGroup::s_nAlive + CStoredBeam::s_nAlive, nBefore);
    }
}

// A truss that keeps its members in an array of its own, its spare members in an array apart from
// its bytes, as a part that another part owns, and its braces in a shared array that it holds and
// stores, as a wall holds its layers. Members that link back to the truss hold it through the array
// inside it; the spares hold it from outside every object of the load; the braces hold it where the
// shared array is held.
class CStoredTruss : public CDataBaseObject
{
    DECLARE_SERIAL(CStoredTruss)
public:
    using Members = CRefObjectMemberArray<CDataBaseObject>;
    using SharedMembers = CRefObjectArray<CDataBaseObject>;

    CStoredTruss() { ++s_nAlive; }
    ~CStoredTruss() override { --s_nAlive; }
    void Serialize(CArchive& ar) override
    {
        CDataBaseObject::Serialize(ar);
        m_members.Serialize(ar);
        m_pSpares->Serialize(ar);
        if (ar.IsStoring())
            ar.WriteObject(m_pBraces);
        else
            m_pBraces = ReadObjectOf<SharedMembers>(ar);
    }
    // Ends the cycles through the truss: its members' links to it, and its holdings of them.
    void LetGo()
    {
        for (Members* pMembers : {&m_members, m_pSpares.get(), static_cast<Members*>(m_pBraces)})
        {
            for (int n = 1; n <= pMembers->GetSize(); ++n)
                if (auto* pBeam = dynamic_cast<CStoredBeam*>(pMembers->GetAt(n)))
                    pBeam->m_pLink = nullptr;
            pMembers->RemoveAll();
        }
    }

    Members m_members;
    std::unique_ptr<Members> m_pSpares = std::make_unique<Members>();
    CRefPointer<SharedMembers> m_pBraces = new SharedMembers;
    static int s_nAlive;
};
DECLARE_RUNTIME_CLASS_OF(CStoredTruss)
IMPLEMENT_SERIAL(CStoredTruss, CDataBaseObject, 1)
int CStoredTruss::s_nAlive = 0;

TEST(LoadHoldersTest, TrussesThatHoldTheirMembersInAnArrayGoExactlyWhenNothingOutsideHoldsThem)
{
    enum class Members
    {
        linkedBack,       // two members, each linking back to the truss
        secondLinksBack,  // only the second: the truss is held from a member read after the first was held
        withItself,       // a member, and the truss itself in its own array
        sparesLinkedBack, // two spares, each linking back to the truss
        braces,           // two braces, linking to nothing
        bracesLinkedBack  // two braces, each linking back to the truss
    };
    const auto TrussBytes = [](Members members)
    {
        CRefPointer<CStoredTruss> pTruss = new CStoredTruss;
        const bool bBraces = members == Members::braces || members == Members::bracesLinkedBack;
        CStoredTruss::Members& held = members == Members::sparesLinkedBack ? *pTruss->m_pSpares
                                      : bBraces                            ? *pTruss->m_pBraces
                                                                           : pTruss->m_members;
        for (int n = 1; n <= 2; ++n)
        {
            if (members == Members::withItself && n == 2)
            {
                held.Add(pTruss);
                continue;
            }
            auto* pBeam = new CStoredBeam(n);
            if (members != Members::withItself && members != Members::braces &&
                (n == 2 || members != Members::secondLinksBack))
                pBeam->m_pLink = static_cast<CStoredTruss*>(pTruss);
            held.Add(pBeam);
        }
        std::string written = StoredBytes([&](CArchive& ar) { ar.WriteObject(pTruss); });
        pTruss->LetGo();
        return written;
    };
    enum class Held
    {
        nothing,
        truss,
        firstMember,
        secondMember,
        firstBrace
    };
    const struct
    {
        const char* pszCase;
        Members members;
        Held held;
        int nAliveAfter; // trusses and beams
    } cases[] = {
        {"members linked back, nothing outside", Members::linkedBack, Held::nothing, 0},
        {"members linked back, the truss held from outside", Members::linkedBack, Held::truss, 3},
        {"members linked back, a member held from outside", Members::linkedBack, Held::secondMember, 3},
        {"the second member linked back, nothing outside", Members::secondLinksBack, Held::nothing, 0},
        {"the second member linked back, the first held from outside", Members::secondLinksBack,
         Held::firstMember, 1},
        {"the second member linked back, the second held from outside", Members::secondLinksBack,
         Held::secondMember, 3},
        {"the truss among its members, nothing outside", Members::withItself, Held::nothing, 0},
        {"the truss among its members, held from outside", Members::withItself, Held::truss, 2},
        // An array outside every object of the load keeps what it holds, and so what that holds.
        {"spares linked back, nothing outside", Members::sparesLinkedBack, Held::nothing, 3},
        // A shared array is held where the truss that holds it is.
        {"braces, nothing outside", Members::braces, Held::nothing, 0},
        {"braces, the truss held from outside", Members::braces, Held::truss, 3},
        {"braces, a brace held from outside", Members::braces, Held::firstBrace, 1},
        {"braces linked back, nothing outside", Members::bracesLinkedBack, Held::nothing, 0},
        {"braces linked back, the truss held from outside", Members::bracesLinkedBack, Held::truss, 3},
        {"braces linked back, a brace held from outside", Members::bracesLinkedBack, Held::firstBrace, 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        const std::string bytes = TrussBytes(c.members);
        const int nTrussesBefore = CStoredTruss::s_nAlive;
        const int nBefore = CStoredTruss::s_nAlive + CStoredBeam::s_nAlive;
        CLoadWatch watch;
        CRefPointer<CDataBaseObject> pOutside;
        CStoredTruss* pTruss = nullptr;
        LoadBytes(bytes,
                  [&](CArchive& ar)
                  {
                      ar.SetLoadListener(&watch);
                      pTruss = static_cast<CStoredTruss*>(ar.ReadObject(RUNTIME_CLASS(CStoredTruss)));
                      ASSERT_NE(pTruss, nullptr);
                      ASSERT_EQ(pTruss->m_members.GetSize() + pTruss->m_pSpares->GetSize() +
                                    pTruss->m_pBraces->GetSize(),
                                2);
                      if (c.held == Held::truss)
                          pOutside = pTruss;
                      else if (c.held == Held::firstBrace)
                          pOutside = pTruss->m_pBraces->GetAt(1);
                      else if (c.held != Held::nothing)
                          pOutside = pTruss->m_members.GetAt(c.held == Held::firstMember ? 1 : 2);
                  });
        watch.FreeUnheld();
        EXPECT_EQ(CStoredTruss::s_nAlive + CStoredBeam::s_nAlive - nBefore, c.nAliveAfter);
        // The test ends the cycles it kept.
        if (CStoredTruss::s_nAlive > nTrussesBefore)
        {
            const CRefPointer<CStoredTruss> pKept = pTruss;
            pKept->LetGo();
        }
        pOutside = nullptr;
        EXPECT_EQ(CStoredTruss::s_nAlive + CStoredBeam::s_nAlive, nBefore);
    }
}

// A beam that fills its links as the geometry's reads fill theirs, naming the object being read
// (SetDuringRead). Its own link lies in the object being read; the link it fills in the beam it
// leads, once that beam's read is over, lies in another object of the load, which the watch must
// find by where it lies and never take for a holding of the leader.
class CFillingBeam : public CDataBaseObject
{
    DECLARE_SERIAL(CFillingBeam)
public:
    CFillingBeam() { ++s_nAlive; }
    ~CFillingBeam() override { --s_nAlive; }
    void Serialize(CArchive& ar) override
    {
        CDataBaseObject::Serialize(ar);
        if (ar.IsStoring())
        {
            ar.WriteObject(m_pLink);
            ar.WriteObject(m_pLed);
            if (m_pLed)
                ar.WriteObject(m_pLed->m_pFilledByLeader);
            return;
        }
        const CBaseRefObject* const pBeingRead = ObjectBeingRead();
        const std::uint32_t nHolder = LoadPlaceOf(pBeingRead);
        m_pLink.SetDuringRead(ReadObjectOf<CDataBaseObject>(ar), pBeingRead, nHolder);
        CFillingBeam* pLed = ReadObjectOf<CFillingBeam>(ar);
        m_pLed.SetDuringRead(pLed, pBeingRead, nHolder);
        if (pLed)
            pLed->m_pFilledByLeader.SetDuringRead(ReadObjectOf<CDataBaseObject>(ar), pBeingRead, nHolder);
    }
    // Ends the cycles through the beam.
    void LetGo()
    {
        m_pLink = nullptr;
        m_pFilledByLeader = nullptr;
    }

    CRefPointer<CDataBaseObject> m_pLink;
    // Not owning: the beam whose link this one's read fills.
    CPtr<CFillingBeam> m_pLed;
    CRefPointer<CDataBaseObject> m_pFilledByLeader;
    static int s_nAlive;
};
DECLARE_RUNTIME_CLASS_OF(CFillingBeam)
IMPLEMENT_SERIAL(CFillingBeam, CDataBaseObject, 1)
int CFillingBeam::s_nAlive = 0;

TEST(LoadHoldersTest, LinksFilledDuringAReadCountWhereTheyLieNotWhereTheReadIs)
{
    enum class Beams
    {
        ownRing,         // the leader and a second beam link to each other through their own links
        ledRing,         // the leader leads a beam whose filled link and a third beam's own link close a ring
        ledChain,        // the same without the third beam's link back
        ledLinkToLeader, // the led beam's filled link holds the leader, which holds nothing itself
    };
    // Writes the leader first, and answers the file's bytes.
    const auto BeamBytes = [](Beams beams)
    {
        std::vector<CRefPointer<CFillingBeam>> made;
        for (int n = 0; n < 3; ++n)
            made.emplace_back(new CFillingBeam);
        CFillingBeam& leader = *made[0];
        CFillingBeam& led = *made[1];
        CFillingBeam& third = *made[2];
        switch (beams)
        {
        case Beams::ownRing:
            leader.m_pLink = &led;
            led.m_pLink = &leader;
            break;
        case Beams::ledRing:
        case Beams::ledChain:
            leader.m_pLed = &led;
            led.m_pFilledByLeader = &third;
            if (beams == Beams::ledRing)
                third.m_pLink = &led;
            break;
        case Beams::ledLinkToLeader:
            leader.m_pLed = &led;
            led.m_pFilledByLeader = &leader;
            break;
        }
        std::string written = StoredBytes([&](CArchive& ar) { ar.WriteObject(&leader); });
        for (const CRefPointer<CFillingBeam>& pBeam : made)
            pBeam->LetGo();
        return written;
    };
    // A count from outside that no holder explains, so that the watch can settle the load through
    // the holders it noted.
    enum class Counted
    {
        nothing,
        leader,
        led
    };
    const struct
    {
        const char* pszCase;
        Beams beams;
        Counted counted;
        int nAliveAfter;
    } cases[] = {
        {"own links in a ring, nothing outside", Beams::ownRing, Counted::nothing, 0},
        {"own links in a ring, the leader counted from outside", Beams::ownRing, Counted::leader, 2},
        // The ring runs through the led beam, not the leader: only the leader stays.
        {"a ring through a led beam's filled link, the leader counted", Beams::ledRing, Counted::leader, 1},
        {"a ring through a led beam's filled link, nothing outside", Beams::ledRing, Counted::nothing, 0},
        {"a ring through a led beam's filled link, the led beam counted", Beams::ledRing, Counted::led, 2},
        {"a chain from a led beam's filled link, the leader counted", Beams::ledChain, Counted::leader, 1},
        {"a chain from a led beam's filled link, the led beam counted", Beams::ledChain, Counted::led, 2},
        {"a led beam holding its leader, the led beam counted", Beams::ledLinkToLeader, Counted::led, 2},
        {"a led beam holding its leader, nothing outside", Beams::ledLinkToLeader, Counted::nothing, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        const std::string bytes = BeamBytes(c.beams);
        const int nBefore = CFillingBeam::s_nAlive;
        CLoadWatch watch;
        CFillingBeam* pCounted = nullptr;
        LoadBytes(bytes,
                  [&](CArchive& ar)
                  {
                      ar.SetLoadListener(&watch);
                      auto* pLeader = static_cast<CFillingBeam*>(ar.ReadObject(RUNTIME_CLASS(CFillingBeam)));
                      ASSERT_NE(pLeader, nullptr);
                      if (c.counted == Counted::leader)
                          pCounted = pLeader;
                      else if (c.counted == Counted::led)
                          pCounted = pLeader->m_pLed;
                      if (pCounted)
                          pCounted->AddRef(1);
                  });
        watch.FreeUnheld();
        EXPECT_EQ(CFillingBeam::s_nAlive - nBefore, c.nAliveAfter);
        // The test ends the cycles it kept: whatever stays hangs from the counted beam's links.
        if (pCounted)
        {
            const CRefPointer<CFillingBeam> pKept = pCounted;
            pCounted->Release(1);
            pKept->LetGo();
        }
        EXPECT_EQ(CFillingBeam::s_nAlive, nBefore);
    }
}
