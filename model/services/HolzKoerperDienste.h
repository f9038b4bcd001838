// What the member patterns (model/positions) ask of a member's body, which the member
// (model/members/Holz.h) builds and holds: the body itself, the corners of its bounding box in the
// member frame, and that box as a body of its own. The members install it as the model's library
// is loaded; the plain one knows no body.
#pragma once

#include "core/RefPointer.h"
#include "core/ScopedInstall.h"

class CHolz;
class CHolzMultiPlane;
class CPunkt;

class CHolzKoerperDienste : public CInstallierbar<CHolzKoerperDienste>
{
public:
    virtual ~CHolzKoerperDienste() = default;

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
