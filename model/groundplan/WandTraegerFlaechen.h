// The wall carrier planes of house sides and inner walls: a vertical rectangle on the wall's base
// line and its copy moved in by the load-bearing layer, both cut by the roofs and filed as the
// wall's planes of kind 5 in the building's carrier body; and the finders of a wall's planes.
#pragma once

#include "model/carriers/TraegerKennung.h"

class CDachKoerper;
class CObject;
class CTraegerMultiPlane;
class CWand;

// How the two planes of a wall are laid and cut: the base line from P to Q, the height it is
// raised by, the thickness the second plane lies inwards, the reference point of the planes, and
// the layer codes of the roof cut for the first and the second plane.
struct CWandTraegerBasis
{
    CPunkt P;
    CPunkt Q;
    double dHoehe = 0.0;
    double dDicke = 0.0;
    CPunkt bezugspunkt;
    int nSchichtCode1 = 0;
    int nSchichtCode2 = 0;
};

// P and Q start as the face corners C and D; P moves back along C to D to the projection of A when
// that lies before C, Q on to the projection of B when that lies beyond D (an outside corner is
// covered in full). Nothing moves when C and D coincide.
void VerlaengereWandBasis(const CPunkt& a, const CPunkt& b, CPunkt& P, CPunkt& Q);

// Builds, cuts and files the wall's planes; the second plane's pieces come back onto the first
// plane's after the cut. The earlier planes of the wall are replaced by the pieces; when the
// rectangle has no area nothing is filed and the earlier planes stay. Answers the pieces filed.
int BildeWandTraegerFlaechen(CWand& wand, const CWandTraegerBasis& basis, CRefObjectArray<CDachKoerper>& dach,
                             CTraegerMultiPlane& koerper);

// The first face of the building's carrier body owned by the object whose kind is no roof kind;
// null without carrier body or such a face.
CTraegerFlaeche* FindeWandFlaeche(const CObject* pBesitzer);
// Appends the faces of kind 5 owned by the object, walking the body's faces from the last to the
// first; the array's size, unchanged without carrier body.
int FindeWandTraegerFlaechen(const CObject* pBesitzer, CTraegerPtrArray& flaechen);
