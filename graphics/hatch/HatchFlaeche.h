// Hatch geometry of one face in model coordinates. The face is never changed: it is hatched in a
// flat copy, so that an interruption or a second user cannot leave shared geometry moved.
#pragma once

#include "geometry/Punkt.h"
#include "graphics/hatch/HatchLine.h"

#include <vector>

class CFlaeche;

// Faces of this area (m²) or less are not hatched.
constexpr double kMinHatchInhalt = 0.001;

// Appends the visible hatch pieces of the families as consecutive point pairs. Families without a
// usable period are skipped.
void HatchLinien(const CFlaeche& flaeche, const std::vector<CHatchLine>& familien, std::vector<CPunkt>& out);

// Appends the insulation symbol's construction points, eight per period, along the outer curve's
// longest edge.
void HatchDaemmung(const CFlaeche& flaeche, std::vector<CPunkt>& out);
