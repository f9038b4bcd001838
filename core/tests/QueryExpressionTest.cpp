/*
 * Checks query expressions for their result and for which leaves they ask, in what order. IdKey
 * and the Test functions append a letter to g_asked, so a test clears that string, evaluates a
 * query and compares the letters. UnsignedKey and LinkKey leave no letter. Joining expressions
 * with && empties the operands, so the order test builds every query afresh through a function
 * instead of sharing leaves.
 */
#include "core/query/QueryExpression.h"
#include "core/tests/TestObjects.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Records which leaves a query asked, in order.
std::string g_asked;

// The key is written even when the answer is FALSE, so a comparison has to go by the return value
// and not by the 0 left in pKey.
BOOL IdKey(CRefObject* pObject, int* pKey)
{
    g_asked += 'k';
    *pKey = static_cast<CTestItem*>(pObject)->m_nId;
    return *pKey != 0; // item 0 has no key
}
BOOL UnsignedKey(CRefObject* pObject, unsigned long* pKey)
{
    *pKey = static_cast<unsigned long>(static_cast<CTestItem*>(pObject)->m_nId);
    return TRUE;
}
BOOL LinkKey(CRefObject* pObject, const CTestItem** pKey)
{
    *pKey = static_cast<CTestItem*>(pObject)->m_pLink;
    return TRUE;
}
BOOL TestA(CRefObject*)
{
    g_asked += 'a';
    return TRUE;
}
BOOL TestB(CRefObject*)
{
    g_asked += 'b';
    return FALSE;
}
BOOL TestC(CRefObject*)
{
    g_asked += 'c';
    return TRUE;
}
CQueryExpressionPTR Free(CFreeQuery::TestFunction pfn)
{
    return CQueryExpressionPTR(new CFreeQuery(pfn));
}
} // namespace

TEST(QueryExpressionTest, ComparisonKinds)
{
    CTestItem minus(-1), zero(0), seven(7);
    struct Case
    {
        int nKind;
        BOOL bMinusAgainst7, bSevenAgainst7;
    };
    // The item's key stands on the left of the comparison. Kind 3 accepts -1 < 7 but not 7 < 7,
    // kind 4 accepts equality as well, and kind 9 holds for neither key.
    const Case cases[] = {{1, FALSE, TRUE},  {2, TRUE, FALSE}, {3, TRUE, FALSE}, {4, TRUE, TRUE},
                          {5, FALSE, FALSE}, {6, FALSE, TRUE}, {9, FALSE, FALSE}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.nKind);
        CValueQuery<CCompare<int>> query(IdKey, 7, c.nKind);
        EXPECT_EQ(c.bMinusAgainst7, query.Evaluate(&minus));
        EXPECT_EQ(c.bSevenAgainst7, query.Evaluate(&seven));
        // Without a key every kind fails, and NOT of it holds.
        EXPECT_FALSE(query.Evaluate(&zero));
        // The query is a local object, so the negation is built over a heap clone that the
        // expression pointer can take.
        CQueryExpressionPTR negated = !CQueryExpressionPTR(query.Clone());
        EXPECT_TRUE(negated.Get()->Evaluate(&zero));
    }
    // Unsigned keys: 0xFFFFFFFF is greater than 0; pointers compare by address.
    CValueQuery<CCompare<unsigned long>> above(UnsignedKey, 0, 5);
    EXPECT_TRUE(above.Evaluate(&minus));
    CRefPointer<CTestItem> pTarget(new CTestItem(1));
    seven.m_pLink = pTarget;
    auto linked = QueryGleich<const CTestItem*>(LinkKey, pTarget);
    EXPECT_TRUE(linked.Get()->Evaluate(&seven));
    EXPECT_FALSE(linked.Get()->Evaluate(&minus));
    EXPECT_TRUE(QueryUngleich<unsigned long>(UnsignedKey, 3).Get()->Evaluate(&seven));
}

TEST(QueryExpressionTest, LighterSubtreeFirstAndShortCircuit)
{
    CTestItem item(5);
    struct Case
    {
        const char* name;
        CQueryExpressionPTR (*build)();
        const char* asked;
        BOOL bResult;
    };
    // In (a and b) and c the single leaf c is lighter than the pair, so it is asked first; c
    // holds, then a, then b fails, giving "cab". Leaves of equal weight keep their written order,
    // also under NOT: "ba".
    const Case cases[] = {
        {"a and b keeps the written order", [] { return Free(TestA) && Free(TestB); }, "ab", FALSE},
        {"b and a stops at b", [] { return Free(TestB) && Free(TestA); }, "b", FALSE},
        {"a or b stops at a", [] { return Free(TestA) || Free(TestB); }, "a", TRUE},
        {"(a and b) and c tests c first", [] { return (Free(TestA) && Free(TestB)) && Free(TestC); }, "cab",
         FALSE},
        {"not b and not a", [] { return !Free(TestB) && !Free(TestA); }, "ba", FALSE},
        {"key leaf or test", [] { return QueryGleich<int>(IdKey, 5) || Free(TestA); }, "k", TRUE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CQueryExpressionPTR query = c.build();
        g_asked.clear();
        EXPECT_EQ(c.bResult, query.Get()->Evaluate(&item));
        EXPECT_EQ(c.asked, g_asked);
        // A clone asks the same leaves in the same order, and outlives the original.
        std::unique_ptr<CQueryExpression> pClone(query.Get()->Clone());
        query = CQueryExpressionPTR();
        g_asked.clear();
        EXPECT_EQ(c.bResult, pClone->Evaluate(&item));
        EXPECT_EQ(c.asked, g_asked);
    }
}

TEST(QueryExpressionTest, CombiningEmptiesBothSources)
{
    CQueryExpressionPTR left = Free(TestA);
    CQueryExpressionPTR right = Free(TestB);
    CQueryExpressionPTR both = left && right;
    EXPECT_EQ(nullptr, left.Get());
    EXPECT_EQ(nullptr, right.Get());
    EXPECT_EQ(3, both.Get()->GetWeight());
    CQuery held(both);
    EXPECT_EQ(nullptr, both.Get());
    // Copying a CQuery duplicates its expression and leaves the source filled, unlike building one
    // from a CQueryExpressionPTR, which empties the pointer.
    const CQuery copy(held);
    EXPECT_NE(held.Get(), copy.Get());
    // A query without an expression matches everything, even a null object.
    EXPECT_TRUE(CQuery().Matches(nullptr));
}
