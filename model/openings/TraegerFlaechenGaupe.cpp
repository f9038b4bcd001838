// The dormer side whose constructed roof plane owns a carrier plane's framing identity, defined with
// the dormers because it reads a dormer's roof-plane definitions.
#include "model/carriers/TraegerFlaeche.h"

#include "model/openings/Gaupe.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

BOOL CTraegerFlaeche::GetGaupenSeite(CGaupe*& pGaupe, int& nSeite) const
{
    const CKennungsObject* pKennung = GetKennungsObjekt();
    if (!pKennung || pKennung->GetKennungsTyp() != CKennungsObject::kFachwerk)
        return FALSE;
    const auto* pDefinition =
        dynamic_cast<const CKonstruktionsDachflaechenDialogTyp*>(pKennung->GetBezugsObjekt());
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
