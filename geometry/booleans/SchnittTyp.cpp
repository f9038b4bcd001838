#include "geometry/booleans/SchnittTyp.h"

#include "geometry/Parameter.h"

#include <algorithm>
#include <cmath>

bool CSSchnittTyp::BerechneY()
{
    const CPunkt2D& a = m_pKante->GetAnfang();
    const CPunkt2D& b = m_pKante->GetEnde();
    if (!(std::min(a.x, b.x) < m_dMitteX && m_dMitteX < std::max(a.x, b.x)))
        return false;
    const double dSteigung = (b.y - a.y) / (b.x - a.x);
    const double dEps = GeoEps();
    // A border less than the tolerance from an end point was merged with that point's x: there the
    // edge has the point's own y, the same for both edges meeting there, however steep they are.
    const auto yBei = [&](double x)
    {
        if (std::fabs(x - a.x) < dEps)
            return a.y;
        if (std::fabs(x - b.x) < dEps)
            return b.y;
        return a.y + (x - a.x) * dSteigung;
    };
    m_dLinksY = yBei(m_dLinksX);
    m_dRechtsY = yBei(m_dRechtsX);
    m_dMitteY = (m_dLinksY + m_dRechtsY) * 0.5;
    return true;
}
