#include "model/roofmembers/GratAchse.h"

#include "geometry/ObjKante.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"

CObjKante* ErzeugeGratAchse(const CObjKante& kante)
{
    // The free copy raises the null-pointer failure for a missing end point.
    CObjKante* pAchse = new CObjKante(kante);
    if (pAchse->GetAnfangsPunkt()->z > pAchse->GetEndPunkt()->z + GeoEps())
        pAchse->Umdrehen();
    return pAchse;
}
