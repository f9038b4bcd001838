/*
 * Builds a change list in which planes sharing a main plane stay adjacent and ascend by index.
 */
#include "model/roof/OptReihenfolge.h"

#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <algorithm>

namespace
{
// A main plane stands for its own chain.
const CDachflaechenDialogTyp* KetteVon(const CDachflaechenDialogTyp* pDefinition)
{
    const CDachflaechenDialogTyp* pHaupt = pDefinition->GetHauptflaeche();
    return pHaupt ? pHaupt : pDefinition;
}
} // namespace

void FuegeNachKetteEin(std::vector<CDachflaechenDialogTyp*>& liste, CDachflaechenDialogTyp* pDefinition)
{
    const CDachflaechenDialogTyp* pKette = KetteVon(pDefinition);
    const auto gleicheKette = [pKette](const CDachflaechenDialogTyp* p) { return KetteVon(p) == pKette; };
    auto it = std::find_if(liste.begin(), liste.end(), gleicheKette);
    // With indices 1 and 3 listed, 2 goes before 3, and an equal index goes behind. Stopping at
    // the first foreign plane relies on each chain being contiguous, which inserting here
    // preserves.
    while (it != liste.end() && gleicheKette(*it) && (*it)->GetIndex() <= pDefinition->GetIndex())
        ++it;
    liste.insert(it, pDefinition);
}
