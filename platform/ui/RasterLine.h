// Private to the platform layer: the pixels of a thin line as the framework's pens set them, from
// one point up to, without, the other, one pixel per step along the longer axis. A part of a line
// is found by its steps without walking the rest, and walking from there sets the very pixels that
// walking the whole line sets, so a line of any length costs what its visible part costs.
#pragma once

#include "platform/base/Rect.h"

#include <utility>

// A box of device pixels that may reach beyond the 32-bit coordinates, right and bottom excluded.
struct RasterBox
{
    long long left;
    long long top;
    long long right;
    long long bottom;
};

class RasterLine
{
public:
    RasterLine(POINT from, POINT to);

    long long Steps() const { return m_steps; }
    // The steps whose pixels lie in the box, as [first, last); empty when first >= last.
    std::pair<long long, long long> StepsIn(const RasterBox& box) const;

    // Where a walk stands: the pixel of a step and the error term that decides the next one.
    struct Cursor
    {
        long long x;
        long long y;
        long long err;
    };
    Cursor At(long long step) const;

    // Hands the pixels of the steps [first, last) to the action in their order.
    template <class Visit> void Walk(long long first, long long last, Visit visit) const
    {
        if (first >= last)
            return;
        Cursor c = At(first);
        for (long long n = last - first; n > 0; --n)
        {
            visit(static_cast<int>(c.x), static_cast<int>(c.y));
            Advance(c);
        }
    }

    // One step on, with the integer error term of the whole line.
    void Advance(Cursor& c) const
    {
        const long long e2 = 2 * c.err;
        if (e2 >= -m_dy)
        {
            c.err -= m_dy;
            c.x += m_sx;
        }
        if (e2 <= m_dx)
        {
            c.err += m_dx;
            c.y += m_sy;
        }
    }

    int StepX() const { return m_sx; }
    int StepY() const { return m_sy; }

private:
    // The steps [first, last) at which the minor coordinate's count of moves lies in [lo, hi].
    std::pair<long long, long long> MajorStepsWithMinor(long long lo, long long hi) const;

    long long m_x0;
    long long m_y0;
    long long m_dx; // lengths along the axes, not negative
    long long m_dy;
    int m_sx;
    int m_sy;
    bool m_bXMajor;
    long long m_steps;
};
