// The edge positions of the project store whose pattern is of a class, in store order; the hip and
// valley rafter positions among them.
#pragma once

#include "core/iter/SimpleIter.h"
#include "model/positions/KantenPosition.h"
#include "model/roofmembers/GratSparren.h"

#include <vector>

template <class Muster> std::vector<CKantenPosition*> KantenPositionenMit()
{
    std::vector<CKantenPosition*> positionen;
    CTypIter<CKantenPosition> iter(TRUE);
    for (CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        if (dynamic_cast<const Muster*>(pPosition->GetMuster()))
            positionen.push_back(pPosition);
    return positionen;
}

inline std::vector<CKantenPosition*> GratPositionen()
{
    return KantenPositionenMit<CGratSparren>();
}
