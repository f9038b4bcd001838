/*
 * Follows the edge to its forward plane and that plane's identity object; the cast yields null for
 * an object of another type, and the thickness is then 0.
 */
#include "model/roof/WandUnterKante.h"

#include "model/carriers/TraegerKante.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

double GetWandstaerkeUnterKante(const CTraegerKante& kante)
{
    const CTraegerFlaeche* pFlaeche = kante.GetFlaecheP();
    const auto* pSeite =
        pFlaeche ? dynamic_cast<const CKonstruktionsDachflaechenDialogTyp*>(pFlaeche->GetKennungsObjekt())
                 : nullptr;
    return GetBauvorhaben() && pSeite ? pSeite->GetWandstaerke() : 0.0;
}
