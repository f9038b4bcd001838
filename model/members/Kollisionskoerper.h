// Kollisionskoerper: one pair of members whose bodies penetrate each other, with their common volume.
// It lives as long as the result list of the check holds it.
#pragma once

#include "core/RefPointer.h"
#include "geometry/solids/MultiPlane.h"
#include "model/members/Holz.h"

class Kollisionskoerper : public CRefObject
{
public:
    Kollisionskoerper(CHolz* pHolz1, CHolz* pHolz2, CMultiPlane* pKoerper)
        : m_pHolz1(pHolz1), m_pHolz2(pHolz2), m_pKoerper(pKoerper)
    {
    }

    // Null once the member is gone.
    CPtr<CHolz> m_pHolz1;
    CPtr<CHolz> m_pHolz2;
    CRefPointer<CMultiPlane> m_pKoerper;
};
DECLARE_RUNTIME_CLASS_OF_AS(Kollisionskoerper, RUNTIME_CLASS(CRefObject))
DECLARE_REFOBJECTARRAY_NAME(Kollisionskoerper, "CRefObjectArray_Kollisionskoerper")

using CKollisionsArray = CRefObjectArray<Kollisionskoerper>;
