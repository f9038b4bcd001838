#include "platform/ui/Raster.h"

#include "platform/ui/GdiObject.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr COLORREF kWhite = 0x00FFFFFF;

RECT Intersect(const RECT& a, const RECT& b)
{
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (r.right <= r.left || r.bottom <= r.top)
        return {0, 0, 0, 0};
    return r;
}

bool IsEmptyRect(const RECT& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

RECT Union(const RECT& a, const RECT& b)
{
    if (IsEmptyRect(a))
        return b;
    if (IsEmptyRect(b))
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Row spans of the pixels inside a box for which the test holds.
template <class Inside> std::vector<RECT> Spans(const RECT& box, Inside inside)
{
    std::vector<RECT> rects;
    for (LONG y = box.top; y < box.bottom; ++y)
    {
        LONG x = box.left;
        while (x < box.right)
        {
            while (x < box.right && !inside(x, y))
                ++x;
            const LONG start = x;
            while (x < box.right && inside(x, y))
                ++x;
            if (x > start)
                rects.push_back({start, y, x, y + 1});
        }
    }
    return rects;
}
} // namespace

// ---- surface

RasterSurface::RasterSurface(int cx, int cy, bool bMonochrome)
    : width(std::max(cx, 0)), height(std::max(cy, 0)), monochrome(bMonochrome),
      pixels(static_cast<size_t>(width) * height, bMonochrome ? 0 : kWhite)
{
}

void RasterSurface::Resize(int cx, int cy, COLORREF fill)
{
    cx = std::max(cx, 0);
    cy = std::max(cy, 0);
    std::vector<COLORREF> resized(static_cast<size_t>(cx) * cy, Stored(fill));
    for (int y = 0; y < std::min(cy, height); ++y)
        std::copy_n(pixels.begin() + static_cast<size_t>(y) * width, std::min(cx, width),
                    resized.begin() + static_cast<size_t>(y) * cx);
    pixels.swap(resized);
    width = cx;
    height = cy;
    dirty = {0, 0, cx, cy};
}

void RasterSurface::MarkDirty(const RECT& rect)
{
    dirty = Union(dirty, Intersect(rect, {0, 0, width, height}));
}

COLORREF RasterSurface::Stored(COLORREF color) const
{
    if (!monochrome)
        return color & kWhite;
    // The nearer of black and white.
    const int sum = GetRValue(color) + GetGValue(color) + GetBValue(color);
    return sum >= 383 ? kWhite : 0;
}

// ---- regions

RasterRegion::RasterRegion(const RECT& rect)
{
    if (!IsEmptyRect(rect))
        m_rects.push_back(rect);
}

RasterRegion RasterRegion::Polygon(const POINT* pPoints, int nCount, bool bWinding)
{
    RasterRegion region;
    if (!pPoints || nCount < 3)
        return region;
    RECT box{pPoints[0].x, pPoints[0].y, pPoints[0].x, pPoints[0].y};
    for (int i = 1; i < nCount; ++i)
        box = {std::min(box.left, pPoints[i].x), std::min(box.top, pPoints[i].y),
               std::max(box.right, pPoints[i].x), std::max(box.bottom, pPoints[i].y)};
    // Pixels whose centre lies inside, by crossings of the row through the centres.
    std::vector<std::pair<double, int>> crossings;
    for (LONG y = box.top; y < box.bottom; ++y)
    {
        const double cy = y + 0.5;
        crossings.clear();
        for (int i = 0; i < nCount; ++i)
        {
            const POINT& a = pPoints[i];
            const POINT& b = pPoints[(i + 1) % nCount];
            if ((a.y <= cy) == (b.y <= cy))
                continue;
            const double x = a.x + (cy - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y);
            crossings.emplace_back(x, b.y > a.y ? 1 : -1);
        }
        std::sort(crossings.begin(), crossings.end());
        int winding = 0;
        for (size_t i = 0; i + 1 < crossings.size(); ++i)
        {
            winding += crossings[i].second;
            const bool bInside = bWinding ? winding != 0 : (i % 2) == 0;
            if (!bInside)
                continue;
            const LONG x0 = static_cast<LONG>(std::ceil(crossings[i].first - 0.5));
            const LONG x1 = static_cast<LONG>(std::ceil(crossings[i + 1].first - 0.5));
            if (x1 > x0)
                region.m_rects.push_back({x0, y, x1, y + 1});
        }
    }
    return region;
}

RasterRegion RasterRegion::Ellipse(const RECT& box)
{
    RasterRegion region;
    const double rx = (box.right - box.left) / 2.0;
    const double ry = (box.bottom - box.top) / 2.0;
    if (rx <= 0 || ry <= 0)
        return region;
    const double cx = (box.left + box.right) / 2.0;
    const double cy = (box.top + box.bottom) / 2.0;
    region.m_rects = Spans(box,
                           [&](LONG x, LONG y)
                           {
                               const double dx = (x + 0.5 - cx) / rx;
                               const double dy = (y + 0.5 - cy) / ry;
                               return dx * dx + dy * dy <= 1.0;
                           });
    return region;
}

bool RasterRegion::Contains(int x, int y) const
{
    return std::any_of(m_rects.begin(), m_rects.end(),
                       [x, y](const RECT& r)
                       { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; });
}

RECT RasterRegion::Bounds() const
{
    RECT bounds{0, 0, 0, 0};
    for (const RECT& r : m_rects)
        bounds = Union(bounds, r);
    return bounds;
}

void RasterRegion::Offset(int dx, int dy)
{
    for (RECT& r : m_rects)
        r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

RasterRegion RasterRegion::Combine(const RasterRegion& a, const RasterRegion& b, int nMode)
{
    if (nMode == RGN_COPY)
        return a;
    const RECT box = Union(a.Bounds(), b.Bounds());
    RasterRegion result;
    result.m_rects = Spans(box,
                           [&](LONG x, LONG y)
                           {
                               const bool inA = a.Contains(x, y);
                               const bool inB = b.Contains(x, y);
                               switch (nMode)
                               {
                               case RGN_AND:
                                   return inA && inB;
                               case RGN_XOR:
                                   return inA != inB;
                               case RGN_DIFF:
                                   return inA && !inB;
                               default:
                                   return inA || inB;
                               }
                           });
    return result;
}

// ---- masks

RasterMask::RasterMask(const RECT& box)
    : m_box(IsEmptyRect(box) ? RECT{0, 0, 0, 0} : box),
      m_bits(static_cast<size_t>(m_box.right - m_box.left) * (m_box.bottom - m_box.top), None)
{
}

unsigned char RasterMask::Get(int x, int y) const
{
    if (x < m_box.left || y < m_box.top || x >= m_box.right || y >= m_box.bottom)
        return None;
    return m_bits[static_cast<size_t>(y - m_box.top) * (m_box.right - m_box.left) + (x - m_box.left)];
}

void RasterMask::Set(int x, int y, unsigned char value)
{
    if (x < m_box.left || y < m_box.top || x >= m_box.right || y >= m_box.bottom)
        return;
    unsigned char& bit =
        m_bits[static_cast<size_t>(y - m_box.top) * (m_box.right - m_box.left) + (x - m_box.left)];
    if (bit == None || value < bit)
        bit = value;
}

void RasterMask::Disc(int cx, int cy, int nWidth)
{
    if (nWidth <= 1)
    {
        Set(cx, cy, Fore);
        return;
    }
    const double r = nWidth / 2.0;
    const int lo = -(nWidth / 2);
    for (int dy = lo; dy < lo + nWidth; ++dy)
        for (int dx = lo; dx < lo + nWidth; ++dx)
        {
            const double px = dx + 0.5 - (nWidth % 2 ? 0.5 : 0.0);
            const double py = dy + 0.5 - (nWidth % 2 ? 0.5 : 0.0);
            if (px * px + py * py <= r * r)
                Set(cx + dx, cy + dy, Fore);
        }
}

void RasterMask::Line(POINT from, POINT to, int nWidth, const std::vector<int>& dashes, int& phase)
{
    int period = 0;
    for (int d : dashes)
        period += d;
    RasterLineSteps(from, to,
                    [&](int x, int y)
                    {
                        bool bOn = true;
                        if (period > 0)
                        {
                            int p = phase % period;
                            size_t i = 0;
                            while (p >= dashes[i])
                                p -= dashes[i++];
                            bOn = (i % 2) == 0;
                            ++phase;
                        }
                        if (bOn)
                            Disc(x, y, nWidth);
                        else
                            Set(x, y, Back);
                    });
}

void RasterMask::Fill(const RasterRegion& region, unsigned char value)
{
    for (const RECT& r : region.Rects())
    {
        const RECT part = Intersect(r, m_box);
        for (LONG y = part.top; y < part.bottom; ++y)
            for (LONG x = part.left; x < part.right; ++x)
                Set(x, y, value);
    }
}

void RasterMask::EllipseOutline(const RECT& box, int nWidth)
{
    const int w = std::max(nWidth, 1);
    const RasterRegion outer = RasterRegion::Ellipse(box);
    const RasterRegion inner =
        RasterRegion::Ellipse({box.left + w, box.top + w, box.right - w, box.bottom - w});
    Fill(RasterRegion::Combine(outer, inner, RGN_DIFF));
}

// ---- raster operations

COLORREF RasterOp2(int nRop2, COLORREF pen, COLORREF dest)
{
    // The code less one is the truth table over (pen, destination) bit pairs.
    const unsigned table = static_cast<unsigned>(nRop2 - 1) & 0xF;
    COLORREF result = 0;
    if (table & 1)
        result |= ~pen & ~dest;
    if (table & 2)
        result |= ~pen & dest;
    if (table & 4)
        result |= pen & ~dest;
    if (table & 8)
        result |= pen & dest;
    return result & kWhite;
}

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
    return result & kWhite;
}

bool RasterOpUsesSource(DWORD dwRop)
{
    const unsigned table = (dwRop >> 16) & 0xFF;
    return ((table >> 2) & 0x33) != (table & 0x33);
}

void RasterPaint(RasterSurface& surface, const RasterMask& mask, const RasterColors& colors, int nRop2,
                 const RasterRegion* pClip)
{
    const RECT box = Intersect(mask.Box(), {0, 0, surface.width, surface.height});
    if (IsEmptyRect(box))
        return;
    const COLORREF painted[4] = {0, surface.Stored(colors.fore), surface.Stored(colors.back),
                                 surface.Stored(colors.fill)};
    RECT touched{0, 0, 0, 0};
    auto paintSpan = [&](const RECT& span)
    {
        for (LONG y = span.top; y < span.bottom; ++y)
            for (LONG x = span.left; x < span.right; ++x)
                if (const unsigned char m = mask.Get(x, y))
                {
                    COLORREF& pixel = surface.At(x, y);
                    pixel = surface.Stored(RasterOp2(nRop2, painted[m], pixel));
                }
        touched = Union(touched, span);
    };
    if (!pClip)
        paintSpan(box);
    else
        for (const RECT& r : pClip->Rects())
            if (const RECT part = Intersect(r, box); !IsEmptyRect(part))
                paintSpan(part);
    surface.MarkDirty(touched);
}
