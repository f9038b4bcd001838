// Hatch lines of an area: parallel segments clipped to it, at an angle in the area's own plane.
#pragma once

#include "core/RefObjectArray.h"
#include "platform/base/Array.h"

class CFlaeche;
class CObjKante;

// Appends the hatch segments of the area at the angle (radians, in the plane's frame), the lines
// apart by the spacings taken in turn, from the area's lowest x in that frame on; the result's
// count. An area without a plane gives none, and so do spacings that are missing or not positive.
int Schraffiere(const CFlaeche& flaeche, double dWinkel, const CArray<double>& abstaende,
                CRefObjectArray<CObjKante>& ergebnis);
