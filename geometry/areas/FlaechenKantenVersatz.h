// A face's corners with every edge moved parallel into the face: the frames and panes of windows
// are their bodies' faces shrunk by a few centimetres.
#pragma once

#include "geometry/Punkt.h"

#include <vector>

class CFlaeche;

// The corners of the face's outer curve, in the curve's order.
std::vector<CPunkt> AussenkurvenEcken(const CFlaeche& flaeche);

// The polygon's corners with each edge moved by d towards the inside, the side to the left of the
// edge seen along the normal (a negative d moves outwards). Each new corner lies where the two
// moved edges meet it: with a and b the inward unit normals of the edges at a corner v, at
// v + d·(a + b)/(1 + a·b); a corner where the edge turns straight back stays where it is.
std::vector<CPunkt> VersetzeFlaechenKanten(const std::vector<CPunkt>& ecken, const CPunkt& normale, double d);
