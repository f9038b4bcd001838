#include "model/groundplan/GrundrissGrenzen.h"

#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "sprache/common/ids/GroundPlanIds.h"

#include <algorithm>
#include <cmath>

namespace GrundrissGrenzen
{
namespace
{
// Twice the area the outline encloses in plan, positive when it runs counter-clockwise.
double DoppelteFlaeche(std::span<const CPunkt> ecken)
{
    double dSumme = 0.0;
    for (std::size_t i = 0; i < ecken.size(); ++i)
    {
        const CPunkt& p = ecken[i];
        const CPunkt& q = ecken[(i + 1) % ecken.size()];
        // About the first corner, so that far from the origin no digits are lost.
        dSumme += (p.x - ecken[0].x) * (q.y - ecken[0].y) - (q.x - ecken[0].x) * (p.y - ecken[0].y);
    }
    return dSumme;
}
} // namespace

bool IsKoordinate(double d)
{
    return std::isfinite(d) && std::abs(d) <= kGroessterBetrag;
}

bool IsPunkt(const CPunkt& punkt)
{
    return IsKoordinate(punkt.x) && IsKoordinate(punkt.y) && IsKoordinate(punkt.z);
}

bool IsWandstaerke(double dStaerke)
{
    return dStaerke >= 0.0 && dStaerke <= kGroessteWandstaerke;
}

bool IsSeitenlaenge(double dLaenge)
{
    return dLaenge > GeoEps() && dLaenge <= kGroessterBetrag;
}

bool IsWandhoehe(double dHoehe)
{
    return dHoehe >= 0.0 && dHoehe <= kGroessterBetrag;
}

bool IsNeigung(double dNeigung)
{
    return dNeigung >= 0.0 && (dNeigung <= kPi / 2 || IsZero(dNeigung - kPi / 2));
}

UINT UmrissFehler(std::span<const CPunkt> ecken)
{
    if (ecken.size() < 3)
        return IDS_GRUNDRISS_ZU_WENIG_ECKEN;
    if (!std::all_of(ecken.begin(), ecken.end(), IsPunkt))
        return IDS_GRUNDRISS_AUSSER_REICHWEITE;
    double dLaengsteSeite = 0.0;
    for (std::size_t i = 0; i < ecken.size(); ++i)
    {
        const CPunkt& p = ecken[i];
        const CPunkt& q = ecken[(i + 1) % ecken.size()];
        if (p == q)
            return IDS_GRUNDRISS_SEITE_OHNE_LAENGE;
        dLaengsteSeite = std::max(dLaengsteSeite, std::hypot(q.x - p.x, q.y - p.y));
    }
    // An outline narrower than the point tolerance across its longest side bounds nothing the
    // roof computation could tell from a line.
    if (std::abs(DoppelteFlaeche(ecken)) <= 2.0 * dLaengsteSeite * GeoEps())
        return IDS_GRUNDRISS_OHNE_FLAECHE;
    return 0;
}

bool IsImUhrzeigersinn(std::span<const CPunkt> ecken)
{
    return DoppelteFlaeche(ecken) < 0.0;
}
} // namespace GrundrissGrenzen
