// CHolzErzeugung: makes the plain member of a position (CBasePosition::ErzeugeHolz). The members,
// which lie above the positions, install theirs as the model's library is loaded; the plain one
// makes none.
#pragma once

#include "core/ScopedInstall.h"

class CBasePosition;
class CPositionsHolz;

class CHolzErzeugung : public CInstallierbar<CHolzErzeugung>
{
public:
    virtual ~CHolzErzeugung() = default;

    // A new member of the position, in the project store, or null.
    virtual CPositionsHolz* ErzeugeHolz(CBasePosition& position) const
    {
        (void)position;
        return nullptr;
    }
};
