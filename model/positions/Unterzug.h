// CUnterzug: the bearer pattern, a beam under a storey's joists. This is the least the edge joists
// need of it, its connection to the members it crosses; the floors give it its points, heights,
// dialog and stored form.
#pragma once

#include "model/positions/OrthogonalHolz.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/Int.h"

class CUnterzug : public COrthogonalHolz
{
    DECLARE_DYNAMIC(CUnterzug)
public:
    UINT GetNameID() const override { return IDS_KIND_BEARER; }
    // The orthogonal member's values, then the connection (40513).
    void RegisterWerte() override;

    // Input 40513: 0 the bearer cogs into the members it crosses, 1 it is a gap in the members laid
    // on carrier planes, 2 no connection. Any but 0 lets it cut the edge joists at its level.
    Int m_Anschluss;
};
DECLARE_RUNTIME_CLASS_OF(CUnterzug)
