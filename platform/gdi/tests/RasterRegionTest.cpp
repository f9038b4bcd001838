// Regions as span lists: every combination of random rectangles and polygons holds exactly the
// pixels that the combination of their pixels, tested one by one, gives; a region of one rectangle
// is known as one whatever way it was built; a region made from a list of rectangles holds the
// pixels of any of them, and inverting a region's pixels changes those and no others.
#include "platform/gdi/GdiData.h"
#include "platform/gdi/Rgn.h"
#include "platform/gdi/tests/MemoryCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace
{
// Random coordinates run from -2 to kSide + 2 while pixels are sampled from -4 up to kSide + 4, so
// each random shape may poke over the square's edges yet stays wholly inside the sampled area. The
// bounds check below relies on that margin: a shape cut off by the sampling would give a smaller
// expected box.
constexpr int kSide = 48;

// A region's pixels in the square [-4, kSide + 4)², tested one by one.
using Pixels = std::vector<bool>;

// Rows follow each other, 56 pixels apiece: (-4, -4) is entry 0 and (0, 0) is entry 4 * 56 + 4 =
// 228. Nothing checks the range, so both coordinates must lie in [-4, kSide + 4).
bool At(const Pixels& pixels, int x, int y)
{
    return pixels[static_cast<size_t>(y + 4) * (kSide + 8) + static_cast<size_t>(x + 4)];
}

Pixels Collect(const std::function<bool(int, int)>& inside)
{
    Pixels pixels;
    // The row loop has to stay the outer one, with the same limits, for At to find its pixels.
    for (int y = -4; y < kSide + 4; ++y)
        for (int x = -4; x < kSide + 4; ++x)
            pixels.push_back(inside(x, y));
    return pixels;
}

// Whether the centre of the pixel lies inside the polygon: the crossings of the pixel row's
// centre line left of or at the pixel centre, by the fill rule.
bool InsidePolygon(const std::vector<POINT>& polygon, bool bWinding, int x, int y)
{
    // Vertices are whole numbers, so a centre line at a half never runs through one, and no
    // crossing is counted twice at a shared vertex.
    const double cx = x + 0.5;
    const double cy = y + 0.5;
    int crossings = 0;
    int winding = 0;
    for (size_t i = 0; i < polygon.size(); ++i)
    {
        const POINT& a = polygon[i];
        const POINT& b = polygon[(i + 1) % polygon.size()];
        // An edge with both ends on one side of the line doesn't cross it. Horizontal edges drop
        // out here too, which keeps the divisor below from being zero.
        if ((a.y <= cy) == (b.y <= cy))
            continue;
        // For the edge (0, 0) to (10, 20) and y = 4, the crossing is at 4.5 * 10 / 20 = 2.25:
        // pixel 2, with its centre at 2.5, counts it and pixel 1 doesn't.
        const double at = a.x + (cy - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y);
        if (at <= cx)
        {
            ++crossings;
            // Edges going down add one and edges going up take one away. Where an outline wraps
            // twice around a pixel in the same direction, winding is 2 and crossings is 2, so the
            // pixel is inside by WINDING and outside by ALTERNATE.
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

// Both halves come from the same coordinates by separate routes, the region through CRgn and the
// pixels through plain tests, so an error in the region code can't hide in the expectation.
void MakeOperand(Operand& operand, std::mt19937& random)
{
    std::uniform_int_distribution<int> coordinate(-2, kSide + 2);
    std::uniform_int_distribution<int> kind(0, 2);
    if (kind(random) == 0)
    {
        std::vector<CRect> rects(static_cast<size_t>(std::uniform_int_distribution<int>(1, 4)(random)));
        // CombineRgn needs an existing destination, and starting from an empty region lets the
        // first rectangle be joined like the others.
        operand.region.CreateRectRgn(0, 0, 0, 0);
        for (CRect& rect : rects)
        {
            rect.SetRect(coordinate(random), coordinate(random), coordinate(random), coordinate(random));
            // Corners are drawn in any order, and PtInRect needs them sorted: (30, 5, 10, 20)
            // becomes (10, 5, 30, 20). Equal coordinates leave an empty rectangle, which adds no
            // pixel.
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
    // Random vertices often make the outline cross itself, which is where the two fill rules
    // differ.
    std::vector<POINT> polygon(static_cast<size_t>(std::uniform_int_distribution<int>(3, 7)(random)));
    for (POINT& p : polygon)
        p = {coordinate(random), coordinate(random)};
    // A fresh draw, independent of the one that chose a polygon, so about a third of the polygons
    // use WINDING.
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
            // Turned inside out so that the first pixel sets all four sides: (3, 7) gives (3, 7,
            // 4, 8), right and bottom being exclusive.
            CRect bounds(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
            int count = 0;
            for (int y = -4; y < kSide + 4; ++y)
                for (int x = -4; x < kSide + 4; ++x)
                {
                    // Mismatches are counted and checked once, so a bad combination gives one
                    // failure instead of up to 3136.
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
                // The pixel count equals the area of the box only when the box is full. Three
                // pixels of a 2 by 2 box make a complex region, all four a simple one.
                EXPECT_EQ(kind, count == bounds.Width() * bounds.Height() ? SIMPLEREGION : COMPLEXREGION);
            }
        }
    }
}

TEST(RasterRegionCombine, RectanglesBuiltInPiecesAreOneRectangle)
{
    // Two halves side by side, and two above each other, make one rectangle.
    CRgn left, right, top, bottom, whole;
    // The right edge is exclusive, so column 50 belongs to the second half alone and the halves
    // meet without gap or overlap.
    left.CreateRectRgn(0, 0, 50, 80);
    right.CreateRectRgn(50, 0, 120, 80);
    whole.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(whole.CombineRgn(&left, &right, RGN_OR), SIMPLEREGION);
    top.CreateRectRgn(0, 0, 120, 30);
    bottom.CreateRectRgn(0, 30, 120, 80);
    // The halves share no pixel, so XOR gives their union. The destination already holds a region,
    // which the result replaces.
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
    // The left edge would still fit at INT_MAX - 5, but the right one would land at INT_MAX + 5.
    // The failed move must leave the region where it was, as the next line checks.
    EXPECT_EQ(region.OffsetRgn(INT_MAX - 15, 0), ERROR);
    EXPECT_TRUE(region.PtInRegion(15, 15));
    // The region becomes (5, 110, 15, 120), so x = 5 is its first column and x = 15 the first one
    // past it.
    EXPECT_EQ(region.OffsetRgn(-5, 100), SIMPLEREGION);
    EXPECT_TRUE(region.PtInRegion(5, 110));
    EXPECT_FALSE(region.PtInRegion(15, 110));
}

// Region data: the header, then the rectangles.
std::vector<char> RegionData(const std::vector<RECT>& rects, DWORD type = RDH_RECTANGLES)
{
    // The region size and the bounding rectangle are left zero, so the tests expect a region to be
    // made without either being filled in.
    const RGNDATAHEADER header{sizeof(RGNDATAHEADER), type, static_cast<DWORD>(rects.size()), 0, {}};
    std::vector<char> data(sizeof(header) + rects.size() * sizeof(RECT));
    std::memcpy(data.data(), &header, sizeof(header));
    // An empty vector may return a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (!rects.empty())
        std::memcpy(data.data() + sizeof(header), rects.data(), rects.size() * sizeof(RECT));
    return data;
}

const RGNDATA* AsRegionData(const std::vector<char>& data)
{
    // The result points into the vector, which must outlive it and keep its size.
    return reinterpret_cast<const RGNDATA*>(data.data());
}

TEST(RasterRegionData, HoldsThePixelsOfAnyOfItsRectanglesInTheirCanonicalForm)
{
    std::mt19937 random(29);
    // A count of zero is included: a header with no rectangles must still make a region, an empty
    // one.
    std::uniform_int_distribution<int> coordinate(-2, kSide + 2), count(0, 12);
    for (int round = 0; round < 100; ++round)
    {
        // In any order, overlapping, touching, empty or turned inside out.
        std::vector<RECT> rects(static_cast<size_t>(count(random)));
        for (RECT& rect : rects)
            rect = {coordinate(random), coordinate(random), coordinate(random), coordinate(random)};
        SCOPED_TRACE("round " + std::to_string(round));
        const std::vector<char> data = RegionData(rects);
        CRgn region;
        ASSERT_TRUE(region.CreateFromData(nullptr, static_cast<int>(data.size()), AsRegionData(data)));
        // The rectangles aren't normalized here: one with left beyond right satisfies no x and so
        // holds nothing.
        auto inAny = [&](int x, int y)
        {
            return std::any_of(rects.begin(), rects.end(),
                               [&](const RECT& r)
                               { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; });
        };
        EXPECT_EQ(Collect([&](int x, int y) { return region.PtInRegion(x, y) != FALSE; }), Collect(inAny));
        // The same pixels joined one by one give the same spans.
        CRgn joined, part, difference;
        joined.CreateRectRgn(0, 0, 0, 0);
        for (const RECT& rect : rects)
        {
            part.CreateRectRgnIndirect(&rect);
            joined.CombineRgn(&joined, &part, RGN_OR);
        }
        difference.CreateRectRgn(0, 0, 0, 0);
        // XOR is empty only if both regions hold the same pixels, which also covers any outside
        // the sampled square.
        EXPECT_EQ(difference.CombineRgn(&region, &joined, RGN_XOR), NULLREGION);
    }
}

TEST(RasterRegionData, DataOfAnotherKindOrTooShortMakesNoRegion)
{
    const std::vector<RECT> rects{{0, 0, 4, 4}, {2, 2, 9, 9}};
    const std::vector<char> data = RegionData(rects);
    const std::vector<char> otherKind = RegionData(rects, RDH_RECTANGLES + 1);
    // A quarter turn, taking (1, 0) to (0, 1). The data passed with it is valid, so the
    // transformation alone must cause the refusal.
    const XFORM turn{0, 1, -1, 0, 0, 0};
    struct Case
    {
        const char* what;
        const XFORM* pXForm;
        int nCount;
        const RGNDATA* pData;
    };
    const int whole = static_cast<int>(data.size());
    // Each row spoils one thing and keeps the rest valid. The short counts still come with the
    // complete buffer, so only the stated size is too small.
    const Case cases[] = {
        {"no data", nullptr, whole, nullptr},
        {"shorter than its header", nullptr, static_cast<int>(sizeof(RGNDATAHEADER)) - 1, AsRegionData(data)},
        {"shorter than its rectangles", nullptr, whole - 1, AsRegionData(data)},
        {"of another kind", nullptr, whole, AsRegionData(otherKind)},
        {"with a transformation", &turn, whole, AsRegionData(data)},
    };
    for (const Case& c : cases)
    {
        CRgn region;
        EXPECT_FALSE(region.CreateFromData(c.pXForm, c.nCount, c.pData)) << c.what;
        EXPECT_EQ(region.Data(), nullptr) << c.what;
    }
}

TEST(RasterRegionInvert, InvertsTheRegionsPixelsInsideTheClipWhateverTheDrawingMode)
{
    MemoryCanvas canvas(kSide, kSide);
    const std::vector<COLORREF> before = canvas.Pixels();
    CRgn region, clip;
    region.CreateRectRgn(5, 5, 30, 20);
    CRgn second;
    second.CreateRectRgn(20, 10, 40, 44);
    // The rectangles overlap in (20, 10, 30, 20). Those pixels must be inverted once, since
    // inverting them per rectangle would restore them.
    region.CombineRgn(&region, &second, RGN_OR);
    clip.CreateRectRgn(0, 8, kSide, 40);
    canvas.dc.SelectClipRgn(&clip);
    // With R2_NOP ordinary drawing leaves the destination as it is, so any change seen below shows
    // that the inversion ignores the mode.
    canvas.dc.SetROP2(R2_NOP);
    ASSERT_TRUE(canvas.dc.InvertRgn(&region));
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
        {
            const size_t i = static_cast<size_t>(y) * kSide + x;
            const bool bInverted = region.PtInRegion(x, y) && clip.PtInRegion(x, y);
            // The complement also sets the top byte, which the mask clears because a COLORREF
            // keeps its colour in the low three: white, 0xFFFFFF, becomes 0.
            EXPECT_EQ(canvas.Pixels()[i], bInverted ? ~before[i] & 0xFFFFFF : before[i]) << x << "," << y;
        }
    ASSERT_TRUE(canvas.dc.InvertRgn(&region));
    EXPECT_EQ(canvas.Pixels(), before) << "a second inversion takes the first away";
    EXPECT_FALSE(canvas.dc.InvertRgn(nullptr));
}
} // namespace
