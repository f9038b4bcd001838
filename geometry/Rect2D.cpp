/*
 * Handles axis-parallel rectangles held as a lower and an upper corner. Set sorts its values, but
 * Vergroessere with negative amounts can leave the corners crossed, which is why MinX to MaxY and
 * the corner getters compare both again. Enthaelt, Erweitere, Schneide and Vereinige read m_min
 * and m_max directly and so rely on their order. IsLeer decides for several methods whether there
 * is a rectangle to work with.
 */
#include "geometry/Rect2D.h"

#include "geometry/Kante2D.h"
#include "geometry/Parameter.h"

#include <algorithm>
#include <iterator>

namespace
{
// Extents beyond which two rectangles are not joined.
constexpr double dMaxVereinigung = 250.0;
} // namespace

void CRect2D::Set(double x1, double y1, double x2, double y2)
{
    m_min.Set(std::min(x1, x2), std::min(y1, y2));
    m_max.Set(std::max(x1, x2), std::max(y1, y2));
}

CRect2D::IntRect CRect2D::GetRect() const
{
    // The casts cut towards zero: 1.7 becomes 1 and -1.7 becomes -1.
    return {static_cast<int>(m_min.x), static_cast<int>(m_min.y), static_cast<int>(m_max.x),
            static_cast<int>(m_max.y)};
}

BOOL CRect2D::IsLeer() const
{
    // Both extents must be tiny, so a rectangle flattened to a line is not empty. Negative extents
    // count as tiny too.
    return GetBreite() < CPunkt2D::dToleranz && GetHoehe() < CPunkt2D::dToleranz;
}

double CRect2D::MinX() const
{
    return std::min(m_min.x, m_max.x);
}
double CRect2D::MaxX() const
{
    return std::max(m_min.x, m_max.x);
}
double CRect2D::MinY() const
{
    return std::min(m_min.y, m_max.y);
}
double CRect2D::MaxY() const
{
    return std::max(m_min.y, m_max.y);
}

CPunkt2D CRect2D::GetLinksUnten() const
{
    return CPunkt2D(MinX(), MinY());
}
CPunkt2D CRect2D::GetLinksOben() const
{
    return CPunkt2D(MinX(), MaxY());
}
CPunkt2D CRect2D::GetRechtsUnten() const
{
    return CPunkt2D(MaxX(), MinY());
}
CPunkt2D CRect2D::GetRechtsOben() const
{
    return CPunkt2D(MaxX(), MaxY());
}

void CRect2D::Verschiebe(double dx, double dy)
{
    m_min.Verschiebe(dx, dy);
    m_max.Verschiebe(dx, dy);
}

void CRect2D::Erweitere(const CPunkt2D& p)
{
    if (p.x < m_min.x)
        m_min.x = p.x;
    else if (p.x > m_max.x)
        m_max.x = p.x;
    if (p.y < m_min.y)
        m_min.y = p.y;
    else if (p.y > m_max.y)
        m_max.y = p.y;
}

// dx and dy are total changes, half on each side: width 10 with dx = 4 gains 2 left and 2 right.
BOOL CRect2D::Vergroessere(double dx, double dy)
{
    m_min.x -= dx / 2.0;
    m_max.x += dx / 2.0;
    m_min.y -= dy / 2.0;
    m_max.y += dy / 2.0;
    return !IsLeer();
}

BOOL CRect2D::Enthaelt(const CPunkt2D& p, BOOL bInklusive) const
{
    if (IsLeer())
        return FALSE;
    if (bInklusive)
        return m_min.x <= p.x && p.x <= m_max.x && m_min.y <= p.y && p.y <= m_max.y;
    return m_min.x < p.x && p.x < m_max.x && m_min.y < p.y && p.y < m_max.y;
}

BOOL CRect2D::SchneidetStrecke(const CPunkt2D& a, const CPunkt2D& b) const
{
    if (IsLeer())
        return FALSE;
    if (Enthaelt(a, TRUE) || Enthaelt(b, TRUE))
        return TRUE;
    // With both ends outside, the segment can meet the rectangle only by crossing a side, so
    // testing the four sides settles it.
    const CKante2D strecke(a, b);
    const CKante2D seiten[] = {{GetLinksUnten(), GetLinksOben()},
                               {GetLinksOben(), GetRechtsOben()},
                               {GetRechtsOben(), GetRechtsUnten()},
                               {GetRechtsUnten(), GetLinksUnten()}};
    CPunkt2D p;
    return std::any_of(std::begin(seiten), std::end(seiten),
                       [&](const CKante2D& seite) { return strecke.Schnittpunkt(p, seite, TRUE); });
}

BOOL CRect2D::Schneide(const CRect2D& r1, const CRect2D& r2)
{
    // Both corners are computed before either is stored, so r1 or r2 may be this rectangle itself.
    const CPunkt2D mini(std::max(r1.m_min.x, r2.m_min.x), std::max(r1.m_min.y, r2.m_min.y));
    const CPunkt2D maxi(std::min(r1.m_max.x, r2.m_max.x), std::min(r1.m_max.y, r2.m_max.y));
    m_min = mini;
    m_max = maxi;
    // The overlap must be wider than 1e-5 in both directions: x ranges 0 to 5 and 5 to 9 merely
    // touch and give an empty result.
    if (m_min.x < m_max.x - CPunkt2D::dToleranz && m_max.y - CPunkt2D::dToleranz > m_min.y)
        return TRUE;
    SetLeer();
    return FALSE;
}

BOOL CRect2D::Vereinige(const CRect2D& r1, const CRect2D& r2)
{
    // If either rectangle reaches the limit, this one keeps its former value, and the answer then
    // tells whether that value is non-empty.
    if (r1.GetMaxAusdehnung() < dMaxVereinigung && r2.GetMaxAusdehnung() < dMaxVereinigung)
    {
        const CPunkt2D mini(std::min(r1.m_min.x, r2.m_min.x), std::min(r1.m_min.y, r2.m_min.y));
        const CPunkt2D maxi(std::max(r1.m_max.x, r2.m_max.x), std::max(r1.m_max.y, r2.m_max.y));
        m_min = mini;
        m_max = maxi;
    }
    return !IsLeer();
}

// Widens or heightens s about its centre until it has the proportions of r; s is not made smaller.
// For r 4 by 2 and s 2 by 2, fx = 2 and fy = 1, so d = (4 * 2 / 2 - 2) / 2 = 1 and s becomes 4 by
// 2.
BOOL PasseSeitenverhaeltnisAn(const CRect2D& r, CRect2D& s)
{
    if (CParameter::IsNull(r.GetBreite()) || CParameter::IsNull(r.GetHoehe()))
        return FALSE;
    constexpr double dUnendlich = 1e8;
    // A missing extent gets a huge factor, so that direction is the one enlarged. If both are
    // missing the factors are equal and s stays as it is, with TRUE returned.
    const double fx = CParameter::IsNull(s.GetBreite()) ? dUnendlich : r.GetBreite() / s.GetBreite();
    const double fy = CParameter::IsNull(s.GetHoehe()) ? dUnendlich : r.GetHoehe() / s.GetHoehe();
    const CPunkt2D mini = s.GetMin(), maxi = s.GetMax();
    if (fy > fx)
    {
        const double d = (r.GetHoehe() * s.GetBreite() / r.GetBreite() - s.GetHoehe()) / 2.0;
        s = CRect2D(mini.x, mini.y - d, maxi.x, maxi.y + d);
    }
    else if (fy < fx)
    {
        const double d = (r.GetBreite() * s.GetHoehe() / r.GetHoehe() - s.GetBreite()) / 2.0;
        s = CRect2D(mini.x - d, mini.y, maxi.x + d, maxi.y);
    }
    return TRUE;
}

void CRect2D::Serialize(CArchive& ar)
{
    // The order fixes the stored layout, lower corner before upper, and serves both reading and
    // writing.
    m_min.Serialize(ar);
    m_max.Serialize(ar);
}
