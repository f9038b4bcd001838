/*
 * Turns each edge without a forward face round in the body itself, then collects the edges that
 * have a face forward and none behind.
 */
#include "geometry/bodybooleans/OffeneKanten.h"

#include "geometry/SetElemente.h"
#include "geometry/solids/MultiPlane.h"

std::vector<CObjKante*> SammleOffeneKanten(CMultiPlane& koerper)
{
    std::vector<CObjKante*> offen;
    for (CObjKante* e : SetElemente(koerper.GetKantenSet()))
    {
        if (e->GetFlaecheVorwaerts(TRUE) == nullptr)
            e->Umdrehen();
        if (e->GetFlaecheVorwaerts(TRUE) != nullptr && e->GetFlaecheRueckwaerts(TRUE) == nullptr)
            offen.push_back(e);
    }
    return offen;
}
