// Whether members touch other members, a segment or an obstruction: both point sets projected on
// a few axes of the members, apart as soon as one axis separates their ranges (the tolerance as in
// the kernel's point-set tests: positive lets a small gap count, negative asks for an overlap).
#pragma once

#include "geometry/Ebene.h"

class CHolz;
class CMultiPlane;
class CStoerung;

// The face-plane test of the two bodies, each taken from its member when not given; false when a
// body is missing.
BOOL KoerperUeberschneidenSich(const CHolz* pA, const CHolz* pB, const CMultiPlane* pKoerperA,
                               const CMultiPlane* pKoerperB, double dToleranz);
// Whether the segment PQ and the body (member 2's when none is given) overlap on the axes: the
// plane of both members' length axes, then member 1's y and z, then member 2's y and z. False for
// P = Q or without a body.
BOOL StreckeSchneidetKoerper(const CPunkt& P, const CPunkt& Q, const CHolz& holz1, const CHolz& holz2,
                             const CMultiPlane* pKoerper, double dToleranz);
// Whether the member's body and the obstruction's hole contour overlap on the member's y, z and x axes.
BOOL KoerperSchneidetStoerung(const CHolz& holz, const CStoerung& stoerung, double dToleranz);
// The plane through the origin spanned by both members' length axes, or normal to member 1's when
// they are parallel.
void BildeAchsenEbene(CEbene& ebene, const CHolz& holz1, const CHolz& holz2);
