// The positions of a kind whose pattern is their own (a shim rafter, a shed dormer's ridge purlin)
// and was left without a valid cross-section, as a cancelled new dialog leaves it: each deleted
// with its pattern.
#pragma once

#include "core/RefPointer.h"
#include "core/iter/SimpleIter.h"
#include "model/positions/HolzMuster.h"
#include "model/services/LoeschDienste.h"

#include <vector>

template <class Position> void LoescheOhneQuerschnitt()
{
    std::vector<CRefPointer<Position>> ungueltige;
    CTypIter<Position> iter;
    while (Position* pPosition = iter.GetNext())
        if (const CHolzMuster* pMuster = pPosition->GetMuster();
            !pMuster || !pMuster->IstQuerschnittGueltig())
            ungueltige.emplace_back(pPosition);
    for (const CRefPointer<Position>& pPosition : ungueltige)
    {
        const CRefPointer<CHolzMuster> pMuster(pPosition->GetMuster());
        CLoeschDienste::Get().LoeschePosition(pPosition);
        if (pMuster && pMuster->IsInDataBase())
            pMuster->RemoveFromDataBase();
    }
}
