// Wide pens set exactly the pixels of their golden pictures: lines of 2 and 3 pixels in sixteen
// directions and their reverses, polylines that turn back and cross themselves, outlines of
// figures without a brush, an arc, lines of no and of one step and a line whose ends lie far
// outside; unclipped, in a rectangle and in a star with a hole, and cut by the picture's edges.
// Each golden picture (data/golden/) marks the pixels a figure touches; every raster operation of
// the pixel tests must change those pixels once, by its rule, and no other.
#include "platform/gdi/Raster.h"
#include "platform/gdi/tests/MemoryCanvas.h"
#include "platform/tests/TestData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

namespace wide_line_golden_test
{
constexpr int kWidth = 220;
constexpr int kHeight = 150;
constexpr COLORREF kRed = RGB(255, 0, 0);

// The figures lie in cells of 40 pixels, six a row; the outer ones hang over the picture's
// edges. A band between the second and the third row holds the far line.
POINT CellCentre(int cell)
{
    const int column = cell % 6, row = cell / 6;
    return {10 + 40 * column, 10 + 40 * row + (row >= 2 ? 14 : 0)};
}

void DrawFigures(CDC& dc)
{
    const POINT directions[16] = {{16, 0},   {16, 7},  {16, 16},  {7, 16},   {0, 16},    {-7, 16},
                                  {-16, 16}, {-16, 7}, {-16, 0},  {-16, -7}, {-16, -16}, {-7, -16},
                                  {0, -16},  {7, -16}, {16, -16}, {16, -7}};
    int cell = 0;
    for (const POINT& d : directions)
    {
        const POINT c = CellCentre(cell++);
        dc.MoveTo(c.x - d.x, c.y - d.y);
        dc.LineTo(c.x + d.x, c.y + d.y);
    }
    auto at = [](POINT c, int dx, int dy) { return POINT{c.x + dx, c.y + dy}; };
    const POINT turn = CellCentre(cell++);
    const POINT back[3] = {at(turn, -15, -14), at(turn, 14, 0), at(turn, -15, 14)};
    dc.Polyline(back, 3);
    const POINT cross = CellCentre(cell++);
    const POINT crossing[4] = {at(cross, -15, -15), at(cross, 15, 15), at(cross, 15, -15),
                               at(cross, -15, 15)};
    dc.Polyline(crossing, 4);
    dc.SelectStockObject(NULL_BRUSH);
    const POINT triangle = CellCentre(cell++);
    const POINT corners[3] = {at(triangle, -15, 12), at(triangle, 3, -16), at(triangle, 15, 10)};
    dc.Polygon(corners, 3);
    const POINT box = CellCentre(cell++);
    dc.Rectangle(box.x - 14, box.y - 11, box.x + 15, box.y + 12);
    const POINT arc = CellCentre(cell++);
    dc.Arc(arc.x - 15, arc.y - 15, arc.x + 16, arc.y + 16, arc.x + 15, arc.y - 4, arc.x - 3, arc.y + 15);
    const POINT dot = CellCentre(cell++);
    dc.MoveTo(dot);
    dc.LineTo(dot);
    const POINT step = CellCentre(cell++);
    dc.MoveTo(step);
    dc.LineTo(step.x + 1, step.y);
    const POINT steps = CellCentre(cell++);
    dc.MoveTo(steps);
    dc.LineTo(steps.x + 1, steps.y + 2);
    // Across the band, its ends a hundred thousand pixels outside.
    dc.MoveTo(-100000, 77 - 3000);
    dc.LineTo(100000, 77 + 3000);
}

struct ClipCase
{
    const char* name;
    void (*make)(CRgn& clip);
};

void RectangleClip(CRgn& clip)
{
    clip.CreateRectRgn(25, 20, 195, 128);
}

// A pentagram drawn by the alternate rule: five points around a pentagonal hole.
void StarClip(CRgn& clip)
{
    POINT star[5];
    for (int i = 0; i < 5; ++i)
    {
        const double a = std::numbers::pi / 2 + 4 * std::numbers::pi * i / 5;
        star[i] = {110 + static_cast<LONG>(std::lround(100 * std::cos(a))),
                   75 - static_cast<LONG>(std::lround(80 * std::sin(a)))};
    }
    clip.CreatePolygonRgn(star, 5, ALTERNATE);
}

const ClipCase kClips[] = {{"unclipped", nullptr}, {"rectangle", RectangleClip}, {"star", StarClip}};

// The figures drawn with the pen's width and the raster operation on a picture of every colour.
std::vector<COLORREF> Drawn(int nWidth, const ClipCase& clipCase, int nRop,
                            const std::vector<COLORREF>& before)
{
    MemoryCanvas canvas(kWidth, kHeight);
    canvas.Pixels() = before;
    CRgn clip;
    if (clipCase.make)
    {
        clipCase.make(clip);
        canvas.dc.SelectClipRgn(&clip);
    }
    CPen pen(PS_SOLID, nWidth, kRed);
    canvas.dc.SelectObject(&pen);
    canvas.dc.SetROP2(nRop);
    DrawFigures(canvas.dc);
    canvas.dc.SelectStockObject(BLACK_PEN);
    canvas.dc.SelectStockObject(WHITE_BRUSH);
    return canvas.Pixels();
}

// A golden picture: a binary portable bitmap whose black pixels are the touched ones.
std::vector<bool> Golden(const std::string& name)
{
    std::ifstream in(TestDataFolder("platform/gdi") / "golden" / name, std::ios::binary);
    std::string magic;
    int width = 0, height = 0;
    in >> magic >> width >> height;
    in.get();
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    const size_t rowBytes = (kWidth + 7) / 8;
    std::vector<bool> touched;
    if (magic != "P4" || width != kWidth || height != kHeight || bytes.size() != rowBytes * kHeight)
        return touched;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            touched.push_back((bytes[y * rowBytes + x / 8] >> (7 - x % 8)) & 1);
    return touched;
}

TEST(WideLineGolden, WidePensSetThePixelsOfTheirGoldenPictures)
{
    const std::vector<COLORREF> before = MemoryCanvas(kWidth, kHeight).Pixels();
    for (const int nWidth : {2, 3})
        for (const ClipCase& clipCase : kClips)
        {
            const std::string name = "wide-" + std::to_string(nWidth) + "-" + clipCase.name + ".pbm";
            const std::vector<bool> touched = Golden(name);
            ASSERT_EQ(touched.size(), before.size()) << name;
            for (const int nRop : {R2_COPYPEN, R2_NOT, R2_XORPEN})
            {
                SCOPED_TRACE(name + " rop " + std::to_string(nRop));
                const std::vector<COLORREF> drawn = Drawn(nWidth, clipCase, nRop, before);
                int wrong = 0;
                std::string first;
                for (size_t i = 0; i < before.size(); ++i)
                {
                    const COLORREF expected = touched[i] ? RasterOp2(nRop, kRed, before[i]) : before[i];
                    if (drawn[i] == expected)
                        continue;
                    if (wrong++ == 0)
                        first = std::to_string(i % kWidth) + "," + std::to_string(i / kWidth);
                }
                EXPECT_EQ(wrong, 0) << "first at " << first;
            }
        }
}
} // namespace wide_line_golden_test
