// The infill fields of a carrier plane, computed on a carrier-plane set.
#include "model/carriers/TraegerFlaeche.h"

#include "core/iter/SimpleIter.h"
#include "model/computation/object/TraegerArray.h"
#include "model/computation/sets/GesbeFla.h"
#include "model/positions/BasePosition.h"

#include <algorithm>
#include <initializer_list>

namespace
{
// The kinds of the members that bound the infill fields of a wall and of a joist layer.
constexpr std::initializer_list<UINT> kWandGrenzen = {1202, 1199, 1297, 1176, 1175, 1624, 1623};
constexpr std::initializer_list<UINT> kBalkenlagenGrenzen = {1201, 1172, 3302, 3303, 1190, 1189};
} // namespace

int CTraegerFlaeche::BerechneGefache(CGesbeFla& set, BOOL bSammeln, const Feld_Ptr<CHolz>* pNachbarHolzArr)
{
    (void)pNachbarHolzArr;
    const std::initializer_list<UINT>* pGrenzen = GetArt() == kArtWand         ? &kWandGrenzen
                                                  : GetArt() == kArtBalkenlage ? &kBalkenlagenGrenzen
                                                                               : nullptr;
    if (bSammeln && pGrenzen)
    {
        CTraegerArray fehlFlaechen;
        CTypIter<CBasePosition> iter(FALSE);
        for (CBasePosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
            if (pPosition->GetTraegerFlaeche() == this &&
                std::find(pGrenzen->begin(), pGrenzen->end(), pPosition->GetNameID()) != pGrenzen->end())
                pPosition->FehlFlaechen_Pos(fehlFlaechen, this);
        set.VerschneideFlaechen(fehlFlaechen);
    }
    return GetGefachAnzahl();
}
