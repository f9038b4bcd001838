// The dormer behind a carrier plane, and the dormer side whose constructed roof plane owns its framing
// identity, defined with the dormers because they read a dormer and its roof-plane definitions.
#include "model/carriers/TraegerFlaeche.h"

#include "model/openings/FachwerkKennung.h"
#include "model/openings/Gaupe.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

CGaupe* CTraegerFlaeche::GetHausGrund() const
{
    return dynamic_cast<CGaupe*>(GetWandHausGrund());
}

BOOL CTraegerFlaeche::GetGaupenSeite(CGaupe*& pGaupe, int& nSeite) const
{
    const auto* pKennung = dynamic_cast<const CFachwerkKennung*>(GetKennungsObjekt());
    if (!pKennung)
        return FALSE;
    const auto* pDefinition = dynamic_cast<const CKonstruktionsDachflaechenDialogTyp*>(pKennung->GetSeite());
    auto* pDachGaupe = pDefinition ? dynamic_cast<CGaupe*>(pDefinition->GetHausGrund()) : nullptr;
    if (!pDachGaupe)
        return FALSE;
    for (const int n : {1, 4, 2})
        if (pDachGaupe->GetDachflaechenTyp(n) == pDefinition)
        {
            pGaupe = pDachGaupe;
            nSeite = n;
            return TRUE;
        }
    return FALSE;
}
