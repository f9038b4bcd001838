#include "geometry/booleans/PunktInKurve.h"

#include "geometry/ObjKante.h"

#include <algorithm>
#include <cmath>

CStrahlZaehler::CStrahlZaehler(const CPunkt& p, const CPunkt& n, bool bBetrag)
{
    // Coordinates: 0 x, 1 y, 2 z. Dropping z or x works in (y, x) or (y, z), dropping y in (z, x).
    const double nx = bBetrag ? std::fabs(n.x) : n.x;
    const double ny = bBetrag ? std::fabs(n.y) : n.y;
    const double nz = bBetrag ? std::fabs(n.z) : n.z;
    int nWeg = nz < ny ? 1 : 2;
    if (std::max(nz, ny) < nx)
        nWeg = 0;
    m_pA = nWeg == 1 ? &CPunkt::z : &CPunkt::y;
    m_pB = nWeg == 0 ? &CPunkt::z : &CPunkt::x;
    m_p = Koordinaten(p);
}

void CStrahlZaehler::Schiebe(Ab& q) const
{
    // A vertex level with the point is moved off the ray so that the ray through it counts once.
    const double dEps = GeoEps();
    while (std::fabs(q.a - m_p.a) < dEps)
        q.a += 2.0 * dEps;
}

bool CStrahlZaehler::KannTreffen(const CPunkt& minEcke, const CPunkt& maxEcke) const
{
    // The ray runs towards smaller b; vertices are moved along a by less than three tolerances.
    const Ab lo = Koordinaten(minEcke), hi = Koordinaten(maxEcke);
    const double dRand = 4.0 * GeoEps();
    return !(hi.a < m_p.a - dRand || lo.a > m_p.a + dRand || lo.b > m_p.b);
}

bool CStrahlZaehler::Kante(const CPunkt& anfang, const CPunkt& ende)
{
    Ab prev = Koordinaten(anfang);
    Ab cur = Koordinaten(ende);
    // Set only now: anfang may be the previous end itself.
    m_vorher = ende;
    // An edge with both ends on one side of the ray's line, and neither level with the point, where a
    // shift would move it, is neither crossed by the ray nor holds the point: most edges of a loop.
    const double dEps = GeoEps();
    if (((prev.a > m_p.a && cur.a > m_p.a) || (prev.a < m_p.a && cur.a < m_p.a)) &&
        !(std::fabs(prev.a - m_p.a) < dEps) && !(std::fabs(cur.a - m_p.a) < dEps))
        return true;
    Schiebe(cur);
    Schiebe(prev);
    const double dLowB = std::min(prev.b, cur.b), dHighB = std::max(prev.b, cur.b);
    const double dLowA = std::min(prev.a, cur.a), dHighA = std::max(prev.a, cur.a);
    if (!(dLowB <= m_p.b && dLowA <= m_p.a && m_p.a <= dHighA))
        return true;
    if (dLowA == dHighA)
        return !(m_p.b <= dHighB);
    const double r = cur.a - prev.a;
    const double s = r > 0.0 ? 1.0 : -1.0;
    const double u = s * (m_p.a - prev.a) * (cur.b - prev.b);
    const double v = std::fabs(r) * (m_p.b - prev.b);
    if (u == v && m_p.b <= dHighB)
        return false;
    if (v > u && m_p.a < dHighA)
        ++m_nKreuzungen;
    return true;
}

int IsPunktInKurve(const CPunkt& p, const CRefObjectArray<CObjKante>& kanten, const CPunkt& normale)
{
    if (kanten.GetSize() == 0)
        return 0;
    CStrahlZaehler zaehler(p, normale, true);
    bool bErste = true;
    for (int i = kanten.m_nBase; i <= kanten.GetUpperBound(); ++i)
    {
        const CObjKante* k = kanten.GetAt(i);
        if (k == nullptr || k->GetAnfangsPunkt() == nullptr || k->GetEndPunkt() == nullptr)
            continue;
        const bool bWeiter = bErste ? zaehler.Kante(*k->GetAnfangsPunkt(), *k->GetEndPunkt())
                                    : zaehler.Weiter(*k->GetEndPunkt());
        bErste = false;
        if (!bWeiter)
            return 0;
    }
    return zaehler.IsInnen() ? 1 : 0;
}
