// The part of a hip line that both of its roof sides cover. The hip line a roof solves can reach
// past the faces the computation gathered for a side (a dormer's side, a cut-back eaves): the hip
// rafter must end where one of the sides ends. Each side's faces cut the line into the pieces that
// lie on them; measured along the line from its start, every overlap of an A piece with a B piece
// widens the covered stretch, which runs from the lowest to the highest end of those overlaps.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"

class CPunkt;
class CTraegerArray;
class CTraegerKante;

// Appends the covered stretch as a new carrier edge of kind 1 (hip), linked loosely to the edge's
// two neighbouring faces in the order that matches its direction (LoseGratKante), and answers 1; 0, appending
// nothing, when a side has no faces, nothing overlaps, or the stretch is no longer than eps.
int BegrenzeGratKante(CRefObjectArray<CTraegerKante>& ergebnis, const CTraegerArray& seiteA,
                      const CTraegerArray& seiteB, CTraegerKante* pKante);

// A new edge of the kind from von to bis on the line of the edge, linked loosely to the edge's two
// neighbouring faces in the order that matches its direction. No face's outline runs along it, so
// that walking the faces, which turns the edges they share to run along them, leaves it as it runs.
CRefPointer<CTraegerKante> LoseGratKante(const CTraegerKante& kante, const CPunkt& von, const CPunkt& bis,
                                         int nArt);
// The outlines a loose edge is linked to keep it among their loose edges, and would store it with
// the roof: a working edge lets go of them when its work is done.
void LoeseGratKante(CTraegerKante& kante);

// The line as a loose edge on the edge's line (LoseGratKante) of the line's kind, run upwards from
// its lower end (a level line keeps its direction), which lets go of its faces when it goes. A hip
// rafter is built on it and reads its foot and the foot's eaves variants on it, sides A and B as
// its faces lie along it: the shared edge itself runs whichever way the face last walked along it
// turned it.
class CAufsteigendeGratKante
{
public:
    CAufsteigendeGratKante(const CTraegerKante& kante, const CTraegerKante& linie);
    ~CAufsteigendeGratKante();
    CAufsteigendeGratKante(const CAufsteigendeGratKante&) = delete;
    CAufsteigendeGratKante& operator=(const CAufsteigendeGratKante&) = delete;

    CTraegerKante& operator*() const;

private:
    CRefPointer<CTraegerKante> m_pKante;
};
