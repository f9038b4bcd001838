// The tangent constructions of CKreis2D: the touching point of a tangent from a point, the side of
// a picked point, and the common tangent of two circles.
#include "geometry/circles/Kreis2D.h"

#include "geometry/Dienste.h"

#include <cmath>
#include <utility>

bool CKreis2D::GetTangentenpunkt(const CPunkt2D& p, const CPunkt2D& q, CPunkt2D& ergebnis) const
{
    const double d = p.Abstand(m_mittelpunkt);
    if (d <= m_dRadius)
        return false;
    const double phi = Richtung(p);
    const double alpha = std::acos(m_dRadius / d);
    const CPunkt2D t1 = Polar(phi + alpha), t2 = Polar(phi - alpha);
    ergebnis = t2.Abstand(q) > t1.Abstand(q) ? t1 : t2;
    if (m_bVollkreis || IsAufBogen(ergebnis))
        return true;
    if (IsAufBogen(t1))
        ergebnis = t1;
    else if (IsAufBogen(t2))
        ergebnis = t2;
    else
    {
        const CPunkt2D anfang = GetAnfangspunkt(), ende = GetEndpunkt();
        ergebnis = ende.Abstand(q) > anfang.Abstand(q) ? anfang : ende;
    }
    return true;
}

int CKreis2D::GetSeite(const CKante2D& achse, const CPunkt2D& p) const
{
    CPunkt2D x1 = m_mittelpunkt, x2 = m_mittelpunkt;
    SchneideKante(achse, x1, x2, FALSE);
    // x1 becomes the crossing behind the centre as the axis runs; only x decides, so a vertical
    // axis keeps the order of the crossings, the upper one first.
    const CPunkt2D s = achse.IsBegrenzt() ? achse.GetRichtung() : CPunkt2D();
    if (s.x * (x2 - x1).x < 0.0)
        std::swap(x1, x2);
    double dNaechsterAbstand = 0.0;
    const CPunkt2D naechster = NaechsterPunkt(p, dNaechsterAbstand);
    double dBogen = 0.0, dRest = 0.0;
    GetBogenlaengen(x1, naechster, dBogen, dRest);
    return kPi * m_dRadius > dBogen ? -1 : 1;
}

bool CKreis2D::GetTangente(const CPunkt2D& p1, const CKreis2D& k, const CPunkt2D& p2, CPunkt2D& t1,
                           CPunkt2D& t2) const
{
    const CPunkt2D &c1 = m_mittelpunkt, &c2 = k.m_mittelpunkt;
    const double r1 = m_dRadius, r2 = k.m_dRadius;
    const double d = c1.Abstand(c2);
    // Concentric circles have no centre line to build on, and no common tangent.
    if (!(d > GeoEps()))
        return false;
    const CKante2D g(c2, c1);
    const CPunkt2D u = (1.0 / d) * (c1 - c2);
    const CPunkt2D n(u.y, -u.x);
    const int s1 = GetSeite(g, p1), s2 = k.GetSeite(g, p2);
    // Touching circles: a tangent segment of length r1 + r2 across the touching point.
    const auto quer = [&](const CPunkt2D& beruehrung)
    {
        t1 = beruehrung + ((r1 + r2) / 2.0) * n;
        t2 = t1 - (r1 + r2) * n;
        return true;
    };
    if (std::fabs(d - std::fabs(r1 - r2)) < GeoEps())
        return quer(r2 > r1 ? c2 + r2 * u : c1 - r1 * u);
    if (s1 * s2 <= 0)
    {
        // The crossing tangent passes between the circles through h, which divides the centre line
        // in the ratio of the radii.
        if (std::fabs(d - (r1 + r2)) < GeoEps())
            return quer(c2 + r2 * u);
        if (!(d > r1 + r2))
            return false;
        const double o = d * r2 / (r1 + r2);
        const CPunkt2D h = c2 + (o / d) * (c1 - c2);
        const double phi = (h - c2).GetWinkel();
        const double t = std::acos(r2 / o);
        t1 = c2 + CPunkt2D(r2, phi + s2 * t, TRUE);
        t2 = c1 + CPunkt2D(r1, phi + kPi - s1 * t, TRUE);
        return true;
    }
    if (d - std::fabs(r1 - r2) <= GeoEps())
        return false;
    if (!(std::fabs(r1 - r2) > GeoEps()))
    {
        t1 = c2 - (s2 * r1) * n;
        t2 = c1 - (s1 * r1) * n;
        return true;
    }
    // The outer tangent meets the centre line at x beyond the smaller circle.
    const bool bKleinerIstK = r2 <= r1;
    const CKreis2D& klein = bKleinerIstK ? k : *this;
    const CKreis2D& gross = bKleinerIstK ? *this : k;
    const int sigma1 = bKleinerIstK ? s1 : -s1, sigma2 = bKleinerIstK ? s2 : -s2;
    const CPunkt2D &cs = klein.m_mittelpunkt, &cb = gross.m_mittelpunkt;
    const double o = d * klein.m_dRadius / std::fabs(r1 - r2);
    const CPunkt2D x = cs - (o / d) * (cb - cs);
    const double phi = (x - cs).GetWinkel();
    const double t = std::acos(klein.m_dRadius / o);
    const CPunkt2D ps = cs + CPunkt2D(klein.m_dRadius, phi - sigma2 * t, TRUE);
    const CPunkt2D pb = cb + CPunkt2D(gross.m_dRadius, phi - sigma1 * t, TRUE);
    t1 = bKleinerIstK ? ps : pb;
    t2 = bKleinerIstK ? pb : ps;
    return true;
}
