/*
 * Works out directions, turns and distances of plane vectors. GetWinkel is the base of the angle
 * methods, and GetDrehwinkelZu takes the difference of two such angles. Drehe moves the centre to
 * the origin and goes through InPolar and VonPolar, between which x and y hold radius and angle
 * instead of coordinates.
 */
#include "geometry/Punkt2D.h"

#include "geometry/Dienste.h"
#include "platform/base/Archive.h"

BOOL CPunkt2D::IsParallel(const CPunkt2D& p) const
{
    const double a = Betrag(), b = p.Betrag();
    // A vector with almost no length counts as parallel to everything, which also keeps the
    // division below away from zero.
    if (a < GeoEps() || b < GeoEps())
        return TRUE;
    return std::fabs(1.0 - std::fabs(Skalarprodukt(p) / (a * b))) < GeoEps2();
}

BOOL CPunkt2D::Normiere()
{
    const double dLaenge = Betrag();
    if (!(dLaenge > GeoEps()))
        return FALSE;
    *this /= dLaenge;
    return TRUE;
}

double CPunkt2D::GetWinkel() const
{
    if (std::fabs(x) < dToleranz && std::fabs(y) < dToleranz)
        return 0.0;
    const double dWinkel = std::atan2(y, x);
    return dWinkel < 0.0 ? dWinkel + kZweiPi : dWinkel;
}

double CPunkt2D::GetDrehwinkelZu(const CPunkt2D& p) const
{
    return NormalizeAngle(p.GetWinkel() - GetWinkel());
}

void CPunkt2D::VonPolar()
{
    const double r = x, a = y;
    x = r * std::cos(a);
    y = r * std::sin(a);
}

void CPunkt2D::InPolar()
{
    // The angle must be read while x still holds the coordinate, because the next line replaces it
    // with the radius.
    const double dWinkel = GetWinkel();
    x = Betrag();
    y = dWinkel;
}

void CPunkt2D::Drehe(const CPunkt2D& zentrum, double dWinkel)
{
    *this -= zentrum;
    // Example: (2, 1) about (1, 1) by π/2 is (1, 0) here, becomes radius 1 and angle π/2, then (0,
    // 1), and ends at (1, 2).
    InPolar();
    y += dWinkel;
    VonPolar();
    *this += zentrum;
}

double CPunkt2D::AbstandZurGeraden(const CPunkt2D& a, const CPunkt2D& b) const
{
    return ((y - a.y) * (b.x - a.x) - (x - a.x) * (b.y - a.y)) / a.Abstand(b);
}

// With the foot outside the segment the answer is false, but fuss and abstand are still written
// and refer to the line through a and b, not to the nearer end.
BOOL CPunkt2D::AbstandZurStrecke(const CPunkt2D& a, const CPunkt2D& b, CPunkt2D& fuss, double& abstand) const
{
    const CPunkt2D d = *this - a;
    const CPunkt2D u = b - a;
    const double dLaengeD = d.Betrag(), dLaengeU = u.Betrag();
    if (!(dLaengeU > GeoEps()))
    {
        // A segment without length is its one point.
        fuss = a;
        abstand = dLaengeD;
        return dLaengeD < GeoEps();
    }
    CPunkt2D dn = d, un = u;
    if (dLaengeD > GeoEps())
        dn /= dLaengeD;
    un /= dLaengeU;
    if (dn.AbstandQuadrat(un) < GeoEps2())
    {
        abstand = 0.0;
        fuss = *this;
        return dLaengeD < dLaengeU;
    }
    abstand = std::fabs(u.x * d.y - u.y * d.x) / dLaengeU;
    const double t = u.Skalarprodukt(d) / (dLaengeU * dLaengeU);
    fuss = a + t * u;
    return t >= 0.0 && t <= 1.0;
}

void CPunkt2D::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << x << y;
    else
        ar >> x >> y;
}
