// Intersection and difference of two coplanar areas as new areas of the first area's kind.
#pragma once

#include "core/RefObjectArray.h"

class CFlaeche;
class KantenFlaeche;
class CPunkt;

// Append the areas of a ∩ b, or of a − b, to the array. 0 when nothing could be computed (an empty
// area, an area that is not a bounded polygon, or a failed boolean); an operation that ran may
// append nothing. Neither area is changed.
int FlaecheSchnittmenge(CFlaeche& a, CFlaeche& b, CRefObjectArray<CFlaeche>& ergebnis);
int FlaecheDifferenz(CFlaeche& a, CFlaeche& b, CRefObjectArray<CFlaeche>& ergebnis);
// The intersection whose result edges take the attributes of the edges of a and b they lie on (an
// edge kind that remembers where it came from hears of them), each area a's user info.
int FlaecheSchnittmengeMitQuellen(CFlaeche& a, CFlaeche& b, CRefObjectArray<CFlaeche>& ergebnis);

// Builds the area from the face: loop 0 the outer curve, running along the normal, the others holes.
// 1 when the area has a positive size.
int SetAusKantenFlaeche(CFlaeche& flaeche, const KantenFlaeche& f, const CPunkt& normale);
