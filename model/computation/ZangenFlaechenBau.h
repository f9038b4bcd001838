// The tie-beam plane of a collar-tie division: the roof's horizontal section at the tie height. The
// level plane meets the division's roof plane in the base edge and the roof planes facing it
// across the ridge in the far edges; the outline runs along the base edge, across at both ends a
// little past the farther of base and far edge, and back along the far edges, which where several
// overlap keep, stretch by stretch along the eaves, the nearest edge of a plane that really
// reaches the height.
//
// Each edge of the outline is of the tie-outline kind and carries the head pattern with which a
// tie ending at it is cut: plumb, or the roof plane's slope where the tie's offset below the roof
// leaves it less room than its thickness needs.
#pragma once

#include "core/RefPointer.h"

#include <vector>

class CTraegerFlaeche;
struct SZangenFlaechenDaten;

// What the tie plane of a roof plane is built from besides the division's values.
struct SZangenUmgebung
{
    // The plane of the roof plane's definition that reaches the tie height (a following plane of a
    // mansard roof); null stands for the roof plane itself.
    const CTraegerFlaeche* pBezugInHoehe = nullptr;
    // The roof planes of the storey that reach the height (DachflaechenInHoehe).
    std::vector<const CTraegerFlaeche*> dachflaechen;
    // How far the outline reaches along the eaves past the farther end of base and far edge.
    double dUeberstand = 0.12;
};

// The tie plane (kind 7, numbered as the roof plane, its reference point the roof plane's at the
// tie height); null when the roof plane does not reach the height, the level plane does not meet
// it, no far edge is left or the outline has no area. With the second height entered the far edge
// is the base edge's parallel through that point up the plane's frame instead of the facing
// planes' section.
CRefPointer<CTraegerFlaeche> BaueZangenFlaeche(const SZangenFlaechenDaten& daten,
                                               const CTraegerFlaeche& bezug, const SZangenUmgebung& umgebung);

// The roof carrier planes of the active storey's house sides, the dormers' among them, whose height
// range holds the height, with the following planes of each roof-plane definition; a side of the
// main house none of whose planes reaches it gives its lowest plane. Empty without a building
// carrier body or a storey.
std::vector<const CTraegerFlaeche*> DachflaechenInHoehe(double dHoehe);

// The plane itself when its height range holds the height; else the first plane of its roof-plane
// definition, lowest first, that does, or the definition's lowest; null without definition planes.
const CTraegerFlaeche* FlaecheInHoehe(const CTraegerFlaeche& flaeche, double dHoehe);
