// Vertical side faces over a list of edges: each edge gets the quadrilateral that rises from it to
// the fixed height z = 100.0, a new area of the reference area's kind on its set, turned to face
// the way the reference area faces.
#pragma once

#include "core/RefObjectArray.h"

class CFlaeche;
class CObjKante;

// Appends one face per edge, in the edges' order; an edge whose face has no area gets none.
void ErzeugeSeitenflaechen(const CRefObjectArray<CObjKante>& kanten, CRefObjectArray<CFlaeche>& flaechen,
                           CFlaeche& referenz);
