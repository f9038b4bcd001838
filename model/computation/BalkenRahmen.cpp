// The joist's frame at its division position.
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/TeilungsRahmen.h"
#include "model/positions/Balken.h"

BOOL CBalken::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug, const CBasePosition& position)
{
    const CTeilungsPosition* pPosition = const_cast<CBasePosition&>(position).AlsTeilungsPosition();
    const CTraegerFlaeche* pTF = position.GetTraegerFlaeche();
    const CTeilung* pTeilung = pPosition ? pPosition->GetTeilung() : nullptr;
    // Both the carrier plane and the position's division are needed. When either is absent, the
    // method returns FALSE before the frame is computed, so x, y, z and bezug keep the values the
    // caller passed in.
    if (!pTF || !pTeilung)
        return FALSE;
    BerechneTeilungsRahmen(x, y, z, bezug, *pTF, *pTeilung, pPosition->GetPosition(), *this);
    return TRUE;
}
