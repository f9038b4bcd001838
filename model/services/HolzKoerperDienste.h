// What the member patterns (model/positions) ask of the members (model/members/Holz.h), which lie
// above them: the members of the project store and the position each belongs to, a member's body,
// the corners of its bounding box in the member frame, and that box as a body of its own. The
// members install it as the model's library is loaded; the plain one knows no member and no body.
#pragma once

#include "core/RefPointer.h"
#include "core/ScopedInstall.h"

#include <vector>

class CBasePosition;
class CHolz;
class CHolzMultiPlane;
class CPositionsHolz;
class CPunkt;

class CHolzKoerperDienste : public CInstallierbar<CHolzKoerperDienste>
{
public:
    virtual ~CHolzKoerperDienste() = default;

    // Every member of the project store, in store order.
    virtual std::vector<CPositionsHolz*> GetHoelzer() const { return {}; }
    // The position that made the member; null without one.
    virtual CBasePosition* GetPosition(const CHolz& holz) const
    {
        (void)holz;
        return nullptr;
    }

    // The member's body; null when it has none or while it is hidden.
    virtual CHolzMultiPlane* GetKoerper(const CHolz& holz) const
    {
        (void)holz;
        return nullptr;
    }
    // The least and the greatest corner of the body's bounding box in the member frame; both
    // unchanged without a body.
    virtual void HuellKoerper(const CHolz& holz, CPunkt& minimum, CPunkt& maximum) const
    {
        (void)holz, (void)minimum, (void)maximum;
    }
    // A new body, the member body's bounding box in the member frame; null without a body.
    virtual CRefPointer<CHolzMultiPlane> HuellQuader(const CHolz& holz) const
    {
        (void)holz;
        return nullptr;
    }
};
