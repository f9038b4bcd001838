#include "platform/gdi/RasterLine.h"

#include <algorithm>

// The walk is the integer line algorithm whose error term after i moves in x and j moves in y is
// dx (j + 1) - dy (i + 1). Along the longer axis every step moves; the shorter axis has moved
// floor((2 minor k + major) / (2 major)) times after k steps. Both follow from the error term, and
// give the error term of any step, so a walk may start anywhere. Products of two lengths need more
// than 64 bits for lines across the whole coordinate range; shorter lines keep to 64 bits.
namespace
{
using Wide = __int128;

// Lines shorter than this keep their products of two lengths within 64 bits.
constexpr long long kNarrow = 1LL << 30;

template <class Int> Int FloorDiv(Int a, Int b)
{
    const Int q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

template <class Int> Int CeilDiv(Int a, Int b)
{
    return -FloorDiv<Int>(-a, b);
}

// The moves of the shorter axis after the step.
template <class Int> long long Moves(long long major, long long minor, long long step)
{
    return static_cast<long long>(FloorDiv<Int>(Int(2) * minor * step + major, Int(2) * major));
}

// The steps [first, last) after which the shorter axis has moved lo to hi times.
template <class Int>
std::pair<long long, long long> StepsWithMoves(long long major, long long minor, long long lo, long long hi,
                                               long long steps)
{
    const Int first = CeilDiv<Int>(Int(2) * major * lo - major, Int(2) * minor);
    const Int last = CeilDiv<Int>(Int(2) * major * hi + major, Int(2) * minor);
    return {static_cast<long long>(std::clamp<Int>(first, 0, steps)),
            static_cast<long long>(std::clamp<Int>(last, 0, steps))};
}

// The steps k in which start + sign * k lies in [lo, hi).
std::pair<long long, long long> StepsAlong(long long start, int sign, long long lo, long long hi)
{
    if (sign > 0)
        return {lo - start, hi - start};
    return {start - hi + 1, start - lo + 1};
}
} // namespace

RasterLine::Cursor RasterLine::AtStep(long long step) const
{
    const bool bNarrow = Steps() < kNarrow;
    const long long moves =
        bNarrow ? Moves<long long>(m_major, m_minor, step) : Moves<Wide>(m_major, m_minor, step);
    const long long i = m_bXMajor ? step : moves;
    const long long j = m_bXMajor ? moves : step;
    const long long err = bNarrow ? m_dx * (j + 1) - m_dy * (i + 1)
                                  : static_cast<long long>(Wide(m_dx) * (j + 1) - Wide(m_dy) * (i + 1));
    return {m_x0 + m_sx * i, m_y0 + m_sy * j, err};
}

std::pair<long long, long long> RasterLine::MajorStepsWithMinor(long long lo, long long hi) const
{
    lo = std::max(lo, 0LL);
    hi = std::min(hi, m_minor);
    if (lo > hi)
        return {0, 0};
    if (m_minor == 0)
        return {0, Steps()};
    return Steps() < kNarrow ? StepsWithMoves<long long>(m_major, m_minor, lo, hi, Steps())
                             : StepsWithMoves<Wide>(m_major, m_minor, lo, hi, Steps());
}

std::pair<long long, long long> RasterLine::StepsCut(const RasterBox& box) const
{
    if (Steps() == 0 || box.left >= box.right || box.top >= box.bottom)
        return {0, 0};
    const auto [majorFirst, majorLast] =
        m_bXMajor ? StepsAlong(m_x0, m_sx, box.left, box.right) : StepsAlong(m_y0, m_sy, box.top, box.bottom);
    // The shorter axis's coordinates in the box, as counts of its moves.
    const auto [minorFirst, minorLast] =
        m_bXMajor ? StepsAlong(m_y0, m_sy, box.top, box.bottom) : StepsAlong(m_x0, m_sx, box.left, box.right);
    const auto [first, last] = MajorStepsWithMinor(minorFirst, minorLast - 1);
    return {std::max({first, majorFirst, 0LL}), std::min({last, majorLast, Steps()})};
}
