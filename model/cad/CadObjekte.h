// The CAD elements of the sheets: the base with its placement, lines, rectangles, polylines,
// circles, planes and the terrain.
#pragma once

#include "model/cad/CadGelaende.h"
#include "model/cad/CadTeilung.h"
