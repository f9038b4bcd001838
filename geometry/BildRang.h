// The image of a point together with the directions that span a set through it, under a map that
// may flatten them: a point, a line, a plane or the whole space, by the rank of the mapped directions.
#pragma once

#include "geometry/Abbildung.h"
#include "geometry/Punkt.h"

// bildPunkt is the image of the set's point; richtungen (one to three) are mapped as directions.
// Returns a new set owned by the caller.
CMathSet* BildDerRichtungen(const CAbbildung& abbildung, const CPunkt& bildPunkt, const CPunkt* richtungen,
                            int nRichtungen);
