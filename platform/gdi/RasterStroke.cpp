#include "platform/gdi/RasterStroke.h"

#include <algorithm>
#include <cstddef>

namespace
{
// A walk along a line's pixels on the surface, painting them in runs of steps.
class PixelWalk
{
public:
    PixelWalk(const RasterLine& line, long long first, RasterSurface& surface)
    {
        const RasterLine::Cursor c = line.At(first);
        const ptrdiff_t moveY = line.StepY() * static_cast<ptrdiff_t>(surface.width);
        m_major = line.XMajor() ? line.StepX() : moveY;
        m_minor = line.XMajor() ? moveY : line.StepX();
        m_walk = line.AlongMajor(c);
        m_pPixel = surface.Row(static_cast<int>(c.y)) + c.x;
    }

    template <class Paint> void Run(long long count, Paint paint)
    {
        RasterLine::MajorWalk walk = m_walk;
        COLORREF* pPixel = m_pPixel;
        for (; count > 0; --count)
        {
            paint(*pPixel);
            pPixel += m_major + (-static_cast<ptrdiff_t>(walk.Step()) & m_minor);
        }
        m_walk = walk;
        m_pPixel = pPixel;
    }
    // Paints the pixels of the next steps with the write: a plain store when it sets every bit.
    void Paint(long long count, RasterWrite write)
    {
        if (write.keep == 0)
            Run(count, [flip = write.flip](COLORREF& pixel) { pixel = flip; });
        else
            Run(count, [write](COLORREF& pixel) { pixel = (pixel & write.keep) ^ write.flip; });
    }

private:
    RasterLine::MajorWalk m_walk;
    ptrdiff_t m_major; // the moves along the longer and the shorter axis
    ptrdiff_t m_minor;
    COLORREF* m_pPixel;
};

// Writes the pixels of a thin line's steps [first, last), which lie on the surface; a styled
// pen's dash by dash, each a run of one write.
void ThinSteps(RasterSurface& surface, const RasterLine& line, long long first, long long last,
               const RasterThinPen& pen, long long phase)
{
    PixelWalk walk(line, first, surface);
    if (pen.dashes.empty())
    {
        walk.Paint(last - first, pen.dash);
        return;
    }
    RasterDashWalk dashes(pen.dashes, phase + first);
    for (long long left = last - first; left > 0;)
    {
        const long long run = std::min<long long>(left, dashes.Left());
        if (dashes.On() || pen.bGaps)
            walk.Paint(run, dashes.On() ? pen.dash : pen.gap);
        else
            walk.Run(run, [](COLORREF&) {});
        dashes.Skip(static_cast<int>(run));
        left -= run;
    }
}

// Writes a thin line's pixels of the steps inside the part of the surface; answers whether there
// were any.
bool ThinPart(RasterSurface& surface, const RECT& part, const RasterLine& line, const RasterThinPen& pen,
              long long phase)
{
    const auto [first, last] = line.StepsIn({part.left, part.top, part.right, part.bottom});
    if (first >= last)
        return false;
    ThinSteps(surface, line, first, last, pen, phase);
    return true;
}

// The line where it may leave the surface or the clip: each part of it walked from where it
// enters, as the whole walk sets it. This and the next stay out of the common line's way.
[[gnu::noinline]] long long ThinCut(RasterSurface& surface, const RasterRegion* pClip, POINT from, POINT to,
                                    const RasterThinPen& pen, long long phase)
{
    const RasterLine line(from, to);
    bool bPainted = false;
    if (pClip)
        pClip->ForEachRect(surface.Box(), [&](const RECT& part)
                           { bPainted = ThinPart(surface, part, line, pen, phase) || bPainted; });
    else
        bPainted = ThinPart(surface, surface.Box(), line, pen, phase);
    if (bPainted)
    {
        const RasterBox own = line.Box();
        surface.MarkDirty({RasterSaturate(own.left), RasterSaturate(own.top), RasterSaturate(own.right),
                           RasterSaturate(own.bottom)});
    }
    return line.Steps();
}

// A styled line inside the surface and the clip.
[[gnu::noinline]] long long ThinStyledInside(RasterSurface& surface, POINT from, POINT to,
                                             const RasterThinPen& pen, long long phase)
{
    const RasterLine line(from, to);
    ThinSteps(surface, line, 0, line.Steps(), pen, phase);
    surface.GrowDirty({std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x) + 1,
                       std::max(from.y, to.y) + 1});
    return line.Steps();
}
} // namespace

long long RasterThinLine(RasterSurface& surface, const RasterRegion* pClip, POINT from, POINT to,
                         const RasterThinPen& pen, long long phase)
{
    // Plans draw their lines by the thousand. Each pixel written is likely a cache miss, and
    // writes leave in order: with few stores besides the pixels', the misses of many lines
    // overlap. So the common line keeps its few values in registers, and the rest goes elsewhere.
    if (from.x == to.x && from.y == to.y)
        return 0;
    // The box of the line's pixels, its end included, against the part that no clip cuts: the
    // surface, within a rectangular clip.
    const LONG left = std::min(from.x, to.x), right = std::max(from.x, to.x);
    const LONG top = std::min(from.y, to.y), bottom = std::max(from.y, to.y);
    const RECT open = !pClip                 ? surface.Box()
                      : pClip->IsRectangle() ? RasterIntersect(surface.Box(), pClip->Bounds())
                                             : RECT{0, 0, 0, 0};
    if (left < open.left || top < open.top || right >= open.right || bottom >= open.bottom)
        return ThinCut(surface, pClip, from, to, pen, phase);
    if (!pen.dashes.empty())
        return ThinStyledInside(surface, from, to, pen, phase);
    surface.GrowDirty({left, top, right + 1, bottom + 1});
    const RasterLine line(from, to);
    PixelWalk(line, 0, surface).Paint(line.Steps(), pen.dash);
    return line.Steps();
}
