// The outline of a member's body seen across a plane: its two side points, which the markings and
// laps intersect to find where two members cross.
#pragma once

#include "platform/base/Types.h"

class CBearbeitetesHolz;
class CEbene;
class CMultiPlane;
class CPunkt;

// The two outline points of the member's body (the member's own body when null) across the plane's
// normal: with Q0 the body's first corner, X the member's length direction and C the normal of the
// plane through Q0 spanned by the plane's normal and X, the points Q0 + least·X + least·C and
// Q0 + greatest·X + greatest·C of the body's corners measured from Q0 along X and C. FALSE without a
// body or when X runs along the plane's normal.
BOOL UmrissPunkte(CPunkt& erster, CPunkt& zweiter, const CBearbeitetesHolz& holz, const CMultiPlane* pKoerper,
                  const CEbene& ebene);
// Both points projected into the plane, exchanged when the first lies farther than the second along
// the normal of the plane through the point spanned by the direction and the plane's normal.
void OrdneUmrissPunkte(CPunkt& erster, CPunkt& zweiter, const CEbene& ebene, const CPunkt& punkt,
                       const CPunkt& richtung);
