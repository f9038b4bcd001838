// The splits, as far as the member update reads them: each is applied alone and counts as a split
// among the automatic machinings. CTeilen splits at a point, CTeilen_Kante along an edge; the joint
// and cut machinings fill them in. The separating butt joint has its own home, TrennenStoss.h.
#pragma once

#include "model/machining/BaseBearbeitung.h"

class CTeilen : public CBaseBearbeitung
{
    DECLARE_DYNAMIC(CTeilen)
public:
    BOOL IstTrennend() const override { return TRUE; }
    BOOL IstBlattOderStoss() const override { return TRUE; }
};
DECLARE_RUNTIME_CLASS_OF(CTeilen)

class CTeilen_Kante : public CTeilen
{
    DECLARE_DYNAMIC(CTeilen_Kante)
};
DECLARE_RUNTIME_CLASS_OF(CTeilen_Kante)
