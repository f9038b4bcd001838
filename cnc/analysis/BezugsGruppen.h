// The cut groups of a member body part seen from a reference face: where faces that look the same
// way stand in front of it, the reference face is hidden from a tool coming square at it. The
// hidden regions' edges inside the raw beam each get a small body of their own, a strip of the
// given depth along the edge with a wall over each of its long sides (CMaschinenUebergabe::
// SchnittGruppen, BezugsGruppen.cpp).
#pragma once

#include "geometry/Punkt.h"

#include <vector>

// A straight edge by its two end points, in the direction its region's outline runs.
struct SStrecke
{
    CPunkt anfang;
    CPunkt ende;
};

// The edges, in order, with each run of edges that follow on end to start and turn positively
// about the normal against the run's first edge ((d_first × d_next) · n > 0) joined into one edge
// from the run's start to its end.
std::vector<SStrecke> VerbindeKanten(const std::vector<SStrecke>& kanten, const CPunkt& normale);
