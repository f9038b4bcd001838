// What the wall-area list measures of a wall: the faces of a layer side, the openings' faces in
// the wall's division, the area with and without those openings, and a dormer wall's visible area.
// Openings smaller than the deduction threshold (the first number of "Grundeinstellung", 2.5 m² by
// default) are not deducted: their area is added back, and the area without openings never
// exceeds the whole.
#pragma once

#include "model/carriers/TraegerArray.h"

class CGaupe;
class CSchicht;
class CWand;

namespace wandflaechen
{
struct SFlaechen
{
    double dGanz = 0.0;
    double dOhneOeffnungen = 0.0;
};

// The threshold below which an opening is not deducted, in m².
double AbzugsSchwelle();

// The faces of one layer side: with bSchichten the faces of the layer's outer face body that run
// parallel to the wall in either sense (|sin| of the angle between their level lines and the wall
// below the tolerance), in the body's order; otherwise the wall's carrier plane alone, when there
// is one.
void SammleFlaechen(CWand& wand, const CSchicht* pSchicht, bool bSchichten, CTraegerArray& flaechen);

// The cut faces of the openings that lie in the wall's carrier plane, in the division of that
// plane; none without a plane or a division.
void SammleOeffnungen(const CWand& wand, CTraegerArray& oeffnungen);

// A = the faces' area; the faces cut by the openings (each moved into the first face's plane when
// it lies off it, on a copy), the remaining area plus the openings below dSchwelle, capped at A.
// The faces themselves are not changed.
SFlaechen Miss(const CTraegerArray& flaechen, const CTraegerArray& oeffnungen, double dSchwelle);

// The dormer wall's visible area: the deduction areas of the dormer body's faces that belong to
// the wall.
double GaupenWandFlaeche(const CGaupe& gaupe, const CWand& wand);
// The sum of the deduction areas of the faces.
double AbzugsFlaeche(const CTraegerArray& flaechen);
} // namespace wandflaechen
