// The faces of a member that carry the roof layers on a carrier plane: a member face dropped
// vertically onto the plane, kept only when it leaves more than the least area there. The hip and
// the verge rafter patterns build theirs with it.
#pragma once

#include "core/RefPointer.h"
#include "model/carriers/TraegerFlaeche.h"

class CFlaeche;

// Smaller projections than this (square metres) carry nothing.
constexpr double kAuflageMindestInhalt = 0.0005;

// The face's area dropped vertically onto the plane, as a new carrier face; null when the face
// stands vertical to it or leaves no area.
CRefPointer<CTraegerFlaeche> LotrechtAuf(const CFlaeche& flaeche, const CTraegerFlaeche& ebene);
