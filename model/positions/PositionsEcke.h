// CPositionsEcke: the wall corner a member position belongs to, looked up on the first request and
// kept while the corner lives. The corner lies above the positions, so the lookup's code lives with
// the corners (model/corners/PositionsEcke.cpp).
#pragma once

#include "core/RefPointer.h"

class CBasePosition;
class CEckeWandWand;

class CPositionsEcke
{
public:
    // The corner that placed the position among its own; null when none did.
    CEckeWandWand* Get(const CBasePosition& position);

private:
    CPtr<CEckeWandWand> m_pEcke;
};
