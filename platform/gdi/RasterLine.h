// Private to the platform layer: the pixels of a thin line as the framework's pens set them, from
// one point up to, without, the other, one pixel per step along the longer axis. A part of a line
// is found by its steps without walking the rest, and walking from there sets the very pixels that
// walking the whole line sets, so a line of any length costs what its visible part costs.
#pragma once

#include "platform/base/Rect.h"

#include <algorithm>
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
    RasterLine(POINT from, POINT to)
        : m_x0(from.x), m_y0(from.y), m_dx(to.x > from.x ? 1LL * to.x - from.x : 1LL * from.x - to.x),
          m_dy(to.y > from.y ? 1LL * to.y - from.y : 1LL * from.y - to.y), m_sx(from.x < to.x ? 1 : -1),
          m_sy(from.y < to.y ? 1 : -1), m_bXMajor(m_dx >= m_dy), m_steps(std::max(m_dx, m_dy))
    {
    }

    long long Steps() const { return m_steps; }
    // The box of the line's pixels, its end included.
    RasterBox Box() const
    {
        const long long x1 = m_x0 + m_sx * m_dx;
        const long long y1 = m_y0 + m_sy * m_dy;
        return {std::min(m_x0, x1), std::min(m_y0, y1), std::max(m_x0, x1) + 1, std::max(m_y0, y1) + 1};
    }
    // The steps whose pixels lie in the box, as [first, last); empty when first >= last.
    std::pair<long long, long long> StepsIn(const RasterBox& box) const
    {
        // A line from and to points of the box lies in it.
        const RasterBox own = Box();
        if (own.left >= box.left && own.top >= box.top && own.right <= box.right && own.bottom <= box.bottom)
            return {0, m_steps};
        return StepsCut(box);
    }

    // Where a walk stands: the pixel of a step and the error term that decides the next one.
    struct Cursor
    {
        long long x;
        long long y;
        long long err;
    };
    Cursor At(long long step) const { return step == 0 ? Cursor{m_x0, m_y0, m_dx - m_dy} : AtStep(step); }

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

    // One step on from the error term: the actions move along x and along y, as the step asks.
    template <class MoveX, class MoveY> void Step(long long& err, MoveX moveX, MoveY moveY) const
    {
        const long long e2 = 2 * err;
        if (e2 >= -m_dy)
        {
            err -= m_dy;
            moveX();
        }
        if (e2 <= m_dx)
        {
            err += m_dx;
            moveY();
        }
    }
    void Advance(Cursor& c) const
    {
        Step(
            c.err, [&] { c.x += m_sx; }, [&] { c.y += m_sy; });
    }

    int StepX() const { return m_sx; }
    int StepY() const { return m_sy; }

private:
    std::pair<long long, long long> StepsCut(const RasterBox& box) const;
    Cursor AtStep(long long step) const;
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
