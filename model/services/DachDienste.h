// What the ground plans ask of the roof: their roof computation from the roof-plane definitions of
// their sides, marking those definitions changed, removing single roofs, and a new side with the
// definition of its roof plane; and what the member positions ask of it, the definition that holds a
// position. The roof installs its services as the model's library is loaded
// (model/roof/HausGrundDach.cpp); the plain ones compute nothing, mark nothing, remove nothing, make
// no side and find no definition.
#pragma once

#include "core/RefPointer.h"
#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

class CBasePosition;
class CDachflaechenDialogTyp;
class CHausGrund;
class CWand;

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
    // A new side of the roof-ground storey, with the definition of its roof plane; null from the
    // plain service, and the ground plan makes a plain wall then.
    virtual CRefPointer<CWand> NeueDachflaechenSeite() { return {}; }
    // The roof-plane definition among the project's house sides whose purlin position is the
    // position; null when none is.
    virtual CDachflaechenDialogTyp* FindeDachflaechenTyp(const CBasePosition& position)
    {
        (void)position;
        return nullptr;
    }
};
