// What a division position asks of the member kinds to build its members' bodies: the carrier
// planes its pattern prepares for it, the body of a member on a curved dormer's roof and the body of
// a cleat. The member kinds install it; until then none of them gives anything.
#pragma once

#include "core/ScopedInstall.h"

class CGaupe;
class CHolzMultiPlane;
class CTeilungsPosition;
class CTraegerArray;
class CTraegerFlaeche;

class CTeilungsKoerperDienste : public CInstallierbar<CTeilungsKoerperDienste>
{
public:
    virtual ~CTeilungsKoerperDienste() = default;
    // Fills the array with the carrier planes the position's pattern builds its members on.
    virtual void BereiteKoerperVor(CTeilungsPosition& position, CTraegerArray& flaechen)
    {
        (void)position, (void)flaechen;
    }
    // The body of the position's member on the plane, bounded by the dormer's roof plane; null when
    // the member has no two bounding edges there.
    virtual CHolzMultiPlane* ErzeugeGaupenHolzKoerper(CTeilungsPosition& position, CTraegerFlaeche& flaeche,
                                                      CGaupe& gaupe, CTraegerFlaeche& dach)
    {
        (void)position, (void)flaeche, (void)gaupe, (void)dach;
        return nullptr;
    }
    // The body of the position's cleat on the plane, or null.
    virtual CHolzMultiPlane* ErzeugeKnaggenKoerper(CTeilungsPosition& position, CTraegerFlaeche& flaeche)
    {
        (void)position, (void)flaeche;
        return nullptr;
    }
};
