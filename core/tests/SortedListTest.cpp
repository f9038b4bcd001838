/*
 * Checks a sorted list that owns its nodes and remembers the last inserted one as a hint for the
 * next search. The test nodes order themselves through IsLess and write their tag into a shared
 * vector when destroyed, so the tests can follow both position and deletion. TagsOf reads the
 * order straight from the links.
 */
#include "core/SortedList.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A cut point along a line: ordered by its parameter; the tag tells equal ones apart.
class CCutPoint : public CSLSortedListNode
{
public:
    CCutPoint(double dParameter, int nTag, std::vector<int>& deleted)
        : m_dParameter(dParameter), m_nTag(nTag), m_deleted(deleted)
    {
    }
    ~CCutPoint() override { m_deleted.push_back(m_nTag); }
    bool IsLess(const CSLSortedListNode* pOther) const override
    {
        // The cast is unchecked, so a list may hold only CCutPoint nodes. Equal parameters are not
        // less either way, which lets ties keep their insertion order.
        return m_dParameter < static_cast<const CCutPoint*>(pOther)->m_dParameter;
    }
    double m_dParameter;
    int m_nTag;
    std::vector<int>& m_deleted;
};

std::vector<int> TagsOf(const CTSLSortedList<CCutPoint>& list)
{
    std::vector<int> tags;
    for (const CSLListNode* pNode = list.m_pFirst; pNode; pNode = pNode->m_pNext)
        tags.push_back(static_cast<const CCutPoint*>(pNode)->m_nTag);
    return tags;
}

TEST(SortedListTest, InsertKeepsAscendingOrderAndInsertionOrderOfTies)
{
    struct Case
    {
        const char* what;
        std::vector<double> parameters; // inserted in this order, tagged 1, 2, ...
        std::vector<int> tags;
    };
    // For {1, 5, 3} the hint stands on 5 when 3 arrives; 3 is smaller, so the search starts again
    // at 1 and places it between them, giving tags 1, 3, 2.
    const Case cases[] = {
        {"one node", {5}, {1}},
        {"smaller than the first goes in front", {5, 3}, {2, 1}},
        {"ties keep their order", {2, 2, 1, 2}, {3, 1, 2, 4}},
        {"smaller than the hint restarts at the first", {1, 5, 3}, {1, 3, 2}},
        {"ascending appends after the hint", {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"descending", {4, 3, 2, 1}, {4, 3, 2, 1}},
    };
    for (const Case& c : cases)
    {
        // Declared before the list, since the nodes still write to it while the list is being
        // destroyed.
        std::vector<int> deleted;
        CTSLSortedList<CCutPoint> list;
        for (std::size_t i = 0; i < c.parameters.size(); ++i)
        {
            auto* pNode = new CCutPoint(c.parameters[i], int(i) + 1, deleted);
            EXPECT_EQ(list.Insert(pNode), int(i) + 1) << c.what;
            EXPECT_EQ(list.m_pHint, pNode) << c.what;
        }
        EXPECT_EQ(TagsOf(list), c.tags) << c.what;
        EXPECT_EQ(list.m_nCount, int(c.tags.size()));
    }
}

TEST(SortedListTest, RemoveAllDeletesEveryNodeAndEmpties)
{
    std::vector<int> deleted;
    {
        CTSLSortedList<CCutPoint> list;
        list.RemoveAll();
        list.Insert(new CCutPoint(2, 1, deleted));
        list.Insert(new CCutPoint(1, 2, deleted));
        list.RemoveAll();
        // Deletion follows list order: tag 2 has parameter 1 and goes first.
        EXPECT_EQ(deleted, (std::vector<int>{2, 1}));
        EXPECT_EQ(list.m_nCount, 0);
        EXPECT_EQ(list.m_pFirst, nullptr);
        EXPECT_EQ(list.m_pHint, nullptr);
        list.Insert(new CCutPoint(3, 3, deleted));
    }
    EXPECT_EQ(deleted, (std::vector<int>{2, 1, 3})) << "the destructor deletes what is left";
}
} // namespace
