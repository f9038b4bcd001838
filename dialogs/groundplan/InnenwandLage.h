// Where the interior-wall input puts a wall, and back. The start lies at one of the reference
// wall's corners A-D (A-B one face, C-D the other) plus a distance along that corner's face and a
// distance across it, signed so that A and B (and C and D) put it on the same side; the end lies
// at a length and an angle from the start, the angle measured from the C-D face or, for a wall
// appended to a chain, from the sheet's x axis.
#pragma once

#include "geometry/Punkt.h"

#include <array>

struct SInnenwandLage
{
    // 0 = A .. 3 = D.
    int nEcke = 0;
    double dLaengs = 0.0;
    double dQuer = 0.0;
    double dLaenge = 0.0;
    double dWinkel = 0.0;
};

// The wall's start and end; false when the corner's face has no length (the points stay).
bool InnenwandPunkte(const std::array<CPunkt, 4>& ecken, const SInnenwandLage& lage, bool bAbsolut,
                     CPunkt& start, CPunkt& ende);
// The distances, length and angle that put the wall from start to end, measured from lage.nEcke;
// false when that corner's face has no length (the values stay).
bool InnenwandLageAus(const std::array<CPunkt, 4>& ecken, const CPunkt& start, const CPunkt& ende,
                      bool bAbsolut, SInnenwandLage& lage);
