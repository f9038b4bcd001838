// What the ground-plan mirror tool does with its picks: each wall offers its plan outline to be
// picked, and a picked wall mirrors its ground plan in the vertical plane through the wall's
// reference line; the copy joins the storey beside the original.
#pragma once

#include "geometry/Punkt.h"

#include <array>
#include <utility>

class CGeschoss;
class CHausGrund;
class CWand;

// The wall's outline in the plan: the edges A-B, C-D, A-C and B-D between its corners.
std::array<std::pair<CPunkt, CPunkt>, 4> WandUmrissKanten(CWand& wand);

// Mirrors the ground plan the wall belongs to in the vertical plane through the wall's reference
// line and adds the copy to the storey; answers the copy, null when the wall has no ground plan.
CHausGrund* SpiegleHausGrundAnWand(CGeschoss& geschoss, CWand& wand);
