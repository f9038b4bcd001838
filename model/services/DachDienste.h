// What the ground plans ask of the roof object beyond their own roof computation: removing single
// roofs. The roof object installs its services when it is made; until then there is no roof to
// remove.
#pragma once

#include "core/ScopedInstall.h"

class CHausGrund;

class CDachDienste : public CInstallierbar<CDachDienste>
{
public:
    virtual ~CDachDienste() = default;

    // Removes the ground plan's single roof from the roof object; null removes every roof.
    virtual void EntferneEinzelDach(CHausGrund* pHausGrund) { (void)pHausGrund; }
};
