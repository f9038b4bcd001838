#include "core/LivingObjects.h"
#include "core/LoadWatch.h"
#include "core/store/HashSet.h"
#include "core/store/SetIter.h"
#include "core/tests/StoredObjects.h"

#include "platform/tests/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <vector>

// A kit that keeps its beams in a set held as its member, as a body keeps its points and edges.
class CStoredKit : public CDataBaseObject
{
    DECLARE_SERIAL(CStoredKit)
public:
    CStoredKit() { ++s_nAlive; }
    ~CStoredKit() override { --s_nAlive; }
    void Serialize(CArchive& ar) override
    {
        CDataBaseObject::Serialize(ar);
        m_beams.Serialize(ar);
    }

    CTHashSet<CStoredBeam> m_beams{17, 10, this};
    static int s_nAlive;
};
DECLARE_RUNTIME_CLASS_OF(CStoredKit)
IMPLEMENT_SERIAL(CStoredKit, CDataBaseObject, 1)
int CStoredKit::s_nAlive = 0;

namespace hash_member_set_test
{
int LivingObjects()
{
    int nLiving = 0;
    CLivingObjects::ForEach([&](const CBaseRefObject*) { ++nLiving; });
    return nLiving;
}

int Alive()
{
    return CStoredKit::s_nAlive + CStoredBeam::s_nAlive;
}

TEST(HashMemberSetTest, AMemberSetHoldsItsElementsWithoutBeingSharedItself)
{
    const int nLivingBefore = LivingObjects();
    const int nAliveBefore = Alive();
    auto* pKit = new CStoredKit;
    EXPECT_EQ(LivingObjects(), nLivingBefore + 1) << "the kit lives, its set is no object of its own";
    EXPECT_EQ(pKit->m_beams.GetSetObject(), pKit) << "what the set holds, the kit holds";
    {
        CHashSet shared;
        EXPECT_EQ(shared.GetSetObject(), &shared) << "a shared set holds its elements itself";
    }

    CRefPointer<CStoredBeam> pHeld(new CStoredBeam(1));
    auto* pDeleted = new CStoredBeam(2);
    for (CStoredBeam* pBeam : {static_cast<CStoredBeam*>(pHeld), pDeleted, new CStoredBeam(3)})
        pKit->m_beams.Add(pBeam);
    EXPECT_EQ(pKit->m_beams.GetAnzahl(), 3u);
    // An element deleted directly leaves the set.
    delete pDeleted;
    EXPECT_EQ(pKit->m_beams.GetAnzahl(), 2u);

    // The kit's death takes the element nobody holds with it; the held one stays, in no set.
    pKit->AddRef(1);
    pKit->Release(1);
    EXPECT_EQ(Alive(), nAliveBefore + 1);
    EXPECT_EQ(pHeld->m_pSet, nullptr);
    pHeld = nullptr;
    EXPECT_EQ(LivingObjects(), nLivingBefore);
}

// Each beam links back to its kit, so that kit and beams hold each other through the member set: a
// load's watch frees them exactly when nothing outside holds the kit or a beam.
TEST(HashMemberSetTest, ALoadTracesTheElementsOfAMemberSetToTheObjectItLiesIn)
{
    std::string bytes;
    {
        CRefPointer<CStoredKit> pKit = new CStoredKit;
        std::vector<CRefPointer<CStoredBeam>> beams;
        for (int n = 1; n <= 2; ++n)
        {
            beams.emplace_back(new CStoredBeam(n));
            beams.back()->m_pLink = static_cast<CStoredKit*>(pKit);
            pKit->m_beams.Add(beams.back());
        }
        bytes = StoredBytes([&](CArchive& ar) { ar.WriteObject(pKit); });
        for (auto& pBeam : beams)
            pBeam->m_pLink = nullptr;
    }
    enum class Held
    {
        nothing,
        kit,
        beam
    };
    const struct
    {
        const char* pszCase;
        Held held;
        int nAliveAfter; // kits and beams
    } cases[] = {
        {"nothing outside", Held::nothing, 0},
        {"the kit held from outside", Held::kit, 3},
        {"a beam held from outside", Held::beam, 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        const int nBefore = Alive();
        CLoadWatch watch;
        CRefPointer<CDataBaseObject> pOutside;
        LoadBytes(bytes,
                  [&](CArchive& ar)
                  {
                      ar.SetLoadListener(&watch);
                      auto* pKit = static_cast<CStoredKit*>(ar.ReadObject(RUNTIME_CLASS(CStoredKit)));
                      ASSERT_EQ(pKit->m_beams.GetAnzahl(), 2u);
                      if (c.held == Held::kit)
                          pOutside = pKit;
                      else if (c.held == Held::beam)
                          pOutside = CTHashSetIter<CStoredBeam>(&pKit->m_beams).GetNext();
                  });
        watch.FreeUnheld();
        EXPECT_EQ(Alive() - nBefore, c.nAliveAfter);
        // The test ends the cycle it kept.
        CRefPointer<CDataBaseObject> pKept = pOutside;
        if (auto* pBeam = dynamic_cast<CStoredBeam*>(static_cast<CDataBaseObject*>(pOutside)))
            pKept = pBeam->m_pLink;
        pOutside = nullptr;
        if (auto* pKit = dynamic_cast<CStoredKit*>(static_cast<CDataBaseObject*>(pKept)))
        {
            CTHashSetIter<CStoredBeam> iter(&pKit->m_beams);
            while (CStoredBeam* pBeam = iter.GetNext())
                pBeam->m_pLink = nullptr;
        }
        pKept = nullptr;
        EXPECT_EQ(Alive(), nBefore);
    }
}
} // namespace hash_member_set_test
