// The insulation symbol: per period eight construction points from which a face draws a looping
// line across the layer (two straight strokes and two half circles).
#pragma once

#include "geometry/Punkt.h"

#include <vector>

// The outer curve's vertices in curve order (edge k runs from vertex k to vertex k+1, the last
// back to the first). The symbol runs along the longest edge (the first of equally long ones) and
// spans the layer measured across the edge that follows it. Appends P1…P8 for every period.
void DaemmungsPunkte(const std::vector<CPunkt>& umriss, std::vector<CPunkt>& out);
