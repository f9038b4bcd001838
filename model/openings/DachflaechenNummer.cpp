// A roof-plane definition's number, answered here where the dormer is complete: the planes of a
// dormer count within the roof plane that carries it.
#include "model/roof/DachflaechenDialogTyp.h"

#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/openings/Gaupe.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

namespace
{
// The dormer's running number in the storey of the ground plan under its roof plane: over the
// storey's ground plans in order, their sides 1 to n, each side's dormers in order, from 1; 0 when
// the dormer is not found there.
int GaupenNummerImGeschoss(const CGaupe& gaupe)
{
    const CDachflaechenDialogTyp* pDachflaeche = gaupe.GetDachflaechenPtr();
    const CHausGrund* pHaus = pDachflaeche ? pDachflaeche->GetHausGrund() : nullptr;
    const CGeschoss* pGeschoss = pHaus ? pHaus->GetGeschoss() : nullptr;
    if (!pGeschoss)
        return 0;
    int nNummer = 0;
    for (int g = 1; g <= pGeschoss->GetAnzahlHausGruende(); ++g)
    {
        const CHausGrund* pGrund = pGeschoss->GetHausGrund(g);
        for (int s = 1; pGrund && s <= pGrund->GetAnzahlHausseiten(); ++s)
            if (const CKonstruktionsDachflaechenDialogTyp* pEbene = pGrund->GetDachflaechenTyp(s))
                for (int d = 1; d <= pEbene->GetGaupenAnzahl(); ++d)
                {
                    ++nNummer;
                    if (pEbene->GetGaupe(d) == &gaupe)
                        return nNummer;
                }
    }
    return 0;
}
} // namespace

int CDachflaechenDialogTyp::GetNummer() const
{
    if (m_nArt == kGaupenFlaeche || m_nArt == kGaupenFlaeche2)
    {
        // Roof plane × 10000 + dormer × 100 + the plane's place on the dormer.
        const auto* pGaupe = dynamic_cast<const CGaupe*>(GetHausGrund());
        const CDachflaechenDialogTyp* pDachflaeche = pGaupe ? pGaupe->GetDachflaechenPtr() : nullptr;
        if (!pDachflaeche)
            return 0;
        return pDachflaeche->GetNummer() * 10000 + GaupenNummerImGeschoss(*pGaupe) * 100 +
               CWand::GetSeitenIndex();
    }
    if (HatEigeneSeite())
        return CWand::GetNummer();
    if (m_nArt == kFolgeflaeche || m_nArt == kAufschiebling)
        if (CKonstruktionsDachflaechenDialogTyp* pHaupt = GetFremdeHauptflaeche())
            return pHaupt->GetNummer();
    return 0;
}
