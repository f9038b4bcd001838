/*
 * Converts and reduces angles, rounds numbers and compares them within the kernel's tolerance; the
 * angle tests reduce to one turn first.
 */
#include "geometry/NumberFunctions.h"

#include "geometry/Parameter.h"

#include <cmath>

double DegToRad(double x)
{
    return x * kPi * 0.005555555555555556;
}

double RadToDeg(double x)
{
    return x / kPi * 180.0;
}

double NormalizeAngle(double x)
{
    return x - std::floor(x / kZweiPi) * kZweiPi;
}

double NormalizeAngleSym(double x)
{
    return ((x + kPi) - std::floor((x + kPi) / kZweiPi) * kZweiPi) - kPi;
}

BOOL IsZero(double x)
{
    return CParameter::IsNull(x);
}

BOOL IsZeroAngle(double x)
{
    // The symmetric range brings angles just below 2pi close to 0 from below, so they pass as
    // well.
    return IsZero(NormalizeAngleSym(x));
}

BOOL AnglesEqual(double a, double b)
{
    return std::fabs(NormalizeAngleSym(a - b)) <= GeoEps();
}

double SafeDivide(double p, double q)
{
    return std::fabs(q) > GeoEps() ? p / q : 0.0;
}

int Sign(double x)
{
    return x > 0.0 ? 1 : (x < 0.0 ? -1 : 0);
}

double RoundTo(double x, int n)
{
    const double s = x < 0.0 ? -1.0 : 1.0;
    return s * static_cast<int>(std::fabs(x) * n + 0.5) / n;
}

int PrevIndex(int i, int n)
{
    if (n <= 0)
        return 0;
    if (i == 0)
        return n - 1;
    if (i == n + 1)
        return 0;
    // A remainder takes the dividend's sign: i = -3, n = 5 gives -4, corrected to 1.
    const int r = (i - 1) % n;
    return r < 0 ? r + n : r;
}
