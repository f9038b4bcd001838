// The insulation symbol: per period eight construction points from which a face draws a looping
// line across the layer (two straight strokes and two half circles).
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Punkt.h"

#include <utility>
#include <vector>

// The outer curve's vertices in curve order (edge k runs from vertex k to vertex k+1, the last
// back to the first). The symbol runs along the longest edge (the first of equally long ones) and
// spans the layer measured across the edge that follows it. Appends P1…P8 for every period.
void DaemmungsPunkte(const std::vector<CPunkt>& umriss, std::vector<CPunkt>& out);

// The symbol drawn through the construction points (eight a period, P1…P8): every period gives
// the strokes P3–P7 and P4–P7 and the half circle round ½(P1 + P2) from the base angle, every
// period but the last also the half circle round ½(P5 + P6) from the base angle + π. The radius is
// half the distance P3–P4 of the first period. Points after the last whole period are ignored.
struct SDaemmungsSymbol
{
    struct SBogen
    {
        CPunkt mitte;
        double dStart;
    };
    std::vector<std::pair<CPunkt, CPunkt>> striche;
    std::vector<SBogen> boegen;
    double dRadius = 0.0;
};
SDaemmungsSymbol DaemmungsSymbol(const CRefObjectArray<CObjPunkt>& punkte, double dBasis);
