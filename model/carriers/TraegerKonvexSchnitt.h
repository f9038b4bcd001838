// The cut of a member's strip, a convex quadrilateral, with a carrier plane whose outline is strictly
// convex and whose holes the quadrilateral keeps clear of (a stairwell beside a joist): the
// quadrilateral clipped by each side of the outline in turn (Sutherland and Hodgman), each edge
// remembering the side it lies on. Where no corner of either lies within the tolerance of the
// other's sides, and no corner the clipping makes within it of a later side, the cut has one answer, and this
// is the answer of the polygon boolean (CTraegerArray::SchneideMitFlaeche) at a fraction of its cost: one
// face turning as the quadrilateral does, an edge on a side of the plane with that side's kind and head
// pattern, the quadrilateral's own edges plain. Everywhere else the boolean decides: this answers that it
// cannot.
#pragma once

#include "core/RefPointer.h"
#include "geometry/Punkt.h"

#include <array>

class CTraegerFlaeche;

// True with the part of the quadrilateral (corners in order, in the plane) inside the plane, a face
// of the boolean's result kind, or null when nothing lies inside; false, the result untouched, where
// the cut is not that plain: a hole comes within the tolerance of the quadrilateral, the plane has
// an unbounded or non-carrier edge, is not strictly convex, or a corner comes within the tolerance
// of a side.
bool SchneideViereckKonvex(const CTraegerFlaeche& ebene, const std::array<CPunkt, 4>& viereck,
                           CRefPointer<CTraegerFlaeche>& ergebnis);
