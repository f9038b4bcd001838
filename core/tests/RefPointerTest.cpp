#include "core/tests/TestObjects.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <deque>

namespace
{
// A target outside the shared objects, whose reference part lies behind data of its own, so that
// a pointer typed only as a CObject has to be told where that part lies: near, or farther than a
// pointer's registration can record.
template <std::size_t nLeadingBytes> struct CLeadingData
{
    unsigned char m_bytes[nLeadingBytes] = {};
};
template <std::size_t nLeadingBytes>
class CMixedTarget : public CObject, public CLeadingData<nLeadingBytes>, public CBaseRefObject
{
public:
    explicit CMixedTarget(bool& bDestroyed) : m_bDestroyed(bDestroyed) {}
    ~CMixedTarget() override { m_bDestroyed = true; }

private:
    bool& m_bDestroyed;
};

// Holds the target through pointers typed as CObject and as itself, lets them go in turn and
// checks the counts, the registrations and the death.
template <class Target> void HoldMixedTarget()
{
    bool bDestroyed = false;
    auto* pTarget = new Target(bDestroyed);
    const CBaseRefObject& refPart = *pTarget;
    CObject* pAsObject = pTarget;
    CRefPointer<CObject> pOwner = pAsObject;
    CPtr<CObject> pWatcher = pAsObject;
    CRefPointer<Target> pTyped = pTarget;
    EXPECT_EQ(refPart.m_nRefCount, 2);
    EXPECT_EQ(RegistrationsOf(refPart, &pOwner), 1);
    EXPECT_EQ(RegistrationsOf(refPart, &pWatcher), 1);
    {
        // Copies find the part where their originals found it.
        const CRefPointer<CObject> pCopiedOwner = pOwner;
        CPtr<CObject> pCopiedWatcher;
        pCopiedWatcher = pWatcher;
        EXPECT_EQ(refPart.m_nRefCount, 3);
        EXPECT_EQ(RegistrationsOf(refPart, &pCopiedOwner), 1);
        EXPECT_EQ(RegistrationsOf(refPart, &pCopiedWatcher), 1);
    }
    EXPECT_EQ(refPart.m_nRefCount, 2);
    EXPECT_TRUE(ReferrerListIsSound(refPart));

    pOwner = nullptr;
    pWatcher = nullptr;
    EXPECT_FALSE(bDestroyed);
    EXPECT_EQ(refPart.m_nRefCount, 1);
    EXPECT_EQ(RegistrationsOf(refPart, &pOwner), 0);
    EXPECT_EQ(RegistrationsOf(refPart, &pWatcher), 0);
    EXPECT_TRUE(ReferrerListIsSound(refPart));

    pOwner = pAsObject;
    pWatcher = pAsObject;
    CRefPointer<CObject> pSwapped;
    pSwapped.Swap(pOwner);
    pTyped = nullptr;
    EXPECT_FALSE(bDestroyed);
    pSwapped = nullptr;
    EXPECT_TRUE(bDestroyed);
    EXPECT_EQ(static_cast<CObject*>(pWatcher), nullptr);
}

class RefPointerTest : public ::testing::Test
{
protected:
    void SetUp() override { CTestItem::DestroyLog().clear(); }
    static const std::vector<int>& Destroyed() { return CTestItem::DestroyLog(); }
};

TEST_F(RefPointerTest, AssigningItsOwnTargetChangesNothing)
{
    CRefPointer<CTestItem> pOwner = new CTestItem(1);
    CTestItem* pItem = pOwner;
    pOwner = pItem;
    pOwner = pOwner;
    EXPECT_EQ(pItem->m_nRefCount, 1);
    EXPECT_EQ(RegistrationsOf(*pItem, &pOwner), 1);
    EXPECT_EQ(pItem->m_pReferrers->m_pNext, nullptr);
}

TEST_F(RefPointerTest, AssigningAChildOfTheOldTargetKeepsTheChild)
{
    CRefPointer<CTestItem> pOwner = new CTestItem(1);
    pOwner->m_pLink = new CTestItem(2);
    pOwner = static_cast<CTestItem*>(pOwner->m_pLink);
    EXPECT_EQ(Destroyed(), std::vector<int>{1});
    ASSERT_NE(static_cast<CTestItem*>(pOwner), nullptr);
    EXPECT_EQ(pOwner->m_nId, 2);
    EXPECT_EQ(pOwner->m_nRefCount, 1);
}

TEST_F(RefPointerTest, EmptyOwningPointerThrowsOnDereference)
{
    CRefPointer<CTestItem> pEmpty;
    EXPECT_EQ(static_cast<CTestItem*>(pEmpty), nullptr);
    try
    {
        (void)pEmpty->m_nId;
        FAIL() << "no exception";
    }
    catch (CNullPointerException* e)
    {
        char text[64];
        EXPECT_TRUE(e->GetErrorMessage(text, sizeof text));
        EXPECT_STREQ(text, " Nullpointeraufruf im Refpointer !!");
        e->Delete();
    }
}

TEST_F(RefPointerTest, SwapMovesRegistrationsAndKeepsCounts)
{
    auto* pA = new CTestItem(1);
    auto* pB = new CTestItem(2);
    CRefPointer<CTestItem> p1 = pA;
    CRefPointer<CTestItem> p2 = pB;
    p1.Swap(p2);
    EXPECT_EQ(static_cast<CTestItem*>(p1), pB);
    EXPECT_EQ(static_cast<CTestItem*>(p2), pA);
    EXPECT_EQ(pA->m_nRefCount, 1);
    EXPECT_EQ(pB->m_nRefCount, 1);
    EXPECT_EQ(RegistrationsOf(*pA, &p2), 1);
    EXPECT_EQ(RegistrationsOf(*pA, &p1), 0);
    EXPECT_EQ(RegistrationsOf(*pB, &p1), 1);
    EXPECT_EQ(RegistrationsOf(*pB, &p2), 0);

    CRefPointer<CTestItem> pEmpty;
    pEmpty.Swap(p1);
    EXPECT_EQ(static_cast<CTestItem*>(pEmpty), pB);
    EXPECT_EQ(static_cast<CTestItem*>(p1), nullptr);
    EXPECT_EQ(RegistrationsOf(*pB, &pEmpty), 1);
    EXPECT_EQ(RegistrationsOf(*pB, &p1), 0);
    EXPECT_TRUE(Destroyed().empty());
}

// Each swapped registration takes the other's place, wherever that lies among the target's other
// registrations, so that both lists stay sound and each target empties the right pointers as it dies.
TEST_F(RefPointerTest, SwapKeepsBothTargetsListsSound)
{
    struct Case
    {
        const char* name;
        int nOlderA, nNewerA; // watchers of the first target registered before and after its pointer
        int nOlderB, nNewerB; // the same for the second target
        bool bSecondHolds;    // whether the second pointer holds the second target or is empty
    };
    const Case cases[] = {
        {"alone in both lists", 0, 0, 0, 0, true},
        {"last in one list, first in the other", 2, 0, 0, 2, true},
        {"in the middle of both lists", 1, 2, 2, 1, true},
        {"into an empty pointer from the middle", 1, 1, 1, 1, false},
        {"into an empty pointer from the end", 2, 0, 0, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTestItem::DestroyLog().clear();
        auto* pA = new CTestItem(1);
        auto* pB = new CTestItem(2);
        std::deque<CPtr<CTestItem>> watchersOfA, watchersOfB;
        const CRefPointer<CTestItem> pKeepB = pB;
        watchersOfA.resize(c.nOlderA, pA);
        CRefPointer<CTestItem> p1 = pA;
        watchersOfA.resize(c.nOlderA + c.nNewerA, pA);
        watchersOfB.resize(c.nOlderB, pB);
        CRefPointer<CTestItem> p2;
        if (c.bSecondHolds)
            p2 = pB;
        watchersOfB.resize(c.nOlderB + c.nNewerB, pB);

        p1.Swap(p2);
        EXPECT_TRUE(ReferrerListIsSound(*pA));
        EXPECT_TRUE(ReferrerListIsSound(*pB));
        EXPECT_EQ(static_cast<CTestItem*>(p2), pA);
        EXPECT_EQ(static_cast<CTestItem*>(p1), c.bSecondHolds ? pB : nullptr);
        EXPECT_EQ(RegistrationsOf(*pA, &p2), 1);
        EXPECT_EQ(RegistrationsOf(*pA, &p1), 0);
        EXPECT_EQ(RegistrationsOf(*pB, &p1), c.bSecondHolds ? 1 : 0);
        EXPECT_EQ(RegistrationsOf(*pB, &p2), 0);

        // Each target dies with its last owner and empties its watchers.
        p2 = nullptr;
        EXPECT_EQ(Destroyed(), std::vector<int>{1});
        for (const CPtr<CTestItem>& pWatcher : watchersOfA)
            EXPECT_EQ(static_cast<CTestItem*>(pWatcher), nullptr);
        EXPECT_TRUE(ReferrerListIsSound(*pB));
        p1 = nullptr;
        delete pB;
        EXPECT_EQ(Destroyed(), (std::vector<int>{1, 2}));
        for (const CPtr<CTestItem>& pWatcher : watchersOfB)
            EXPECT_EQ(static_cast<CTestItem*>(pWatcher), nullptr);
        EXPECT_EQ(static_cast<CTestItem*>(pKeepB), nullptr);
    }
}

TEST_F(RefPointerTest, PointersTypedAsObjectsHoldAMixedInReferencePart)
{
    {
        SCOPED_TRACE("the part near its object");
        HoldMixedTarget<CMixedTarget<24>>();
    }
    {
        SCOPED_TRACE("the part farther off than a registration records");
        HoldMixedTarget<CMixedTarget<40000>>();
    }
}

TEST_F(RefPointerTest, NonOwningPointerNeitherCountsNorDangles)
{
    auto* pItem = new CTestItem(1);
    CPtr<CTestItem> pWatcher = pItem;
    pWatcher = pItem; // the same target again keeps one registration
    CPtr<CTestItem> pCopy = pWatcher;
    EXPECT_EQ(pItem->m_nRefCount, 0);
    EXPECT_EQ(RegistrationsOf(*pItem, &pWatcher), 1);
    EXPECT_EQ(RegistrationsOf(*pItem, &pCopy), 1);
    {
        CRefPointer<CTestItem> pOwner = pItem;
    }
    EXPECT_EQ(Destroyed(), std::vector<int>{1});
    EXPECT_EQ(static_cast<CTestItem*>(pWatcher), nullptr);
    EXPECT_EQ(static_cast<CTestItem*>(pCopy), nullptr);
}

TEST_F(RefPointerTest, CopiedOwningPointerHoldsItsOwnReference)
{
    CRefPointer<CTestItem> pFirst = new CTestItem(1);
    {
        CRefPointer<CTestItem> pSecond = pFirst;
        EXPECT_EQ(pFirst->m_nRefCount, 2);
        pFirst = nullptr;
        EXPECT_TRUE(Destroyed().empty());
    }
    EXPECT_EQ(Destroyed(), std::vector<int>{1});
}
} // namespace
