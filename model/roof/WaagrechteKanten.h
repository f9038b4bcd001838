// The horizontal edges of a roof body's edge set by the height of their start, for the cleaning of
// its faces: each free eaves looks for eaves beside it at its own height, and a walk over the whole
// set for each would make the cleaning of a round building quadratic in its corners. Made on the
// first question and again after a face moved an edge; it answers in the order of the set's walk,
// so that the nearest of two equally near neighbours is the one the walk meets first.
#pragma once

#include "core/store/HashSet.h"
#include "geometry/ObjKante.h"

#include <map>
#include <vector>

class CWaagrechteKanten
{
public:
    // Calls f, in the order of the set's walk, with every horizontal edge of the set whose start
    // lies within the tolerance of height z, and with every one whose height has no layer.
    template <class F> void FuerHoehe(const CTHashSet<CObjKante>& set, double z, F f)
    {
        for (CObjKante* pKante : Kandidaten(set, z))
            f(*pKante);
    }
    // Level within the tolerance.
    static int IstWaagrecht(const CKante& kante);
    // The set's edges may have moved: the next question makes the index again.
    void Veraltet() { m_pSet = nullptr; }

private:
    using Folge = std::vector<std::pair<int, CObjKante*>>;

    std::vector<CObjKante*> Kandidaten(const CTHashSet<CObjKante>& set, double z);
    void Aufbauen(const CTHashSet<CObjKante>& set);
    // The layer of a height: four tolerances thick; false where the height has none.
    bool Schicht(double z, long long& nSchicht) const;

    const CTHashSet<CObjKante>* m_pSet = nullptr;
    double m_dDicke = 0.0;
    // The edges of each layer, and those of no layer, with their places in the walk.
    std::map<long long, Folge> m_schichten;
    Folge m_ohneSchicht;
};
