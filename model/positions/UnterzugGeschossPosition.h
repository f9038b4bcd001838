// CUnterzug_Geschoss_Position: the position of a bearer beam on a storey. This is the least that
// the member keys and the ceiling member step need of it; the floor subsystem fills it in.
#pragma once

#include "model/positions/BasePosition.h"

class CGeschoss;

class CUnterzug_Geschoss_Position : public CBasePosition
{
    DECLARE_DYNAMIC(CUnterzug_Geschoss_Position)
public:
    // The storey given when the position was made.
    virtual CGeschoss* GetGeschoss() const { return nullptr; }
    // Computes the bearer for the reason (2: the ceiling member step).
    using CBasePosition::Berechnen;
    virtual void Berechnen(int nGrund) { (void)nGrund; }
    // The bearer hears that its storey changed (mode 2: its floor panels, 3: its walls and
    // carrier planes). Nothing until the floors build it.
    virtual void OnGeschoss(int nModus) { (void)nModus; }
};
DECLARE_RUNTIME_CLASS_OF(CUnterzug_Geschoss_Position)
