/*
 * Provides the point's angles, parallel tests, mapping and stored form. The parallel tests and the
 * angle between vectors first set aside vectors shorter than the current eps, so the cosine never
 * divides by a vanishing length.
 */
#include "geometry/Punkt.h"

#include "geometry/Abbildung.h"
#include "geometry/Punkt2D.h"
#include "platform/base/Archive.h"

CPunkt::CPunkt(const CPunkt2D& p) : m_nFlags(FlagPosition), x(p.x), y(p.y), z(0.0) {}

CPunkt& CPunkt::operator=(const CPunkt2D& p)
{
    x = p.x;
    y = p.y;
    z = 0.0;
    // Unlike the constructor from a 2D point, this clears the position bit too; other flag bits
    // and the grid word stay.
    m_nFlags = static_cast<WORD>(m_nFlags & ~FlagsPunkt);
    return *this;
}

BOOL CPunkt::IsParallel(const CPunkt& p) const
{
    const double eps = GeoEps();
    if (Betrag() < eps || p.Betrag() < eps)
        return TRUE;
    // For a small angle w, 1 − cos w is about w²/2, so the limit is an angle of about 1.4·eps.
    return std::fabs(1.0 - std::fabs(Kosinus(p))) < GeoEps2();
}

BOOL CPunkt::IsParallelWinkel(const CPunkt& p, double dToleranzGrad) const
{
    const double eps = GeoEps();
    if (Betrag() < eps || p.Betrag() < eps)
        return TRUE;
    const double dWinkel = DegToRad(dToleranzGrad);
    // The same approximation turns the angle into a cosine limit: 1° gives about 0.00015.
    return std::fabs(1.0 - std::fabs(Kosinus(p))) < dWinkel * dWinkel / 2.0;
}

double CPunkt::GetWinkel(const CPunkt& p) const
{
    const double eps = GeoEps();
    double dCos = 1.0;
    if (!(Betrag() < eps || p.Betrag() < eps))
        dCos = std::clamp(Kosinus(p), -1.0, 1.0);
    return std::acos(dCos);
}

double CPunkt::AzimutVon(double dx, double dy)
{
    if (dx == 0.0 && dy == 0.0)
        return 0.0;
    const double dWinkel = std::atan2(dy, dx);
    // atan2 answers in [−π, π]: for (0, −1) it gives −π/2, which becomes 3π/2.
    return dWinkel < 0.0 ? dWinkel + kZweiPi : dWinkel;
}

double CPunkt::ElevationVon(double dx, double dy, double dz)
{
    const double dHorizontal = std::sqrt(dx * dx + dy * dy);
    if (dz == 0.0 && dHorizontal == 0.0)
        return 0.0;
    return std::atan2(dz, dHorizontal);
}

double CPunkt::GetWinkelXY() const
{
    // Within eps of the vertical the azimuth would be mere rounding noise; AzimutVon itself
    // catches exact zeros only.
    if (CParameter::IsNull(x) && CParameter::IsNull(y))
        return 0.0;
    return AzimutVon(x, y);
}

double CPunkt::GetNeigungswinkel() const
{
    return ElevationVon(x, y, z);
}

CPunkt& CPunkt::Abbilden(const CAbbildung& abbildung)
{
    // A map may change the flags, as COrthProjektion clears the edge-end bit, so they are put back
    // afterwards.
    const WORD nFlags = m_nFlags;
    abbildung.Abbilden(*this);
    m_nFlags = nFlags;
    return *this;
}

CMathSet* CPunkt::CreateAbbild(const CAbbildung& abbildung) const
{
    // The image is a new object, which passes to the caller.
    CPunkt* pBild = new CPunkt(*this);
    pBild->Abbilden(abbildung);
    return pBild;
}

void CPunkt::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_nFlags << x << y << z;
    else
        ReadAfter(ar);
}
