/*
 * Gives the image of the empty set or the whole space under a mapping.
 */
#include "geometry/SimpleSet.h"

#include "geometry/Abbildung.h"
#include "geometry/BildRang.h"

CMathSet* CSimpleSet::CreateAbbild(const CAbbildung& abbildung) const
{
    if (abbildung.IsRegulaer())
        return new CSimpleSet(m_nVoll);
    if (IsEmpty())
        return NeueLeereMenge();
    // Only the whole space under a non-regular mapping arrives here; the three axis directions
    // span it.
    const CPunkt ursprung = abbildung.GetBild(CPunkt(0.0, 0.0, 0.0));
    const CPunkt richtungen[3] = {CPunkt(1.0, 0.0, 0.0, FALSE, FALSE), CPunkt(0.0, 1.0, 0.0, FALSE, FALSE),
                                  CPunkt(0.0, 0.0, 1.0, FALSE, FALSE)};
    return BildDerRichtungen(abbildung, ursprung, richtungen, 3);
}
