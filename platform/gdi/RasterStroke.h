// Private to the platform layer: thin lines written straight onto a surface, walking its rows
// along the visible steps of the line, dash by dash, each run with one write.
#pragma once

#include "platform/gdi/Raster.h"

#include <algorithm>

// A thin line written straight onto the surface: the pixels of its steps inside the surface and
// the clip, the dashes with the first write and the gaps with the second (none when transparent),
// the pattern continued from the phase.
struct RasterThinPen
{
    RasterWrite dash;
    RasterWrite gap;
    bool bGaps = false;
    RasterDashes dashes;
};
// A walk along a line's pixels on the surface, painting them in runs of steps.
class RasterPixelWalk
{
public:
    RasterPixelWalk(const RasterLine& line, long long first, RasterSurface& surface)
        : m_line(line), m_moveX(line.StepX()), m_moveY(line.StepY() * static_cast<ptrdiff_t>(surface.width))
    {
        const RasterLine::Cursor c = line.At(first);
        m_err = c.err;
        m_pPixel = surface.Row(static_cast<int>(c.y)) + c.x;
    }

    template <class Paint> void Run(long long count, Paint paint)
    {
        long long err = m_err;
        COLORREF* pPixel = m_pPixel;
        for (; count > 0; --count)
        {
            paint(*pPixel);
            m_line.Step(
                err, [&] { pPixel += m_moveX; }, [&] { pPixel += m_moveY; });
        }
        m_err = err;
        m_pPixel = pPixel;
    }

private:
    const RasterLine& m_line;
    long long m_err = 0;
    ptrdiff_t m_moveX;
    ptrdiff_t m_moveY;
    COLORREF* m_pPixel = nullptr;
};

// Hands the action the paint of a write: a plain store when the write sets every bit.
template <class Action> void RasterWithWrite(RasterWrite write, Action action)
{
    const COLORREF keep = write.keep;
    const COLORREF flip = write.flip;
    if (keep == 0)
        action([flip](COLORREF& pixel) { pixel = flip; });
    else
        action([keep, flip](COLORREF& pixel) { pixel = (pixel & keep) ^ flip; });
}

// Writes a thin line's pixels of the steps inside the part of the surface; answers whether there
// were any.
inline bool RasterThinPart(RasterSurface& surface, const RECT& part, const RasterLine& line,
                           const RasterThinPen& pen, long long phase)
{
    const auto [first, last] = line.StepsIn({part.left, part.top, part.right, part.bottom});
    if (first >= last)
        return false;
    RasterPixelWalk walk(line, first, surface);
    if (pen.dashes.empty())
    {
        RasterWithWrite(pen.dash, [&](auto paint) { walk.Run(last - first, paint); });
        return true;
    }
    // Dash by dash, each a run of one write.
    RasterDashWalk dashes(pen.dashes, phase + first);
    for (long long left = last - first; left > 0;)
    {
        const long long run = std::min<long long>(left, dashes.Left());
        if (dashes.On() || pen.bGaps)
            RasterWithWrite(dashes.On() ? pen.dash : pen.gap, [&](auto paint) { walk.Run(run, paint); });
        else
            walk.Run(run, [](COLORREF&) {});
        dashes.Skip(static_cast<int>(run));
        left -= run;
    }
    return true;
}

// Writes a thin line's pixels inside the surface and the clip.
inline void RasterThinLine(RasterSurface& surface, const RasterRegion* pClip, const RasterLine& line,
                           const RasterThinPen& pen, long long phase)
{
    bool bPainted = false;
    if (pClip)
        pClip->ForEachRect(surface.Box(), [&](const RECT& part)
                           { bPainted = RasterThinPart(surface, part, line, pen, phase) || bPainted; });
    else
        bPainted = RasterThinPart(surface, surface.Box(), line, pen, phase);
    if (!bPainted)
        return;
    // The line's box is what it may have changed.
    const RasterBox own = line.Box();
    surface.MarkDirty({RasterSaturate(own.left), RasterSaturate(own.top), RasterSaturate(own.right),
                       RasterSaturate(own.bottom)});
}
