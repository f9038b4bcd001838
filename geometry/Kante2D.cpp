#include "geometry/Kante2D.h"

#include "geometry/Dienste.h"

#include <algorithm>
#include <cfloat>

namespace
{
// Where the lines of the edges e and k cross: s along e (0 at its a, 1 at its b), t along k. Short
// edges have a cross product below eps at any angle, so edges whose directions are not parallel
// cross as well. False for parallel edges.
bool Kreuzen(const CKante2D& e, const CKante2D& k, double& s, double& t)
{
    const CPunkt2D d1 = e.GetRichtung(), d2 = k.GetRichtung();
    const double f = d2.y * d1.x - d2.x * d1.y;
    if (!(std::fabs(f) > GeoEps()) && d1.IsParallel(d2))
        return false;
    const CPunkt2D w = k.a - e.a;
    s = (d2.y * w.x - d2.x * w.y) / f;
    t = (d1.y * w.x - d1.x * w.y) / f;
    return true;
}
} // namespace

double CKante2D::Abstand(const CPunkt2D& p) const
{
    if (a != b)
        return p.AbstandZurGeraden(b, a);
    return p.Abstand(a);
}

double CKante2D::AbstandParallel(const CKante2D& k) const
{
    return GetRichtung().IsParallel(k.GetRichtung()) ? Abstand(k.a) : 0.0;
}

BOOL CKante2D::Ueberlappung(CKante2D& r, const CKante2D& k, BOOL bBegrenzt) const
{
    const CPunkt2D d1 = GetRichtung();
    double s = 0.0, t = 0.0;
    if (Kreuzen(*this, k, s, t))
    {
        r.a = r.b = a + s * d1;
        return !bBegrenzt || (s >= -GeoEps() && s <= 1.0 + GeoEps());
    }
    if (!IsZero(AbstandParallel(k)))
        return FALSE;
    if (d1.x == 0.0 && d1.y == 0.0)
    {
        // An edge of one point has no scale of its own: it meets k where k holds the point.
        r = CKante2D(a, a);
        return k.IsAufKante(a, bBegrenzt);
    }
    // Parameters along this edge, measured in the coordinate that it spans most.
    const bool bInX = std::fabs(d1.y) < std::fabs(d1.x);
    const auto parameter = [&](const CPunkt2D& q) { return bInX ? (q.x - a.x) / d1.x : (q.y - a.y) / d1.y; };
    const CPunkt2D* const enden[] = {&a, &b, &k.a, &k.b};
    const double werte[] = {0.0, 1.0, parameter(k.a), parameter(k.b)};
    const double dVon = std::max(0.0, std::min(werte[2], werte[3]));
    const double dBis = std::min(1.0, std::max(werte[2], werte[3]));
    if (!(dVon < dBis + GeoEps()))
    {
        if (bBegrenzt)
            return FALSE;
        r = CKante2D(a, b, Unbegrenzt);
        return TRUE;
    }
    // The first end whose parameter is the bound; the bound is always one of them.
    const auto endeBei = [&](double t) -> const CPunkt2D&
    {
        int i = 0;
        while (i < 3 && !CParameter::IsGleich(werte[i], t))
            ++i;
        return *enden[i];
    };
    r = CKante2D(endeBei(dVon), endeBei(dBis));
    return TRUE;
}

BOOL CKante2D::Schnittpunkt(CPunkt2D& p, const CKante2D& k, BOOL bBegrenzt) const
{
    double s = 0.0, t = 0.0;
    if (Kreuzen(*this, k, s, t))
    {
        p = a + s * GetRichtung();
        const double dEps = GeoEps();
        return !bBegrenzt || (-dEps < s && s < 1.0 + dEps && -dEps < t && t < 1.0 + dEps);
    }
    if (!(std::fabs(AbstandParallel(k)) < GeoEps()))
        return FALSE;
    CKante2D r;
    if (!Ueberlappung(r, k, bBegrenzt))
    {
        p = a;
        return FALSE;
    }
    p = r.a;
    return r.a == r.b;
}

CPunkt2D CKante2D::GetNormale() const
{
    const CPunkt2D d = GetRichtung();
    return d.Betrag() > GeoEps() ? -d.GetNormale() : CPunkt2D();
}

BOOL CKante2D::GetLotfusspunkt(const CPunkt2D& p, CPunkt2D& fuss, double& dAbstand) const
{
    const CPunkt2D d = GetRichtung();
    const double dQuadrat = d.Skalarprodukt(d);
    const double t = dQuadrat > 0.0 ? (p - a).Skalarprodukt(d) / dQuadrat : 0.0;
    const CPunkt2D v = (p - a) - t * d;
    dAbstand = v.Betrag();
    fuss = dAbstand < GeoEps() ? p : p - v;
    return !IsBegrenzt() || (t >= -GeoEps() && t <= 1.0 + GeoEps());
}

BOOL CKante2D::IsAufKante(const CPunkt2D& p, BOOL bBegrenzt) const
{
    CPunkt2D fuss;
    double dAbstand = 0.0;
    const BOOL bInnerhalb = GetLotfusspunkt(p, fuss, dAbstand);
    return IsZero(dAbstand) && (!bBegrenzt || bInnerhalb);
}

int CKante2D::Seite(const CPunkt2D& p) const
{
    const CPunkt2D d = GetRichtung();
    const double c = (p - a).Skalarprodukt(CPunkt2D(-d.y, d.x));
    if (std::fabs(c) < GeoEps2())
        return 0;
    return c < 0.0 ? -1 : 1;
}

void CKante2D::AbstandZumEnde(const CPunkt2D& p, double& dAbstand, double& dSeite) const
{
    const double dVonA = a.Abstand(p), dVonB = b.Abstand(p);
    dSeite = dVonB > dVonA ? -1.0 : 1.0;
    if (IsAufKante(p, TRUE))
        dAbstand = DBL_MAX;
    else
        dAbstand = dSeite < 0.0 ? dVonA : dVonB;
}

void CKante2D::AbstandUndSeite(const CPunkt2D& q, const CPunkt2D& p, double& dAbstand, double& dSeite) const
{
    dAbstand = p.Abstand(q);
    dSeite = a.Abstand(q) > a.Abstand(p) ? -1.0 : 1.0;
}
