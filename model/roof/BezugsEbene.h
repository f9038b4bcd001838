// CBezugsEbene: a plane that keeps the point it was anchored at and takes it along when it is
// mapped or copied; moving the plane alone leaves the point where it was.
#pragma once

#include "geometry/Ebene.h"
#include "platform/base/Object.h"

class CBezugsEbene : public CObject, public CEbene
{
    DECLARE_DYNAMIC(CBezugsEbene)
public:
    // The plane with the normal (a unit vector) through the reference point.
    CBezugsEbene(const CPunkt& bezugspunkt, const CPunkt& normale);
    CBezugsEbene(const CBezugsEbene& andere) = default;

    const CPunkt& GetBezugspunkt() const { return m_Bezugspunkt; }

    // The kernel's image of the plane; when that is a plane, a reference plane through the mapped
    // reference point with the image's normal.
    CMathSet* CreateAbbild(const CAbbildung& abbildung) const override;
    CEbene* Clone() const override { return new CBezugsEbene(*this); }

private:
    CPunkt m_Bezugspunkt;
};
