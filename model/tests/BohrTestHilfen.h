// The members and holes of the drilling tests: a member whose body is a box along its frame, and
// the holes of a member's drill-body list as their bodies hold them.
#pragma once

#include "model/tests/HolzTestHilfen.h"

#include <vector>

namespace bohr_test
{
// A hole: where the drill enters, where it stops, its diameter.
struct SLoch
{
    CPunkt start;
    CPunkt ende;
    double dDurchmesser;
};

// A member without a position whose body is the box from a to b, its frame x along the given
// direction and z up; the array keeps it.
inline CRefPointer<CHolz> KistenHolz(CRefObjectArray<CHolz>& halter, const CPunkt& a, const CPunkt& b,
                                     const CPunkt& x = CPunkt(1, 0, 0))
{
    const CRefPointer<CHolz> pHolz(new CHolz(0));
    const CPunkt z(0, 0, 1);
    pHolz->SetRichtungen(x, z.Kreuzprodukt(x), z);
    pHolz->SetKoerper(HolzKisten({{a, b}}));
    halter.Add(pHolz);
    return pHolz;
}

// The member's drill bodies in the order of its list.
inline std::vector<SLoch> Loecher(CHolz& holz)
{
    std::vector<SLoch> loecher;
    for (int i = 1; i <= holz.GetBohrungen().GetUpperBound(); ++i)
        if (const CBohrMultiPlane* pKoerper = holz.GetBohrungen().GetAt(i))
            loecher.push_back(
                {pKoerper->GetStartPunkt(), pKoerper->GetEndPunkt(), pKoerper->GetDurchmesser()});
    return loecher;
}
} // namespace bohr_test
