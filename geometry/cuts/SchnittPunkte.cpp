/*
 * Picks the two coordinates in which a 3D point can be tested as a flat one, and decides from
 * exact signs of cross products whether two segments in x and y meet.
 */
#include "geometry/cuts/SchnittPunkte.h"

#include <algorithm>
#include <cmath>

CProjektionsachse CProjektionsachse::Entlang(const CPunkt& v)
{
    int nAchse = 3;
    if (std::fabs(v.y) > std::fabs(v.z))
        nAchse = 2;
    if (std::fabs(v.x) > std::max(std::fabs(v.y), std::fabs(v.z)))
        nAchse = 1;
    return CProjektionsachse(nAchse);
}

double CProjektionsachse::U(const CPunkt& p) const
{
    // The cyclic order keeps the handedness, so Kreuz equals the component of the 3D cross product
    // along the dropped axis.
    switch (m_nAchse)
    {
    case 1:
        return p.y;
    case 2:
        return p.z;
    default:
        return p.x;
    }
}

double CProjektionsachse::V(const CPunkt& p) const
{
    switch (m_nAchse)
    {
    case 1:
        return p.z;
    case 2:
        return p.x;
    default:
        return p.y;
    }
}

int Orientierung2D(const CPunkt& p0, const CPunkt& p1, const CPunkt& p2)
{
    const double dx1 = p1.x - p0.x, dy1 = p1.y - p0.y;
    const double dx2 = p2.x - p0.x, dy2 = p2.y - p0.y;
    if (dx1 * dy2 > dy1 * dx2)
        return 1;
    if (dx1 * dy2 < dy1 * dx2)
        return -1;
    if (dx1 * dx2 < 0.0 || dy1 * dy2 < 0.0)
        return -1;
    return (dx2 * dx2 + dy2 * dy2 <= dx1 * dx1 + dy1 * dy1) ? 0 : 1;
}

bool StreckenSchneidenSich2D(const CPunkt& a, const CPunkt& b, const CPunkt& c, const CPunkt& d)
{
    // Two collinear segments that lie apart, 0 to 2 and 3 to 5 on one line, give +1 twice in the
    // first product and fail.
    return Orientierung2D(a, b, c) * Orientierung2D(a, b, d) <= 0 &&
           Orientierung2D(c, d, a) * Orientierung2D(c, d, b) <= 0;
}
