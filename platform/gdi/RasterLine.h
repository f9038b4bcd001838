// Private to the platform layer: the pixels of a thin line as the framework's pens set them, from
// one point up to, without, the other, one pixel per step along the longer axis. A part of a line
// is found by its steps without walking the rest, and walking from there sets the very pixels that
// walking the whole line sets, so a line of any length costs what its visible part costs.
#pragma once

#include "platform/base/Rect.h"

#include <cstdlib>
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
        : m_x0(from.x), m_y0(from.y), m_x1(to.x), m_y1(to.y), m_dx(std::llabs(m_x1 - m_x0)),
          m_dy(std::llabs(m_y1 - m_y0)), m_sx(from.x < to.x ? 1 : -1), m_sy(from.y < to.y ? 1 : -1),
          m_bXMajor(m_dx >= m_dy), m_major(m_bXMajor ? m_dx : m_dy), m_minor(m_bXMajor ? m_dy : m_dx)
    {
    }

    // One pixel a step along the longer axis.
    long long Steps() const { return m_major; }
    // The box of the line's pixels, its end included.
    RasterBox Box() const
    {
        return {m_x0 < m_x1 ? m_x0 : m_x1, m_y0 < m_y1 ? m_y0 : m_y1, (m_x0 < m_x1 ? m_x1 : m_x0) + 1,
                (m_y0 < m_y1 ? m_y1 : m_y0) + 1};
    }
    // The steps whose pixels lie in the box, as [first, last); empty when first >= last.
    std::pair<long long, long long> StepsIn(const RasterBox& box) const
    {
        // A line from and to points of the box lies in it.
        const RasterBox own = Box();
        if (own.left >= box.left && own.top >= box.top && own.right <= box.right && own.bottom <= box.bottom)
            return {0, Steps()};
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

    // Every step moves along the longer axis; the error term decides whether the shorter one moves
    // too. Seen from the longer axis (the walk's own term for lines along x, negated for lines
    // along y) one rule decides for both, so walks step without asking which axis is longer.
    struct MajorWalk
    {
        long long err;
        long long major; // the lengths along the longer and the shorter axis
        long long minor;

        // One step on; answers whether the shorter axis moves. Masks rather than branches:
        // whether it moves is as good as random.
        bool Step()
        {
            const bool bMinor = 2 * err <= major;
            err += (-static_cast<long long>(bMinor) & major) - minor;
            return bMinor;
        }
    };
    MajorWalk AlongMajor(const Cursor& c) const { return {m_bXMajor ? c.err : -c.err, m_major, m_minor}; }
    void Advance(Cursor& c) const
    {
        MajorWalk walk = AlongMajor(c);
        const bool bMinor = walk.Step();
        c.err = m_bXMajor ? walk.err : -walk.err;
        c.x += m_bXMajor || bMinor ? m_sx : 0;
        c.y += !m_bXMajor || bMinor ? m_sy : 0;
    }
    bool XMajor() const { return m_bXMajor; }

    int StepX() const { return m_sx; }
    int StepY() const { return m_sy; }

private:
    std::pair<long long, long long> StepsCut(const RasterBox& box) const;
    Cursor AtStep(long long step) const;
    // The steps [first, last) at which the minor coordinate's count of moves lies in [lo, hi].
    std::pair<long long, long long> MajorStepsWithMinor(long long lo, long long hi) const;

    long long m_x0;
    long long m_y0;
    long long m_x1;
    long long m_y1;
    long long m_dx; // lengths along the axes, not negative
    long long m_dy;
    int m_sx;
    int m_sy;
    bool m_bXMajor;
    long long m_major; // the lengths along the longer and the shorter axis
    long long m_minor;
};
