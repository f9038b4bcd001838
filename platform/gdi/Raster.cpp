#include "platform/gdi/Raster.h"

#include "platform/gdi/GdiObject.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace
{
// The disc that a wide pen stamps on a pixel, row by row: row k (k = 0 .. width - 1) lies dy = k -
// width / 2 below the pixel and covers the columns [left, right) beside it. A pixel of the disc's
// box belongs to it when its centre lies within half the width of the disc's centre, which is the
// pixel's centre for odd widths and its top left corner for even ones.
struct DiscRow
{
    int left;
    int right;
};

std::vector<DiscRow> DiscRows(int nWidth)
{
    const double r = nWidth / 2.0;
    const int lo = -(nWidth / 2);
    const double shift = nWidth % 2 ? 0.5 : 0.0;
    std::vector<DiscRow> rows(static_cast<size_t>(nWidth));
    for (int k = 0; k < nWidth; ++k)
    {
        const double py = lo + k + 0.5 - shift;
        auto inside = [&](int dx)
        {
            const double px = dx + 0.5 - shift;
            return px * px + py * py <= r * r;
        };
        // The row is an interval about the centre: guessed by the square root, ends found by the test.
        const double half = std::sqrt(std::max(0.0, r * r - py * py));
        int left = std::max(lo, static_cast<int>(std::lround(shift - 0.5 - half)));
        int right = std::min(lo + nWidth - 1, static_cast<int>(std::lround(shift - 0.5 + half)));
        while (left <= right && !inside(left))
            ++left;
        while (left <= right && !inside(right))
            --right;
        while (left > lo && inside(left - 1))
            --left;
        while (right < lo + nWidth - 1 && inside(right + 1))
            ++right;
        rows[static_cast<size_t>(k)] = {left, right + 1};
    }
    return rows;
}

// Writes a span of pixels: a plain fill when the write sets every bit.
void PaintSpan(COLORREF* pPixel, LONG count, COLORREF keep, COLORREF flip)
{
    if (keep == 0)
        std::fill_n(pPixel, count, flip);
    else
        for (; count > 0; --count, ++pPixel)
            *pPixel = (*pPixel & keep) ^ flip;
}

RasterBox Widened(const RECT& box, int margin)
{
    return {1LL * box.left - margin, 1LL * box.top - margin, 1LL * box.right + margin,
            1LL * box.bottom + margin};
}
} // namespace

// ---- surface

RasterSurface::RasterSurface(int cx, int cy, bool bMonochrome)
    : width(std::max(cx, 0)), height(std::max(cy, 0)), monochrome(bMonochrome),
      pixels(static_cast<size_t>(width) * height, bMonochrome ? 0 : kRasterWhite)
{
}

void RasterSurface::Resize(int cx, int cy, COLORREF fill)
{
    cx = std::max(cx, 0);
    cy = std::max(cy, 0);
    std::vector<COLORREF> resized(static_cast<size_t>(cx) * cy, Stored(fill));
    for (int y = 0; y < std::min(cy, height); ++y)
        std::copy_n(pixels.begin() + static_cast<ptrdiff_t>(y) * width, std::min(cx, width),
                    resized.begin() + static_cast<ptrdiff_t>(y) * cx);
    pixels.swap(resized);
    width = cx;
    height = cy;
    dirty = {0, 0, cx, cy};
}

// ---- raster operations

COLORREF RasterOp3(DWORD dwRop, COLORREF pattern, COLORREF source, COLORREF dest)
{
    // The third byte is the truth table over (pattern, source, destination) bit triples.
    const unsigned table = (dwRop >> 16) & 0xFF;
    COLORREF result = 0;
    for (unsigned i = 0; i < 8; ++i)
    {
        if (!(table & (1u << i)))
            continue;
        const COLORREF p = (i & 4) ? pattern : ~pattern;
        const COLORREF s = (i & 2) ? source : ~source;
        const COLORREF d = (i & 1) ? dest : ~dest;
        result |= p & s & d;
    }
    return result & kRasterWhite;
}

bool RasterOpUsesSource(DWORD dwRop)
{
    const unsigned table = (dwRop >> 16) & 0xFF;
    return ((table >> 2) & 0x33) != (table & 0x33);
}

bool RasterOpUsesDest(DWORD dwRop)
{
    const unsigned table = (dwRop >> 16) & 0xFF;
    return ((table >> 1) & 0x55) != (table & 0x55);
}

bool RasterOp2UsesDest(int nRop2)
{
    const unsigned table = static_cast<unsigned>(nRop2 - 1) & 0xF;
    return ((table >> 1) & 0x5) != (table & 0x5);
}

RasterBlend RasterBlend::Of(DWORD dwRop, COLORREF pattern)
{
    RasterBlend blend;
    const unsigned table = (dwRop >> 16) & 0xFF;
    for (unsigned k = 0; k < 4; ++k)
    {
        // Entry k of (source, destination) is entry 4 + k where the pattern's bit is set, else k.
        const COLORREF withPattern = (table >> (4 + k)) & 1 ? kRasterWhite : 0;
        const COLORREF withoutPattern = (table >> k) & 1 ? kRasterWhite : 0;
        blend.terms[k] = (pattern & withPattern) | (~pattern & withoutPattern & kRasterWhite);
    }
    return blend;
}

// ---- dashes

RasterDashWalk::RasterDashWalk(RasterDashes dashes, long long phase) : m_dashes(dashes)
{
    const int period = RasterDashPeriod(dashes);
    if (period == 0)
        return;
    long long p = phase % period;
    if (p < 0)
        p += period;
    while (p >= m_dashes[m_index])
        p -= m_dashes[m_index++];
    m_left = m_dashes[m_index] - static_cast<int>(p);
}

// ---- masks

RasterMask::RasterMask(const RECT& box) : m_box(RasterIsEmpty(box) ? RECT{0, 0, 0, 0} : box)
{
    // Any figure that reaches every row of its box marks a run a row at least.
    m_marks.reserve(static_cast<size_t>(m_box.bottom - m_box.top));
}

unsigned char RasterMask::Get(int x, int y) const
{
    unsigned char kind = None;
    for (const Run& mark : m_marks)
        if (mark.y == y && mark.left <= x && x < mark.right && (kind == None || mark.kind < kind))
            kind = mark.kind;
    return kind;
}

void RasterMask::Set(int x, int y, unsigned char value)
{
    SetRun(y, x, 1LL * x + 1, value);
}

void RasterMask::SetRun(long long y, long long left, long long right, unsigned char value)
{
    if (y < m_box.top || y >= m_box.bottom)
        return;
    left = std::max<long long>(left, m_box.left);
    right = std::min<long long>(right, m_box.right);
    if (left >= right)
        return;
    // Lines marked pixel by pixel grow the run before along their row.
    if (!m_marks.empty())
    {
        Run& previous = m_marks.back();
        if (previous.y == y && previous.kind == value)
        {
            if (previous.right == left)
            {
                previous.right = static_cast<LONG>(right);
                return;
            }
            if (previous.left == right)
            {
                previous.left = static_cast<LONG>(left);
                return;
            }
        }
    }
    m_marks.push_back({static_cast<LONG>(y), static_cast<LONG>(left), static_cast<LONG>(right), value});
}

std::vector<RasterMask::Run> RasterMask::Runs() const
{
    std::vector<Run> runs;
    if (m_marks.empty())
        return runs;
    runs.reserve(m_marks.size());
    // The marks ordered by row, counted into place.
    const auto rows = static_cast<size_t>(m_box.bottom - m_box.top);
    std::vector<size_t> rowStart(rows + 1, 0);
    for (const Run& mark : m_marks)
        ++rowStart[static_cast<size_t>(mark.y - m_box.top) + 1];
    for (size_t row = 0; row < rows; ++row)
        rowStart[row + 1] += rowStart[row];
    std::vector<Run> byRow(m_marks.size());
    {
        std::vector<size_t> next(rowStart.begin(), rowStart.end() - 1);
        for (const Run& mark : m_marks)
            byRow[next[static_cast<size_t>(mark.y - m_box.top)]++] = mark;
    }
    // A row of several marks is swept along their ends: between two ends the pixels take the first
    // kind of the marks that cover them.
    std::vector<std::pair<LONG, int>> ends;
    for (size_t row = 0; row < rows; ++row)
    {
        const size_t first = rowStart[row], last = rowStart[row + 1];
        if (last - first == 1)
            runs.push_back(byRow[first]);
        if (last - first <= 1)
            continue;
        ends.clear();
        for (size_t i = first; i < last; ++i)
        {
            ends.emplace_back(byRow[i].left, byRow[i].kind);
            ends.emplace_back(byRow[i].right, -byRow[i].kind);
        }
        std::sort(ends.begin(), ends.end());
        const LONG y = byRow[first].y;
        int covering[4] = {};
        unsigned char kind = None;
        LONG start = 0;
        for (size_t i = 0; i < ends.size();)
        {
            const LONG x = ends[i].first;
            for (; i < ends.size() && ends[i].first == x; ++i)
                covering[std::abs(ends[i].second)] += ends[i].second > 0 ? 1 : -1;
            const unsigned char now = covering[Fore]     ? Fore
                                      : covering[Back]   ? Back
                                      : covering[Filled] ? Filled
                                                         : None;
            if (now == kind)
                continue;
            if (kind != None)
                runs.push_back({y, start, x, kind});
            start = x;
            kind = now;
        }
    }
    return runs;
}

void RasterMask::Disc(int cx, int cy, int nWidth)
{
    if (nWidth <= 1)
    {
        Set(cx, cy, Fore);
        return;
    }
    const std::vector<DiscRow> rows = DiscRows(nWidth);
    const int lo = -(nWidth / 2);
    for (int k = 0; k < nWidth; ++k)
        SetRun(1LL * cy + lo + k, 1LL * cx + rows[static_cast<size_t>(k)].left,
               1LL * cx + rows[static_cast<size_t>(k)].right, Fore);
}

void RasterMask::DiscsAlong(const RasterLine& line, long long first, long long last, int nWidth)
{
    if (first >= last)
        return;
    // The discs on a run of steps cover, in each row, one interval: every disc row contains its
    // centre's column, and the centres of neighbouring steps are neighbours. So each row keeps
    // the outermost ends of the discs that reach it.
    const std::vector<DiscRow> rows = DiscRows(nWidth);
    const int lo = -(nWidth / 2);
    RasterLine::Cursor c = line.At(first);
    const long long lastY = line.At(last - 1).y;
    const long long top = std::max<long long>(std::min(c.y, lastY) + lo, m_box.top);
    const long long bottom = std::min<long long>(std::max(c.y, lastY) + lo + nWidth, m_box.bottom);
    if (top >= bottom)
        return;
    std::vector<long long> lefts(static_cast<size_t>(bottom - top), LLONG_MAX);
    std::vector<long long> rights(static_cast<size_t>(bottom - top), LLONG_MIN);
    for (long long n = last - first; n > 0; --n)
    {
        const long long rowTop = c.y + lo;
        const long long kFirst = std::max<long long>(0, top - rowTop);
        const long long kLast = std::min<long long>(nWidth, bottom - rowTop);
        for (long long k = kFirst; k < kLast; ++k)
        {
            const auto row = static_cast<size_t>(rowTop + k - top);
            lefts[row] = std::min(lefts[row], c.x + rows[static_cast<size_t>(k)].left);
            rights[row] = std::max(rights[row], c.x + rows[static_cast<size_t>(k)].right);
        }
        line.Advance(c);
    }
    for (size_t row = 0; row < lefts.size(); ++row)
        if (lefts[row] < rights[row])
            SetRun(top + static_cast<long long>(row), lefts[row], rights[row], Fore);
}

void RasterMask::Line(POINT from, POINT to, int nWidth, RasterDashes dashes, int& phase)
{
    const RasterLine line(from, to);
    const int period = RasterDashPeriod(dashes);
    const auto [first, last] = line.StepsIn(Widened(m_box, nWidth > 1 ? nWidth : 0));
    RasterDashWalk walk(dashes, phase + first);
    if (nWidth > 1)
    {
        // The discs of each dash, as one run of steps.
        long long runStart = first;
        for (long long step = first; step < last; ++step)
        {
            if (!walk.On())
            {
                DiscsAlong(line, runStart, step, nWidth);
                runStart = step + 1;
            }
            walk.Step();
        }
        DiscsAlong(line, runStart, last, nWidth);
    }
    else
    {
        line.Walk(first, last,
                  [&](int x, int y)
                  {
                      Set(x, y, walk.On() ? Fore : Back);
                      walk.Step();
                  });
    }
    if (period > 0)
        phase = static_cast<int>((phase + line.Steps()) % period);
}

void RasterMask::Fill(const RasterRegion& region, unsigned char value)
{
    region.ForEachRect(m_box,
                       [&](const RECT& r)
                       {
                           for (LONG y = r.top; y < r.bottom; ++y)
                               SetRun(y, r.left, r.right, value);
                       });
}

void RasterMask::EllipseOutline(const RECT& box, int nWidth)
{
    const int w = std::max(nWidth, 1);
    const RasterRegion outer = RasterRegion::Ellipse(box, &m_box);
    const RECT innerBox{RasterSaturate(1LL * box.left + w), RasterSaturate(1LL * box.top + w),
                        RasterSaturate(1LL * box.right - w), RasterSaturate(1LL * box.bottom - w)};
    const RasterRegion inner = RasterRegion::Ellipse(innerBox, &m_box);
    Fill(RasterRegion::Combine(outer, inner, RGN_DIFF));
}

// ---- painting

void RasterPaint(RasterSurface& surface, const RasterMask& mask, const RasterWrites& writes,
                 const RasterRegion* pClip)
{
    const RECT box = RasterIntersect(mask.Box(), surface.Box());
    RECT touched{0, 0, 0, 0};
    for (const RasterMask::Run& run : mask.Runs())
    {
        // The run's write as plain values, which the pixels written cannot alias.
        const COLORREF keep = writes[run.kind].keep;
        const COLORREF flip = writes[run.kind].flip;
        RasterClipped(RasterIntersect({run.left, run.y, run.right, run.y + 1}, box), pClip,
                      [&](const RECT& part)
                      {
                          PaintSpan(surface.Row(part.top) + part.left, part.right - part.left, keep, flip);
                          touched = RasterUnion(touched, part);
                      });
    }
    surface.MarkDirty(touched);
}

void RasterFill(RasterSurface& surface, const RasterRegion& region, RasterWrite write,
                const RasterRegion* pClip)
{
    const COLORREF keep = write.keep;
    const COLORREF flip = write.flip;
    RECT touched{0, 0, 0, 0};
    region.ForEachRect(surface.Box(),
                       [&](const RECT& r)
                       {
                           RasterClipped(r, pClip,
                                         [&](const RECT& part)
                                         {
                                             for (LONG y = part.top; y < part.bottom; ++y)
                                                 PaintSpan(surface.Row(y) + part.left, part.right - part.left,
                                                           keep, flip);
                                             touched = RasterUnion(touched, part);
                                         });
                       });
    surface.MarkDirty(touched);
}
