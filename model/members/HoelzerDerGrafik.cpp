// The members behind the graphic objects of an array: what a pick or a drawing shows of them.
#include "core/GraphObjArray.h"

#include "core/SwallowExceptions.h"
#include "model/members/Holz.h"

CRefObjectArray<CHolz> CGraphObjArray::SammleHoelzer(BOOL bGesperrte) const
{
    CRefObjectArray<CHolz> hoelzer;
    // Dropped: a pick answers the members found so far and never ends the user's tool.
    SwallowExceptions(
        [&]
        {
            for (int i = 0; i < GetSize(); ++i)
                if (auto* pHolz = GetAt(i) ? dynamic_cast<CHolz*>(GetAt(i)->GetRootObjekt()) : nullptr;
                    pHolz &&
                    (pHolz->GetKoerper() || (bGesperrte && pHolz->GetGesamtStatus(CHolz::kVerborgen))))
                    hoelzer.AddUnique(pHolz);
        },
        "Exception in CGraphObjArray::SammleHoelzer()");
    return hoelzer;
}
