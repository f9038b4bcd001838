#include "geometry/booleans/SchnittTyp.h"

#include <algorithm>

bool CSSchnittTyp::BerechneY()
{
    const CPunkt2D& a = m_pKante->GetAnfang();
    const CPunkt2D& b = m_pKante->GetEnde();
    if (!(std::min(a.x, b.x) < m_dMitteX && m_dMitteX < std::max(a.x, b.x)))
        return false;
    const double dSteigung = (b.y - a.y) / (b.x - a.x);
    m_dLinksY = a.y + (m_dLinksX - a.x) * dSteigung;
    m_dRechtsY = a.y + (m_dRechtsX - a.x) * dSteigung;
    m_dMitteY = (m_dLinksY + m_dRechtsY) * 0.5;
    return true;
}
