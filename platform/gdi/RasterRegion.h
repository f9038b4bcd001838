// Private to the platform layer: a set of device pixels as sorted spans: bands of rows, top to
// bottom, each with its disjoint x-intervals left to right. Neighbouring bands with the same
// intervals are one band, so a rectangle is one band of one interval and two regions of the same
// pixels have the same spans. Combinations walk both span lists once.
#pragma once

#include "platform/base/Rect.h"

#include <cstddef>
#include <span>
#include <vector>

class RasterRegion
{
public:
    RasterRegion() = default;
    explicit RasterRegion(const RECT& rect);
    // The pixels whose centre lies inside the polygon by the fill rule; with a box, only those in it.
    static RasterRegion Polygon(const POINT* pPoints, int nCount, bool bWinding,
                                const RECT* pWithin = nullptr);
    // The pixels whose centre lies inside the ellipse of the box; with a second box, only those in it.
    static RasterRegion Ellipse(const RECT& box, const RECT* pWithin = nullptr);
    // The union of the rectangles, in any order and overlapping or not.
    static RasterRegion Union(std::span<const RECT> rects);

    bool Contains(int x, int y) const;
    bool IsEmpty() const { return m_bands.empty(); }
    // Whether the region is one rectangle.
    bool IsRectangle() const { return m_bands.size() == 1 && m_xs.size() == 2; }
    RECT Bounds() const { return m_bounds; }
    // Moves the region; false, leaving it as it was, when it would leave the coordinate range.
    bool Offset(int dx, int dy);
    // Combinations with the framework's codes (and, or, xor, difference, copy).
    static RasterRegion Combine(const RasterRegion& a, const RasterRegion& b, int nMode);

    // Hands the region's rectangles that meet the box to the action, cut to the box, band by band.
    template <class Action> void ForEachRect(const RECT& box, Action action) const
    {
        for (size_t b = FirstBandBelow(box.top); b < m_bands.size() && m_bands[b].top < box.bottom; ++b)
        {
            const Band& band = m_bands[b];
            const LONG top = band.top > box.top ? band.top : box.top;
            const LONG bottom = band.bottom < box.bottom ? band.bottom : box.bottom;
            for (size_t i = band.first; i < band.last; i += 2)
            {
                const LONG left = m_xs[i] > box.left ? m_xs[i] : box.left;
                const LONG right = m_xs[i + 1] < box.right ? m_xs[i + 1] : box.right;
                if (left < right)
                    action(RECT{left, top, right, bottom});
            }
        }
    }
    template <class Action> void ForEachRect(Action action) const { ForEachRect(Bounds(), action); }

private:
    // Rows [top, bottom) with the x-intervals m_xs[first .. last), as left and right ends.
    struct Band
    {
        LONG top;
        LONG bottom;
        size_t first;
        size_t last;
    };
    class Builder;

    size_t FirstBandBelow(LONG y) const;
    void UpdateBounds();

    std::vector<Band> m_bands;
    std::vector<LONG> m_xs;
    RECT m_bounds{0, 0, 0, 0};
};
