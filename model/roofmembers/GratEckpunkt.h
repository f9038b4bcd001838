// One corner of a hip or valley rafter's outline in plan. The member's side edge runs parallel to
// the hip line at the half width on that side; where it ends, the rafter is cut along the plane's
// reference direction d1 (the eaves) or square to it, along d2. Each direction gives a candidate
// corner: from the base point on the hip line, the one along dk whose offset across the hip is the
// half width, base + (w / (s · dk)) · dk with s the unit direction from the hip line to the side.
// A direction that runs almost along the side edge (|s · dk| < 0.0055) gives no candidate. Of two
// candidates, the eaves cut decides by their distances along the hip line from the base: at the
// foot a set cut takes the nearer one, else the farther; at the upper end the other way round.
#pragma once

#include "platform/base/Types.h"

class CObjKante;
class CPunkt;

// The corner on side B (bSeiteB) or side A at the foot (bAmFuss) or the upper end of the hip line
// kante, from the base point basis, for a plane of reference direction dBezugsRichtung (a plan
// angle) and the half width; bTraufschnitt is whether the side's eaves cut at that end is set.
// FALSE, with out untouched, when neither direction gives a candidate.
BOOL BerechneTraufEckpunkt(CPunkt& out, double dBezugsRichtung, const CObjKante& kante, double dHalbeBreite,
                           BOOL bAmFuss, BOOL bSeiteB, const CPunkt& basis, BOOL bTraufschnitt);
