// What the ground plans ask of the roof object before the roof subsystem builds it: computing the
// single roof of a ground plan and removing single roofs. The roof subsystem installs the roof
// object; until then there are no roofs to compute or remove.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

class CHausGrund;

class CDachDienste : public CInstallierbar<CDachDienste>
{
public:
    virtual ~CDachDienste() = default;

    // The roof computation of the ground plan; FALSE when nothing was computed.
    virtual BOOL BerechneDach(CHausGrund& hausGrund)
    {
        (void)hausGrund;
        return FALSE;
    }
    // Removes the ground plan's single roof; null removes every single roof.
    virtual void EntferneEinzelDach(CHausGrund* pHausGrund) { (void)pHausGrund; }
};
