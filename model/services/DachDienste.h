// What the ground plans ask of the roof: their roof computation from the roof-plane definitions of
// their sides, marking those definitions changed, and removing single roofs. The roof installs its
// services as the model's library is loaded (model/roof/HausGrundDach.cpp); the plain ones compute
// nothing, mark nothing and remove nothing.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

class CHausGrund;

class CDachDienste : public CInstallierbar<CDachDienste>
{
public:
    virtual ~CDachDienste() = default;

    // The ground plan's roof computation (CHausGrund::BerechneDach): TRUE when it ran; FALSE when
    // nothing was done.
    virtual BOOL BerechneDach(CHausGrund& hausGrund)
    {
        (void)hausGrund;
        return FALSE;
    }
    // Every side's roof plane of the ground plan counts as changed.
    virtual void DachflaechenGeaendert(CHausGrund& hausGrund) { (void)hausGrund; }
    // Removes the ground plan's single roof from the roof object; null removes every roof.
    virtual void EntferneEinzelDach(CHausGrund* pHausGrund) { (void)pHausGrund; }
};
