// The level map of a room's linings under the roof planes: the clear height of a room is measured
// to the roof's inner surface, which lies below each roof plane by the lining hung under it.
#pragma once

#include "core/RefPointer.h"
#include "model/rooflayers/TraegerMap.h"

class CZimmer;

// A map of settings 505 whose default level is the base level, with a record for every roof
// carrier plane of the building under a lining's region (a plane whose identity holds a house side
// of the region): the offset of face 0 of the lining's first layer. The linings in order, the
// planes in face order; a later lining over the same plane overrides. Null when no lining lies
// under a roof carrier plane, and on a failure.
CRefPointer<CTraegerMap> GetHoehenKarte(const CZimmer& zimmer, double dBasis);
