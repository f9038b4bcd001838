// CBlechMultiPlane: the body of a sheet-metal connector, which house sides hold in an array. Its
// subsystem fills in its fields, its construction and its stored form.
#pragma once

#include "geometry/solids/HolzMultiPlane.h"

class CBlechMultiPlane : public CHolzMultiPlane
{
    DECLARE_DYNAMIC(CBlechMultiPlane)
};
DECLARE_RUNTIME_CLASS_OF(CBlechMultiPlane)
