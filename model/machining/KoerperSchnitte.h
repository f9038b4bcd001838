// The body operations several machining kinds share: the faces of a member's body, the cut of a
// member body by a plane, which head of a member another member meets, and the cut of a member's
// head by a plane (laps, corner butt joints, notch-board grooves, head plates, bridle joints).
#pragma once

#include "core/RefObjectArray.h"

#include <vector>

class CBearbeitetesHolz;
class CEbene;
class CFlaeche;
class CHolzFlaeche;
class CHolzMultiPlane;

// Appends every face of the member's body, in the body's order; nothing without a body.
void SammleKoerperFlaechen(const CBearbeitetesHolz* pHolz, std::vector<CFlaeche*>& flaechen);

// The part of the body behind the plane (away from its normal), closed on the plane by a face made
// like the given one, as new member bodies (index base 1), one per connected piece in the order
// along the plane's normal. Empty when nothing of the body lies behind the plane.
CRefObjectArray<CHolzMultiPlane> SchneideKoerperMitEbene(CHolzMultiPlane* pKoerper, const CEbene* pEbene,
                                                         CHolzFlaeche* pFlaeche);

// Whether the other member meets the member at or behind the member's centre, seen along its length
// direction: at its start head. False for members whose length directions are parallel.
bool LiegtAmAnfang(const CBearbeitetesHolz* pHolz, const CBearbeitetesHolz* pAnderes);

// Cuts the member's start head (face kind 5) or end head (6) by the plane, the cut face of that kind.
// A head that falls short of the plane, or reaches less than 1 beyond it, is first drawn out to 5
// beyond it, so that the cut always makes the head on the plane; the member's other pieces stay. The
// body stays as it was when the cut leaves nothing of the head's piece.
void SetzeEndeAufEbene(CBearbeitetesHolz* pHolz, const CEbene* pEbene, int nFlaechenArt);
