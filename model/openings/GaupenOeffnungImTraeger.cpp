// The dormers' openings cut into the building's carrier planes of the main roof: the part of the
// roof plane under each dormer leaves the plane, and the edge where the dormer's roof meets the
// main roof joins the two planes (a shed dormer's ridge purlin lies under it, a ridge dormer's
// valley rafters along them).
#include "model/roof/DachKoerper.h"

#include "geometry/Ebene.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKennung.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/openings/Gaupe.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/roof/GaupenOeffnungen.h"
#include "model/services/GesamtBerechnungsDienste.h"

#include <algorithm>
#include <vector>

namespace
{
// The dormers that own faces of the body, each once, in the order their last face is met.
std::vector<const CGaupe*> GaupenDesKoerpers(const CDachKoerper& koerper)
{
    std::vector<const CGaupe*> gaupen;
    for (int i = koerper.GetAnzahlFlaechen(); i >= 1; --i)
        if (const CDachFlaeche* pFlaeche = koerper.GetFlaeche(i))
            if (const CGaupe* pGaupe = pFlaeche->GetKennung().GetGaupe();
                pGaupe && std::find(gaupen.begin(), gaupen.end(), pGaupe) == gaupen.end())
                gaupen.push_back(pGaupe);
    return gaupen;
}

// Whether the opening lies in the carrier plane, facing either way.
bool InEbene(const CFlaeche& oeffnung, const CTraegerFlaeche& flaeche)
{
    const CEbene* pOeffnung = oeffnung.GetEbene();
    const CEbene* pFlaeche = flaeche.GetEbene();
    return pOeffnung && pFlaeche && pOeffnung->IsIdentisch(*pFlaeche);
}
} // namespace

int CDachKoerper::SchneideGaupenOeffnungenEin(CTraegerMultiPlane& traeger) const
{
    int nGeschnitten = 0;
    for (const CGaupe* pGaupe : GaupenDesKoerpers(*this))
    {
        const CDachflaechenDialogTyp* pDach = pGaupe->GetDachflaechenPtr();
        CRefObjectArray<CFlaeche> oeffnungen;
        if (!pDach || pGaupe->GetDachoeffnung(oeffnungen) == 0)
            continue;
        std::vector<CTraegerFlaeche*> hauptdach;
        for (int i = 1; i <= traeger.GetAnzahlFlaechen(); ++i)
            if (CTraegerFlaeche* pFlaeche = traeger.GetFlaeche(i);
                pFlaeche && pFlaeche->GetZustand() != CTraegerFlaeche::Alt && pFlaeche->GetKennung() &&
                pFlaeche->GetKennung()->IndexOf(pDach) >= 0)
                hauptdach.push_back(pFlaeche);
        for (int k = oeffnungen.m_nBase; k <= oeffnungen.GetUpperBound(); ++k)
            for (CTraegerFlaeche* pFlaeche : hauptdach)
                if (InEbene(*oeffnungen.GetAt(k), *pFlaeche))
                    switch (SchneideOeffnungEin(*pFlaeche, *oeffnungen.GetAt(k)))
                    {
                    case EOeffnungsSchnitt::Geschnitten:
                        ++nGeschnitten;
                        break;
                    case EOeffnungsSchnitt::Fehlgeschlagen:
                        CGesamtBerechnungsDienste::Get().VermerkeFehler(
                            "CDachKoerper::SchneideGaupenOeffnungenEin");
                        break;
                    case EOeffnungsSchnitt::Unveraendert:
                        break;
                    }
    }
    if (nGeschnitten > 0)
    {
        traeger.ResetCache();
        traeger.VerbindeKanten();
        // The joined edges now have a plane on either side.
        traeger.OrientiereDachflaechen();
    }
    return nGeschnitten;
}
