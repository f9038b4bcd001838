// The member cut of the benchmarks that build their members by positions: each position computed
// once, its first member's contour faces kept, so that the timed loop cuts the bodies alone.
#pragma once

#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"

#include <vector>

// The contour faces of the computed position's first member.
inline CRefObjectArray<CTraegerFlaeche> KonturDesErstenHolzes(const CBasePosition& position)
{
    CRefObjectArray<CTraegerFlaeche> kontur;
    const CTraegerMultiPlane* pKontur = position.GetHolzNr(1)->GetTraegerKoerper();
    for (int i = 1; i <= pKontur->GetAnzahlFlaechen(); ++i)
        kontur.Add(pKontur->GetFlaeche(i));
    return kontur;
}

inline std::vector<CRefObjectArray<CTraegerFlaeche>>
KonturenDerPositionen(const std::vector<CRefPointer<CFlaechenPosition>>& positionen, CTraegerArray& flaechen)
{
    std::vector<CRefObjectArray<CTraegerFlaeche>> konturen;
    for (const CRefPointer<CFlaechenPosition>& position : positionen)
    {
        position->Berechnen(flaechen);
        konturen.push_back(KonturDesErstenHolzes(*position));
    }
    return konturen;
}
