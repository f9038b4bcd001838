// What the ground plans ask of the roof object: computing the single roof of a ground plan (not
// yet: nothing is computed) and removing single roofs.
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
    // Removes the ground plan's single roof from the roof object; null removes every roof.
    virtual void EntferneEinzelDach(CHausGrund* pHausGrund);
};
