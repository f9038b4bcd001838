// The walls a wall entry measures, by its m_Bereich: 1 to 3 the external, inner and dormer walls of
// timber framing, 4 to 6 those of traditional framing, 8 and 9 all walls of either; timber-frame
// walls only in projects of the timber-frame kind, traditional ones only in the others. The walls of
// the roof-ground storey count only as dormer walls, and of those only the ones of dormers with
// framing (timber framing) or without (traditional framing), each a side with its wall plane.
#pragma once

#include "core/RefObjectArray.h"

class CWand;
class CHolz;
class CAuswechslung;

// The walls of the examined storeys: all storeys, or with nurUnterstes only the lowest storey that
// carries framed walls. Collects nothing without a project or for any other bereich.
void SammleWaende(int bereich, bool nurUnterstes, CRefObjectArray<CWand>& waende);
// The member's wall is one of waende.
bool HolzInWaenden(const CHolz& holz, const CRefObjectArray<CWand>& waende);
// The owner of the carrier plane the opening lies in is one of waende.
bool OeffnungInWaenden(const CAuswechslung& oeffnung, const CRefObjectArray<CWand>& waende);
