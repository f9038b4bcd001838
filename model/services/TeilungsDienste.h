// What the owners of a division below the computation ask of it: a new division for their plane.
// The computation installs its service as its library is loaded (model/computation/Teilung.cpp).
// The plain one makes none: an owner cannot go on without the division it asked for, so it raises
// the null-pointer failure.
#pragma once

#include "core/ProgramExceptions.h"
#include "core/ScopedInstall.h"

class CHolzMuster;
class CTeilungsBasis;
class CTraegerFlaeche;

class CTeilungsDienste : public CInstallierbar<CTeilungsDienste>
{
public:
    virtual ~CTeilungsDienste() = default;

    // A new plain rafter division of the pattern on the plane, in the project store; a positive
    // spacing is taken as its spacing, 0 leaves it for the user's.
    virtual CTeilungsBasis* NeueSparrenTeilung(CHolzMuster* pMuster, CTraegerFlaeche* pFlaeche,
                                               double dAbstand) const
    {
        (void)pMuster, (void)pFlaeche, (void)dAbstand;
        ThrowNullPointer();
    }
};
