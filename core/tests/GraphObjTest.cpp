#include "core/GraphObj.h"

#include <gtest/gtest.h>

namespace
{
TEST(GraphObjTest, StartsEmptyAndLeavesItsOwnerWhenItDies)
{
    CRefPointer<CGraphObj> pOwner = new CGraphObj;
    auto* pPart = new CGraphObj;
    EXPECT_EQ(pPart->m_pDaten.GetObject(), nullptr);
    EXPECT_EQ(pPart->m_pOGLDaten.GetObject(), nullptr);
    EXPECT_EQ(pPart->m_pOwner, nullptr);

    pPart->m_pOwner = pOwner;
    CRefPointer<CGraphObj> pHeld = pPart;
    EXPECT_NE(pOwner->m_pReferrers, nullptr);
    pHeld = nullptr;
    EXPECT_EQ(pOwner->m_pReferrers->m_pNext, nullptr) << "only the test's own pointer is left";
    EXPECT_EQ(pOwner->m_nRefCount, 1);
}

TEST(GraphObjTest, ArraysOfDrawableObjectsHaveTheirOwnClassName)
{
    EXPECT_STREQ(CRefObjectArray<CGraphObj>::GetThisClass()->m_lpszClassName, "CRefObjectArray_CGraphObj");
    EXPECT_EQ(CRuntimeClass::FromName("CRefObjectArray_CGraphObj"),
              CRefObjectArray<CGraphObj>::GetThisClass());
}
} // namespace
