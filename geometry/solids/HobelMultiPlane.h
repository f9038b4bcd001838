// CHobelMultiPlane: the body a planing machining takes off a member, kept by the machining and
// drawn and transferred with the member. The planing subsystem fills it in.
#pragma once

#include "geometry/solids/HolzMultiPlane.h"

class CHobelMultiPlane : public CHolzMultiPlane
{
    DECLARE_SERIAL(CHobelMultiPlane)
public:
    CHobelMultiPlane() = default;
};
DECLARE_RUNTIME_CLASS_OF(CHobelMultiPlane)
