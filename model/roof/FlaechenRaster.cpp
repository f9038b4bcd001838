#include "model/roof/FlaechenRaster.h"

#include <algorithm>
#include <cmath>

namespace
{
// A face that covers more cells than this is tested by every search: the grid's cells stay short.
constexpr int kMaxZellen = 64;
} // namespace

CFlaechenRaster::CFlaechenRaster(std::vector<SPlanReichweite> reichweiten, double dRand)
    : m_reichweiten(std::move(reichweiten)), m_dRand(dRand)
{
    SPlanReichweite alle;
    for (const SPlanReichweite& r : m_reichweiten)
        alle.Nimm(r);
    if (!(alle.x0 <= alle.x1))
        return;
    // About one cell per face over the plan the faces cover.
    const double dBreite = alle.x1 - alle.x0 + 2 * dRand, dHoehe = alle.y1 - alle.y0 + 2 * dRand;
    m_dZelle = std::max({std::sqrt(dBreite * dHoehe / static_cast<double>(m_reichweiten.size())),
                         dBreite / static_cast<double>(m_reichweiten.size()),
                         dHoehe / static_cast<double>(m_reichweiten.size())});
    m_x0 = alle.x0 - dRand;
    m_y0 = alle.y0 - dRand;
    m_nx = std::max(1, static_cast<int>(std::ceil(dBreite / m_dZelle)));
    m_ny = std::max(1, static_cast<int>(std::ceil(dHoehe / m_dZelle)));
    // The cells of each face, none for an empty reach (it overlaps nothing) and for one that stands
    // outside; counted first, then placed: each cell's faces in one run of one array.
    struct SZellen
    {
        int vx = 0, vy = 0, bx = -1, by = -1;
    };
    std::vector<SZellen> zellen(m_reichweiten.size());
    m_zellenAnfang.assign(static_cast<size_t>(m_nx) * static_cast<size_t>(m_ny) + 1, 0);
    for (size_t i = 0; i < m_reichweiten.size(); ++i)
    {
        const SPlanReichweite& r = m_reichweiten[i];
        if (!(r.x0 <= r.x1))
            continue;
        SZellen z;
        Zellen(r, z.vx, z.vy, z.bx, z.by);
        if ((z.bx - z.vx + 1) * (z.by - z.vy + 1) > kMaxZellen)
        {
            m_ausserhalb.push_back(i);
            continue;
        }
        zellen[i] = z;
        for (int y = z.vy; y <= z.by; ++y)
            for (int x = z.vx; x <= z.bx; ++x)
                ++m_zellenAnfang[static_cast<size_t>(y) * m_nx + x + 1];
    }
    for (size_t c = 1; c < m_zellenAnfang.size(); ++c)
        m_zellenAnfang[c] += m_zellenAnfang[c - 1];
    m_inZellen.resize(m_zellenAnfang.back());
    std::vector<size_t> frei(m_zellenAnfang.begin(), m_zellenAnfang.end() - 1);
    for (size_t i = 0; i < zellen.size(); ++i)
        for (int y = zellen[i].vy; y <= zellen[i].by; ++y)
            for (int x = zellen[i].vx; x <= zellen[i].bx; ++x)
                m_inZellen[frei[static_cast<size_t>(y) * m_nx + x]++] = i;
}

void CFlaechenRaster::Zellen(const SPlanReichweite& r, int& rVonX, int& rVonY, int& rBisX, int& rBisY) const
{
    const auto zelle = [&](double d, double d0, int n)
    { return std::clamp(static_cast<int>(std::floor((d - d0) / m_dZelle)), 0, n - 1); };
    rVonX = zelle(r.x0 - m_dRand, m_x0, m_nx);
    rVonY = zelle(r.y0 - m_dRand, m_y0, m_ny);
    rBisX = zelle(r.x1 + m_dRand, m_x0, m_nx);
    rBisY = zelle(r.y1 + m_dRand, m_y0, m_ny);
}

void CFlaechenRaster::Suche(const SPlanReichweite& reichweite, std::vector<size_t>& rTreffer) const
{
    rTreffer.clear();
    const auto nimm = [&](size_t i)
    {
        if (m_reichweiten[i].Ueberlappt(reichweite, m_dRand))
            rTreffer.push_back(i);
    };
    if (m_zellenAnfang.empty() || !(reichweite.x0 <= reichweite.x1))
        return;
    int vx, vy, bx, by;
    Zellen(reichweite, vx, vy, bx, by);
    for (int y = vy; y <= by; ++y)
        for (int x = vx; x <= bx; ++x)
        {
            const size_t nZelle = static_cast<size_t>(y) * m_nx + x;
            for (size_t k = m_zellenAnfang[nZelle]; k < m_zellenAnfang[nZelle + 1]; ++k)
                nimm(m_inZellen[k]);
        }
    for (size_t i : m_ausserhalb)
        nimm(i);
    std::sort(rTreffer.begin(), rTreffer.end());
    rTreffer.erase(std::unique(rTreffer.begin(), rTreffer.end()), rTreffer.end());
}
