/*
 * Lays out the insulation symbol in two stages. DaemmungsPunkte turns a face's outline into groups
 * of eight points along its longest edge, and DaemmungsSymbol later turns such groups into strokes
 * and arc centres. The two share nothing but the order of the points within a group.
 */
#include "graphics/hatch/Daemmung.h"

#include "geometry/NumberFunctions.h"

#include <cmath>

void DaemmungsPunkte(const std::vector<CPunkt>& umriss, std::vector<CPunkt>& out)
{
    const size_t n = umriss.size();
    if (n < 2)
        return;
    size_t nLaengste = 0;
    double dLaenge = -1.0;
    for (size_t k = 0; k < n; ++k)
    {
        const double d = umriss[k].Abstand(umriss[(k + 1) % n]);
        if (d > dLaenge)
        {
            dLaenge = d;
            nLaengste = k;
        }
    }
    const CPunkt a = umriss[nLaengste];
    // The end of the edge that follows the longest one.
    const CPunkt b = umriss[(nLaengste + 2) % n];
    CPunkt d = umriss[(nLaengste + 1) % n] - a;
    if (!d.Normiere())
        return;
    const CPunkt ab = b - a;
    // Taking away the part of ab along d leaves the part square to the longest edge, whose length
    // is the layer's thickness. With two vertices b is a itself and the thickness is zero.
    CPunkt w = ab - ab.Skalarprodukt(d) * d;
    double r = w.Betrag() / 4.0;
    if (!(r > 0.001))
        r = 0.001;
    // Rounds up to whole periods and shrinks r to fit them: length 1 and thickness 0.24 give r =
    // 0.06, 1 / 0.12 = 8.33, so m = 9 and r = 1 / 18. The m steps of 2r then cover the edge
    // exactly.
    const double m = std::trunc(dLaenge / (2.0 * r)) + 1.0;
    r = dLaenge / (2.0 * m);
    const CPunkt u = r * d;
    // A layer without thickness keeps its loops flat rather than giving no symbol.
    const CPunkt v = w.Normiere() ? r * w : CPunkt(0.0, 0.0, 0.0);
    for (long h = 0; h < static_cast<long>(m); ++h)
    {
        const CPunkt base = a + (2.0 * static_cast<double>(h)) * u;
        // The order is fixed, as readers find a point by its place in the group. The eighth point
        // falls on the seventh of the next period, since the base moves on by 2u.
        out.push_back(base + 2.0 * v);
        out.push_back(base + 2.0 * u + 4.0 * v);
        out.push_back(base + 3.0 * v);
        out.push_back(base + 2.0 * u + 3.0 * v);
        out.push_back(base + u);
        out.push_back(base + 3.0 * u + 2.0 * v);
        out.push_back(base + u + v);
        out.push_back(base + 3.0 * u + v);
    }
}

SDaemmungsSymbol DaemmungsSymbol(const CRefObjectArray<CObjPunkt>& punkte, double dBasis)
{
    SDaemmungsSymbol symbol;
    const int nPerioden = punkte.GetSize() / 8;
    if (nPerioden == 0)
        return symbol;
    const auto P = [&](int g, int i) -> const CPunkt& { return *punkte.GetAt(g * 8 + i); };
    symbol.dRadius = P(0, 3).Abstand(P(0, 4)) / 2.0;
    for (int g = 0; g < nPerioden; ++g)
    {
        symbol.striche.emplace_back(P(g, 3), P(g, 7));
        symbol.striche.emplace_back(P(g, 4), P(g, 7));
        symbol.boegen.push_back({0.5 * (P(g, 1) + P(g, 2)), dBasis});
        if (g + 1 < nPerioden)
            symbol.boegen.push_back({0.5 * (P(g, 5) + P(g, 6)), dBasis + kPi});
    }
    return symbol;
}
