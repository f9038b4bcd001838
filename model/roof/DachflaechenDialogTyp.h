// CDachflaechenDialogTyp: the definition of a roof plane that a house side carries. This is the
// least that the carrier planes and the member keys read of it; the roof subsystem computes the
// answers from the definition's values.
#pragma once

#include "geometry/Punkt.h"
#include "values/identity/KennungsObject.h"

class CDachflaechenDialogTyp : public CKennungsObject
{
    DECLARE_DYNAMIC(CDachflaechenDialogTyp)
public:
    // The index of the definition in the chain of definitions below its roof plane, the first
    // added 1.
    virtual int GetKettenIndex() const { return 1; }
    // The point the definition fixes for its roof plane.
    virtual void GetBezugspunkt(CPunkt& punkt) const { punkt = CPunkt(); }
};
DECLARE_RUNTIME_CLASS_OF(CDachflaechenDialogTyp)
