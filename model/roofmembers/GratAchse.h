// The axis edge of a hip or valley rafter: its carrier edge run upwards from the foot, so that a
// drawing or the machine transfer that follows the axis always starts at the eaves.
#pragma once

class CObjKante;

// A new edge the caller owns: a copy of the carrier edge, turned round when its start lies higher
// than its end (an edge level within the tolerance keeps its direction). An edge without end points
// raises the null-pointer failure.
CObjKante* ErzeugeGratAchse(const CObjKante& kante);
