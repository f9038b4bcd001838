// What the cuts of member bodies share: the division of a body by a cut into the pieces on its two
// sides or into those one side leaves, and the kind a new head face takes from its direction.
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/Punkt.h"

class CHolzMultiPlane;
class CMehrEbenenSchnitt;

// The cut of the member's body on both sides: the pieces of its first side and of its second side,
// each turned into a member body along x. False when the cut failed.
BOOL TeileKoerper(CHolzMultiPlane& koerper, CMehrEbenenSchnitt& schnitt, const CPunkt& x,
                  CRefObjectArray<CHolzMultiPlane>& erste, CRefObjectArray<CHolzMultiPlane>& zweite);

// The connected pieces of the body, each a member body along x, appended: the body itself when it
// is one piece, as a cut builds its result anew and leaves the body as it was; else copies of its
// faces, piece by piece.
void StueckeDesKoerpers(CHolzMultiPlane& koerper, const CPunkt& x, CRefObjectArray<CHolzMultiPlane>& stuecke);

// The one-sided cut of a body: the connected pieces the cut leaves are appended, each turned into a
// member body along x. False when the cut failed.
BOOL SchneideMehrEbenen(CHolzMultiPlane& koerper, CMehrEbenenSchnitt& schnitt, const CPunkt& x,
                        CRefObjectArray<CHolzMultiPlane>& teile);

// A new head face is an end head (6) unless its normal faces against the length direction x by more
// than 0.1; then it is a start head (5).
int KopfArtZurNormalen(const CPunkt& normale, const CPunkt& x);
