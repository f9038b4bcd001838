// Angle and rounding arithmetic used throughout the program, from the geometry kernel up.
#pragma once

#include "platform/base/Types.h"

#include <algorithm>

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kZweiPi = 2.0 * kPi;

double DegToRad(double x);
double RadToDeg(double x);
// Into [0, 2pi).
double NormalizeAngle(double x);
// Into [-pi, pi).
double NormalizeAngleSym(double x);
// Tests against the program-wide geometric tolerance (the current CParameter record).
// |x| below the tolerance.
BOOL IsZero(double x);
// Whether x is a multiple of 2pi within the tolerance.
BOOL IsZeroAngle(double x);
// Whether a and b are the same direction within the tolerance, whatever turns lie between them.
BOOL AnglesEqual(double a, double b);
// p / q, or 0.0 when |q| is within the tolerance.
double SafeDivide(double p, double q);
// 0 for 0.0, 1 for positive, -1 for negative.
int Sign(double x);
// Rounds half away from zero to multiples of 1/n (100: hundredths, 8: eighths); |x| * n must stay
// below 2^31.
double RoundTo(double x, int n);
// The predecessor of index i on a ring of n indices.
int PrevIndex(int i, int n);

// The smallest or largest of the first nCount numbers that follow; 0.0 when nCount is 0.
template <class... Numbers> double MinOf(int nCount, Numbers... numbers)
{
    const double values[] = {static_cast<double>(numbers)..., 0.0};
    const int n = std::clamp(nCount, 0, static_cast<int>(sizeof...(numbers)));
    return n == 0 ? 0.0 : *std::min_element(values, values + n);
}

template <class... Numbers> double MaxOf(int nCount, Numbers... numbers)
{
    const double values[] = {static_cast<double>(numbers)..., 0.0};
    const int n = std::clamp(nCount, 0, static_cast<int>(sizeof...(numbers)));
    return n == 0 ? 0.0 : *std::max_element(values, values + n);
}
