// The small numeric services the kernel takes from the typed-value layer: angle conversion,
// cyclic indices, the tolerance test of single numbers and the switch that reports caught
// exceptions. The typed-value layer takes these over when it lands; until then they live here.
#pragma once

#include "geometry/Parameter.h"
#include "platform/base/Types.h"

#include <cmath>

namespace GeoDienste
{
inline constexpr double dPi = 3.141592653589793;
inline constexpr double dPiHalbe = dPi * 0.5;
inline constexpr double dZweiPi = 2.0 * dPi;

inline BOOL IsZero(const double& x)
{
    return std::fabs(x) < GeoEps();
}
inline double DegToRad(double x)
{
    return x * dPi / 180.0;
}
inline double RadToDeg(double x)
{
    return x / dPi * 180.0;
}
inline double NormalizeAngle(double x)
{
    return x - std::floor(x / dZweiPi) * dZweiPi;
}

// The 0-based position of a 1-based cyclic index i among n elements.
inline int ZyklischerIndex(int i, int n)
{
    if (n <= 0)
        return 0;
    const int r = (i - 1) % n;
    return r < 0 ? r + n : r;
}

// Whether exceptions caught inside kernel operations are reported (command-line switch /CATCH).
BOOL IsCatchModus();
void SetCatchModus(BOOL bAn);
// Shows the text naming the method that caught an exception, when the catch mode is on.
void MeldeGefangeneAusnahme(LPCTSTR lpszMethode);
} // namespace GeoDienste
