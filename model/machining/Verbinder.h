// The metal connectors as far as the member update orders them: the head plate (CKopfplatte) and the
// rafter-purlin anchor (CSparrenpfettenanker) come after the drillings, each kind together. The
// connector subsystem fills them in.
#pragma once

#include "model/machining/BaseBearbeitung.h"

class CKopfplatte : public CBaseBearbeitung
{
    DECLARE_DYNAMIC(CKopfplatte)
public:
    BOOL IstKopfplatte() const override { return TRUE; }
};
DECLARE_RUNTIME_CLASS_OF(CKopfplatte)

class CSparrenpfettenanker : public CBaseBearbeitung
{
    DECLARE_DYNAMIC(CSparrenpfettenanker)
public:
    BOOL IstHolzHolz() const override { return TRUE; }
    BOOL IstSparrenpfettenanker() const override { return TRUE; }
};
DECLARE_RUNTIME_CLASS_OF(CSparrenpfettenanker)
