// The ground plans of the roof benchmarks, counter-clockwise in plan: the 10 m × 8 m rectangle and
// a 40-side orthogonal L.
#pragma once

#include "geometry/Punkt.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace haus_plaene
{
// Bays 1.5 wide standing 0.6 out of a side, evenly spaced along it.
constexpr double kErkerBreite = 1.5;
constexpr double kErkerTiefe = 0.6;

// The corners of the side from a to b (counter-clockwise, axis-parallel) with its bays, a included.
inline void SeiteMitErkern(const CPunkt& a, const CPunkt& b, int nErker, std::vector<CPunkt>& ecken)
{
    const CPunkt d = b - a;
    const double dLaenge = d.Betrag();
    const CPunkt r(d.x / dLaenge, d.y / dLaenge, 0.0);
    // Outwards: to the right of a counter-clockwise side.
    const CPunkt aussen(r.y * kErkerTiefe, -r.x * kErkerTiefe, 0.0);
    ecken.push_back(a);
    for (int i = 1; i <= nErker; ++i)
    {
        const double dMitte = dLaenge * i / (nErker + 1);
        const CPunkt anfang = a + (dMitte - kErkerBreite / 2) * r;
        const CPunkt ende = a + (dMitte + kErkerBreite / 2) * r;
        ecken.insert(ecken.end(), {anfang, anfang + aussen, ende + aussen, ende});
    }
}

inline std::vector<CPunkt> Rechteck()
{
    return {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}};
}

// The 20 m × 12 m L with a wing of 10 m × 4 m, its inner corner stepped back by 1 m and eight bays
// on its outer sides: 6 + 2 + 8 × 4 = 40 sides.
inline std::vector<CPunkt> LHaus()
{
    const std::vector<std::pair<CPunkt, int>> seiten{{{0, 0, 0}, 3},   {{20, 0, 0}, 1}, {{20, 8, 0}, 0},
                                                     {{11, 8, 0}, 0},  {{11, 9, 0}, 0}, {{10, 9, 0}, 0},
                                                     {{10, 12, 0}, 2}, {{0, 12, 0}, 2}};
    std::vector<CPunkt> ecken;
    for (std::size_t i = 0; i < seiten.size(); ++i)
        SeiteMitErkern(seiten[i].first, seiten[(i + 1) % seiten.size()].first, seiten[i].second, ecken);
    return ecken;
}
} // namespace haus_plaene
