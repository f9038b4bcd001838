// The areas above cut lines: what a wall or other upright area loses above the lines where a roof
// meets it.
#pragma once

#include "core/RefObjectArray.h"

class CFlaeche;
class CObjKante;

// Appends, for every cut edge in the area's plane, the area from the edge up the plane (along the
// plane's steepest rise) to beyond the area's highest corner, on the area's point/edge set and
// facing the area's way. Edges running up the plane give none; so does a level area.
void ErzeugeSchnittFlaechen(const CRefObjectArray<CObjKante>& kanten, CRefObjectArray<CFlaeche>& flaechen,
                            const CFlaeche& flaeche);
