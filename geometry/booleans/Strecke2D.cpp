/*
 * Solves both segment queries with cross and dot products of direction vectors, leaving the
 * outputs untouched when it returns false.
 */
#include "geometry/booleans/Strecke2D.h"

#include "geometry/Parameter.h"

bool CStrecke2D::Schneide(const CStrecke2D& k, CPunkt2D& out) const
{
    const CPunkt2D r = GetRichtung();
    const CPunkt2D s = k.GetRichtung();
    const double dNenner = r.x * s.y - r.y * s.x;
    const double dLaengen = r.Betrag() * s.Betrag();
    // The cross product grows with both lengths, so dividing them out makes this a limit on the
    // sine of the angle.
    if (dLaengen == 0.0 || std::fabs(dNenner) <= 1e-12 * dLaengen)
        return false;
    const CPunkt2D d = k.m_a - m_a;
    // For (0,0)-(4,0) and (1,-1)-(1,1), dNenner is 8, t 0.25 and u 0.5.
    const double t = (d.x * s.y - d.y * s.x) / dNenner;
    const double u = (d.x * r.y - d.y * r.x) / dNenner;
    // The parameters are compared in lengths so that the tolerance is one of distance.
    const double dEps = GeoEps();
    const double dLr = r.Betrag(), dLs = s.Betrag();
    if (t * dLr < -dEps || (t - 1.0) * dLr > dEps || u * dLs < -dEps || (u - 1.0) * dLs > dEps)
        return false;
    out = m_a + r * t;
    return true;
}

bool CStrecke2D::LotAbstand(const CPunkt2D& p, double& dAbstand, double& dParameter) const
{
    const CPunkt2D r = GetRichtung();
    const double dQuadrat = r.Skalarprodukt(r);
    if (dQuadrat == 0.0)
        return false;
    const CPunkt2D d = p - m_a;
    // Not clamped: a foot beyond the ends gives values below 0 or above 1.
    dParameter = d.Skalarprodukt(r) / dQuadrat;
    dAbstand = std::fabs(d.x * r.y - d.y * r.x) / std::sqrt(dQuadrat);
    return true;
}
