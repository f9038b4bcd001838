// CUnterzug_Geschoss_Position: the position of a bearer beam on a storey. This is the least that
// the member keys read of it; the floor subsystem fills it in.
#pragma once

#include "model/positions/BasePosition.h"

class CGeschoss;

class CUnterzug_Geschoss_Position : public CBasePosition
{
    DECLARE_DYNAMIC(CUnterzug_Geschoss_Position)
public:
    // The storey given when the position was made.
    virtual CGeschoss* GetGeschoss() const { return nullptr; }
};
DECLARE_RUNTIME_CLASS_OF(CUnterzug_Geschoss_Position)
