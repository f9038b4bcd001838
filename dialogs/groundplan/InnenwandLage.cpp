/*
 * Converts an interior wall between corner, offsets, length and angle on one side and start and
 * end points on the other. Both directions build the same frame from the chosen corner and use the
 * same reference direction, so one undoes the other. All work is done in plan, with z set to 0 in
 * the results.
 */
#include "dialogs/groundplan/InnenwandLage.h"

#include "geometry/NumberFunctions.h"

#include <cmath>

namespace
{
// The corner's frame: the unit vector along its face and the one across it that counts positive.
struct SRahmen
{
    CPunkt ursprung;
    CPunkt u;
    CPunkt n;
};

bool Rahmen(const std::array<CPunkt, 4>& ecken, int nEcke, SRahmen& rahmen)
{
    // Per corner: the other end of its face and the side the distance across counts to.
    struct SEcke
    {
        int nGegenueber;
        double dVorzeichen;
    };
    // The sign offsets the reversed direction of the partner corner. With A (0,0) and B (10,0), u
    // is (1,0) from A and (-1,0) from B, yet n comes out as (0,1) for both.
    static constexpr SEcke kEcken[] = {{1, +1.0}, {0, -1.0}, {3, +1.0}, {2, -1.0}};
    if (nEcke < 0 || nEcke > 3)
        return false;
    const CPunkt& ecke = ecken[static_cast<size_t>(nEcke)];
    const CPunkt& gegenueber = ecken[static_cast<size_t>(kEcken[nEcke].nGegenueber)];
    const double dx = gegenueber.x - ecke.x;
    const double dy = gegenueber.y - ecke.y;
    const double dLaenge = std::hypot(dx, dy);
    // Without a length there is no unit vector; the frame is left untouched.
    if (IsZero(dLaenge))
        return false;
    const double s = kEcken[nEcke].dVorzeichen;
    rahmen = {ecke, CPunkt(dx / dLaenge, dy / dLaenge, 0.0),
              CPunkt(-dy / dLaenge * s, dx / dLaenge * s, 0.0)};
    return true;
}

// The direction the angle counts from.
double Bezugsrichtung(const std::array<CPunkt, 4>& ecken, bool bAbsolut)
{
    return bAbsolut ? 0.0 : CPunkt(ecken[3].x - ecken[2].x, ecken[3].y - ecken[2].y, 0.0).GetWinkelXY();
}
} // namespace

bool InnenwandPunkte(const std::array<CPunkt, 4>& ecken, const SInnenwandLage& lage, bool bAbsolut,
                     CPunkt& start, CPunkt& ende)
{
    SRahmen r;
    if (!Rahmen(ecken, lage.nEcke, r))
        return false;
    start = CPunkt(r.ursprung.x + lage.dLaengs * r.u.x + lage.dQuer * r.n.x,
                   r.ursprung.y + lage.dLaengs * r.u.y + lage.dQuer * r.n.y, 0.0);
    // The angle is in radians and relative to the reference direction, which is added here and
    // subtracted again in InnenwandLageAus.
    const double a = lage.dWinkel + Bezugsrichtung(ecken, bAbsolut);
    ende = CPunkt(start.x + lage.dLaenge * std::cos(a), start.y + lage.dLaenge * std::sin(a), 0.0);
    return true;
}

bool InnenwandLageAus(const std::array<CPunkt, 4>& ecken, const CPunkt& start, const CPunkt& ende,
                      bool bAbsolut, SInnenwandLage& lage)
{
    SRahmen r;
    if (!Rahmen(ecken, lage.nEcke, r))
        return false;
    const double wx = start.x - r.ursprung.x;
    const double wy = start.y - r.ursprung.y;
    // As u and n are perpendicular unit vectors, the dot products recover the two distances
    // directly.
    lage.dLaengs = wx * r.u.x + wy * r.u.y;
    lage.dQuer = wx * r.n.x + wy * r.n.y;
    lage.dLaenge = std::hypot(ende.x - start.x, ende.y - start.y);
    lage.dWinkel =
        NormalizeAngle(std::atan2(ende.y - start.y, ende.x - start.x) - Bezugsrichtung(ecken, bAbsolut));
    return true;
}
