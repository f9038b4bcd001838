// The dormer a roof face's identity was made for, answered here where the dormer is complete.
#include "model/roof/DachKennung.h"

#include "model/openings/Gaupe.h"
#include "model/roof/DachflaechenDialogTyp.h"

CGaupe* CDachKennung::GetGaupe() const
{
    const CKennungsObject* pErstes = GetFirst();
    const auto* pDefinition =
        pErstes ? dynamic_cast<const CDachflaechenDialogTyp*>(pErstes->GetBezugsObjekt()) : nullptr;
    return pDefinition ? dynamic_cast<CGaupe*>(pDefinition->GetBezugsHausGrund()) : nullptr;
}

int CDachKennung::GehoertZuSeite(int n, const CGaupe* pGaupe) const
{
    if (!pGaupe)
        pGaupe = GetGaupe();
    const CWand* pSeite = pGaupe ? pGaupe->GetHausseite(n) : nullptr;
    if (!pSeite)
        return 0;
    for (int i = 0; i < GetCount(); ++i)
        if (GetAt(i)->GetBezugsObjekt() == pSeite)
            return 1;
    return 0;
}
