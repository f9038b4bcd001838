#include "sheets/ogl/HolzAuswahl.h"

#include "core/SwallowExceptions.h"
#include "model/members/Holz.h"

void LadeHoelzerMitAuswahl(CWZGraphObjAuswahl<CHolz>& wahl, const CGraphObjArray& objekte,
                           const std::function<bool(const CHolz&)>& filter)
{
    // The candidates are an offer: a pick that cannot load them all starts with those it has.
    SwallowExceptions(
        [&]
        {
            // Held across the emptying, so that a member only the pick held does not go.
            std::vector<CRefPointer<CHolz>> gewaehlt;
            for (CHolz* pHolz : wahl.GetAuswahlObjekte())
                gewaehlt.emplace_back(pHolz);
            wahl.RemoveAllObjekte();
            for (CHolz* pHolz : gewaehlt)
                wahl.AddObjekt(pHolz, pHolz, TRUE, FALSE);
            for (int i = 0; i < objekte.GetSize(); ++i)
                if (auto* pHolz = dynamic_cast<CHolz*>(objekte.GetAt(i)->GetRootObjekt());
                    pHolz && (!filter || filter(*pHolz)))
                    wahl.AddObjekt(pHolz, pHolz, FALSE, FALSE);
        });
}

bool HatKoerper(const CHolz& holz)
{
    return holz.GetKoerper() != nullptr;
}
