// CHausGrund: a ground plan, the closed outline of house sides on a storey. This is the least that
// its identity answers need; the ground-plan subsystem fills it in.
#pragma once

#include "values/identity/KennungsObject.h"

class CHausGrund : public CKennungsObject
{
    DECLARE_DYNAMIC(CHausGrund)
public:
    int GetKennungsTyp() const override { return kHausGrund; }
};
DECLARE_RUNTIME_CLASS_OF(CHausGrund)
