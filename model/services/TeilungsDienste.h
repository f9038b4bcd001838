// What the owners of a division below the computation ask of it: a new division for their plane;
// and what a division's positions ask: whether their division is valid. The computation installs
// its service as its library is loaded (model/computation/Teilung.cpp). The plain one makes none:
// an owner cannot go on without the division it asked for, so it raises the null-pointer failure;
// and it knows no valid division.
#pragma once

#include "core/ProgramExceptions.h"
#include "core/ScopedInstall.h"

class CHolzMuster;
class CTeilung;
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
    // Whether the division reports itself valid.
    virtual BOOL IstGueltig(const CTeilung& teilung) const
    {
        (void)teilung;
        return FALSE;
    }
};
