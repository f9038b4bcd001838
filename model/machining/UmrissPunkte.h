// The outline of a member's body seen across a plane: its two side points, which the markings and
// laps intersect to find where two members cross; the crossing of two members and a bolt's point
// there, which build on them.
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

// Where two members cross. E is the plane through M1's first body corner spanned by both length
// directions X1 and X2, each turned to point towards the other member when it lies at the member's
// start. Each member's two outline points across E are ordered across its own axis, and its two
// side lines through them (along X1, resp. X2) are intersected with the other's, first with first
// and second with second: P and Q are those two crossings, Q not beyond P along X1. FALSE without a
// body, when the axes run parallel (no plane E) or when a pair of side lines does not meet; E, X1
// and X2 are written whenever the plane exists.
BOOL KreuzungsPunkte(const CBearbeitetesHolz& holz1, const CBearbeitetesHolz& holz2, CEbene& ebene, CPunkt& p,
                     CPunkt& q, CPunkt& x1, CPunkt& x2);
// The bolt's point of two crossing members, the middle of P and Q; bQuer is 1 when M1's width
// direction does not lie in the crossing plane (its normal's share of it exceeds the tolerance).
BOOL BolzenPunkt(const CBearbeitetesHolz& holz1, const CBearbeitetesHolz& holz2, CPunkt& punkt, int& nQuer);
