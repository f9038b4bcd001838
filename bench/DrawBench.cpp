// Drawing into a 1920 × 1080 memory context: lines short, medium and window-long (solid, dashed,
// inverting), lines a million pixels long mostly off the picture, lines of wide pens by their
// length, filled polygons, text and region combinations. Each is timed beside a plain reference on
// the same picture: Bresenham's line (stamping the pen's block for wide pens), a scanline fill,
// the toolkit's own text and a combination pixel by pixel. The references live here only.
#include "SpitzenSpeicher.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/GdiData.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/bench/ToolkitTextReference.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The references address a pixel as y * kWidth + x, so the picture, the clamping of random points
// and the byte masks of the regions all depend on these two sizes.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr COLORREF kInk = RGB(20, 40, 200);

// For every kind but OffScreen both pairs of points are equal. Bresenham does not clip, so a
// reference may only be given points on the picture, which the visible pair guarantees.
struct Line
{
    POINT from;
    POINT to;
    // The part of the line on the picture, which the reference draws.
    POINT visibleFrom;
    POINT visibleTo;
};

enum class Kind
{
    Short,
    Medium,
    WindowLong,
    OffScreen
};

// A line that lies on the picture.
Line OnPicture(POINT from, POINT to)
{
    return {from, to, from, to};
}

// Lines of the kind; medium ones reach up to the given length along each axis.
std::vector<Line> Lines(Kind kind, int count, int reach = 300)
{
    // The seed depends on the kind alone (Short 1, Medium 2, WindowLong 3, OffScreen 4), so two
    // calls with the same arguments give the same lines, and a benchmark and its reference draw
    // the same set.
    std::mt19937 random(static_cast<unsigned>(kind) + 1);
    std::uniform_int_distribution<int> x(0, kWidth - 1), y(0, kHeight - 1);
    std::uniform_real_distribution<double> angle(0, 2 * M_PI);
    // Moves a point onto the picture axis by axis: x = 1915 + 12 = 1927 becomes 1919. A line near
    // the edge may thus get shorter and change its direction.
    auto inside = [](POINT p) -> POINT {
        return {std::clamp<LONG>(p.x, 0, kWidth - 1), std::clamp<LONG>(p.y, 0, kHeight - 1)};
    };
    std::vector<Line> lines;
    for (int i = 0; i < count; ++i)
    {
        const POINT p{x(random), y(random)};
        switch (kind)
        {
        case Kind::Short:
            lines.push_back(
                OnPicture(p, inside({p.x + std::uniform_int_distribution<int>(-12, 12)(random),
                                     p.y + std::uniform_int_distribution<int>(-12, 12)(random)})));
            break;
        case Kind::Medium:
            lines.push_back(
                OnPicture(p, inside({p.x + std::uniform_int_distribution<int>(-reach, reach)(random),
                                     p.y + std::uniform_int_distribution<int>(-reach, reach)(random)})));
            break;
        case Kind::WindowLong:
            // Odd numbers run from the left edge to the right, even ones from the top to the
            // bottom. Each end draws its own cross coordinate, so the lines are slanted at varying
            // angles.
            lines.push_back(i % 2 ? OnPicture({0, y(random)}, {kWidth - 1, y(random)})
                                  : OnPicture({x(random), 0}, {x(random), kHeight - 1}));
            break;
        case Kind::OffScreen:
        {
            // A million pixels long through a point of the picture, its ends far outside; the
            // visible part runs from the point to the picture's edges both ways.
            const double a = angle(random);
            const double dx = std::cos(a), dy = std::sin(a);
            auto along = [&](double t) -> POINT {
                return {static_cast<LONG>(std::lround(p.x + t * dx)),
                        static_cast<LONG>(std::lround(p.y + t * dy))};
            };
            // The signed distance from p to the first edge met in the given direction. From (960,
            // 540) with dx = 1 and dy = 0, sign 1 gives 959 and reaches x = 1919, while sign -1
            // gives -960 and reaches x = 0. The strict comparisons skip an axis without movement
            // and so avoid a division by zero; as dx and dy are never both zero, the starting 1e9
            // is always undercut.
            auto toEdge = [&](double sign)
            {
                double t = 1e9;
                if (sign * dx > 0)
                    t = std::min(t, (kWidth - 1 - p.x) / (sign * dx));
                if (sign * dx < 0)
                    t = std::min(t, p.x / -(sign * dx));
                if (sign * dy > 0)
                    t = std::min(t, (kHeight - 1 - p.y) / (sign * dy));
                if (sign * dy < 0)
                    t = std::min(t, p.y / -(sign * dy));
                return sign * t;
            };
            // 500000 pixels each way from p make the million. The visible part is listed in the
            // same direction as the whole line.
            lines.push_back({along(-500000), along(500000), along(toEdge(-1)), along(toEdge(1))});
            break;
        }
        }
    }
    return lines;
}

// A memory context drawing on a picture of the benchmark's size.
struct Picture
{
    CDC dc;
    CBitmap bitmap;
    Picture()
    {
        // The bitmap gets its pixels before it is selected; from then on drawing through the
        // context lands in the memory that Pixels() hands out.
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
        dc.SelectObject(&bitmap);
    }
    // The references write here directly, past the context, and count on rows of exactly kWidth
    // pixels without padding.
    COLORREF* Pixels() { return bitmap.Data()->bitmap->pixels.data(); }
};

// The reference line: Bresenham's, writing each pixel of the picture through the function.
template <class Write> void Bresenham(COLORREF* pPixels, POINT from, POINT to, Write write)
{
    // dy is kept negative, so err = dx + dy holds the balance of both axes. From (0, 0) to (3, 1)
    // err starts at 2 and the pixels written are (0, 0), (1, 0) and (2, 1). The end point is left
    // out, as LineTo leaves it out, and a line whose ends coincide writes nothing.
    int x = from.x, y = from.y;
    const int dx = std::abs(to.x - x), dy = -std::abs(to.y - y);
    const int sx = x < to.x ? 1 : -1, sy = y < to.y ? 1 : -1;
    int err = dx + dy;
    while (x != to.x || y != to.y)
    {
        // There is no bounds check, so both ends of the line must lie on the picture.
        write(pPixels[static_cast<size_t>(y) * kWidth + x]);
        // The doubled error is taken once, before err changes, so both tests judge the same state;
        // when both hold, the step is diagonal.
        const int e2 = 2 * err;
        if (e2 >= dy)
        {
            err += dy;
            x += sx;
        }
        if (e2 <= dx)
        {
            err += dx;
            y += sy;
        }
    }
}

enum class Style
{
    Solid,
    Dashed,
    Inverting
};

// The lines drawn through the picture's context with the pen, as often as the state asks.
void DrawWithPen(benchmark::State& state, Picture& picture, CPen& pen, const std::vector<Line>& lines)
{
    // The pen stays selected for the whole measurement, so selecting it is not timed.
    picture.dc.SelectObject(&pen);
    for (auto _ : state)
        for (const Line& line : lines)
        {
            // The full ends are handed over, also those far off the picture, so cutting the line
            // to the picture is part of the time measured.
            picture.dc.MoveTo(line.from);
            picture.dc.LineTo(line.to);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(lines.size()));
    state.counters["peak_MB"] = SpitzenSpeicherMB();
    // The pen belongs to the caller and is destroyed before the picture, so it is taken out of the
    // context here.
    picture.dc.SelectStockObject(BLACK_PEN);
}

void OurLines(benchmark::State& state, Kind kind, Style style)
{
    // Kind and count must match those in ReferenceLines, or the two times would belong to
    // different work.
    const std::vector<Line> lines = Lines(kind, kind == Kind::OffScreen ? 1000 : 50000);
    Picture picture;
    CPen pen(style == Style::Dashed ? PS_DASH : PS_SOLID, 1, kInk);
    // R2_NOT inverts what is on the picture and ignores the pen's colour, so kInk matters only for
    // the other styles.
    picture.dc.SetROP2(style == Style::Inverting ? R2_NOT : R2_COPYPEN);
    // Sheets draw their lines on a transparent background, as the reference leaves the gaps.
    picture.dc.SetBkMode(TRANSPARENT);
    DrawWithPen(state, picture, pen, lines);
}

void ReferenceLines(benchmark::State& state, Kind kind, Style style)
{
    const std::vector<Line> lines = Lines(kind, kind == Kind::OffScreen ? 1000 : 50000);
    Picture picture;
    COLORREF* pPixels = picture.Pixels();
    // Pixels painted and pixels left out in one period of the dashes, 24 together.
    const int pattern[2] = {18, 6};
    for (auto _ : state)
        for (const Line& line : lines)
            switch (style)
            {
            case Style::Solid:
                Bresenham(pPixels, line.visibleFrom, line.visibleTo, [](COLORREF& pixel) { pixel = kInk; });
                break;
            case Style::Inverting:
                // The exclusive-or flips the three colour bytes and leaves the top byte alone; a
                // pixel hit by two lines gets its old colour back.
                Bresenham(pPixels, line.visibleFrom, line.visibleTo,
                          [](COLORREF& pixel) { pixel ^= 0xFFFFFF; });
                break;
            case Style::Dashed:
            {
                // Each line starts its pattern anew. Phases 0 to 17 paint, 18 to 23 leave the gap,
                // then the count wraps to 0: a line of 30 pixels paints its first 18 and its last
                // 6.
                int phase = 0;
                Bresenham(pPixels, line.visibleFrom, line.visibleTo,
                          [&](COLORREF& pixel)
                          {
                              if (phase < pattern[0])
                                  pixel = kInk;
                              phase = phase + 1 == pattern[0] + pattern[1] ? 0 : phase + 1;
                          });
                break;
            }
            }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(lines.size()));
}

// Medium lines of a wide pen, the pen's width and the lines' reach given; by the reach the time
// grows with the length.
void OurWideLines(benchmark::State& state)
{
    const int nWidth = static_cast<int>(state.range(0));
    // Seed, count and reach are the same as in ReferenceWideLines, so for equal arguments both
    // draw the same lines.
    const std::vector<Line> lines = Lines(Kind::Medium, 50000, static_cast<int>(state.range(1)));
    Picture picture;
    CPen pen(PS_SOLID, nWidth, kInk);
    DrawWithPen(state, picture, pen, lines);
}

// The reference: Bresenham's line stamping the pen's square block, cut to the picture, on each step.
void ReferenceWideLines(benchmark::State& state)
{
    const int nWidth = static_cast<int>(state.range(0));
    const std::vector<Line> lines = Lines(Kind::Medium, 50000, static_cast<int>(state.range(1)));
    Picture picture;
    COLORREF* pPixels = picture.Pixels();
    // The block's first column and row relative to the pixel. Widths 2 and 3 both give -1: width 2
    // covers x - 1 and x, width 3 covers x - 1 to x + 1.
    const ptrdiff_t lo = -(nWidth / 2);
    for (auto _ : state)
        for (const Line& line : lines)
            Bresenham(pPixels, line.from, line.to,
                      [&](COLORREF& pixel)
                      {
                          // Bresenham hands over only the pixel, so its place is worked out from
                          // the distance to the first one: 3845 gives row 2 and column 5.
                          const ptrdiff_t at = &pixel - pPixels;
                          const ptrdiff_t x = at % kWidth, y = at / kWidth;
                          // The limits are half-open and cut to the picture. At x = 0 a pen of
                          // width 3 would span -1 to 2 and is cut to 0 to 2; without the cut the
                          // fill would run into the neighbouring row or out of the pixels.
                          const ptrdiff_t left = std::max<ptrdiff_t>(x + lo, 0);
                          const ptrdiff_t right = std::min<ptrdiff_t>(x + lo + nWidth, kWidth);
                          const ptrdiff_t top = std::max<ptrdiff_t>(y + lo, 0);
                          const ptrdiff_t bottom = std::min<ptrdiff_t>(y + lo + nWidth, kHeight);
                          for (ptrdiff_t row = top; row < bottom; ++row)
                              std::fill(pPixels + row * kWidth + left, pPixels + row * kWidth + right, kInk);
                      });
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(lines.size()));
    state.counters["peak_MB"] = SpitzenSpeicherMB();
}

// Star-shaped polygons of up to 60 pixels' radius.
std::vector<std::vector<POINT>> Polygons()
{
    // The fixed seed gives both polygon benchmarks the same 5000 shapes.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> x(0, kWidth - 1), y(0, kHeight - 1), corners(3, 8);
    std::uniform_real_distribution<double> radius(5, 60);
    std::vector<std::vector<POINT>> polygons(5000);
    for (std::vector<POINT>& polygon : polygons)
    {
        const POINT centre{x(random), y(random)};
        const int n = corners(random);
        for (int i = 0; i < n; ++i)
        {
            // The corners are spread evenly around the centre and each gets its own radius, which
            // makes the outline jagged. Their number is at least three.
            const double a = 2 * M_PI * i / n, r = radius(random);
            // The clamp keeps each corner on the picture, which the reference needs because it
            // writes without bounds checks.
            polygon.push_back(
                {std::clamp<LONG>(centre.x + static_cast<LONG>(r * std::cos(a)), 0, kWidth - 1),
                 std::clamp<LONG>(centre.y + static_cast<LONG>(r * std::sin(a)), 0, kHeight - 1)});
        }
    }
    return polygons;
}

void OurPolygons(benchmark::State& state)
{
    const std::vector<std::vector<POINT>> polygons = Polygons();
    Picture picture;
    CBrush brush(RGB(230, 200, 140));
    // Only the brush is chosen; the outline comes from the context's initial pen, for which the
    // reference draws a black one.
    picture.dc.SelectObject(&brush);
    for (auto _ : state)
        for (const std::vector<POINT>& polygon : polygons)
            picture.dc.Polygon(polygon.data(), static_cast<int>(polygon.size()));
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(polygons.size()));
    // The brush is destroyed before the picture, so it must not stay selected.
    picture.dc.SelectStockObject(WHITE_BRUSH);
}

// The reference fill: each row's crossings through pixel centres, spans between pairs, then the
// outline by Bresenham.
void ReferencePolygons(benchmark::State& state)
{
    const std::vector<std::vector<POINT>> polygons = Polygons();
    Picture picture;
    COLORREF* pPixels = picture.Pixels();
    std::vector<double> crossings;
    for (auto _ : state)
        for (const std::vector<POINT>& polygon : polygons)
        {
            // The starting values lie the wrong way round so that the first corner replaces both.
            // A polygon squeezed into a single row has top equal to bottom and gets no fill, only
            // its outline.
            LONG top = kHeight, bottom = 0;
            for (const POINT& p : polygon)
            {
                top = std::min(top, p.y);
                bottom = std::max(bottom, p.y);
            }
            for (LONG y = top; y < bottom; ++y)
            {
                crossings.clear();
                const double cy = y + 0.5;
                for (size_t i = 0; i < polygon.size(); ++i)
                {
                    const POINT& a = polygon[i];
                    const POINT& b = polygon[(i + 1) % polygon.size()];
                    // An edge counts when its ends lie on different sides of the row's centre. A
                    // horizontal edge never does, so b.y - a.y is not zero here, and a closed ring
                    // always gives an even number of crossings. The edge from (100, 10) to (200,
                    // 30) meets row 19, centre 19.5, at x = 147.5.
                    if ((a.y <= cy) != (b.y <= cy))
                        crossings.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
                }
                std::sort(crossings.begin(), crossings.end());
                // Sorted crossings pair up as entry and exit, the even-odd rule. ceil(c - 0.5) is
                // the first pixel whose centre is not left of c: crossings at 10.2 and 13.7 fill
                // pixels 10 to 13.
                for (size_t i = 0; i + 1 < crossings.size(); i += 2)
                    std::fill(pPixels + static_cast<size_t>(y) * kWidth +
                                  static_cast<LONG>(std::ceil(crossings[i] - 0.5)),
                              pPixels + static_cast<size_t>(y) * kWidth +
                                  static_cast<LONG>(std::ceil(crossings[i + 1] - 0.5)),
                              RGB(230, 200, 140));
            }
            // The outline comes after the fill so that it stays on top. Each edge leaves out its
            // end point, which the next edge writes as its start, so the ring has no gap.
            for (size_t i = 0; i < polygon.size(); ++i)
                Bresenham(pPixels, polygon[i], polygon[(i + 1) % polygon.size()],
                          [](COLORREF& pixel) { pixel = 0; });
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(polygons.size()));
}

bool ToolkitStarted()
{
    // The static runs the toolkit's start once for the process, however often the text benchmarks
    // ask, and keeps its answer, a failure included.
    static const bool started = []
    {
        // The arguments are static and writable because argv takes plain char pointers and the
        // toolkit may hold on to them after the call.
        static char name[] = "draw_bench";
        static char* argv[] = {name, nullptr};
        return AfxWinInit(1, argv) != FALSE;
    }();
    return started;
}

struct Label
{
    POINT at;
    std::string text;
};

std::vector<Label> Labels()
{
    std::mt19937 random(5);
    // Some labels start left of or above the picture and others run over its right or bottom edge,
    // so cut text is part of the measurement. The fixed seed gives both sides the same places.
    std::uniform_int_distribution<int> x(-40, kWidth), y(-10, kHeight);
    std::vector<Label> labels;
    for (int i = 0; i < 5000; ++i)
        labels.push_back({{x(random), y(random)}, "Sparren " + std::to_string(i)});
    return labels;
}

void OurText(benchmark::State& state)
{
    if (!ToolkitStarted())
    {
        state.SkipWithError("no display");
        return;
    }
    const std::vector<Label> labels = Labels();
    Picture picture;
    CFont font;
    // A negative height asks for the height of the characters instead of the line cell; its 14
    // must agree with the size handed to the reference in ReferenceText.
    font.CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, VARIABLE_PITCH | FF_SWISS,
                    "Sans");
    picture.dc.SelectObject(&font);
    picture.dc.SetBkMode(TRANSPARENT);
    for (auto _ : state)
        for (const Label& label : labels)
            picture.dc.TextOut(label.at.x, label.at.y, label.text.c_str());
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(labels.size()));
    // The font is destroyed before the picture, so the context goes back to a stock font first.
    picture.dc.SelectStockObject(SYSTEM_FONT);
}

// The reference: the toolkit writing the same labels on its own picture of the same size.
void ReferenceText(benchmark::State& state)
{
    if (!ToolkitStarted())
    {
        state.SkipWithError("no display");
        return;
    }
    const std::vector<Label> labels = Labels();
    CToolkitTextReference reference(kWidth, kHeight, 14);
    for (auto _ : state)
        for (const Label& label : labels)
            reference.DrawText(label.text.c_str(), label.at.x, label.at.y);
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(labels.size()));
}

// Region combinations: a triangle with a rectangle, 800 pixels each, and 500 random rectangles
// joined one by one.
const POINT kTriangle[3] = {{100, 100}, {900, 150}, {400, 900}};
// Right and bottom are exclusive. The point (500, 500), which both region benchmarks read at the
// end, lies in the square and in the triangle.
const RECT kSquare{300, 200, 1100, 1000};

std::vector<RECT> Rectangles()
{
    std::mt19937 random(3);
    // The largest start plus the largest size just reaches the edge, 1720 + 200 = 1920, so no
    // rectangle needs cutting before it goes into the reference's mask.
    std::uniform_int_distribution<int> x(0, kWidth - 200), y(0, kHeight - 200), size(10, 200);
    std::vector<RECT> rects;
    for (int i = 0; i < 500; ++i)
    {
        const LONG left = x(random), top = y(random);
        rects.push_back({left, top, left + size(random), top + size(random)});
    }
    return rects;
}

void OurRegions(benchmark::State& state, bool bRectangles)
{
    const std::vector<RECT> rects = Rectangles();
    for (auto _ : state)
    {
        CRgn result;
        // CombineRgn needs a destination that already exists, and an empty region is the neutral
        // start for joining with RGN_OR.
        result.CreateRectRgn(0, 0, 0, 0);
        if (bRectangles)
            for (const RECT& rect : rects)
            {
                CRgn part;
                part.CreateRectRgnIndirect(&rect);
                // The result is operand and destination at once, so each step joins one rectangle
                // to the union of those before it.
                result.CombineRgn(&result, &part, RGN_OR);
            }
        else
        {
            CRgn triangle, square;
            triangle.CreatePolygonRgn(kTriangle, 3, ALTERNATE);
            square.CreateRectRgnIndirect(&kSquare);
            result.CombineRgn(&triangle, &square, RGN_OR);
        }
        // Reading a point keeps the compiler from dropping the combination as unused.
        benchmark::DoNotOptimize(result.PtInRegion(500, 500));
    }
}

// The reference: operands as a byte per pixel of the picture, combined pixel by pixel.
void ReferenceRegions(benchmark::State& state, bool bRectangles)
{
    const std::vector<RECT> rects = Rectangles();
    // One byte per pixel, 2073600 for each mask. The operand takes its size from the result, which
    // therefore has to be declared first; both are allocated outside the timed loop.
    std::vector<unsigned char> result(static_cast<size_t>(kWidth) * kHeight), operand(result.size());
    auto fillRect = [](std::vector<unsigned char>& mask, const RECT& r)
    {
        for (LONG y = r.top; y < r.bottom; ++y)
            std::fill(mask.begin() + y * kWidth + r.left, mask.begin() + y * kWidth + r.right, 1);
    };
    auto combine = [&]
    {
        // Every pixel is visited however small the operand, so 500 rectangles cost about a billion
        // steps per iteration.
        for (size_t i = 0; i < result.size(); ++i)
            result[i] |= operand[i];
    };
    for (auto _ : state)
    {
        // Combining only ever sets bytes, so without this the union of the previous iteration
        // would remain.
        std::fill(result.begin(), result.end(), 0);
        if (bRectangles)
            for (const RECT& rect : rects)
            {
                std::fill(operand.begin(), operand.end(), 0);
                fillRect(operand, rect);
                combine();
            }
        else
        {
            // The rows are the triangle's own extent, from its top corner at 100 to its lowest at
            // 900, and have to follow kTriangle if that changes.
            for (LONG y = 100; y < 900; ++y)
            {
                double crossings[2];
                int n = 0;
                for (int i = 0; i < 3 && n < 2; ++i)
                {
                    const POINT& a = kTriangle[i];
                    const POINT& b = kTriangle[(i + 1) % 3];
                    const double cy = y + 0.5;
                    if ((a.y <= cy) != (b.y <= cy))
                        crossings[n++] = a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y);
                }
                // A triangle is convex, so a row has one span and the smaller crossing is its
                // start. Row 500 meets the edges at about 666.3 and 250.2 and fills pixels 250 to
                // 665. The triangle goes straight into the cleared result; only the square passes
                // through the operand.
                if (n == 2)
                    std::fill(result.begin() + y * kWidth +
                                  static_cast<LONG>(std::ceil(std::min(crossings[0], crossings[1]) - 0.5)),
                              result.begin() + y * kWidth +
                                  static_cast<LONG>(std::ceil(std::max(crossings[0], crossings[1]) - 0.5)),
                              1);
            }
            std::fill(operand.begin(), operand.end(), 0);
            fillRect(operand, kSquare);
            combine();
        }
        benchmark::DoNotOptimize(result[500 * kWidth + 500]);
    }
}

void Register(const std::string& name, void (*ours)(benchmark::State&), void (*reference)(benchmark::State&))
{
    benchmark::RegisterBenchmark((name + "/ours").c_str(), ours)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/reference").c_str(), reference)->Unit(benchmark::kMillisecond);
}

// Registration takes plain function pointers, which cannot carry a kind and a style, so these two
// templates turn each combination into a function of its own.
template <Kind kind, Style style> void OurLinesOf(benchmark::State& state)
{
    OurLines(state, kind, style);
}
template <Kind kind, Style style> void ReferenceLinesOf(benchmark::State& state)
{
    ReferenceLines(state, kind, style);
}

// The initialiser of this constant does the registering, so the benchmarks are known before main
// starts to run them; the value 0 itself means nothing.
const int registered = []
{
    Register("Lines/short", OurLinesOf<Kind::Short, Style::Solid>,
             ReferenceLinesOf<Kind::Short, Style::Solid>);
    Register("Lines/medium", OurLinesOf<Kind::Medium, Style::Solid>,
             ReferenceLinesOf<Kind::Medium, Style::Solid>);
    Register("Lines/window-long", OurLinesOf<Kind::WindowLong, Style::Solid>,
             ReferenceLinesOf<Kind::WindowLong, Style::Solid>);
    Register("Lines/medium-dashed", OurLinesOf<Kind::Medium, Style::Dashed>,
             ReferenceLinesOf<Kind::Medium, Style::Dashed>);
    Register("Lines/medium-inverting", OurLinesOf<Kind::Medium, Style::Inverting>,
             ReferenceLinesOf<Kind::Medium, Style::Inverting>);
    Register("Lines/off-screen-1e6", OurLinesOf<Kind::OffScreen, Style::Solid>,
             ReferenceLinesOf<Kind::OffScreen, Style::Solid>);
    using Function = void (*)(benchmark::State&);
    // The wide lines are registered apart from Register because they take arguments, which
    // range(0) and range(1) read as width and reach.
    for (const auto& [name, function] :
         {std::pair<const char*, Function>{"WideLines/ours", OurWideLines},
          std::pair<const char*, Function>{"WideLines/reference", ReferenceWideLines}})
    {
        auto* pBench = benchmark::RegisterBenchmark(name, function);
        pBench->ArgNames({"width", "reach"})->Unit(benchmark::kMillisecond);
        // Two widths by four reaches make eight runs for each function. The reach doubles from
        // step to step, so growth with the length shows directly in the times.
        for (const int nWidth : {2, 3})
            for (const int reach : {75, 150, 300, 600})
                pBench->Args({nWidth, reach});
    }
    Register("Polygons/filled", OurPolygons, ReferencePolygons);
    Register("Text/labels", OurText, ReferenceText);
    // The lambdas capture nothing and so convert to the function pointers that Register expects;
    // they fix which of the two region cases runs.
    Register(
        "Regions/triangle-or-square", [](benchmark::State& state) { OurRegions(state, false); },
        [](benchmark::State& state) { ReferenceRegions(state, false); });
    Register(
        "Regions/500-rectangles", [](benchmark::State& state) { OurRegions(state, true); },
        [](benchmark::State& state) { ReferenceRegions(state, true); });
    return 0;
}();
} // namespace
