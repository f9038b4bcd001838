// CDachflaechenDialogTyp: the definition of a roof plane, which is itself a house side of a ground
// plan on the roof-ground storey. This is the least that the carrier planes, the member keys and
// the ground plans read of it; the roof subsystem computes the answers from the definition's values.
#pragma once

#include "geometry/Punkt.h"
#include "model/groundplan/Wand.h"

class CDachflaechenDialogTyp : public CWand
{
    DECLARE_DYNAMIC(CDachflaechenDialogTyp)
public:
    CDachflaechenDialogTyp() = default;
    CDachflaechenDialogTyp(const CDachflaechenDialogTyp& quelle, CHausGrund* pHausGrund) : CWand(quelle, pHausGrund)
    {
    }

    // The index of the definition in the chain of definitions below its roof plane, the first
    // added 1.
    virtual int GetKettenIndex() const { return 1; }
    // The main roof plane of the definition's chain; every definition is its own main plane until
    // following and sprocket planes are chained below one.
    virtual const CDachflaechenDialogTyp* GetHauptflaeche() const { return this; }
    // The point the definition fixes for its roof plane.
    virtual void GetBezugspunkt(CPunkt& punkt) const { punkt = CPunkt(); }
};
DECLARE_RUNTIME_CLASS_OF(CDachflaechenDialogTyp)
