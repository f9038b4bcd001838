// The kernel's small services: cyclic indices. Angle conversion and the tolerance test of single
// numbers are the general number functions; dropped failures are reported through
// core/SwallowExceptions.h.
#pragma once

#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "platform/base/Types.h"

#include <cmath>

namespace GeoDienste
{
inline constexpr double dPi = kPi;
inline constexpr double dPiHalbe = dPi * 0.5;

// The 0-based position of a 1-based cyclic index i among n elements.
inline int ZyklischerIndex(int i, int n)
{
    if (n <= 0)
        return 0;
    const int r = (i - 1) % n;
    return r < 0 ? r + n : r;
}
} // namespace GeoDienste
