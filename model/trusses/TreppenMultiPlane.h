// CTreppenMultiPlane: the body of a stair, which storeys hold in an array. Its subsystem fills in
// its fields, its construction and its stored form.
#pragma once

#include "geometry/solids/HolzMultiPlane.h"

class CTreppenMultiPlane : public CHolzMultiPlane
{
    DECLARE_DYNAMIC(CTreppenMultiPlane)
};
DECLARE_RUNTIME_CLASS_OF(CTreppenMultiPlane)
