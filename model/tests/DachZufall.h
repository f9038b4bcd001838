// Random simple ground plans for the property tests of the roof intersection: oblique plans
// star-shaped about the origin and orthogonal plans of columns, both counter-clockwise.
#pragma once

#include "geometry/NumberFunctions.h"
#include "geometry/Punkt.h"

#include <cmath>
#include <random>
#include <vector>

namespace dach_test
{
// A polygon star-shaped about the origin, counter-clockwise: angles jittered about equal steps,
// random radii.
inline std::vector<CPunkt> Schief(std::mt19937& zufall, int n)
{
    std::uniform_real_distribution<double> versatz(-0.4, 0.4), radius(4.0, 12.0);
    std::vector<CPunkt> ecken;
    for (int i = 0; i < n; ++i)
    {
        const double a = (i + versatz(zufall)) * 2 * kPi / n;
        const double r = radius(zufall);
        ecken.emplace_back(r * std::cos(a), r * std::sin(a), 0.0);
    }
    return ecken;
}

// An orthogonal polygon of columns stepping up and down from a base line: 4 to 40 sides.
inline std::vector<CPunkt> Rechtwinklig(std::mt19937& zufall, int nSpalten)
{
    std::uniform_int_distribution<int> hoehe(1, 6), breite(1, 4);
    std::vector<double> x{0.0};
    std::vector<int> oben, unten;
    for (int i = 0; i < nSpalten; ++i)
    {
        int o = hoehe(zufall), u = hoehe(zufall) - 1;
        if (i > 0 && o == oben.back() && u == unten.back())
        {
            x.back() += breite(zufall);
            continue;
        }
        oben.push_back(o);
        unten.push_back(u);
        x.push_back(x.back() + breite(zufall));
    }
    std::vector<CPunkt> ecken;
    for (size_t i = 0; i < oben.size(); ++i)
        for (double xi : {x[i], x[i + 1]})
            if (ecken.empty() || ecken.back().y != -unten[i] || ecken.back().x != xi)
                ecken.emplace_back(xi, -unten[i], 0.0);
    for (size_t i = oben.size(); i-- > 0;)
        for (double xi : {x[i + 1], x[i]})
            ecken.emplace_back(xi, oben[i], 0.0);
    // Drop corners where the outline runs straight on.
    std::vector<CPunkt> ohneGerade;
    for (size_t i = 0; i < ecken.size(); ++i)
    {
        const CPunkt& a = ecken[(i + ecken.size() - 1) % ecken.size()];
        const CPunkt& b = ecken[i];
        const CPunkt& c = ecken[(i + 1) % ecken.size()];
        if (std::fabs((b - a).Kreuzprodukt(c - b).z) > 1e-9)
            ohneGerade.push_back(b);
    }
    return ohneGerade;
}

// An orthogonal polygon of nStufen steps in its lower and its upper outline, between a left and a
// right side: 4 nStufen + 4 corners, counter-clockwise, every step a real corner. With bKollinear
// the heights and widths are whole numbers, so that many sides lie on one line; without, no two
// sides do.
inline std::vector<CPunkt> Stufenplan(std::mt19937& zufall, int nStufen, bool bKollinear)
{
    std::uniform_real_distribution<double> hoehe(1.0, 6.0), breite(1.0, 4.0);
    const auto wert = [&](std::uniform_real_distribution<double>& verteilung)
    { return bKollinear ? std::floor(verteilung(zufall)) : verteilung(zufall); };
    // One outline's breaks along x and its heights between them, each differing from the one before.
    const auto umriss = [&](double dLaenge)
    {
        std::vector<double> x{0.0}, y{wert(hoehe)};
        for (int i = 0; i < nStufen; ++i)
        {
            double h = wert(hoehe);
            while (h == y.back())
                h = wert(hoehe);
            x.push_back(x.back() + wert(breite));
            y.push_back(h);
        }
        x.push_back(dLaenge);
        return std::pair(x, y);
    };
    // Both outlines share the left and right sides: the breaks fit into the longer one's length.
    const double dLaenge = 4.0 * (nStufen + 1);
    const auto [xUnten, yUnten] = umriss(dLaenge);
    const auto [xOben, yOben] = umriss(dLaenge);
    std::vector<CPunkt> ecken;
    for (size_t i = 0; i < yUnten.size(); ++i)
        for (const double x : {xUnten[i], xUnten[i + 1]})
            ecken.emplace_back(x, 1.0 - yUnten[i], 0.0);
    for (size_t i = yOben.size(); i-- > 0;)
        for (const double x : {xOben[i + 1], xOben[i]})
            ecken.emplace_back(x, yOben[i], 0.0);
    return ecken;
}

} // namespace dach_test
