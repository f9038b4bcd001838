// Regular polygons: corners in plan about a centre, the same polygon turned and moved into space,
// and a body of that one face.
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/ObjPunkt.h"

class CMultiPlane;

// Appends the corners (x, y) of the polygon with the radius about the centre at height 0, the first
// straight above the centre in plan (+y), the others counter-clockwise; false for 2 corners or
// fewer.
BOOL BildeRegelmaessigesVieleck(int nEcken, double dRadius, const CPunkt& zentrum,
                                CRefObjectArray<CObjPunkt>& punkte);
// The polygon about the origin, turned by the angles (about z, then about x) and moved to the centre.
BOOL BildeVieleckImRaum(int nEcken, double dRadius, const CPunkt& zentrum, double dWinkel1, double dWinkel2,
                        CRefObjectArray<CObjPunkt>& punkte);
// A new body of the one face of that polygon, which the caller owns; null for 2 corners or fewer.
CMultiPlane* BildeVieleckKoerper(int nEcken, double dRadius, const CPunkt& zentrum, double dWinkel1,
                                 double dWinkel2);
