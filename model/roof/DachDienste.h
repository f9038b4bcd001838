// What the ground plans ask of the roof object beyond their own roof computation: removing single
// roofs.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

class CHausGrund;

class CDachDienste : public CInstallierbar<CDachDienste>
{
public:
    virtual ~CDachDienste() = default;

    // Removes the ground plan's single roof from the roof object; null removes every roof.
    virtual void EntferneEinzelDach(CHausGrund* pHausGrund);
};
