// CWandPlatten: the sheathing plates of one side of a wall. This is the least that the building
// computation collects them by; the wall-panel subsystem fills them in.
#pragma once

#include "values/identity/KennungsObject.h"

class CWandPlatten : public CKennungsObject
{
    DECLARE_DYNAMIC(CWandPlatten)
};
DECLARE_RUNTIME_CLASS_OF(CWandPlatten)
