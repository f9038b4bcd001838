/*
 * Checks a carrier of info items that are looked up and removed by class name. AddInfo stores
 * clones in a list that is created with the first item and goes with the last, so m_pInfos is null
 * whenever the carrier is empty. ValuesOf reads the list in order for the comparisons.
 */
#include "core/UserInfo.h"

#include <gtest/gtest.h>

#include <memory>

// Items of a class of their own, found by its name.
class CTestInfo : public CTInfo<int>
{
public:
    using CTInfo::CTInfo;
    // The carrier stores what Clone returns, so it has to be of this class for the stored item to
    // be found under its name.
    CInfoBase* Clone() const override { return new CTestInfo(m_value); }
    CInfoBase* Create() const override { return new CTestInfo; }
};

namespace
{
std::vector<int> ValuesOf(const CUserInfo& carrier)
{
    std::vector<int> values;
    if (carrier.m_pInfos)
        for (POSITION position = carrier.m_pInfos->GetHeadPosition(); position;)
            if (auto* pInfo = dynamic_cast<CTInfo<int>*>(carrier.m_pInfos->GetNext(position)))
                values.push_back(pInfo->m_value);
    return values;
}

const CString kTestInfo = "class CTestInfo";

TEST(UserInfoTest, ItemsAreFoundByTheirClassName)
{
    CUserInfo carrier;
    EXPECT_EQ(carrier.GetInfo(kTestInfo), nullptr);
    EXPECT_EQ(carrier.GetFirstInfo(), nullptr);
    EXPECT_EQ(carrier.m_pInfos, nullptr) << "looking creates nothing";

    const CTInfo<int> plain(1);
    const CTestInfo own(2);
    carrier.AddInfo(&plain);
    carrier.AddInfo(&own);
    carrier.AddInfo(&own);
    EXPECT_EQ(ValuesOf(carrier), (std::vector<int>{1, 2, 2}));
    EXPECT_NE(carrier.GetInfo(kTestInfo), &own) << "a clone is stored";
    EXPECT_EQ(static_cast<CTestInfo*>(carrier.GetInfo(kTestInfo))->m_value, 2);
    EXPECT_EQ(carrier.GetInfo(CInfoBase::ClassNameOf(typeid(CTInfo<int>))), carrier.GetFirstInfo());
    EXPECT_EQ(carrier.GetInfo("class ctestinfo"), nullptr);
    EXPECT_EQ(carrier.GetInfo(nullptr), nullptr);
    // Create hands over a new item that the caller must free.
    const std::unique_ptr<CInfoBase> pCreated(carrier.GetInfo(kTestInfo)->Create());
    EXPECT_EQ(pCreated->GetClassName(), kTestInfo);
}

TEST(UserInfoTest, RemovalByClassNameTakesTheListWithItsLastItem)
{
    CUserInfo carrier;
    const CTestInfo own(2);
    carrier.RemoveInfo(kTestInfo); // nothing without a list
    carrier.AddInfo(&own);
    carrier.AddInfo(&own);
    carrier.RemoveInfo("class CNoSuchInfo");
    EXPECT_EQ(ValuesOf(carrier), (std::vector<int>{2, 2}));
    // The argument only supplies the class: own itself is not in the list, and both of its clones
    // go.
    carrier.RemoveInfo(&own);
    EXPECT_EQ(carrier.m_pInfos, nullptr);

    const CTInfo<int> plain(1);
    carrier.AddInfo(&plain);
    carrier.AddInfo(&own);
    // The argument is destroyed by this very call, so its class name must not be read from it
    // after that.
    carrier.RemoveInfo(carrier.GetInfo(kTestInfo)); // an item of the list itself
    EXPECT_EQ(ValuesOf(carrier), (std::vector<int>{1}));
}

TEST(UserInfoTest, AssignmentAndCopyCloneTheItems)
{
    const CTestInfo own(5);
    CUserInfo carrier;
    carrier.AddInfo(&own);
    // The items must survive being both source and target; clearing the list before cloning would
    // lose the 5.
    carrier = carrier;
    EXPECT_EQ(ValuesOf(carrier), std::vector<int>{5});

    CUserInfo copy(carrier);
    EXPECT_NE(copy.GetFirstInfo(), carrier.GetFirstInfo());
    EXPECT_EQ(ValuesOf(copy), std::vector<int>{5});

    CUserInfo empty;
    copy = empty;
    EXPECT_EQ(copy.m_pInfos, nullptr);
    empty = carrier;
    EXPECT_EQ(ValuesOf(empty), std::vector<int>{5});
}
} // namespace
