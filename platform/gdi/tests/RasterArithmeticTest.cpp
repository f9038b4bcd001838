// The exact raster arithmetic under the device contexts: the binary and ternary raster operations,
// the fill rules of polygon regions and their combinations, and the pixels of thin lines.
#include "platform/gdi/DC.h"
#include "platform/gdi/Raster.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// The binary and ternary raster operations against their definitions, bit by bit.
TEST(RasterOps, BinaryAndTernaryTables)
{
    const COLORREF pen = 0x00F0CC0F;
    const COLORREF dest = 0x00AA55FF;
    EXPECT_EQ(RasterOp2(R2_NOT, pen, dest), ~dest & 0xFFFFFF);
    EXPECT_EQ(RasterOp2(R2_XORPEN, pen, dest), pen ^ dest);
    EXPECT_EQ(RasterOp2(R2_COPYPEN, pen, dest), pen);
    EXPECT_EQ(RasterOp2(R2_MERGEPEN, pen, dest), pen | dest);
    EXPECT_EQ(RasterOp2(R2_NOP, pen, dest), dest);
    EXPECT_EQ(RasterOp2(R2_BLACK, pen, dest), 0u);
    EXPECT_EQ(RasterOp3(PATINVERT, pen, 0, dest), pen ^ dest);
    EXPECT_EQ(RasterOp3(SRCPAINT, 0, pen, dest), pen | dest);
    EXPECT_EQ(RasterOp3(BLACKNESS, pen, pen, dest), 0u);
    EXPECT_TRUE(RasterOpUsesSource(SRCCOPY));
    EXPECT_FALSE(RasterOpUsesSource(DSTINVERT));
    EXPECT_FALSE(RasterOpUsesSource(PATINVERT));
}

// Regions of polygons by both fill rules, and their combinations.
TEST(RasterRegions, PolygonFillRulesAndCombinations)
{
    // A pentagram: the middle is inside by the winding rule only.
    const POINT star[] = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    const RasterRegion winding = RasterRegion::Polygon(star, 5, true);
    const RasterRegion alternate = RasterRegion::Polygon(star, 5, false);
    EXPECT_TRUE(winding.Contains(50, 50));
    EXPECT_FALSE(alternate.Contains(50, 50));
    EXPECT_TRUE(alternate.Contains(50, 10));
    // A square polygon covers exactly its pixels, right and bottom excluded.
    const POINT square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const RasterRegion region = RasterRegion::Polygon(square, 4, false);
    EXPECT_TRUE(CRect(region.Bounds()).EqualRect(CRect(0, 0, 10, 10)));
    const RasterRegion hole(RECT{2, 2, 8, 8});
    const RasterRegion frame = RasterRegion::Combine(region, hole, RGN_XOR);
    EXPECT_TRUE(frame.Contains(1, 1));
    EXPECT_FALSE(frame.Contains(5, 5));
    EXPECT_TRUE(RasterRegion::Combine(region, hole, RGN_DIFF).Contains(9, 9));
    EXPECT_TRUE(RasterRegion::Combine(region, RasterRegion(RECT{20, 20, 30, 30}), RGN_AND).IsEmpty());
}

// Lines leave out their end point; LineDDA hands out exactly the pixels a thin pen draws.
TEST(RasterLines, LineDdaMatchesThePenAndLeavesOutTheEnd)
{
    static std::vector<POINT> visited;
    visited.clear();
    LineDDA(
        0, 0, 3, 1,
        [](int x, int y, LPARAM) {
            visited.push_back({x, y});
        },
        0);
    const std::vector<std::pair<int, int>> expected{{0, 0}, {1, 0}, {2, 1}};
    ASSERT_EQ(visited.size(), expected.size());
    RasterMask mask(RECT{0, 0, 4, 2});
    int phase = 0;
    mask.Line({0, 0}, {3, 1}, 1, {}, phase);
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(visited[i].x, expected[i].first);
        EXPECT_EQ(visited[i].y, expected[i].second);
        EXPECT_EQ(mask.Get(expected[i].first, expected[i].second), RasterMask::Fore);
    }
    EXPECT_EQ(mask.Get(3, 1), RasterMask::None);
}
