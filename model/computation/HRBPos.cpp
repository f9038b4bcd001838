#include "model/computation/HRBPos.h"

#include "geometry/Parameter.h"

#include <algorithm>
#include <cmath>

void CHRBPosArr::Sortiere()
{
    std::stable_sort(begin(), end(), [](const CHRBPos& a, const CHRBPos& b) { return a.dWert < b.dWert; });
}

const CHRBPos* CHRBPosArr::FindePos(double x) const
{
    // Every entry counts, the last one too: a joint that only the last stud covers needs no
    // second stud.
    const auto it = std::find_if(begin(), end(),
                                 [x](const CHRBPos& stiel)
                                 { return std::fabs(x - stiel.dWert) <= stiel.dBreite / 2 + GeoEps(); });
    return it == end() ? nullptr : &*it;
}
