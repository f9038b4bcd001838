// Whether a point lies within a wall's plan outline and whether two walls' outlines overlap, by the
// ranges of their corners along the outline's sides (tolerance as in the point-set tests).
#pragma once

#include "geometry/Punkt.h"

// The plan outline of a wall as its four corners: at its start and end, on the face of its first
// and of its last layer. The house side of the ground plan implements it.
class CGrundrissEcken
{
public:
    virtual ~CGrundrissEcken() = default;
    virtual void GetEckeAnfangErsteSchicht(CPunkt& out) const = 0;
    virtual void GetEckeEndeErsteSchicht(CPunkt& out) const = 0;
    virtual void GetEckeAnfangLetzteSchicht(CPunkt& out) const = 0;
    virtual void GetEckeEndeLetzteSchicht(CPunkt& out) const = 0;
};

// Along the vertical planes of the sides c1 − c0, c2 − c1 and c3 − c0 of the outline, its corners
// c0 … c3 taken start and end of the last layer, then end and start of the first.
BOOL PunktInGrundriss(const CPunkt& p, const CGrundrissEcken& wand, double dToleranz);
// Along wall 1's end side c2 − c1: the vertical plane through it, then the plane across it.
BOOL GrundrisseUeberlappen(const CGrundrissEcken& wand1, const CGrundrissEcken& wand2, double dToleranz);
