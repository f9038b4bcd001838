// CGaupe: a dormer, a ground plan of its own on the roof. This is the least that area selections
// and its identity answer need; the dormer subsystem fills it in.
#pragma once

#include "model/groundplan/HausGrund.h"

class CGaupe : public CHausGrund
{
    DECLARE_DYNAMIC(CGaupe)
public:
    int GetKennungsTyp() const override { return kGaupe; }
    BOOL IsGaupe() const override { return TRUE; }
};
DECLARE_RUNTIME_CLASS_OF(CGaupe)
