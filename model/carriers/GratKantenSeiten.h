// The side values of a hip or valley carrier edge: for each of the edge's two planes (A the first,
// B the second, as the edge aligned to its face reports them) whether the plane falls away from the
// edge (1, a hip side) or rises from it (0, a valley side). The raw value reads the turn of the
// plane's normal about the edge in the edge's own frame; the side value corrects it at a foot
// where only one of the planes has its eaves. Hip rafter patterns take their eaves-corner variants
// from them, and an edge position names its members by the raw values.
#pragma once

#include "platform/base/Types.h"

class CPunkt;
class CTraegerFlaeche;
class CTraegerKante;

// 1 when n_A × dir (for side B: dir × n_B), turned into the edge's frame (plan angle, slope), points
// down by more than the tolerance, else 0; 0 without the plane. The edge is aligned first.
int GetRohSeitenwert(CTraegerKante& kante, BOOL bSeiteB);
// Whether the point is an eaves corner of the plane: some level edge of its outline that rises in
// the plane's own frame (its end's x above its start's) has exactly one end at the point.
BOOL IstTraufEcke(const CPunkt& punkt, const CTraegerFlaeche& flaeche);
// The negated raw value, except at an edge whose start lies on the other plane's eaves only: there
// the raw value when this plane reaches lower than the other.
int GetSeitenwert(CTraegerKante& kante, BOOL bSeiteB);
