// CStrebenBock: a strut trestle. This is the least that area selections and the member keys read
// of it; the truss subsystem fills it in.
#pragma once

#include "values/target/DialogTarget.h"

class CHolz;

class CStrebenBock : public CDialogTarget
{
    DECLARE_DYNAMIC(CStrebenBock)
public:
    // The position value the trestle keeps.
    virtual double GetPositionsWert() const { return 0.0; }
    // The first member of the trestle's position, or null.
    virtual CHolz* GetErstesHolz() const { return nullptr; }
};
DECLARE_RUNTIME_CLASS_OF(CStrebenBock)
