/*
 * Finds a corner of the rafter's plan outline by intersecting the side edge with two directions,
 * the reference direction and the one square to it. Kandidat solves one intersection or reports
 * that there is none, and BerechneTraufEckpunkt chooses between the results.
 */
#include "model/roofmembers/GratEckpunkt.h"

#include "geometry/ObjKante.h"
#include "geometry/Punkt.h"

#include <cmath>
#include <optional>

namespace
{
// Below this the direction runs too nearly along the side edge to give a corner.
constexpr double kKleinsterAnteil = 0.0055;

std::optional<CPunkt> Kandidat(const CPunkt& basis, const CPunkt& s, const CPunkt& d, double dHalbeBreite)
{
    const double dAnteil = s.Skalarprodukt(d);
    if (std::fabs(dAnteil) < kKleinsterAnteil)
        return std::nullopt;
    return basis + (dHalbeBreite / dAnteil) * d;
}
} // namespace

BOOL BerechneTraufEckpunkt(CPunkt& out, double dBezugsRichtung, const CObjKante& kante, double dHalbeBreite,
                           BOOL bAmFuss, BOOL bSeiteB, const CPunkt& basis, BOOL bTraufschnitt)
{
    // For a line along x, side A points to +y and side B to -y.
    const double theta = kante.GetWinkelXY();
    const double dSeite = bSeiteB ? 1.0 : -1.0;
    const CPunkt s(dSeite * std::sin(theta), -dSeite * std::cos(theta), 0.0);
    const CPunkt d1(std::cos(dBezugsRichtung), std::sin(dBezugsRichtung), 0.0);
    const CPunkt d2(-std::sin(dBezugsRichtung), std::cos(dBezugsRichtung), 0.0);
    const std::optional<CPunkt> c1 = Kandidat(basis, s, d1, dHalbeBreite);
    const std::optional<CPunkt> c2 = Kandidat(basis, s, d2, dHalbeBreite);
    if (!c1 || !c2)
    {
        if (!c1 && !c2)
            return FALSE;
        // A single candidate is taken whatever the eaves cut says.
        out = c1 ? *c1 : *c2;
        return TRUE;
    }
    CPunkt entlang = kante.GetRichtung();
    entlang.Normiere();
    // At equal distances C2 counts as the farther one.
    const bool bC2Weiter = entlang.Skalarprodukt(*c2 - basis) >= entlang.Skalarprodukt(*c1 - basis);
    // With the line along x, half width 5 and a reference direction of 45 degrees, side A has C1
    // at (5, 5) and C2 at (-5, 5) from the base. At the foot a set cut takes C2, an unset one C1.
    const bool bWeiterer = bAmFuss ? !bTraufschnitt : bTraufschnitt != FALSE;
    out = bWeiterer == bC2Weiter ? *c2 : *c1;
    return TRUE;
}
