/*
 * Turns the walls of one storey into plan lines and finds where a member's measuring edge crosses
 * them. The constructor fills m_WandLinien once, and WandAbstaende only reads it, so one object
 * serves many members but does not notice walls changed afterwards. SchneideMitWand solves each
 * crossing in plan and measures it in 3D; WandAbstaende then merges the distances that coincide.
 */
#include "model/groundplan/HausGrundMarker.h"

#include "geometry/Parameter.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"

#include <cmath>
#include <iterator>
#include <set>

CHausGrundMarker::CHausGrundMarker() : CHausGrundMarker(GetDachgrundGeschoss()) {}

CHausGrundMarker::CHausGrundMarker(const CGeschoss* pGeschoss)
{
    if (!pGeschoss)
        return;
    CRefObjectArray<CWand> seiten;
    CRefObjectArray<CWand> innenwaende;
    pGeschoss->GetHausseitenUndInnenwaende(seiten, innenwaende);
    std::vector<Linie> seitenAB;
    std::vector<Linie> innenCD;
    std::vector<Linie> innenAB;
    for (int i = 1; i <= seiten.GetUpperBound(); ++i)
    {
        CWand* pSeite = seiten.GetAt(i);
        m_WandLinien.emplace_back(pSeite->GetC(), pSeite->GetD());
        seitenAB.emplace_back(pSeite->GetA(), pSeite->GetB());
    }
    for (int i = 1; i <= innenwaende.GetUpperBound(); ++i)
    {
        CWand* pInnen = innenwaende.GetAt(i);
        innenCD.emplace_back(pInnen->GetC(), pInnen->GetD());
        innenAB.emplace_back(pInnen->GetA(), pInnen->GetB());
    }
    for (const std::vector<Linie>* pLinien : {&seitenAB, &innenCD, &innenAB})
        m_WandLinien.insert(m_WandLinien.end(), pLinien->begin(), pLinien->end());
}

bool CHausGrundMarker::SchneideMitWand(const Linie& holz, const Linie& wand, double& dAbstand)
{
    const double ex = holz.second.x - holz.first.x;
    const double ey = holz.second.y - holz.first.y;
    const double wx = wand.second.x - wand.first.x;
    const double wy = wand.second.y - wand.first.y;
    const double dNenner = ex * wy - ey * wx;
    const double dPlanLaenge = std::hypot(ex, ey);
    // The cross product is both plan lengths times the sine of the angle between the lines, so
    // scaling the tolerance by the lengths tests the angle alone. A vertical member has no plan
    // length and gets no crossing.
    if (dPlanLaenge < GeoEps() || std::fabs(dNenner) < GeoEps() * dPlanLaenge * std::hypot(wx, wy))
        return false;
    const double dx = wand.first.x - holz.first.x;
    const double dy = wand.first.y - holz.first.y;
    // Fractions along the member and along the wall line. A member from (0, 0) to (4, 0) and a
    // wall line from (1, -1) to (1, 1) give dNenner = 8, s = 2 / 8 = 0.25 and u = 4 / 8 = 0.5.
    const double s = (dx * wy - dy * wx) / dNenner;
    const double u = (dx * ey - dy * ex) / dNenner;
    // Both segments with their ends, within the tolerance.
    const double dSpielS = GeoEps() / dPlanLaenge;
    const double dSpielU = GeoEps() / std::max(std::hypot(wx, wy), GeoEps());
    if (s < -dSpielS || s > 1.0 + dSpielS || u < -dSpielU || u > 1.0 + dSpielU)
        return false;
    // The height comes from the member alone, so the distance follows its slope: from (0, 0, 0) to
    // (4, 0, 3), s = 0.25 gives 1.25, not 1.
    const CPunkt schnitt(holz.first.x + s * ex, holz.first.y + s * ey,
                         holz.first.z + (holz.second.z - holz.first.z) * s);
    dAbstand = (schnitt - holz.first).Betrag();
    return true;
}

std::vector<double> CHausGrundMarker::WandAbstaende(const CPunkt& anfang, const CPunkt& ende) const
{
    const double dLaenge = (ende - anfang).Betrag();
    const Linie messKante(anfang, ende);

    // The split points of [0, L]: an end or a distance already split at adds none.
    std::set<double> teilungen;
    const auto istVorhanden = [&](double t)
    {
        if (t < GeoEps() || t > dLaenge - GeoEps())
            return true;
        // Only the first split point from t - eps upwards needs testing, as the later ones lie
        // farther off. Of coinciding crossings, the first one found stays.
        const auto it = teilungen.lower_bound(t - GeoEps());
        return it != teilungen.end() && *it <= t + GeoEps();
    };
    for (const Linie& wand : m_WandLinien)
    {
        double t = 0.0;
        if (SchneideMitWand(messKante, wand, t) && !istVorhanden(t))
            teilungen.insert(t);
    }
    return std::vector<double>(teilungen.rbegin(), teilungen.rend());
}
