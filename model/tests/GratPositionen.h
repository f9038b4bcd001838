// The hip and valley rafter positions of the project store, in store order.
#pragma once

#include "core/iter/SimpleIter.h"
#include "model/positions/KantenPosition.h"
#include "model/roofmembers/GratSparren.h"

#include <vector>

inline std::vector<CKantenPosition*> GratPositionen()
{
    std::vector<CKantenPosition*> positionen;
    CTypIter<CKantenPosition> iter(TRUE);
    for (CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        if (dynamic_cast<const CGratSparren*>(pPosition->GetMuster()))
            positionen.push_back(pPosition);
    return positionen;
}
