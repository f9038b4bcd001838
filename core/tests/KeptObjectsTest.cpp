#include "core/KeptObjects.h"
#include "core/tests/TestObjects.h"

#include <gtest/gtest.h>

namespace
{
class KeptObjectsTest : public ::testing::Test
{
protected:
    void SetUp() override { CTestItem::DestroyLog().clear(); }
    static const std::vector<int>& Destroyed() { return CTestItem::DestroyLog(); }
};

// The list's count keeps an object alive whoever else lets go of it, and the release frees what
// nobody else holds, the oldest first; a holder outside keeps its object.
TEST_F(KeptObjectsTest, KeptObjectsLiveUntilTheListLetsGo)
{
    CKeptObjectsOf<CTestItem> kept;
    auto* pFirst = new CTestItem(1);
    auto* pSecond = new CTestItem(2);
    CRefPointer<CTestItem> pHeld = new CTestItem(3);
    kept.Keep(pFirst);
    kept.Keep(pSecond);
    kept.Keep(pHeld);
    // What the list keeps, it does not register with: the object is held by a count alone.
    EXPECT_EQ(pFirst->m_pReferrers, nullptr);
    {
        CRefPointer<CTestItem> pTaken = pFirst;
    }
    EXPECT_TRUE(Destroyed().empty());
    ASSERT_EQ(kept.GetSize(), 3);
    EXPECT_EQ(kept.GetAt(0), pFirst);
    EXPECT_EQ(kept.GetAt(2), pHeld);

    kept.ReleaseAll();
    EXPECT_EQ(Destroyed(), (std::vector<int>{1, 2}));
    EXPECT_EQ(kept.GetSize(), 0);
    EXPECT_EQ(pHeld->m_nRefCount, 1);
    EXPECT_FALSE(pHeld->m_nFlags & CBaseRefObject::flagKept);
    // Kept again once let go of.
    kept.Keep(pHeld);
    pHeld = nullptr;
    kept.ReleaseAll();
    EXPECT_EQ(Destroyed(), (std::vector<int>{1, 2, 3}));
}

// A kept object deleted directly, also one that another kept object holds, leaves its place empty in
// its own list alone; the release passes it by.
TEST_F(KeptObjectsTest, AnObjectThatDiesAnotherWayLeavesItsPlaceEmpty)
{
    CKeptObjectsOf<CTestItem> other;
    CKeptObjectsOf<CTestItem> kept;
    auto* pDeleted = new CTestItem(1);
    auto* pHolder = new CTestItem(2);
    auto* pLinked = new CTestItem(3);
    auto* pElsewhere = new CTestItem(4);
    kept.Keep(pDeleted);
    kept.Keep(pHolder);
    kept.Keep(pLinked);
    other.Keep(pElsewhere);
    pHolder->m_pLink = pLinked;

    delete pDeleted;
    EXPECT_EQ(kept.GetAt(0), nullptr);
    EXPECT_EQ(other.GetAt(0), pElsewhere);
    delete pLinked;
    EXPECT_EQ(kept.GetAt(2), nullptr);
    EXPECT_EQ(pHolder->m_pLink, nullptr);

    kept.ReleaseAll();
    EXPECT_EQ(Destroyed(), (std::vector<int>{1, 3, 2}));
    other.ReleaseAll();
    EXPECT_EQ(Destroyed(), (std::vector<int>{1, 3, 2, 4}));
}
} // namespace
