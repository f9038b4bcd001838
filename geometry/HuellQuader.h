// CHuellQuader: the axis-parallel bounding box of points, point arrays and an area's outline,
// optionally taken in another frame (the points multiplied by a matrix before they count).
#pragma once

#include "geometry/Matrix.h"
#include "geometry/Punkt.h"
#include "platform/base/Array.h"

class CFlaeche;

class CHuellQuader
{
public:
    // The box (0, 0, 0)–(0, 0, 0); so is the box of an empty list, which callers tell apart by
    // their own count.
    CHuellQuader() = default;
    explicit CHuellQuader(const CArray<CPunkt*>& punkte);
    explicit CHuellQuader(const CArray<CPunkt>& punkte);
    CHuellQuader(const CArray<CPunkt*>& punkte, const CMatrix& matrix);
    // The corners of the outer curve only (the holes lie inside it); an area without edges gives
    // the box at the origin.
    explicit CHuellQuader(const CFlaeche& flaeche);
    CHuellQuader(const CFlaeche& flaeche, const CMatrix& matrix);

    // Grows the box to hold p, coordinate by coordinate: a value below the minimum lowers it,
    // otherwise one above the maximum raises it.
    void Erweitere(const CPunkt& p);

    CPunkt Minimum;
    CPunkt Maximum;

private:
    // Both corners at point 0, then points 1 … n − 1 taken in.
    template <class Punkt> void Baue(int nAnzahl, Punkt punkt);
};
