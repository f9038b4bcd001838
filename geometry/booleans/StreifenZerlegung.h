// The strip sweep of the planar booleans: the plane is cut into vertical strips at every x where an
// edge starts, ends or crosses another; inside a strip the edge pieces are ordered by height, the
// boxes between them classified by even-odd counting and the kept ones kept with their pieces and
// strips, whose sides become the result edges (RandKanten.h).
#pragma once

#include <iterator>
#include <vector>

class MultiKistenParam;

// Strips, pieces and kept boxes; false when pieces of a strip cross by more than the tolerance.
bool StreifenZerlegen(MultiKistenParam& block);

// Inserts the value unless one closer than the tolerance is there already.
template <class Menge> void WertEinfuegen(Menge& werte, double dWert, double dToleranz)
{
    const auto it = werte.lower_bound(dWert);
    if (it != werte.end() && *it - dWert < dToleranz)
        return;
    if (it != werte.begin() && dWert - *std::prev(it) < dToleranz)
        return;
    werte.insert(it, dWert);
}
// The values kept when each is taken in order unless one closer than the tolerance was kept before
// it (as WertEinfuegen takes them), ascending.
void WerteAusduennen(const std::vector<double>& werte, double dEps, std::vector<double>& behalten);
