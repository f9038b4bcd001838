// The walls a division's distribution places members against: the house sides and inner walls of
// the current storey, or without one of the storey with the highest lower wall height.
#pragma once

#include "core/RefObjectArray.h"

class CWand;

// Appends the storey's house sides (without dormers and floors) and its inner walls; nothing
// without a storey.
void SammleWaende(CRefObjectArray<CWand>& hausseiten, CRefObjectArray<CWand>& innenwaende);
