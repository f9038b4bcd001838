/*
 * Walks the body's edges once, keeping the smallest distance so far and up to two edges at it,
 * then orders the pair by height.
 */
#include "drawings/members/NaechsteKanten.h"

#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjKante.h"
#include "geometry/SetElemente.h"
#include "model/members/Holz.h"

#include <cfloat>
#include <cmath>

BOOL SucheNaechsteKanten(const CHolz& holz, const CEbene& ebene, const CPunkt& richtung,
                         CRefPointer<CObjKante>& erste, CRefPointer<CObjKante>& zweite)
{
    erste = nullptr;
    zweite = nullptr;
    const CHolzMultiPlane* pKoerper = holz.GetKoerper();
    if (!pKoerper || !pKoerper->GetGeoSet())
        return FALSE;
    double dBester = DBL_MAX;
    for (CObjKante* pKante : SetElemente(pKoerper->GetKantenSet()))
    {
        if (!pKante->GetRichtung().IsParallel(richtung))
            continue;
        const double dAbstand = std::fabs(ebene.AbstandKante(*pKante));
        // The tolerance keeps a near tie from counting as nearer. Distances 0.3, 0.1, 0.1 make the
        // second edge erste and the third zweite.
        if (dAbstand < dBester && !IsZero(dBester - dAbstand))
        {
            dBester = dAbstand;
            erste = pKante;
            // The old second edge belonged to the larger distance and must go.
            zweite = nullptr;
        }
        else if (IsZero(dAbstand - dBester))
        {
            if (!erste)
                erste = pKante;
            else
                zweite = pKante;
        }
    }
    if (erste && zweite && erste->GetAnfangsPunkt()->z > zweite->GetAnfangsPunkt()->z)
        std::swap(erste, zweite);
    return erste != nullptr;
}
