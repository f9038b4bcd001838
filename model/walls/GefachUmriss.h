// The outline of a bay as the bay members read it: its ranges in its carrier plane's frame (x along
// the wall, y = 0 in the plane, z the height), its two corners for a rising or a falling member
// with the boundary edges that meet there, and the bay a given number of columns and rows further
// on the same plane. This is the least of it that the members need; the timber-frame walls lay
// out the bays of general outline.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/Punkt.h"
#include "platform/base/Types.h"

#include <vector>

class CGefach;
class CHolzMultiPlane;
class CTraegerFlaeche;

// A bay's ranges; a missing height range reaches to the face's highest corner, a missing width
// starts at its least x.
struct SGefachBereich
{
    double A, B, C, D;
};
SGefachBereich GefachBereich(const CGefach& gefach);

// A boundary edge of the bay at one of its corners, in the model: the corner and the unit
// direction along the edge into the bay, in which the end values of the members count.
struct SGefachKante
{
    CPunkt Ecke;
    CPunkt Richtung;
};

// A corner of the bay with its horizontal edge (plate or sill) and its vertical edge (stud).
struct SGefachEcke
{
    CPunkt Punkt;
    SGefachKante Waagerecht;
    SGefachKante Senkrecht;
};

// The corner before and the corner after along the wall: for a rising member the lower corner
// before and the upper corner after, for a falling one the upper before and the lower after.
// FALSE without a carrier plane or with an empty range.
BOOL GetGefachEcken(const CGefach& gefach, BOOL bSteigend, SGefachEcke& vorher, SGefachEcke& nachher);

// The bay of the same carrier plane whose column is the bay's plus nSpalten and whose row is its
// plus nZeilen; null when there is none.
CGefach* GetEndGefach(const CGefach& gefach, int nSpalten, int nZeilen);

// The bay's outline in the model: the rectangle of its ranges, from the lower corner before round
// the bay in the sense of its carrier plane's normal; empty without a carrier plane or with an
// empty range. Edge i (from 1) runs from corner i - 1 to corner i, edge n back to corner 0.
std::vector<CPunkt> GetGefachUmriss(const CGefach& gefach);

// The bay's area, which its members are built on: a new carrier face of the plane's kind over its
// outline, with the plane's reference point; null where the outline is empty.
CRefPointer<CTraegerFlaeche> GefachFlaeche(const CGefach& gefach);

// Where the line through p along d meets the bay's outline. Of the points on its edges the one
// least along the wall with bKleineres (else the greatest) is taken, within the tolerance the lower
// with bUnteres (else the higher), and at the same place the one on the lower-numbered edge: the
// point and the number of its edge (from 1). FALSE when the line misses the outline.
BOOL SchneideGefachRand(const CGefach& gefach, const CPunkt& p, const CPunkt& d, BOOL bKleineres,
                        BOOL bUnteres, CPunkt& punkt, int& nKante);

// The bays of the list beside the member's body on the carrier plane, each list ordered by rising
// bottom: the body's faces in the plane or facing as it does give the member's ranges along the
// wall and in height (from the plane's reference point along its direction, and in z); a bay whose
// height range overlaps the member's by more than the tolerance and one of whose corners lies at
// either end of the member's range along the wall touches it, and goes into the left list when
// it reaches before the member, into the right one when it reaches after it (both for a bay round
// it). Nothing without a body or a face of it on the plane.
void SammleNachbarGefache(const CHolzMultiPlane* pKoerper, CRefObjectArray<CGefach>& links,
                          CRefObjectArray<CGefach>& rechts, const CTraegerFlaeche& traeger,
                          const CRefObjectArray<CGefach>& gefache);
