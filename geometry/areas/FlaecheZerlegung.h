// An area split into faces of at most four vertices with the inner edges hidden, as a polyface mesh
// needs it: holes are bridged into the outer boundary at their nearest vertices, then ears are
// clipped off until three or four vertices remain.
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/ObjPunkt.h"
#include "geometry/areas/Polyface.h"

class CFlaeche;

// Appends the faces of a usable, bounded area to the face list and the vertices they name to the
// vertex list (each point once). 0, with nothing appended, for any other area or when no ear is
// left to clip; the area itself is not changed.
BOOL ZerlegeInFlaechen(const CFlaeche& flaeche, CRefObjectArray<CObjPunkt>& punkte, CPolyfaceArray& flaechen);
// The 1-based index of the point in the list (the same object, or one closer than the tolerance);
// a point not yet there is appended as a new point object.
int IndexVon(CRefObjectArray<CObjPunkt>& punkte, const CPunkt& p);
