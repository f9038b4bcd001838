// How an edge of a member's body lies to the member: along or across its axes within the
// recognisers' 0.09 degrees, the best edge across the member among several and the longest edge
// along it that adjoins another, and the signed angle of a direction projected into a plane. The
// member's axes are its own (CHolz::GetRichtungX …), in model coordinates like the edges.
#pragma once

#include "geometry/Punkt.h"
#include "geometry/curves/Kurve.h"
#include "values/Winkel.h"

class CHolz;

// The edge's direction parallel to the member's second (across) or third (up) axis; square to its
// first, second or third axis; each within 0.09 degrees.
BOOL KanteParallelY(const CObjKante& kante, const CHolz& holz);
BOOL KanteParallelZ(const CObjKante& kante, const CHolz& holz);
BOOL KanteSenkrechtX(const CObjKante& kante, const CHolz& holz);
BOOL KanteSenkrechtY(const CObjKante& kante, const CHolz& holz);
BOOL KanteSenkrechtZ(const CObjKante& kante, const CHolz& holz);

// The edge of the array scoring highest by length − 100·|d·X| (d its unit direction, X the
// member's axis): an edge across the member before a longer oblique one; null for an empty array.
CObjKante* BesteQuerkante(const CObjKanteArray& kanten, const CHolz& holz);
// Of the edges of the array other than the given one that share an end point with it and run
// parallel to the member's axis, the longest; null when none does.
CObjKante* LaengsteAnschlusskante(const CObjKante& kante, const CObjKanteArray& kanten, const CHolz& holz);

// The angle between a and c projected into the plane spanned by a and b (all normalised first),
// negated when c·b < 0; radians.
Winkel ProjektionsWinkel(CPunkt a, CPunkt b, CPunkt c);
