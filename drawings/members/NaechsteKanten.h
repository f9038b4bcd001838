// The edges of a member's body that run along a direction and lie nearest to a plane: what the
// profile drawings measure a member's section from.
#pragma once

#include "core/RefPointer.h"
#include "platform/base/Types.h"

class CEbene;
class CHolz;
class CObjKante;
class CPunkt;

// Among the body's edges parallel to the direction, the first result is the one nearest to the plane
// (absolute distance); an edge at that distance within the tolerance becomes the second, a later
// one replacing an earlier second. When both are found, the one whose start lies lower comes first.
// Both start empty; TRUE when at least one edge was found (none without a body).
BOOL SucheNaechsteKanten(const CHolz& holz, const CEbene& ebene, const CPunkt& richtung,
                         CRefPointer<CObjKante>& erste, CRefPointer<CObjKante>& zweite);
