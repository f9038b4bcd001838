// Regions as span lists: every combination of random rectangles and polygons holds exactly the
// pixels that the combination of their pixels, tested one by one, gives; a region of one rectangle
// is known as one whatever way it was built.
#include "platform/gdi/GdiData.h"
#include "platform/gdi/Rgn.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace
{
constexpr int kSide = 48;

// A region's pixels in the square [-4, kSide + 4)², tested one by one.
using Pixels = std::vector<bool>;

bool At(const Pixels& pixels, int x, int y)
{
    return pixels[static_cast<size_t>(y + 4) * (kSide + 8) + static_cast<size_t>(x + 4)];
}

Pixels Collect(const std::function<bool(int, int)>& inside)
{
    Pixels pixels;
    for (int y = -4; y < kSide + 4; ++y)
        for (int x = -4; x < kSide + 4; ++x)
            pixels.push_back(inside(x, y));
    return pixels;
}

// Whether the centre of the pixel lies inside the polygon: the crossings of the pixel row's
// centre line left of or at the pixel centre, by the fill rule.
bool InsidePolygon(const std::vector<POINT>& polygon, bool bWinding, int x, int y)
{
    const double cx = x + 0.5;
    const double cy = y + 0.5;
    int crossings = 0;
    int winding = 0;
    for (size_t i = 0; i < polygon.size(); ++i)
    {
        const POINT& a = polygon[i];
        const POINT& b = polygon[(i + 1) % polygon.size()];
        if ((a.y <= cy) == (b.y <= cy))
            continue;
        const double at = a.x + (cy - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y);
        if (at <= cx)
        {
            ++crossings;
            winding += b.y > a.y ? 1 : -1;
        }
    }
    return bWinding ? winding != 0 : crossings % 2 == 1;
}

// A random operand: a union of rectangles, or a polygon by either fill rule.
struct Operand
{
    CRgn region;
    Pixels pixels;
};

void MakeOperand(Operand& operand, std::mt19937& random)
{
    std::uniform_int_distribution<int> coordinate(-2, kSide + 2);
    std::uniform_int_distribution<int> kind(0, 2);
    if (kind(random) == 0)
    {
        std::vector<CRect> rects(static_cast<size_t>(std::uniform_int_distribution<int>(1, 4)(random)));
        operand.region.CreateRectRgn(0, 0, 0, 0);
        for (CRect& rect : rects)
        {
            rect.SetRect(coordinate(random), coordinate(random), coordinate(random), coordinate(random));
            rect.NormalizeRect();
            CRgn part;
            part.CreateRectRgnIndirect(&rect);
            operand.region.CombineRgn(&operand.region, &part, RGN_OR);
        }
        operand.pixels = Collect(
            [&](int x, int y)
            {
                for (const CRect& rect : rects)
                    if (rect.PtInRect(CPoint(x, y)))
                        return true;
                return false;
            });
        return;
    }
    std::vector<POINT> polygon(static_cast<size_t>(std::uniform_int_distribution<int>(3, 7)(random)));
    for (POINT& p : polygon)
        p = {coordinate(random), coordinate(random)};
    const bool bWinding = kind(random) == 1;
    operand.region.CreatePolygonRgn(polygon.data(), static_cast<int>(polygon.size()),
                                    bWinding ? WINDING : ALTERNATE);
    operand.pixels = Collect([&](int x, int y) { return InsidePolygon(polygon, bWinding, x, y); });
}

TEST(RasterRegionCombine, MatchesThePixelByPixelCombination)
{
    std::mt19937 random(2024);
    const std::pair<int, std::function<bool(bool, bool)>> modes[] = {
        {RGN_AND, [](bool a, bool b) { return a && b; }}, {RGN_OR, [](bool a, bool b) { return a || b; }},
        {RGN_XOR, [](bool a, bool b) { return a != b; }}, {RGN_DIFF, [](bool a, bool b) { return a && !b; }},
        {RGN_COPY, [](bool a, bool) { return a; }},
    };
    for (int round = 0; round < 300; ++round)
    {
        Operand a, b;
        MakeOperand(a, random);
        MakeOperand(b, random);
        for (const auto& [mode, combine] : modes)
        {
            SCOPED_TRACE("round " + std::to_string(round) + " mode " + std::to_string(mode));
            CRgn result;
            result.CreateRectRgn(0, 0, 0, 0);
            const int kind = result.CombineRgn(&a.region, &b.region, mode);
            const Pixels expected =
                Collect([&](int x, int y) { return combine(At(a.pixels, x, y), At(b.pixels, x, y)); });
            int wrong = 0;
            CRect bounds(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
            int count = 0;
            for (int y = -4; y < kSide + 4; ++y)
                for (int x = -4; x < kSide + 4; ++x)
                {
                    wrong += (result.PtInRegion(x, y) != FALSE) != At(expected, x, y);
                    if (At(expected, x, y))
                    {
                        bounds.SetRect(std::min<LONG>(bounds.left, x), std::min<LONG>(bounds.top, y),
                                       std::max<LONG>(bounds.right, x + 1),
                                       std::max<LONG>(bounds.bottom, y + 1));
                        ++count;
                    }
                }
            ASSERT_EQ(wrong, 0);
            CRect box;
            result.GetRgnBox(&box);
            if (count == 0)
                EXPECT_EQ(kind, NULLREGION);
            else
            {
                EXPECT_TRUE(box.EqualRect(&bounds));
                EXPECT_EQ(kind, count == bounds.Width() * bounds.Height() ? SIMPLEREGION : COMPLEXREGION);
            }
        }
    }
}

TEST(RasterRegionCombine, RectanglesBuiltInPiecesAreOneRectangle)
{
    // Two halves side by side, and two above each other, make one rectangle.
    CRgn left, right, top, bottom, whole;
    left.CreateRectRgn(0, 0, 50, 80);
    right.CreateRectRgn(50, 0, 120, 80);
    whole.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(whole.CombineRgn(&left, &right, RGN_OR), SIMPLEREGION);
    top.CreateRectRgn(0, 0, 120, 30);
    bottom.CreateRectRgn(0, 30, 120, 80);
    EXPECT_EQ(left.CombineRgn(&top, &bottom, RGN_XOR), SIMPLEREGION);
    // A square polygon is one rectangle too.
    const POINT square[4] = {{5, 5}, {25, 5}, {25, 25}, {5, 25}};
    CRgn polygon;
    polygon.CreatePolygonRgn(square, 4, ALTERNATE);
    CRect box;
    EXPECT_EQ(polygon.GetRgnBox(&box), SIMPLEREGION);
}

TEST(RasterRegionCombine, MovingOutOfTheCoordinateRangeFails)
{
    CRgn region;
    region.CreateRectRgn(10, 10, 20, 20);
    EXPECT_EQ(region.OffsetRgn(INT_MAX - 15, 0), ERROR);
    EXPECT_TRUE(region.PtInRegion(15, 15));
    EXPECT_EQ(region.OffsetRgn(-5, 100), SIMPLEREGION);
    EXPECT_TRUE(region.PtInRegion(5, 110));
    EXPECT_FALSE(region.PtInRegion(15, 110));
}
} // namespace
