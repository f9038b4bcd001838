// Block transfers of device contexts with the ternary raster operations, and the drag rectangle.
// Transfers go row by row over the part of the destination inside the surface and the clip, each
// source column looked up once; on a printed page a transfer that does not read the page is an
// image.
#include "platform/gdi/DC.h"

#include "platform/gdi/DCImpl.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// Where a transfer reads its source: the source surface, or a copy of its part when source and
// destination are one picture, so that the transfer reads the pixels as they were.
class SourcePixels
{
public:
    // The copy is made only when both references name the same surface object. It holds the part
    // of the used box that lies inside the surface, row after row without gaps. With two different
    // surfaces m_copy stays empty, which is how Row tells the two cases apart.
    SourcePixels(const RasterSurface& source, const RasterSurface& dest, const RECT& used)
        : m_pSurface(&source)
    {
        if (&source != &dest)
            return;
        m_box = RasterIntersect(used, source.Box());
        const int width = m_box.right - m_box.left;
        m_copy.reserve(static_cast<size_t>(width) *
                       static_cast<size_t>(std::max(0L, 1L * m_box.bottom - m_box.top)));
        for (LONG y = m_box.top; y < m_box.bottom; ++y)
            m_copy.insert(m_copy.end(), source.Row(y) + m_box.left, source.Row(y) + m_box.right);
    }

    // Has to be asked before Row, which checks nothing. Clamping to -1 and to the width or height
    // keeps a far-off coordinate outside after the narrowing to int, where a plain cast could wrap
    // it back into the picture.
    bool Contains(long long x, long long y) const
    {
        return m_pSurface->Contains(static_cast<int>(std::clamp<long long>(x, -1, m_pSurface->width)),
                                    static_cast<int>(std::clamp<long long>(y, -1, m_pSurface->height)));
    }
    // The pixels of a row from column x on.
    const COLORREF* Row(long long x, long long y) const
    {
        if (m_copy.empty())
            return m_pSurface->Row(static_cast<int>(y)) + x;
        // Callers go on using surface coordinates; the box's corner is taken off here. With a box
        // from (10, 20) to (14, 22), pixel (12, 21) is at index 1 * 4 + 2 = 6.
        return m_copy.data() +
               static_cast<size_t>(y - m_box.top) * static_cast<size_t>(m_box.right - m_box.left) +
               static_cast<size_t>(x - m_box.left);
    }

private:
    const RasterSurface* m_pSurface;
    RECT m_box{0, 0, 0, 0};
    std::vector<COLORREF> m_copy;
};

// A source pixel as the destination takes it: monochrome and colour pictures meet through the
// contexts' colours.
struct SourceColors
{
    // At most one of the two flags is set; with neither, pixels pass through unchanged.
    bool monoToColour;
    bool colourToMono;
    COLORREF background; // the destination's, for monochrome white
    COLORREF text;       // the destination's, for monochrome black
    COLORREF sourceBackground;

    COLORREF operator()(COLORREF src) const
    {
        if (monoToColour)
            return src == kRasterWhite ? background : text;
        // Only an exact match with the source context's background colour becomes white; every
        // other colour, however light, becomes black.
        if (colourToMono)
            return src == sourceBackground ? kRasterWhite : 0;
        return src;
    }
};

// The source coordinate that the centre of a destination pixel falls on.
long long SourceAt(long long i, long long destLength, bool bFlip, LONG sourceStart, LONG sourceEnd)
{
    // Stretching 2 source columns from 0 over 4 destination pixels gives 0, 0, 1, 1, since the
    // centres fall on 0.25, 0.75, 1.25 and 1.75. A source running backwards has sourceEnd below
    // sourceStart: from 4 to 0 over 4 pixels, the first one gives 4 + floor(-0.5) = 3. Truncation
    // instead of floor would give 4, one past the picture. destLength must not be zero.
    const long long fi = bFlip ? destLength - 1 - i : i;
    return sourceStart +
           static_cast<long long>(std::floor((fi + 0.5) * (static_cast<double>(sourceEnd) - sourceStart) /
                                             static_cast<double>(destLength)));
}

// Frame of a rectangle: the rectangle less the rectangle shrunk by the size.
RasterRegion FrameRegion(const RECT& rect, SIZE size)
{
    // The sums are made in 64 bits and then saturated, so a rectangle near the limits of the
    // coordinates cannot overflow.
    const RECT inner{RasterSaturate(1LL * rect.left + size.cx), RasterSaturate(1LL * rect.top + size.cy),
                     RasterSaturate(1LL * rect.right - size.cx), RasterSaturate(1LL * rect.bottom - size.cy)};
    return RasterRegion::Combine(RasterRegion(rect), RasterRegion(inner), RGN_DIFF);
}
} // namespace

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    // The two extents are equal in logical units only. Each context maps them by its own mode, so
    // the transfer can still stretch or mirror.
    return StretchBlt(x, y, nWidth, nHeight, pSrcDC, xSrc, ySrc, nWidth, nHeight, dwRop);
}

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop)
{
    // With no source context, an operation that reads a source makes StretchBlt answer FALSE.
    return StretchBlt(x, y, nWidth, nHeight, nullptr, 0, 0, 0, 0, dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop)
{
    DCImpl& dc = *m_pImpl;
    const bool bSource = RasterOpUsesSource(dwRop);
    const DCImpl* pSrc = bSource && pSrcDC ? pSrcDC->m_pImpl : nullptr;
    // The source context matters only if the operation reads it; for the others it is ignored,
    // even when given. A source must be a picture in memory, as a page has no pixels to read here.
    if ((!dc.surface && !dc.page) || (bSource && (!pSrc || !pSrc->surface)))
        return FALSE;
    const POINT corner0 = dc.ToDevice({x, y});
    // Both corners are mapped, rather than the size, so a negative extent or a mapping mode whose
    // y grows upwards shows up as swapped corners. dest is then put in order and the flags
    // remember the direction, while source keeps its own direction in the order of its edges.
    const POINT corner1 = dc.ToDevice({RasterSaturate(1LL * x + nWidth), RasterSaturate(1LL * y + nHeight)});
    const RECT dest = NormalizedRect({corner0.x, corner0.y, corner1.x, corner1.y});
    const bool bFlipX = corner1.x < corner0.x;
    const bool bFlipY = corner1.y < corner0.y;
    RECT source{0, 0, 0, 0};
    if (bSource)
    {
        const POINT s0 = pSrc->ToDevice({xSrc, ySrc});
        const POINT s1 =
            pSrc->ToDevice({RasterSaturate(1LL * xSrc + nSrcWidth), RasterSaturate(1LL * ySrc + nSrcHeight)});
        source = {s0.x, s0.y, s1.x, s1.y};
    }
    const COLORREF pattern = dc.brush.data->brush.lbColor;
    // A page has no surface and so counts as a colour destination: a monochrome source printed on
    // it takes the context's text and background colours.
    const SourceColors colors{pSrc && pSrc->surface->monochrome && !(dc.surface && dc.surface->monochrome),
                              pSrc && !pSrc->surface->monochrome && dc.surface && dc.surface->monochrome,
                              dc.bkColor, dc.textColor, pSrc ? pSrc->bkColor & kRasterWhite : 0};

    if (dc.page)
    {
        // A page takes what does not read it: a fill, or the source's picture as an image.
        const RECT used = NormalizedRect(source);
        // A source that is empty or reaches beyond its picture cannot become an image, because the
        // loop below reads each of its pixels unchecked. It takes the same way as operations that
        // read the page.
        const bool bSourceInside = !bSource || (!CRect(used).IsRectEmpty() &&
                                                CRect(used) == RasterIntersect(used, pSrc->surface->Box()));
        if (RasterOpUsesDest(dwRop) || !bSourceInside)
        {
            // The callback enters StretchBlt again with the same arguments, so dc.page has to be
            // null while it runs, or the calls would never end.
            dc.DrawOnPagePicture(
                dest,
                [&] { StretchBlt(x, y, nWidth, nHeight, pSrcDC, xSrc, ySrc, nSrcWidth, nSrcHeight, dwRop); });
            return TRUE;
        }
        if (!bSource)
        {
            // Neither source nor destination affects this operation, so the zeros given for them
            // are arbitrary and one colour fills the whole rectangle.
            dc.page->FillRegion(RasterRegion(dest), RasterOp3(dwRop, pattern, 0, 0));
            return TRUE;
        }
        // The image keeps the source's size in device pixels; fitting it to the destination is
        // left to Image through onPage.
        RasterSurface picture(used.right - used.left, used.bottom - used.top, false);
        for (int row = 0; row < picture.height; ++row)
            for (int column = 0; column < picture.width; ++column)
                picture.At(column, row) = RasterOp3(
                    dwRop, pattern, colors(pSrc->surface->At(used.left + column, used.top + row)), 0);
        // The source read backwards, or the destination given backwards, mirrors the picture.
        RECT onPage = dest;
        // Two reversals cancel out, so the edges are swapped only when exactly one side runs
        // backwards.
        if (bFlipX != (source.right < source.left))
            std::swap(onPage.left, onPage.right);
        if (bFlipY != (source.bottom < source.top))
            std::swap(onPage.top, onPage.bottom);
        dc.page->Image(picture, onPage);
        return TRUE;
    }

    RasterSurface& target = *dc.surface;
    const long long destW = 1LL * dest.right - dest.left;
    const long long destH = 1LL * dest.bottom - dest.top;
    const RECT visible = RasterIntersect(dest, dc.DrawBox());
    // Nothing to draw counts as success. Leaving here also keeps a destination of zero width or
    // height away from the division in SourceAt, and ensures that columns has an element for
    // minmax_element.
    if (RasterIsEmpty(visible))
        return TRUE;
    const RasterBlend blend = RasterBlend::Of(dwRop, target.Stored(pattern));
    // Raw copying skips both the colour conversion and Stored, so it needs pictures of one kind.
    // destW and destH are never negative, so a source running backwards fails the size comparison.
    const bool bCopy = dwRop == SRCCOPY && !colors.monoToColour && !colors.colourToMono && !bFlipX &&
                       !bFlipY && 1LL * source.right - source.left == destW &&
                       1LL * source.bottom - source.top == destH;
    // The source columns of the visible destination columns, found once.
    std::vector<long long> columns;
    std::optional<SourcePixels> sourcePixels;
    if (bSource)
    {
        columns.resize(static_cast<size_t>(visible.right - visible.left));
        for (LONG dx = visible.left; dx < visible.right; ++dx)
            columns[static_cast<size_t>(dx - visible.left)] =
                SourceAt(dx - dest.left, destW, bFlipX, source.left, source.right);
        // Columns may run in either direction, so the smallest and largest are searched for. Rows
        // change steadily from top to bottom, so the first and last are enough to bound them.
        const auto [minColumn, maxColumn] = std::minmax_element(columns.begin(), columns.end());
        const long long firstRow = SourceAt(visible.top - dest.top, destH, bFlipY, source.top, source.bottom);
        const long long lastRow =
            SourceAt(visible.bottom - 1 - dest.top, destH, bFlipY, source.top, source.bottom);
        const RECT used{RasterSaturate(*minColumn), RasterSaturate(std::min(firstRow, lastRow)),
                        RasterSaturate(*maxColumn + 1), RasterSaturate(std::max(firstRow, lastRow) + 1)};
        // This must come before the first pixel is written: when a picture is moved within itself,
        // later rows would otherwise read pixels that were already overwritten.
        sourcePixels.emplace(*pSrc->surface, target, used);
    }
    RECT touched{0, 0, 0, 0};
    RasterClipped(
        visible, dc.Clip(),
        [&](const RECT& part)
        {
            for (LONG dy = part.top; dy < part.bottom; ++dy)
            {
                COLORREF* pPixel = target.Row(dy) + part.left;
                // columns starts at visible.left, while a clipped part may start further right.
                const size_t first = static_cast<size_t>(part.left - visible.left);
                if (!bSource)
                {
                    for (LONG n = part.right - part.left; n > 0; --n, ++pPixel)
                        *pPixel = target.Stored(blend(0, *pPixel));
                    continue;
                }
                const long long sy = SourceAt(dy - dest.top, destH, bFlipY, source.top, source.bottom);
                if (bCopy)
                {
                    // Whole rows of the same kind of picture, one to one.
                    long long sx = columns[first];
                    long long count = part.right - part.left;
                    LONG dx = part.left;
                    // Trims the run to the source's width. With sx = -3, 10 pixels wanted and a
                    // source 5 wide, skip is 3, leaving sx = 0 and min(7, 5) = 5 pixels, written 3
                    // columns further right.
                    const long long skip = std::max(0LL, -sx);
                    sx += skip;
                    dx += static_cast<LONG>(skip);
                    count = std::min(count - skip, pSrc->surface->width - sx);
                    if (count > 0 && sourcePixels->Contains(sx, sy))
                        std::copy_n(sourcePixels->Row(sx, sy), count, target.Row(dy) + dx);
                    continue;
                }
                for (size_t i = first; i < first + static_cast<size_t>(part.right - part.left); ++i, ++pPixel)
                {
                    const long long sx = columns[i];
                    // Destination pixels whose source lies outside the picture keep their colour.
                    if (!sourcePixels->Contains(sx, sy))
                        continue;
                    *pPixel = target.Stored(blend(colors(*sourcePixels->Row(sx, sy)), *pPixel));
                }
            }
            touched = RasterUnion(touched, part);
        });
    target.MarkDirty(touched);
    return TRUE;
}

void CDC::DrawDragRect(LPCRECT lpRect, SIZE size, LPCRECT lpRectLast, SIZE sizeLast, CBrush* pBrush,
                       CBrush* pBrushLast)
{
    DCImpl& dc = *m_pImpl;
    RasterRegion frame = lpRect ? FrameRegion(NormalizedRect(*lpRect), size) : RasterRegion();
    RasterRegion last = lpRectLast ? FrameRegion(NormalizedRect(*lpRectLast), sizeLast) : RasterRegion();
    if (dc.page)
    {
        dc.DrawOnPagePicture(RasterUnion(frame.Bounds(), last.Bounds()),
                             [&] { DrawDragRect(lpRect, size, lpRectLast, sizeLast, pBrush, pBrushLast); });
        return;
    }
    if (!dc.surface)
        return;
    // Where both frames lie with one pattern, nothing changes; otherwise the old one goes first.
    std::vector<std::pair<RasterRegion, CBrush*>> steps;
    // Inverting twice restores a pixel, so those in both frames can be left out by the exclusive
    // or. If the rectangle has not moved, the region is empty and nothing is drawn. Two null
    // brushes count as the same pattern.
    if (pBrush == pBrushLast)
        steps.emplace_back(RasterRegion::Combine(frame, last, RGN_XOR), pBrush);
    else
    {
        steps.emplace_back(std::move(last), pBrushLast);
        steps.emplace_back(std::move(frame), pBrush);
    }
    RasterSurface& surface = *dc.surface;
    for (const auto& [region, pStepBrush] : steps)
    {
        // The halftone pattern inverts every other pixel, alternating by row; a brush inverts by its colour.
        const bool bBrush = pStepBrush && pStepBrush->Data();
        // Without a brush, even inverts with 0 and changes nothing, while odd inverts with white:
        // pixel (3, 4) changes and (4, 4) stays. The parity is counted from the surface's origin,
        // not from the rectangle, so a later call hits the same pixels when it takes the frame
        // away. With a brush both blends are equal.
        const RasterBlend even =
            RasterBlend::Of(PATINVERT, surface.Stored(bBrush ? pStepBrush->Data()->brush.lbColor : 0));
        const RasterBlend odd = RasterBlend::Of(
            PATINVERT, surface.Stored(bBrush ? pStepBrush->Data()->brush.lbColor : kRasterWhite));
        // Limiting the region to the surface's box keeps the row pointers below inside the
        // picture, even when a rectangle is dragged past its edge.
        region.ForEachRect(surface.Box(),
                           [&](const RECT& r)
                           {
                               RasterClipped(r, dc.Clip(),
                                             [&](const RECT& part)
                                             {
                                                 for (LONG y = part.top; y < part.bottom; ++y)
                                                 {
                                                     COLORREF* pPixel = surface.Row(y) + part.left;
                                                     for (LONG x = part.left; x < part.right; ++x, ++pPixel)
                                                         *pPixel = surface.Stored(
                                                             ((x + y) & 1 ? odd : even)(0, *pPixel));
                                                 }
                                             });
                           });
        surface.MarkDirty(region.Bounds());
    }
}
