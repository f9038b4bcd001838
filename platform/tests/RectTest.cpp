/*
 * Checks the arithmetic of rectangles, points and sizes against values worked out by hand. Each
 * test builds its own values, so no state passes between them and they can run in any order. The
 * later rectangle tests walk tables of cases and run one set of checks on each row, so a new case
 * usually needs only a new row. Member functions, free functions and operators that do the same
 * job are held to the same expected result.
 */
#include "platform/base/Rect.h"

#include <gtest/gtest.h>

TEST(CRectTest, SizeCornersAndNormalForm)
{
    // The arguments are left, top, right and bottom, so this rectangle is inside out: its width is
    // 4 - 10 = -6, and it counts as empty until NormalizeRect swaps the edges.
    CRect r(10, 20, 4, 5);
    EXPECT_EQ(r.Width(), -6);
    EXPECT_TRUE(r.IsRectEmpty());
    r.NormalizeRect();
    EXPECT_EQ(r, CRect(4, 5, 10, 20));
    EXPECT_EQ(r.Size(), CSize(6, 15));
    EXPECT_EQ(r.TopLeft(), CPoint(4, 5));
    EXPECT_EQ(r.BottomRight(), CPoint(10, 20));
    // The centre is cut to whole numbers: (4 + 10) / 2 = 7 and (5 + 20) / 2 = 12.5, which gives
    // 12.
    EXPECT_EQ(r.CenterPoint(), CPoint(7, 12));
    EXPECT_EQ(CRect(CPoint(1, 2), CSize(3, 4)), CRect(1, 2, 4, 6));
    EXPECT_TRUE(CRect().IsRectNull());
    // Zero width alone makes a rectangle empty, while null needs all four edges to be zero.
    EXPECT_TRUE(CRect(3, 3, 3, 9).IsRectEmpty());
    EXPECT_FALSE(CRect(3, 3, 3, 9).IsRectNull());
    EXPECT_NE(r, CRect(4, 5, 10, 21));
}

TEST(CRectTest, PointsOnTheRightAndBottomEdgesLieOutside)
{
    const CRect r(0, 0, 10, 5);
    struct Case
    {
        CPoint point;
        BOOL inside;
    } cases[] = {
        {{0, 0}, TRUE}, {{9, 4}, TRUE}, {{10, 4}, FALSE}, {{9, 5}, FALSE}, {{-1, 2}, FALSE}, {{5, -1}, FALSE},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(r.PtInRect(c.point), c.inside) << c.point.x << "," << c.point.y;
        // The free function must agree with the member on every point.
        EXPECT_EQ(PtInRect(&r, c.point), c.inside);
    }
}

TEST(CRectTest, MovesGrowsAndShrinks)
{
    struct Case
    {
        CRect got;
        CRect want;
    };
    // The rectangle is taken by value, so each edit starts from the same untouched r.
    auto apply = [](CRect r, auto edit)
    {
        edit(r);
        return r;
    };
    const CRect r(10, 10, 20, 30);
    // With four arguments each edge moves by its own amount: inflating by 1, 2, 3, 4 gives 10 - 1,
    // 10 - 2, 20 + 3 and 30 + 4.
    const Case cases[] = {
        {apply(r, [](CRect& x) { x.InflateRect(2, 3); }), CRect(8, 7, 22, 33)},
        {apply(r, [](CRect& x) { x.InflateRect(CSize(1, 1)); }), CRect(9, 9, 21, 31)},
        {apply(r, [](CRect& x) { x.InflateRect(1, 2, 3, 4); }), CRect(9, 8, 23, 34)},
        {apply(r, [](CRect& x) { x.DeflateRect(2, 3); }), CRect(12, 13, 18, 27)},
        {apply(r, [](CRect& x) { x.DeflateRect(1, 2, 3, 4); }), CRect(11, 12, 17, 26)},
        {apply(r, [](CRect& x) { x.OffsetRect(-10, 5); }), CRect(0, 15, 10, 35)},
        {apply(r, [](CRect& x) { x += CPoint(1, 1); }), CRect(11, 11, 21, 31)},
        {apply(r, [](CRect& x) { x -= CPoint(1, 1); }), CRect(9, 9, 19, 29)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.got.left << "," << c.got.top << "," << c.got.right << ","
                                 << c.got.bottom;
}

TEST(CRectTest, IntersectionAndUnion)
{
    struct Case
    {
        CRect a, b;
        CRect intersection;
        BOOL intersects;
        CRect unionRect;
    } cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, TRUE, {0, 0, 15, 15}},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {}, FALSE, {0, 0, 20, 10}}, // touching edges share nothing
        {{0, 0, 10, 10}, {20, 20, 30, 30}, {}, FALSE, {0, 0, 30, 30}},
        {{0, 0, 10, 10}, {50, 50, 50, 60}, {}, FALSE, {0, 0, 10, 10}}, // an empty rectangle adds nothing
        {{3, 3, 3, 3}, {5, 5, 5, 9}, {}, FALSE, {}},
    };
    for (const Case& c : cases)
    {
        // Starts with a value that no row expects, so a call that leaves r alone on an empty
        // result is noticed.
        CRect r(1, 2, 3, 4);
        EXPECT_EQ(r.IntersectRect(&c.a, &c.b), c.intersects);
        EXPECT_EQ(r, c.intersection);
        EXPECT_EQ(c.a & c.b, c.intersection);
        // UnionRect reports whether the union holds anything, so two empty rectangles give FALSE
        // and an empty r.
        EXPECT_EQ(r.UnionRect(&c.a, &c.b), !c.unionRect.IsRectEmpty());
        EXPECT_EQ(r, c.unionRect);
        EXPECT_EQ(c.a | c.b, c.unionRect);
    }
}

TEST(CPointTest, Arithmetic)
{
    CPoint p(3, 4);
    p.Offset(1, -1);
    EXPECT_EQ(p, CPoint(4, 3));
    // The point is now (4, 3) + (1, 1) = (5, 4), on which the next three checks rest.
    p += CSize(1, 1);
    EXPECT_EQ(p - CPoint(1, 1), CSize(4, 3));
    EXPECT_EQ(p + CSize(-5, -4), CPoint(0, 0));
    EXPECT_EQ(-p, CPoint(-5, -4));
    EXPECT_EQ(CSize(2, 3) + CSize(1, 1), CSize(3, 4));
}
