// The openings behind the graphic objects of an array: what a pick or a drawing shows of them.
#include "core/GraphObjArray.h"

#include "core/SwallowExceptions.h"
#include "model/openings/Auswechslung.h"

CRefObjectArray<CAuswechslung> CGraphObjArray::SammleAuswechslungen() const
{
    CRefObjectArray<CAuswechslung> oeffnungen;
    // Dropped: a pick answers the openings found so far and never ends the user's tool.
    SwallowExceptions(
        [&]
        {
            for (int i = 0; i < GetSize(); ++i)
                if (auto* pOeffnung =
                        GetAt(i) ? dynamic_cast<CAuswechslung*>(GetAt(i)->GetRootObjekt()) : nullptr)
                    oeffnungen.AddUnique(pOeffnung);
        },
        "Exception in CGraphObjArray::SammleAuswechslungen()");
    return oeffnungen;
}
