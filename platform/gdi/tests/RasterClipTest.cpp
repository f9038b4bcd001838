// Drawing that is clipped sets exactly the pixels that unclipped drawing sets inside the clip, for
// every pen and octant; figures of any size or distance draw their visible part; inverting drawing
// done twice leaves the picture as it was.
#include "platform/gdi/tests/MemoryCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr COLORREF kRed = RGB(255, 0, 0);

struct PenCase
{
    const char* name;
    int style;
    int width;
};
const PenCase kPens[] = {{"solid", PS_SOLID, 1},
                         {"dash", PS_DASH, 1},
                         {"dot", PS_DOT, 1},
                         {"dash-dot", PS_DASHDOT, 1},
                         {"dash-dot-dot", PS_DASHDOTDOT, 1},
                         {"wide 3", PS_SOLID, 3},
                         {"wide 4", PS_SOLID, 4}};

// A line through a point of each of the clip's sides in each octant, continued by a second line
// (the pattern goes on) and a polyline beside it.
void DrawCrossing(CDC& dc, POINT anchor, POINT direction)
{
    const POINT from{anchor.x - 8 * direction.x, anchor.y - 8 * direction.y};
    const POINT to{anchor.x + 8 * direction.x, anchor.y + 8 * direction.y};
    dc.MoveTo(from);
    dc.LineTo(to);
    dc.LineTo(to.x - 3 * direction.y, to.y + 3 * direction.x);
    const POINT bent[3] = {{from.x + 4, from.y - 4}, {anchor.x + 4, anchor.y - 4}, {to.x - 30, to.y + 9}};
    dc.Polyline(bent, 3);
}

TEST(RasterClip, ClippedLinesSetTheUnclippedPixelsInsideTheClip)
{
    const CRect clipBox(60, 60, 180, 180);
    const POINT anchors[4] = {{60, 90}, {100, 60}, {179, 140}, {130, 179}};
    const POINT directions[8] = {{7, 3}, {3, 7}, {-3, 7}, {-7, 3}, {-7, -3}, {-3, -7}, {3, -7}, {7, -3}};
    for (const int rop : {R2_COPYPEN, R2_NOT, R2_XORPEN})
        for (const PenCase& pen : kPens)
            for (const POINT& anchor : anchors)
                for (const POINT& direction : directions)
                {
                    SCOPED_TRACE(std::string(pen.name) + " rop " + std::to_string(rop) + " at " +
                                 std::to_string(anchor.x) + "," + std::to_string(anchor.y) + " towards " +
                                 std::to_string(direction.x) + "," + std::to_string(direction.y));
                    auto draw = [&](MemoryCanvas& canvas, CRgn* pClip)
                    {
                        CPen drawing(pen.style, pen.width, kRed);
                        canvas.dc.SelectObject(&drawing);
                        canvas.dc.SetROP2(rop);
                        canvas.dc.SetBkColor(RGB(0, 200, 0));
                        canvas.dc.SelectClipRgn(pClip);
                        DrawCrossing(canvas.dc, anchor, direction);
                        canvas.dc.SelectStockObject(BLACK_PEN);
                    };
                    MemoryCanvas unclipped(240, 240), clipped(240, 240);
                    const std::vector<COLORREF> before = clipped.Pixels();
                    CRgn clip;
                    clip.CreateRectRgnIndirect(&clipBox);
                    draw(unclipped, nullptr);
                    draw(clipped, &clip);
                    int wrong = 0;
                    for (int y = 0; y < 240; ++y)
                        for (int x = 0; x < 240; ++x)
                        {
                            const size_t i = static_cast<size_t>(y) * 240 + x;
                            const COLORREF expected =
                                clipBox.PtInRect(CPoint(x, y)) ? unclipped.Pixels()[i] : before[i];
                            wrong += clipped.Pixels()[i] != expected;
                        }
                    EXPECT_EQ(wrong, 0);
                }
}

// The pixels of a thin line from their definition: one a step along the longer axis, the shorter
// one at the exact line rounded half up, the end left out.
std::vector<POINT> PlainLine(POINT from, POINT to)
{
    const int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
    const int major = std::max(dx, dy), minor = std::min(dx, dy);
    const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    std::vector<POINT> pixels;
    for (int step = 0; step < major; ++step)
    {
        const int moved = (2 * minor * step + major) / (2 * major);
        pixels.push_back(dx >= dy ? POINT{from.x + sx * step, from.y + sy * moved}
                                  : POINT{from.x + sx * moved, from.y + sy * step});
    }
    return pixels;
}

// Lines in pixels go straight onto the picture when they lie inside it and inside a rectangular
// clip, and are cut otherwise: both ways, and with the origins together or apart, they set the
// pixels of the plain line inside the clip. The lines end on, and one past, each side of the clip.
TEST(RasterClip, LinesInPixelsSetThePlainLineWhereverTheyLie)
{
    const CRect clipBox(40, 30, 160, 120);
    std::vector<std::pair<POINT, POINT>> lines;
    for (const LONG x : {clipBox.left, clipBox.right - 1, clipBox.right})
        for (const LONG y : {clipBox.top, clipBox.bottom - 1, clipBox.bottom})
            for (const POINT from : {POINT{100, 75}, POINT{clipBox.left - 1, 50}, POINT{90, clipBox.top}})
                lines.push_back({from, {x, y}});
    std::mt19937 random(23);
    std::uniform_int_distribution<int> coordinate(20, 180), step(-13, 13);
    for (int i = 0; i < 300; ++i)
    {
        const POINT from{coordinate(random), coordinate(random) * 3 / 4};
        lines.push_back({from, {from.x + step(random), from.y + step(random)}});
    }
    struct Mapping
    {
        const char* name;
        POINT viewportOrg;
        POINT windowOrg;
    };
    const Mapping mappings[] = {
        {"origins together", {0, 0}, {0, 0}}, {"origins moved alike", {-25, 40}, {-25, 40}},
        {"viewport moved", {7, -5}, {0, 0}},  {"window moved", {0, 0}, {-7, 5}},
        {"moved down only", {0, 9}, {0, 0}},
    };
    for (const Mapping& mapping : mappings)
        for (const bool bClipped : {false, true})
        {
            SCOPED_TRACE(std::string(mapping.name) + (bClipped ? ", clipped" : ""));
            MemoryCanvas canvas(200, 150);
            const std::vector<COLORREF> before = canvas.Pixels();
            CRgn clip;
            clip.CreateRectRgnIndirect(&clipBox);
            canvas.dc.SelectClipRgn(bClipped ? &clip : nullptr);
            canvas.dc.SetViewportOrg(mapping.viewportOrg.x, mapping.viewportOrg.y);
            canvas.dc.SetWindowOrg(mapping.windowOrg.x, mapping.windowOrg.y);
            CPen red(PS_SOLID, 1, kRed);
            canvas.dc.SelectObject(&red);
            const CRect visible = bClipped ? clipBox : CRect(0, 0, 200, 150);
            std::vector<COLORREF> expected = before;
            for (const auto& [from, to] : lines)
            {
                canvas.dc.MoveTo(from);
                canvas.dc.LineTo(to);
                const POINT offset{mapping.viewportOrg.x - mapping.windowOrg.x,
                                   mapping.viewportOrg.y - mapping.windowOrg.y};
                for (const POINT& p :
                     PlainLine({from.x + offset.x, from.y + offset.y}, {to.x + offset.x, to.y + offset.y}))
                    if (visible.PtInRect(CPoint(p)))
                        expected[static_cast<size_t>(p.y) * 200 + p.x] = kRed;
            }
            int wrong = 0;
            for (size_t i = 0; i < expected.size(); ++i)
                wrong += canvas.Pixels()[i] != expected[i];
            EXPECT_EQ(wrong, 0);
            canvas.dc.SelectStockObject(BLACK_PEN);
        }
}

// The pen as lines draw it follows every change of the pen and of the attributes it depends on:
// a line drawn after a change sets what a context set up that way from the start sets.
TEST(RasterClip, LinesFollowEveryChangeOfThePen)
{
    std::vector<std::unique_ptr<CBitmap>> monochromes;
    const std::vector<std::pair<const char*, std::function<void(CDC&)>>> changes = {
        {"another pen", [](CDC& dc) { dc.SelectStockObject(WHITE_PEN); }},
        {"drawing mode", [](CDC& dc) { dc.SetROP2(R2_NOT); }},
        {"background mode", [](CDC& dc) { dc.SetBkMode(OPAQUE); }},
        {"background colour", [](CDC& dc) { dc.SetBkColor(RGB(0, 0, 255)); }},
        {"no pen", [](CDC& dc) { dc.SelectStockObject(NULL_PEN); }},
        {"metric mapping", [](CDC& dc) { dc.SetMapMode(MM_LOMETRIC); }},
        {"monochrome bitmap",
         [&](CDC& dc)
         {
             monochromes.push_back(std::make_unique<CBitmap>());
             monochromes.back()->CreateBitmap(200, 150, 1, 1, nullptr);
             dc.SelectObject(monochromes.back().get());
         }},
    };
    auto picture = [](CDC& dc)
    { return static_cast<CBitmap*>(dc.GetCurrentBitmap())->Data()->bitmap->pixels; };
    const PenCase pens[] = {kPens[0], kPens[1]};
    for (const PenCase& pen : pens)
        for (const auto& [name, change] : changes)
        {
            SCOPED_TRACE(std::string(name) + " after " + pen.name);
            auto setUp = [&](CDC& dc, CPen& drawing)
            {
                dc.SelectObject(&drawing);
                dc.SetBkColor(RGB(0, 200, 0));
                dc.SetBkMode(TRANSPARENT);
            };
            // The first line resolves the pen, the change comes before the second.
            MemoryCanvas changed(200, 150);
            CPen drawing(pen.style, 1, kRed);
            setUp(changed.dc, drawing);
            changed.dc.MoveTo(5, 5);
            changed.dc.LineTo(190, 140);
            change(changed.dc);
            changed.dc.MoveTo(10, 140);
            changed.dc.LineTo(180, 20);
            // The same lines, the second by a context set up with the change from the start.
            MemoryCanvas fresh(200, 150);
            CPen same(pen.style, 1, kRed);
            setUp(fresh.dc, same);
            fresh.dc.MoveTo(5, 5);
            fresh.dc.LineTo(190, 140);
            CDC second;
            second.CreateCompatibleDC(nullptr);
            second.SelectObject(&fresh.bitmap);
            setUp(second, same);
            change(second);
            second.MoveTo(10, 140);
            second.LineTo(180, 20);
            EXPECT_EQ(picture(changed.dc), picture(second));
            second.SelectStockObject(BLACK_PEN);
            changed.dc.SelectStockObject(BLACK_PEN);
        }
}

// A mask's marks of pixels and rectangles, overlapping in any order, are read as disjoint runs
// row by row, each pixel in one run of the first kind that marks it: what a byte per pixel of the
// box, each kept at its first kind, holds.
TEST(RasterClip, MaskRunsHoldEachPixelOnceWithItsFirstKind)
{
    std::mt19937 random(41);
    std::uniform_int_distribution<int> coordinate(-6, 46), kind(RasterMask::Fore, RasterMask::Filled),
        what(0, 1);
    const RECT box{0, 0, 40, 40};
    for (int round = 0; round < 100; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        RasterMask mask(box);
        std::vector<unsigned char> expected(40 * 40, RasterMask::None);
        auto mark = [&](int x, int y, unsigned char k)
        {
            if (x < 0 || y < 0 || x >= 40 || y >= 40)
                return;
            unsigned char& pixel = expected[static_cast<size_t>(y) * 40 + x];
            if (pixel == RasterMask::None || k < pixel)
                pixel = k;
        };
        for (int n = 0; n < 16; ++n)
        {
            const int x = coordinate(random), y = coordinate(random);
            const auto k = static_cast<unsigned char>(kind(random));
            switch (what(random))
            {
            case 0:
            {
                // Pixels of a row one by one, rightwards or leftwards, as thin lines mark them.
                const int length = coordinate(random) / 4, step = length % 2 ? 1 : -1;
                for (int i = 0; i < length; ++i)
                {
                    mask.Set(x + i * step, y, k);
                    mark(x + i * step, y, k);
                }
                break;
            }
            default:
            {
                const int x2 = coordinate(random), y2 = coordinate(random);
                const RECT r{std::min(x, x2), std::min(y, y2), std::max(x, x2), std::max(y, y2)};
                mask.Fill(RasterRegion(r), k);
                for (int py = r.top; py < r.bottom; ++py)
                    for (int px = r.left; px < r.right; ++px)
                        mark(px, py, k);
                break;
            }
            }
        }
        std::vector<unsigned char> read(40 * 40, RasterMask::None);
        int twice = 0;
        LONG lastRow = INT_MIN, lastRight = INT_MIN;
        bool bOrdered = true;
        for (const RasterMask::Run& run : mask.Runs())
        {
            bOrdered = bOrdered && (run.y > lastRow || (run.y == lastRow && run.left >= lastRight));
            lastRow = run.y;
            lastRight = run.right;
            for (LONG x = run.left; x < run.right; ++x)
            {
                unsigned char& pixel = read[static_cast<size_t>(run.y) * 40 + x];
                twice += pixel != RasterMask::None;
                pixel = run.kind;
            }
        }
        EXPECT_EQ(read, expected);
        EXPECT_EQ(twice, 0);
        EXPECT_TRUE(bOrdered);
    }
}

// A wide line covers the discs of its width on the pixels of its walk, and nothing more.
TEST(RasterClip, WideLinesCoverTheDiscsOnTheirPixels)
{
    std::mt19937 random(17);
    std::uniform_int_distribution<int> coordinate(-20, 80), width(2, 9);
    for (int round = 0; round < 200; ++round)
    {
        const POINT from{coordinate(random), coordinate(random)};
        const POINT to{coordinate(random), coordinate(random)};
        const int w = width(random);
        SCOPED_TRACE(std::to_string(from.x) + "," + std::to_string(from.y) + " to " + std::to_string(to.x) +
                     "," + std::to_string(to.y) + " width " + std::to_string(w));
        const RECT box{0, 0, 60, 60};
        RasterMask line(box), discs(box);
        int phase = 0;
        line.Line(from, to, w, {}, phase);
        struct Stamp
        {
            RasterMask* pMask;
            int width;
        } stamp{&discs, w};
        LineDDA(
            from.x, from.y, to.x, to.y,
            [](int x, int y, LPARAM data)
            {
                const auto* pStamp = reinterpret_cast<const Stamp*>(data);
                pStamp->pMask->Disc(x, y, pStamp->width);
            },
            reinterpret_cast<LPARAM>(&stamp));
        int wrong = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                wrong += line.Get(x, y) != discs.Get(x, y);
        EXPECT_EQ(wrong, 0);
    }
}

// Lines whose ends lie far outside set the pixels that walking the whole line sets.
TEST(RasterClip, FarLinesSetThePixelsOfTheirWholeWalk)
{
    const std::pair<POINT, POINT> lines[] = {
        {{-1000000, -300000}, {1000000, 400000}},
        {{-10000, 57}, {10000, 61}},
        {{123, -60000}, {97, 60000}},
        {{199, 149}, {-70000, -52000}},
        {{-500000, 149000}, {90, 3}},
        {{30, 70}, {30, 1000000}},
        {{-40000, 40040}, {40000, -39960}},
        {{640000, -100}, {-640000, 250}},
    };
    for (const auto& [from, to] : lines)
    {
        SCOPED_TRACE(std::to_string(from.x) + "," + std::to_string(from.y));
        MemoryCanvas canvas(200, 150);
        const std::vector<COLORREF> before = canvas.Pixels();
        CPen red(PS_SOLID, 1, kRed);
        canvas.dc.SelectObject(&red);
        canvas.dc.MoveTo(from);
        canvas.dc.LineTo(to);
        // The walk's pixels inside the picture.
        static std::set<std::pair<int, int>> walked;
        walked.clear();
        LineDDA(
            from.x, from.y, to.x, to.y,
            [](int x, int y, LPARAM)
            {
                if (x >= 0 && y >= 0 && x < 200 && y < 150)
                    walked.insert({x, y});
            },
            0);
        int wrong = 0;
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 200; ++x)
            {
                const size_t i = static_cast<size_t>(y) * 200 + x;
                wrong += canvas.Pixels()[i] != (walked.count({x, y}) ? kRed : before[i]);
            }
        EXPECT_EQ(wrong, 0);
    }
}

// Figures reaching to the ends of the coordinate range draw their visible part.
TEST(RasterClip, FiguresOfAnySizeDrawTheirVisiblePart)
{
    MemoryCanvas canvas(200, 150);
    CDC& dc = canvas.dc;
    CPen red(PS_SOLID, 1, kRed);
    dc.SelectObject(&red);
    dc.MoveTo(INT_MIN + 1, 50);
    dc.LineTo(INT_MAX, 50);
    dc.MoveTo(-(1 << 30), -(1 << 30));
    dc.LineTo(1 << 30, 1 << 30);
    for (int x = 0; x < 200; ++x)
        EXPECT_TRUE(canvas.IsSet(x, 50, kRed)) << x;
    for (int i = 0; i < 150; ++i)
        EXPECT_TRUE(canvas.IsSet(i, i, kRed)) << i;

    // A circle of a million pixels' radius whose top touches row 75 at x = 100.
    const int radius = 1000000;
    dc.SelectStockObject(NULL_BRUSH);
    dc.Arc(100 - radius, 75, 100 + radius + 1, 75 + 2 * radius + 1, 100, 0, 100, 0);
    EXPECT_TRUE(canvas.IsSet(100, 75, kRed));
    EXPECT_FALSE(canvas.IsSet(100, 74, kRed));
    EXPECT_FALSE(canvas.IsSet(100, 76, kRed));

    // Filled figures around the whole picture fill all of it.
    const COLORREF blue = RGB(0, 0, 255);
    CBrush fill(blue);
    dc.SelectObject(&fill);
    dc.SelectStockObject(NULL_PEN);
    const POINT huge[3] = {{-2000000000, -2000000000}, {2000000000, -100}, {-100, 2000000000}};
    dc.Polygon(huge, 3);
    EXPECT_TRUE(canvas.IsSet(0, 0, blue) && canvas.IsSet(199, 149, blue));
    const COLORREF green = RGB(0, 255, 0);
    CBrush fill2(green);
    dc.SelectObject(&fill2);
    dc.Ellipse(-1500000000, -1500000000, 1500000000, 1500000000);
    EXPECT_TRUE(canvas.IsSet(0, 0, green) && canvas.IsSet(199, 149, green));
    dc.FillSolidRect(-2000000000, -2000000000, INT_MAX, INT_MAX, kRed);
    EXPECT_TRUE(canvas.IsSet(0, 0, kRed));

    // A wide pen whose line passes just outside draws nothing.
    const std::vector<COLORREF> before = canvas.Pixels();
    CPen wide(PS_SOLID, 25, blue);
    dc.SelectObject(&wide);
    dc.MoveTo(-900000000, -300);
    dc.LineTo(900000000, -290);
    EXPECT_EQ(canvas.Pixels(), before);
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(WHITE_BRUSH);
}

// Without the toolkit there are no fonts: text takes no room and draws nothing, and nothing fails.
TEST(RasterClip, TextWithoutTheToolkitDrawsNothing)
{
    MemoryCanvas canvas(200, 150);
    const std::vector<COLORREF> before = canvas.Pixels();
    EXPECT_TRUE(canvas.dc.TextOut(10, 10, "Sparren"));
    EXPECT_EQ(canvas.dc.GetTextExtent("Sparren"), CSize(0, 0));
    EXPECT_EQ(canvas.Pixels(), before);
}

// Inverting drawing done twice leaves every pixel, whatever the clip, pen and figure.
TEST(RasterClip, InvertingTwiceLeavesThePicture)
{
    const POINT triangle[3] = {{20, 10}, {190, 40}, {60, 140}};
    const std::vector<std::pair<const char*, std::function<void(CDC&)>>> figures = {
        {"lines",
         [](CDC& dc)
         {
             dc.MoveTo(-5000, -3000);
             dc.LineTo(5000, 3100);
             dc.LineTo(-20, 149);
         }},
        {"polyline",
         [](CDC& dc)
         {
             const POINT p[5] = {{0, 0}, {150, 100}, {0, 100}, {150, 0}, {0, 0}};
             dc.Polyline(p, 5);
         }},
        {"rectangle", [](CDC& dc) { dc.Rectangle(10, 10, 190, 140); }},
        {"ellipse", [](CDC& dc) { dc.Ellipse(-30, 20, 150, 170); }},
        {"polygon",
         [](CDC& dc)
         {
             const POINT p[5] = {{-100, 70}, {180, -60}, {120, 200}, {100, 20}, {60, 140}};
             dc.Polygon(p, 5);
         }},
        {"arc", [](CDC& dc) { dc.Arc(10, 10, 190, 140, 190, 0, 0, 140); }},
        {"drag rectangle",
         [](CDC& dc)
         {
             const CRect r(15, 25, 160, 120);
             dc.DrawDragRect(&r, CSize(3, 3), nullptr, CSize(0, 0));
         }},
    };
    const PenCase pens[] = {kPens[0], kPens[1], kPens[5]};
    for (const int clipKind : {0, 1, 2})
        for (const PenCase& pen : pens)
            for (const auto& [name, figure] : figures)
            {
                SCOPED_TRACE(std::string(name) + " " + pen.name + " clip " + std::to_string(clipKind));
                MemoryCanvas canvas(200, 150);
                const std::vector<COLORREF> before = canvas.Pixels();
                CRgn clip;
                if (clipKind == 1)
                    clip.CreateRectRgn(30, 20, 170, 130);
                else if (clipKind == 2)
                    clip.CreatePolygonRgn(triangle, 3, ALTERNATE);
                canvas.dc.SelectClipRgn(clipKind ? &clip : nullptr);
                CPen drawing(pen.style, pen.width, kRed);
                CBrush brush(RGB(0x35, 0x79, 0xB1));
                canvas.dc.SelectObject(&drawing);
                canvas.dc.SelectObject(&brush);
                canvas.dc.SetROP2(R2_NOT);
                figure(canvas.dc);
                EXPECT_NE(canvas.Pixels(), before);
                figure(canvas.dc);
                EXPECT_EQ(canvas.Pixels(), before);
                canvas.dc.SelectStockObject(BLACK_PEN);
                canvas.dc.SelectStockObject(WHITE_BRUSH);
            }
}
} // namespace
