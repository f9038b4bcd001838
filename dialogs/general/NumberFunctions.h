// Angle and rounding arithmetic used throughout the program.
#pragma once

#include <algorithm>

inline constexpr double kZweiPi = 3.141592653589793 + 3.141592653589793;

double DegToRad(double x);
double RadToDeg(double x);
// Into [0, 2pi).
double NormalizeAngle(double x);
// Into [-pi, pi).
double NormalizeAngleSym(double x);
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
