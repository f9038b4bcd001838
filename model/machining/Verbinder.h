// The rafter-purlin anchor (CSparrenpfettenanker) as far as the member update orders it: it comes
// after the drillings and the head plates, its kind together. The connector subsystem fills it in.
#pragma once

#include "model/machining/BaseBearbeitung.h"

class CSparrenpfettenanker : public CBaseBearbeitung
{
    DECLARE_DYNAMIC(CSparrenpfettenanker)
public:
    BOOL IstHolzHolz() const override { return TRUE; }
    BOOL IstSparrenpfettenanker() const override { return TRUE; }
};
DECLARE_RUNTIME_CLASS_OF(CSparrenpfettenanker)
