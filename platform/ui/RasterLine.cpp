#include "platform/ui/RasterLine.h"

#include <algorithm>

// The walk is the integer line algorithm whose error term after i moves in x and j moves in y is
// dx (j + 1) - dy (i + 1). Along the longer axis every step moves; the shorter axis has moved
// floor((2 minor k + major) / (2 major)) times after k steps. Both follow from the error term, and
// give the error term of any step, so a walk may start anywhere. Products of two lengths need more
// than 64 bits for lines across the whole coordinate range.
namespace
{
using Wide = __int128;

Wide FloorDiv(Wide a, Wide b)
{
    const Wide q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

Wide CeilDiv(Wide a, Wide b)
{
    return -FloorDiv(-a, b);
}

// The steps k in which start + sign * k lies in [lo, hi).
std::pair<long long, long long> StepsAlong(long long start, int sign, long long lo, long long hi)
{
    if (sign > 0)
        return {lo - start, hi - start};
    return {start - hi + 1, start - lo + 1};
}
} // namespace

RasterLine::RasterLine(POINT from, POINT to)
    : m_x0(from.x), m_y0(from.y), m_dx(to.x > from.x ? 1LL * to.x - from.x : 1LL * from.x - to.x),
      m_dy(to.y > from.y ? 1LL * to.y - from.y : 1LL * from.y - to.y), m_sx(from.x < to.x ? 1 : -1),
      m_sy(from.y < to.y ? 1 : -1), m_bXMajor(m_dx >= m_dy), m_steps(std::max(m_dx, m_dy))
{
}

RasterLine::Cursor RasterLine::At(long long step) const
{
    const long long major = m_bXMajor ? m_dx : m_dy;
    const long long minor = m_bXMajor ? m_dy : m_dx;
    const auto moves = static_cast<long long>(FloorDiv(Wide(2) * minor * step + major, Wide(2) * major));
    const long long i = m_bXMajor ? step : moves;
    const long long j = m_bXMajor ? moves : step;
    const Wide err = Wide(m_dx) * (j + 1) - Wide(m_dy) * (i + 1);
    return {m_x0 + m_sx * i, m_y0 + m_sy * j, static_cast<long long>(err)};
}

std::pair<long long, long long> RasterLine::MajorStepsWithMinor(long long lo, long long hi) const
{
    const long long major = m_bXMajor ? m_dx : m_dy;
    const long long minor = m_bXMajor ? m_dy : m_dx;
    lo = std::max(lo, 0LL);
    hi = std::min(hi, minor);
    if (lo > hi)
        return {0, 0};
    if (minor == 0)
        return {0, m_steps};
    const Wide first = CeilDiv(Wide(2) * major * lo - major, Wide(2) * minor);
    const Wide last = CeilDiv(Wide(2) * major * hi + major, Wide(2) * minor);
    return {static_cast<long long>(std::clamp<Wide>(first, 0, m_steps)),
            static_cast<long long>(std::clamp<Wide>(last, 0, m_steps))};
}

std::pair<long long, long long> RasterLine::StepsIn(const RasterBox& box) const
{
    if (m_steps == 0 || box.left >= box.right || box.top >= box.bottom)
        return {0, 0};
    const auto [majorFirst, majorLast] = m_bXMajor ? StepsAlong(m_x0, m_sx, box.left, box.right)
                                                   : StepsAlong(m_y0, m_sy, box.top, box.bottom);
    // The shorter axis's coordinates in the box, as counts of its moves.
    const auto [minorFirst, minorLast] = m_bXMajor ? StepsAlong(m_y0, m_sy, box.top, box.bottom)
                                                   : StepsAlong(m_x0, m_sx, box.left, box.right);
    const auto [first, last] = MajorStepsWithMinor(minorFirst, minorLast - 1);
    return {std::max({first, majorFirst, 0LL}), std::min({last, majorLast, m_steps})};
}
