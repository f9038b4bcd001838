#include "geometry/circles/Kreis2D.h"

#include "geometry/Dienste.h"
#include "geometry/ZeichenBereich.h"
#include "geometry/circles/Kreis.h"

#include <algorithm>
#include <cfloat>

CKreis2D::CKreis2D(const CPunkt2D& mittelpunkt, double dStart, double dBogen, double dRadius)
    : m_mittelpunkt(mittelpunkt), m_dStartwinkel(dStart), m_dBogenwinkel(dBogen), m_dRadius(dRadius),
      m_bVollkreis(std::fabs(dStart) < GeoEps() && std::fabs(dBogen) < GeoEps())
{
}

void CKreis2D::SetzeAusKreis(const CZeichenBereich& bereich, const CKreis& kreis)
{
    bereich.Projiziere(m_mittelpunkt, &kreis.GetMittelpunkt());
    m_dStartwinkel = kreis.GetStartwinkel();
    m_dBogenwinkel = kreis.GetBogenwinkel();
    m_dRadius = kreis.GetRadius();
    m_bVollkreis = kreis.IsVollkreis();
}

CPunkt2D CKreis2D::Polar(double dWinkel) const
{
    return m_mittelpunkt + CPunkt2D(m_dRadius, dWinkel, TRUE);
}

double CKreis2D::Drehwinkel(const CPunkt2D& p, const CPunkt2D& q) const
{
    return (p - m_mittelpunkt).GetDrehwinkelZu(q - m_mittelpunkt);
}

CPunkt2D CKreis2D::GetAnfangspunkt() const
{
    return Polar(m_dStartwinkel);
}

CPunkt2D CKreis2D::GetEndpunkt() const
{
    return Polar(m_dStartwinkel + m_dBogenwinkel);
}

bool CKreis2D::IsAufKreis(const CPunkt2D& p) const
{
    return std::fabs(m_mittelpunkt.Abstand(p) - m_dRadius) < GeoEps();
}

bool CKreis2D::IsAufBogen(const CPunkt2D& p) const
{
    if (!IsAufKreis(p))
        return false;
    if (m_bVollkreis)
        return true;
    const double w = Richtung(p);
    const double dEnde = m_dStartwinkel + m_dBogenwinkel;
    if (m_dStartwinkel <= w)
        return w <= dEnde + GeoEps();
    // Below the start only an arc that passes the zero direction holds w.
    return dEnde >= kZweiPi && w <= dEnde - kZweiPi + GeoEps();
}

CPunkt2D CKreis2D::NaechsterPunkt(const CPunkt2D& p, double& dAbstand) const
{
    // From the centre itself every point is as near: the centre stands for them.
    CPunkt2D v = m_mittelpunkt - p;
    v.Normiere();
    const CPunkt2D naechster = m_mittelpunkt - m_dRadius * v;
    dAbstand = naechster.Abstand(p);
    return naechster;
}

double CKreis2D::GetBogenlaenge(const CPunkt2D& p, const CPunkt2D& q) const
{
    if (!IsAufKreis(p) || !IsAufKreis(q) || !(m_dRadius > 0.0))
        return DBL_MAX;
    return m_dRadius * Drehwinkel(p, q);
}

double CKreis2D::GetKuerzesteBogenlaenge(const CPunkt2D& p, const CPunkt2D& q) const
{
    if (!IsAufKreis(p) || !IsAufKreis(q) || !(m_dRadius > 0.0))
        return DBL_MAX;
    const double w = Drehwinkel(p, q);
    return m_dRadius * std::min(w, kZweiPi - w);
}

void CKreis2D::GetBogenlaengen(const CPunkt2D& p, const CPunkt2D& q, double& dGegenUhrzeiger,
                               double& dRest) const
{
    dGegenUhrzeiger = m_dRadius * Drehwinkel(p, q);
    dRest = kZweiPi * m_dRadius - dGegenUhrzeiger;
}

bool CKreis2D::GetAbstaendeZumBogen(const CPunkt2D& p, double& dVomAnfang, double& dZumEnde) const
{
    if (IsAufBogen(p))
    {
        dVomAnfang = dZumEnde = 0.0;
        return false;
    }
    dVomAnfang = m_dRadius * Drehwinkel(GetAnfangspunkt(), p);
    dZumEnde = m_dRadius * Drehwinkel(p, GetEndpunkt());
    return true;
}

int CKreis2D::SchneideKreis(const CKreis2D& k, CPunkt2D& s1, CPunkt2D& s2) const
{
    const CPunkt2D &c1 = m_mittelpunkt, &c2 = k.m_mittelpunkt;
    const double r1 = m_dRadius, r2 = k.m_dRadius;
    CPunkt2D u = c1 - c2;
    const double d = u.Betrag();
    // Concentric circles are either apart or the same circle; neither has points to give.
    if (!u.Normiere())
        return 0;
    if (std::fabs(d - (r1 + r2)) < GeoEps())
    {
        s1 = s2 = c2 + r2 * u;
        return 1;
    }
    if (d > r1 + r2)
        return 0;
    const double m = std::fabs(r1 - r2);
    if (std::fabs(d - m) < GeoEps())
    {
        s1 = s2 = r2 <= r1 ? c1 - r1 * u : c2 + r2 * u;
        return 1;
    }
    if (d <= m)
        return 0;
    // a runs from c2 towards c1 to the chord; h is half the chord.
    const double a = (r2 * r2 - r1 * r1 + d * d) / (2.0 * d);
    const double h = std::sqrt(r2 * r2 - a * a);
    const CPunkt2D n = -u.GetNormale();
    s1 = c2 + a * u + h * n;
    s2 = c2 + a * u - h * n;
    return 2;
}

int CKreis2D::SchneideKante(const CKante2D& kante, CPunkt2D& s1, CPunkt2D& s2, BOOL bNurAufKante) const
{
    const CPunkt2D &p = kante.a, &q = kante.b;
    const double mx = m_mittelpunkt.x, my = m_mittelpunkt.y;
    const bool bSenkrecht = !(std::fabs(q.x - p.x) > GeoEps());
    // The line as y = k·x + l, or x = p.x when vertical; the quadratic in x (in y when vertical).
    double a = 1.0, b = 0.0, c = 0.0, k = 0.0, l = 0.0;
    if (!bSenkrecht)
    {
        k = (q.y - p.y) / (q.x - p.x);
        l = (q.x * p.y - p.x * q.y) / (q.x - p.x);
        a = 1.0 + k * k;
        b = 2.0 * k * l - 2.0 * mx - 2.0 * k * my;
        c = (l - my) * (l - my) + mx * mx - m_dRadius * m_dRadius;
    }
    else
    {
        b = -2.0 * my;
        c = (p.x - mx) * (p.x - mx) + my * my - m_dRadius * m_dRadius;
    }
    double wurzeln[2];
    int n = 0;
    const double dDiskriminante = b * b - 4.0 * a * c;
    if (dDiskriminante > 0.0)
    {
        const double w = std::sqrt(dDiskriminante);
        wurzeln[n++] = (-b + w) / (2.0 * a);
        wurzeln[n++] = (-b - w) / (2.0 * a);
    }
    else if (dDiskriminante == 0.0)
    {
        wurzeln[n++] = -b / (2.0 * a);
    }
    CPunkt2D* const ausgaben[] = {&s1, &s2};
    for (int i = 0; i < n; ++i)
    {
        const CPunkt2D s = bSenkrecht ? CPunkt2D(p.x, wurzeln[i]) : CPunkt2D(wurzeln[i], l + k * wurzeln[i]);
        if (!bNurAufKante || kante.IsAufKante(s, TRUE))
            *ausgaben[i] = s;
    }
    return n;
}

void CKreis2D::SetzeBogenDurch(const CPunkt2D& anfang, const CPunkt2D& ende, const CPunkt2D& zwischen)
{
    const CPunkt2D mitte1 = 0.5 * (anfang + zwischen), mitte2 = 0.5 * (zwischen + ende);
    const CKante2D halbierende1(mitte1, mitte1 - (zwischen - anfang).GetNormale(), CKante2D::Unbegrenzt);
    const CKante2D halbierende2(mitte2, mitte2 - (ende - zwischen).GetNormale(), CKante2D::Unbegrenzt);
    CPunkt2D mittelpunkt;
    if (halbierende1.Schnittpunkt(mittelpunkt, halbierende2, FALSE))
        m_mittelpunkt = mittelpunkt;
    m_dRadius = m_mittelpunkt.Abstand(ende);
    m_bVollkreis = FALSE;
    m_dStartwinkel = Richtung(anfang);
    m_dBogenwinkel = NormalizeAngle(Richtung(ende) - m_dStartwinkel);
    if (!IsAufBogen(zwischen))
    {
        m_dStartwinkel = Richtung(ende);
        m_dBogenwinkel = NormalizeAngle(Richtung(anfang) - m_dStartwinkel);
    }
}
