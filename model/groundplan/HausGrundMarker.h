// CHausGrundMarker: where the walls of the roof-ground storey cross a member, as markers for the
// joinery machine. It collects the plan lines of the walls' faces once per hand-off and marks each
// member at the distances along it where one of them crosses it.
#pragma once

#include "geometry/Punkt.h"

#include <utility>
#include <vector>

class CGeschoss;

class CHausGrundMarker
{
public:
    // The walls of the roof-ground storey of the current project.
    CHausGrundMarker();
    // The walls of the given storey; none without one.
    explicit CHausGrundMarker(const CGeschoss* pGeschoss);

    // Every distinct distance strictly inside the member at which a wall line crosses it in plan,
    // the largest first; the transfer marks the member there. The member is given by its measuring
    // edge from anfang to ende (CHolz::GetMessKante).
    std::vector<double> WandAbstaende(const CPunkt& anfang, const CPunkt& ende) const;

private:
    using Linie = std::pair<CPunkt, CPunkt>;

    // The 3D distance from the start of the member's line to where the wall line crosses it in
    // plan; false when they do not cross.
    static bool SchneideMitWand(const Linie& holz, const Linie& wand, double& dAbstand);

    // The outer lines (C–D) of the house sides, then their inner lines (A–B), the inner walls'
    // C–D lines and their A–B lines.
    std::vector<Linie> m_WandLinien;
};
