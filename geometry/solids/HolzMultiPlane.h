// CHolzMultiPlane: the member body, a body of member faces. What a member does with its body
// (pieces, caches of its own) belongs to the member subsystem, which fills this class in.
#pragma once

#include "geometry/solids/KoerperFlaechen.h"

class CHolzMultiPlane : public CTMultiPlane<CHolzFlaeche>
{
    DECLARE_SERIAL(CHolzMultiPlane)
public:
    CHolzMultiPlane() = default;

    CMultiPlane* Clone() const override { return new CHolzMultiPlane; }
};
DECLARE_RUNTIME_CLASS_OF(CHolzMultiPlane)
