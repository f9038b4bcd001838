// The back of a dormer (its side 3): the main roof's plane under the dormer. A dormer's roof is
// intersected over its own ground plan, whose back lies where its roof meets the main roof, so the
// intersection makes no face of the back (or, behind a ridge dormer's back wall, only the part the
// main roof leans out under). The dormer's opening in the main roof and the roof layers' openings
// are cut at that face, so it is set afterwards: the main roof's plane under all that the dormer's
// roof covers in plan.
#pragma once

#include "platform/base/Types.h"

class CDachKoerper;
class CEbene;
class CKennungsObject;

// Replaces the body's faces of the dormer's back by one face in the main roof's plane, facing up as
// the main roof does, under the outline in plan of the body's sloped faces that face up, its
// identity a plane made for the back's definition. FALSE, and the body unchanged, when those faces
// close to no outline or the main roof's plane stands vertical.
BOOL SetzeGaupenRuecken(CDachKoerper& koerper, const CEbene& hauptdach, CKennungsObject* pRuecken);
