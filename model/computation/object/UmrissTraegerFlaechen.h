// The outline carrier planes of a storey: the plan outlines its house sides cover, from the
// storey's wall faces.
#pragma once

#include "core/RefObjectArray.h"
#include "platform/base/Types.h"

class CGeschoss;
class CTraegerFlaeche;

// Appends a plane per wall face of the storey's house sides: through the corners of its outer
// outline, or with bLoecher through the corners of all its holes together; faces that give no
// area give none.
void BildeUmrissTraegerFlaechen(CGeschoss& geschoss, CRefObjectArray<CTraegerFlaeche>& ziel, BOOL bLoecher);
