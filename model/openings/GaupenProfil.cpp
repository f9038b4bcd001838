/*
 * Reduces a roof profile to a list of section corners plus the direction of the last section, and
 * answers questions about it by walking the sections from the eaves inwards. The first section
 * that fits supplies the answer, so at a shared corner the earlier one wins. Results are written
 * only when a query returns true; angles are in radians.
 */
#include "model/openings/GaupenProfil.h"

#include "geometry/Parameter.h"
#include "model/roof/3DProfil.h"

#include <cmath>
#include <limits>

CGaupenProfil::CGaupenProfil(std::vector<SEcke> ecken, double dLetzterWinkel)
    : m_ecken(std::move(ecken)), m_dLetzterWinkel(dLetzterWinkel)
{
}

CGaupenProfil CGaupenProfil::Aus(const C3DProfil& profil, double dGeschossHoehe)
{
    std::vector<SEcke> ecken;
    double dWinkel = 0.0;
    const CProfilKurve* pKurve = profil.GetKurve();
    // With the profile's base at z = 5 and a storey height of 3, every corner is raised by 2.
    const double dVersatz = profil.GetBasis().z - dGeschossHoehe;
    const int n = pKurve ? pKurve->GetAnzahlKanten() : 0;
    for (int i = kErsteKante; i <= n; ++i)
        if (const CPunkt* p = pKurve->GetPunkt(i))
            ecken.push_back({p->x, p->y + dVersatz});
    // The last section has no end corner to compute an angle from, so its direction is stored.
    // Without a curve the list stays empty and the angle 0.
    if (n >= kErsteKante)
        if (const CProfilKurvenKante* pLetzte = pKurve->GetKante(n))
        {
            const CPunkt r = pLetzte->GetRichtung();
            dWinkel = std::atan2(r.y, r.x);
        }
    return CGaupenProfil(std::move(ecken), dWinkel);
}

double CGaupenProfil::GetWinkel(int i) const
{
    if (i + 1 >= GetAnzahlAbschnitte())
        return m_dLetzterWinkel;
    return std::atan2(m_ecken[i + 1].dHoehe - m_ecken[i].dHoehe,
                      m_ecken[i + 1].dAbstand - m_ecken[i].dAbstand);
}

namespace
{
// The end of section i along x; infinite for the last.
double EndeAbstand(const std::vector<CGaupenProfil::SEcke>& ecken, int i)
{
    return i + 1 < static_cast<int>(ecken.size()) ? ecken[i + 1].dAbstand
                                                  : std::numeric_limits<double>::infinity();
}
} // namespace

bool CGaupenProfil::HoeheZuAbstand(double dHoehe, double& dAbstand, int* pAbschnitt, double* pWinkel) const
{
    const double eps = GeoEps();
    for (int i = 0; i < GetAnzahlAbschnitte(); ++i)
    {
        const double a = GetWinkel(i);
        const double t = std::tan(a);
        const SEcke& e = m_ecken[i];
        const bool bLetzter = i + 1 == GetAnzahlAbschnitte();
        // Level and falling sections are skipped, which also keeps the division below away from
        // zero. From a corner at (0, 2) rising at 45 degrees, height 5 is reached at distance 3.
        if (dHoehe < e.dHoehe - eps || t <= eps || (!bLetzter && dHoehe > m_ecken[i + 1].dHoehe + eps))
            continue;
        dAbstand = e.dAbstand + (dHoehe - e.dHoehe) / t;
        if (pAbschnitt)
            *pAbschnitt = i;
        if (pWinkel)
            *pWinkel = a;
        return true;
    }
    return false;
}

bool CGaupenProfil::AbstandZuHoehe(double dAbstand, double& dHoehe, int* pAbschnitt, double* pWinkel) const
{
    const double eps = GeoEps();
    for (int i = 0; i < GetAnzahlAbschnitte(); ++i)
    {
        const SEcke& e = m_ecken[i];
        // Unlike the search by height, this one accepts level and falling sections too.
        if (dAbstand < e.dAbstand - eps || dAbstand > EndeAbstand(m_ecken, i) + eps)
            continue;
        const double a = GetWinkel(i);
        dHoehe = e.dHoehe + std::tan(a) * (dAbstand - e.dAbstand);
        if (pAbschnitt)
            *pAbschnitt = i;
        if (pWinkel)
            *pWinkel = a;
        return true;
    }
    return false;
}

bool CGaupenProfil::LinieTrifft(double dAbstand, double dHoehe, double dNeigung, SEcke& treffer,
                                int* pAbschnitt) const
{
    const double eps = GeoEps();
    const double tl = std::tan(dNeigung);
    for (int i = 0; i < GetAnzahlAbschnitte(); ++i)
    {
        const SEcke& e = m_ecken[i];
        // Parallel lines have no single crossing, and tl - ts is the divisor below.
        const double ts = std::tan(GetWinkel(i));
        // Line: h = dHoehe + tl (x - dAbstand); section: h = e.h + ts (x - e.x).
        if (std::fabs(ts - tl) <= eps)
            continue;
        // A section from (0, 2) with slope 0.5 and a line from (1, 0) with slope 1 give x = (2 - 0
        // + 1 - 0) / 0.5 = 6, at height 5.
        const double x = (e.dHoehe - dHoehe + tl * dAbstand - ts * e.dAbstand) / (tl - ts);
        // Crossings behind the line's start or outside the section do not count.
        if (x < dAbstand - eps || x < e.dAbstand - eps || x > EndeAbstand(m_ecken, i) + eps)
            continue;
        treffer = {x, e.dHoehe + ts * (x - e.dAbstand)};
        if (pAbschnitt)
            *pAbschnitt = i;
        return true;
    }
    return false;
}
