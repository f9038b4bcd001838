// Faces from closed rings of corners in one plane, the form in which cuts hand back pieces and
// caps: a ring that turns round the given normal bounds a face, a ring that turns the other way
// bounds a hole of the face that holds it.
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/ObjPunkt.h"

#include <functional>
#include <vector>

class CFlaeche;

using CRing = CRefObjectArray<CObjPunkt>;

// Appends the faces, each a new face from the factory, to the output. Answers how many rings gave
// no face or found no face to be a hole of.
int BaueFlaechenAusRingen(std::vector<CRing>& ringe, const CPunkt& normale,
                          const std::function<CFlaeche*()>& neueFlaeche, CRefObjectArray<CFlaeche>& ausgabe);
