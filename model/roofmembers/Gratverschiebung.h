// The width split of a hip or valley rafter between its two roof sides. A member of width w on a
// hip line between planes of different pitch does not sit centred on the line: seen along the hip,
// the two planes meet at the angle γ = π − αA − αB, and the part of the width that lies on side A
// is the side of the triangle over w that faces αB, projected back by cos αA:
//
//     wA = w / sin γ · sin αB · cos αA,   wB = w − wA.
//
// The slopes are those of the planes turned so that the hip line runs along x (its plan angle and
// its slope taken out); a plane whose horizontal angle comes out as π falls the other way round and
// counts its slope from the far side.
#pragma once

#include "platform/base/Types.h"

class CObjKante;
class Int;

// The parts of the width on side A and side B, A and B the planes the edge joins (forward, then
// backward). FALSE, with the outputs untouched, when the width is zero, a plane is missing, or a
// slope or γ is zero: a level side gives no split.
BOOL BerechneGratverschiebung(double& wA, double& wB, const double& dBreite, const CObjKante* pKante);

// The halves of the width on side A and side B, of the edge the caller aligned: split by the
// pitches while the switch is on; when the split cannot be computed the switch goes off (set), the
// hip is noted for message 8029, which the computation run tells once for all its hips, and the
// width is halved. FALSE only for a zero width.
BOOL BerechneHalbeBreiten(double& wA, double& wB, const double& dBreite, Int& gratverschiebung,
                          const CObjKante* pKante);
