/*
 * Turns rectangles, polygons, ellipses and rectangle lists into regions, and tests, moves and
 * combines regions. Each sweep goes from the top row down: it hands the builder a row's spans from
 * left to right, ends the rows, and takes the finished region with its bounds. All bands share one
 * array of interval ends and refer to it by index, so the builder only ever appends to it or cuts
 * its tail. Joining equal neighbouring rows happens in the builder alone, and the later searches
 * rely on the sorted, disjoint bands it leaves.
 */
#include "platform/gdi/RasterRegion.h"

#include "platform/gdi/GdiObject.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

// Collects rows of spans from the top down into a region's bands.
class RasterRegion::Builder
{
public:
    Builder() = default;
    // Room for the rows expected.
    explicit Builder(size_t rows)
    {
        // Room for one span a row; rows with more spans only make the array grow.
        m_region.m_bands.reserve(rows);
        m_region.m_xs.reserve(2 * rows);
    }

    // A span of the row being collected; spans come sorted by their left end and may touch.
    void AddSpan(LONG left, LONG right)
    {
        // Polygon crossings that round to one column, and spans beyond a limit, arrive empty.
        // Storing them would give the same pixels different spans.
        if (left >= right)
            return;
        // The size check keeps a row's first span from merging into the last span of the row
        // above. Within a row, [2, 5) and [5, 9) become [2, 9), and the maximum keeps [2, 9) whole
        // when [3, 4) follows.
        if (m_region.m_xs.size() > m_rowStart && m_region.m_xs.back() >= left)
        {
            m_region.m_xs.back() = std::max(m_region.m_xs.back(), right);
            return;
        }
        m_region.m_xs.push_back(left);
        m_region.m_xs.push_back(right);
    }

    // Ends the row being collected as the rows [top, bottom).
    void EndRows(LONG top, LONG bottom)
    {
        std::vector<LONG>& xs = m_region.m_xs;
        std::vector<Band>& bands = m_region.m_bands;
        const size_t count = xs.size() - m_rowStart;
        // A row without spans stores no band, so it stays as a gap between its neighbours.
        if (count == 0 || top >= bottom)
        {
            xs.resize(m_rowStart);
            return;
        }
        if (!bands.empty())
        {
            Band& previous = bands.back();
            // Bands merge only when their rows touch and their ends are equal; across a gap, equal
            // intervals stay two bands.
            if (previous.bottom == top && previous.last - previous.first == count &&
                std::equal(xs.begin() + static_cast<std::ptrdiff_t>(previous.first),
                           xs.begin() + static_cast<std::ptrdiff_t>(previous.last),
                           xs.begin() + static_cast<std::ptrdiff_t>(m_rowStart)))
            {
                previous.bottom = bottom;
                xs.resize(m_rowStart);
                return;
            }
        }
        bands.push_back({top, bottom, m_rowStart, xs.size()});
        m_rowStart = xs.size();
    }

    RasterRegion Finish()
    {
        // Drops spans of a row that was never ended, which no band refers to.
        m_region.m_xs.resize(m_rowStart);
        m_region.UpdateBounds();
        // A plain return would copy the member; the move hands over both arrays, so the builder is
        // spent afterwards.
        return std::move(m_region);
    }

private:
    RasterRegion m_region;
    // Where the current row's ends begin in m_xs; those before it belong to stored bands.
    size_t m_rowStart = 0;
};

namespace
{
// No mode counts a pixel outside both operands as inside. Combine relies on this when it skips
// rows that neither covers.
bool Inside(int nMode, bool bInA, bool bInB)
{
    switch (nMode)
    {
    case RGN_AND:
        return bInA && bInB;
    case RGN_XOR:
        return bInA != bInB;
    case RGN_DIFF:
        return bInA && !bInB;
    default:
        return bInA || bInB;
    }
}

// A polygon's edge over the rows [top, bottom) whose pixel centres it crosses, in its own direction.
struct Edge
{
    // The ends keep the order of the polygon's points, since the winding rule needs the edge's
    // direction.
    POINT a;
    POINT b;
    LONG top;
    LONG bottom;
};

// The row range of a box that a limit leaves.
std::pair<LONG, LONG> RowsWithin(LONG top, LONG bottom, const RECT* pWithin)
{
    // A limit that misses the box gives top >= bottom, and the callers' row loops then do nothing.
    if (!pWithin)
        return {top, bottom};
    return {std::max(top, pWithin->top), std::min(bottom, pWithin->bottom)};
}

// A pixel coordinate of a crossing, kept within the limit.
LONG Column(double x, const RECT* pWithin)
{
    // Clamping comes before the cast because converting a double outside the integer range is
    // undefined. With a limit of [10, 20), a span from 2 to 6 becomes 10 to 10, which AddSpan
    // drops.
    const double lo = pWithin ? pWithin->left : INT_MIN;
    const double hi = pWithin ? pWithin->right : INT_MAX;
    return static_cast<LONG>(std::clamp(x, lo, hi));
}
} // namespace

RasterRegion::RasterRegion(const RECT& rect)
{
    if (rect.left < rect.right && rect.top < rect.bottom)
    {
        m_xs = {rect.left, rect.right};
        m_bands.push_back({rect.top, rect.bottom, 0, 2});
        m_bounds = rect;
    }
}

RasterRegion RasterRegion::Polygon(const POINT* pPoints, int nCount, bool bWinding, const RECT* pWithin)
{
    if (!pPoints || nCount < 3)
        return {};
    std::vector<Edge> edges;
    for (int i = 0; i < nCount; ++i)
    {
        const POINT& a = pPoints[i];
        // The modulo joins the last point back to the first, so callers need not repeat it.
        const POINT& b = pPoints[(i + 1) % nCount];
        // A pixel row y is crossed when its centre y + 0.5 lies between the ends' heights.
        if (a.y != b.y)
            edges.push_back({a, b, std::min(a.y, b.y), std::max(a.y, b.y)});
    }
    if (edges.empty())
        return {};
    // Sorted by top, the edges can be taken in with one index that never goes back.
    std::sort(edges.begin(), edges.end(), [](const Edge& e, const Edge& f) { return e.top < f.top; });
    LONG top = edges.front().top;
    LONG bottom = top;
    for (const Edge& e : edges)
        bottom = std::max(bottom, e.bottom);
    std::tie(top, bottom) = RowsWithin(top, bottom, pWithin);

    // The difference is negative when the limit misses the polygon and would become a huge size
    // unclamped; the upper bound caps what a tall polygon reserves in advance.
    Builder builder(static_cast<size_t>(std::clamp<long long>(1LL * bottom - top, 0, 4096)));
    std::vector<const Edge*> active;
    std::vector<std::pair<double, int>> crossings;
    size_t next = 0;
    for (LONG y = top; y < bottom; ++y)
    {
        while (next < edges.size() && edges[next].top <= y)
            active.push_back(&edges[next++]);
        // Dropping follows taking in, because a limit may start the sweep below edges that have
        // already ended.
        std::erase_if(active, [y](const Edge* e) { return e->bottom <= y; });
        // Points have whole coordinates, so a centre never meets one, and two edges sharing a
        // point are not both counted there.
        const double cy = y + 0.5;
        crossings.clear();
        for (const Edge* e : active)
        {
            const POINT& a = e->a;
            const POINT& b = e->b;
            const double x =
                a.x + (cy - a.y) * (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y);
            crossings.emplace_back(x, b.y > a.y ? 1 : -1);
        }
        std::sort(crossings.begin(), crossings.end());
        int winding = 0;
        // The edges close up, so nothing lies inside beyond the last crossing and only the gaps
        // between neighbours are judged.
        for (size_t i = 0; i + 1 < crossings.size(); ++i)
        {
            winding += crossings[i].second;
            // For directions 1, 1, -1, -1 the winding runs 1, 2, 1 and fills all three gaps; the
            // alternate rule fills only the first and third.
            const bool bInside = bWinding ? winding != 0 : (i % 2) == 0;
            // Rounding gives the first column whose centre is at or right of the crossing: 2.3
            // gives 2, 2.6 gives 3. Both ends use it, so spans that share a crossing neither
            // overlap nor leave a gap.
            if (bInside)
                builder.AddSpan(Column(std::ceil(crossings[i].first - 0.5), pWithin),
                                Column(std::ceil(crossings[i + 1].first - 0.5), pWithin));
        }
        builder.EndRows(y, y + 1);
    }
    return builder.Finish();
}

RasterRegion RasterRegion::Ellipse(const RECT& box, const RECT* pWithin)
{
    const double rx = (static_cast<double>(box.right) - box.left) / 2.0;
    const double ry = (static_cast<double>(box.bottom) - box.top) / 2.0;
    if (rx <= 0 || ry <= 0)
        return {};
    const double cx = (static_cast<double>(box.left) + box.right) / 2.0;
    const double cy = (static_cast<double>(box.top) + box.bottom) / 2.0;
    const auto [top, bottom] = RowsWithin(box.top, box.bottom, pWithin);
    const LONG left = pWithin ? std::max(box.left, pWithin->left) : box.left;
    const LONG right = pWithin ? std::min(box.right, pWithin->right) : box.right;
    Builder builder;
    for (LONG y = top; y < bottom; ++y)
    {
        // The pixels whose centre lies inside, tested as a pixel is; the square root only guesses
        // where the test changes, and the ends are found by the test itself.
        const double dy = (y + 0.5 - cy) / ry;
        auto inside = [&](long long x)
        {
            const double dx = (x + 0.5 - cx) / rx;
            return dx * dx + dy * dy <= 1.0;
        };
        // The maximum keeps rounding from giving the square root a negative value.
        const double half = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        // In a 4 by 4 box at the origin, row 0 has half about 1.32, so the guesses are 0 and 3.
        // Both fail the test, and the loops below narrow them to 1 and 2, the span [1, 3).
        long long first = std::llround(cx - half - 0.5);
        long long last = std::llround(cx + half - 0.5);
        while (first <= last && !inside(first))
            ++first;
        while (first <= last && !inside(last))
            --last;
        // A narrow ellipse may hold no pixel centre in its end rows, so the bounds can be smaller
        // than the box.
        if (first > last)
            continue;
        // Widens a guess that fell short, but not beyond the box.
        while (first > box.left && inside(first - 1))
            --first;
        while (last + 1 < box.right && inside(last + 1))
            ++last;
        builder.AddSpan(static_cast<LONG>(std::max<long long>(first, left)),
                        static_cast<LONG>(std::min<long long>(last + 1, right)));
        builder.EndRows(y, y + 1);
    }
    return builder.Finish();
}

RasterRegion RasterRegion::Union(std::span<const RECT> rects)
{
    // The rows where rectangles begin or end bound slabs; every row of a slab lies in the same
    // rectangles, so each slab is one band of their intervals.
    std::vector<RECT> byTop;
    std::vector<LONG> ys;
    for (const RECT& rect : rects)
        if (rect.left < rect.right && rect.top < rect.bottom)
        {
            byTop.push_back(rect);
            ys.push_back(rect.top);
            ys.push_back(rect.bottom);
        }
    std::sort(byTop.begin(), byTop.end(), [](const RECT& a, const RECT& b) { return a.top < b.top; });
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    Builder builder(ys.size());
    std::vector<const RECT*> active;
    std::vector<std::pair<LONG, LONG>> spans;
    size_t next = 0;
    for (size_t i = 0; i + 1 < ys.size(); ++i)
    {
        const LONG top = ys[i];
        // Every top is also a slab boundary, so a rectangle joins exactly at its first slab.
        while (next < byTop.size() && byTop[next].top <= top)
            active.push_back(&byTop[next++]);
        std::erase_if(active, [top](const RECT* pRect) { return pRect->bottom <= top; });
        spans.clear();
        for (const RECT* pRect : active)
            spans.emplace_back(pRect->left, pRect->right);
        std::sort(spans.begin(), spans.end());
        for (const auto& [left, right] : spans)
            builder.AddSpan(left, right);
        // Rows [0, 10) with [0, 5) and rows [5, 15) with [3, 8) give three slabs: [0, 5), [0, 8)
        // and [3, 8).
        builder.EndRows(top, ys[i + 1]);
    }
    return builder.Finish();
}

// The first band ending below row y: it holds y, or starts further down when y falls in a gap. The
// band count means there is none.
size_t RasterRegion::FirstBandBelow(LONG y) const
{
    return static_cast<size_t>(std::partition_point(m_bands.begin(), m_bands.end(),
                                                    [y](const Band& band) { return band.bottom <= y; }) -
                               m_bands.begin());
}

bool RasterRegion::Contains(int x, int y) const
{
    const size_t b = FirstBandBelow(y);
    if (b == m_bands.size() || m_bands[b].top > y)
        return false;
    // With the ends 2, 5, 8, 9, column 4 has one end at or left of it and is inside; column 5 has
    // two and is outside.
    const auto first = m_xs.begin() + static_cast<std::ptrdiff_t>(m_bands[b].first);
    const auto last = m_xs.begin() + static_cast<std::ptrdiff_t>(m_bands[b].last);
    // Inside when an odd number of interval ends lie at or left of x.
    return (std::upper_bound(first, last, x) - first) % 2 == 1;
}

void RasterRegion::UpdateBounds()
{
    if (m_bands.empty())
    {
        m_bounds = {0, 0, 0, 0};
        return;
    }
    m_bounds = {INT_MAX, m_bands.front().top, INT_MIN, m_bands.back().bottom};
    for (const Band& band : m_bands)
    {
        // A stored band has at least one interval, and its ends ascend, so the first and last are
        // its extremes.
        m_bounds.left = std::min(m_bounds.left, m_xs[band.first]);
        m_bounds.right = std::max(m_bounds.right, m_xs[band.last - 1]);
    }
}

bool RasterRegion::Offset(int dx, int dy)
{
    if (m_bands.empty())
        return true;
    const RECT& bounds = m_bounds;
    auto fits = [](long long value) { return value >= INT_MIN && value <= INT_MAX; };
    // The bounds enclose every coordinate, so checking their four sides in 64 bits covers all the
    // additions below, before anything changes.
    if (!fits(1LL * bounds.left + dx) || !fits(1LL * bounds.right + dx) || !fits(1LL * bounds.top + dy) ||
        !fits(1LL * bounds.bottom + dy))
        return false;
    for (LONG& x : m_xs)
        x += dx;
    for (Band& band : m_bands)
    {
        band.top += dy;
        band.bottom += dy;
    }
    m_bounds = {m_bounds.left + dx, m_bounds.top + dy, m_bounds.right + dx, m_bounds.bottom + dy};
    return true;
}

RasterRegion RasterRegion::Combine(const RasterRegion& a, const RasterRegion& b, int nMode)
{
    if (nMode == RGN_COPY)
        return a;
    Builder builder;
    const size_t na = a.m_bands.size();
    const size_t nb = b.m_bands.size();
    size_t ia = 0;
    size_t ib = 0;
    LONG y = INT_MIN;
    while (true)
    {
        while (ia < na && a.m_bands[ia].bottom <= y)
            ++ia;
        while (ib < nb && b.m_bands[ib].bottom <= y)
            ++ib;
        // Ends once both operands are used up. Until then the next change lies below y, so each
        // round moves on.
        if (ia == na && ib == nb)
            break;
        const bool bInA = ia < na && a.m_bands[ia].top <= y;
        const bool bInB = ib < nb && b.m_bands[ib].top <= y;
        // The rows up to the next change of either operand.
        LONG end = INT_MAX;
        if (ia < na)
            end = std::min(end, bInA ? a.m_bands[ia].bottom : a.m_bands[ia].top);
        if (ib < nb)
            end = std::min(end, bInB ? b.m_bands[ib].bottom : b.m_bands[ib].top);
        if (bInA || bInB)
        {
            // Both rows' interval ends from left to right; each end toggles its operand.
            const LONG* pa = bInA ? a.m_xs.data() + a.m_bands[ia].first : nullptr;
            // An operand without a band here has two null pointers, which compare equal and read
            // as an empty list.
            const LONG* paEnd = bInA ? a.m_xs.data() + a.m_bands[ia].last : nullptr;
            const LONG* pb = bInB ? b.m_xs.data() + b.m_bands[ib].first : nullptr;
            const LONG* pbEnd = bInB ? b.m_xs.data() + b.m_bands[ib].last : nullptr;
            bool bA = false;
            bool bB = false;
            bool bWas = false;
            LONG start = 0;
            while (pa != paEnd || pb != pbEnd)
            {
                // INT_MAX stands for a list that has run out, so the other list's end wins.
                const LONG x = std::min(pa != paEnd ? *pa : INT_MAX, pb != pbEnd ? *pb : INT_MAX);
                if (pa != paEnd && *pa == x)
                {
                    bA = !bA;
                    ++pa;
                }
                if (pb != pbEnd && *pb == x)
                {
                    bB = !bB;
                    ++pb;
                }
                // Judged after both operands have toggled at x, so [0, 5) or [5, 9) does not break
                // at 5. For xor, [2, 8) and [5, 10) change at 2, 5, 8 and 10 and give [2, 5) and
                // [8, 10).
                const bool bNow = Inside(nMode, bA, bB);
                if (bNow && !bWas)
                    start = x;
                else if (!bNow && bWas)
                    builder.AddSpan(start, x);
                bWas = bNow;
            }
        }
        builder.EndRows(y, end);
        y = end;
    }
    return builder.Finish();
}
