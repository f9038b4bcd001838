/*
 * Trims every new segment by the stretches that recorded ones already cover and returns what is
 * left to draw. Eintragen collects the covered intervals along the new segment, sorts them and
 * walks the gaps. The record sits in the one object behind Get and grows until Leeren empties it.
 */
#include "sheets/LinienProtokoll.h"

#include <algorithm>
#include <cmath>

namespace
{
double Kreuz(const CPunkt2D& u, const CPunkt2D& v)
{
    return u.x * v.y - u.y * v.x;
}

double Skalar(const CPunkt2D& u, const CPunkt2D& v)
{
    return u.x * v.x + u.y * v.y;
}
} // namespace

CLinienProtokoll& CLinienProtokoll::Get()
{
    static CLinienProtokoll s_Protokoll;
    return s_Protokoll;
}

std::vector<CLinienProtokoll::Strecke> CLinienProtokoll::Eintragen(const CPunkt2D& a, const CPunkt2D& b)
{
    const CPunkt2D d = b - a;
    const double dLaenge = std::sqrt(Skalar(d, d));
    std::vector<Strecke> stuecke;
    if (dLaenge < kMindestLaenge)
        return stuecke;
    // The parts of [0, length] along a-b that earlier segments cover.
    std::vector<std::pair<double, double>> bedeckt;
    for (const Strecke& s : m_Strecken)
    {
        const double dAbstandC = std::fabs(Kreuz(d, s.first - a)) / dLaenge;
        const double dAbstandD = std::fabs(Kreuz(d, s.second - a)) / dLaenge;
        if (dAbstandC > kAbstand || dAbstandD > kAbstand)
            continue;
        const double t1 = Skalar(s.first - a, d) / dLaenge;
        const double t2 = Skalar(s.second - a, d) / dLaenge;
        bedeckt.emplace_back(std::min(t1, t2) - kAbstand, std::max(t1, t2) + kAbstand);
    }
    // The whole segment is recorded, not just its open pieces, and only after the loop, so that it
    // does not cover itself.
    m_Strecken.emplace_back(a, b);
    std::sort(bedeckt.begin(), bedeckt.end());
    double t = 0.0;
    const auto stueck = [&](double t0, double t1)
    {
        if (t1 - t0 >= kMindestLaenge)
            stuecke.emplace_back(a + d * (t0 / dLaenge), a + d * (t1 / dLaenge));
    };
    // For a length of 100 and an earlier stretch from 30 to 60, the covered part is 26 to 64,
    // leaving 0 to 26 and 64 to 100.
    for (const auto& [von, bis] : bedeckt)
    {
        if (von > t)
            stueck(t, std::min(von, dLaenge));
        t = std::max(t, bis);
        if (t >= dLaenge)
            return stuecke;
    }
    stueck(t, dLaenge);
    return stuecke;
}
