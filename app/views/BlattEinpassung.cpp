#include "app/views/BlattEinpassung.h"

#include <cmath>

namespace
{
// Within this relative difference of the ratios the whole client area is used.
constexpr double kGanzesFenster = 0.05;

// Whole pixels of a width that may come out a hair below a whole number: 479 * W / W must stay 479.
int GanzePixel(double dBreite)
{
    return static_cast<int>(std::floor(dBreite + 1e-6));
}
} // namespace

BlattEinpassung EinpassenInFenster(const BlattSeite& seite, int cx, int cy)
{
    const double W = seite.dBreite;
    const double H = seite.dHoehe;
    const double S = seite.bRandVerdeckt ? seite.dRandbereich : 0.0;
    BlattEinpassung ganz{cx, cy, cx, cy};
    if (cx <= 0 || cy <= 0 || !(W > 0.0) || !(H > 0.0) || !(W - S > 0.0))
        return ganz;
    const double r = W / H;
    if (seite.bListe)
        return {cx, cy, cx, static_cast<int>(cx / r)};
    // With the margin strip covered the visible part of the page is fitted, without the strip.
    const double q = (W - S) / H;
    const double A = static_cast<double>(cx) / cy;
    int B = cx;
    int T = cy;
    if (A <= q)
        T = static_cast<int>(cx / q);
    else
        B = static_cast<int>(cy * q);
    if (B <= 0 || T <= 0 || std::fabs(A / (static_cast<double>(B) / T) - 1.0) < kGanzesFenster)
    {
        B = cx;
        T = cy;
    }
    return {B, T, GanzePixel(B * W / (W - S)), T};
}
