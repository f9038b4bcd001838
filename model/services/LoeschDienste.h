// What the members, machinings and positions ask of the cascade removal (model/removal/Loeschen.h)
// when one of their own goes: a replaced machining, a member's pieces, a position that lost its
// place. The removal installs it as the model is loaded, so that it is in force wherever the model
// is; the plain one removes nothing.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

class CBaseBearbeitung;
class CBasePosition;
class CHolz;

class CLoeschDienste : public CInstallierbar<CLoeschDienste>
{
public:
    virtual ~CLoeschDienste() = default;

    // The position with its members and dependants.
    virtual void LoeschePosition(CBasePosition* pPosition) { (void)pPosition; }
    // The dependants of the member; the caller removes the member itself.
    virtual void LoescheHolz(CHolz* pHolz) { (void)pHolz; }
    // The machining and the machinings that depend on it; while the computation is off it stays in
    // the store unless bImmer.
    virtual void LoescheBearbeitung(CBaseBearbeitung* pBearbeitung, BOOL bImmer = FALSE)
    {
        (void)pBearbeitung, (void)bImmer;
    }
};
