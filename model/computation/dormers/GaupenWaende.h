// The outlines of a dormer's wall planes for the kinds with plane walls (0 to 4): the front wall
// and, where the kind has them, the two cheeks, each with the house side and the carrier-plane kind
// it is bound to. Points are in the dormer frame: x across the dormer, y horizontally along the
// main roof's fall line, z the height above the storey.
#pragma once

#include "geometry/AffineAbbildung.h"
#include "geometry/Punkt.h"

#include <optional>

#include <vector>

class CGaupe;
class CGaupenProfil;

struct SGaupenWand
{
    int nSeite;
    int nArt;
    std::vector<CPunkt> punkte;
};

// Front (side 1, kind 12), left cheek (side 4, kind 18) and right cheek (side 2, kind 17), the
// right the mirror of the left at the dormer's centre plane; the triangular and trapezoid kinds
// have a front only, the curved kinds none here.
std::vector<SGaupenWand> GaupenWandUmrisse(const CGaupe& gaupe, const CGaupenProfil& profil);

// The dormer frame in the building: x along the eaves of the roof plane under the dormer from its
// start corner, y square to them, at height 0; none without that plane or its eaves.
std::optional<CAffineAbbildung> GaupenWandRahmen(const CGaupe& gaupe);

// The dormer's wall planes in its carrier body, cleared first: the outlines above mapped from the
// dormer frame (the house side of the roof plane under the dormer, from its start corner, heights
// from the active storey's) and bound to their house sides with their kinds; the curved kinds
// build theirs themselves. Nothing while the roof body holds no faces; without carrier body or
// roof body the null-pointer exception.
void BerechneGaupenWaende(CGaupe& gaupe);
