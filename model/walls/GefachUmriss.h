// The outline of a bay as the bay members read it: its ranges in its carrier plane's frame (x along
// the wall, y = 0 in the plane, z the height), its two corners for a rising or a falling member
// with the boundary edges that meet there, and the bay a given number of columns and rows further
// on the same plane. This is the least of it that the members need; the timber-frame walls lay
// out the bays of general outline.
#pragma once

#include "geometry/Punkt.h"
#include "platform/base/Types.h"

class CGefach;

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
