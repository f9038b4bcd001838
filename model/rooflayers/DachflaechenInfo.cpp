#include "model/rooflayers/DachflaechenInfo.h"

#include "model/carriers/DachSchalungsflaechen.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"

#include <cmath>

namespace
{
// Calls f with every roof plane of the building's carrier body.
template <class F> void FuerDachflaechen(F&& f)
{
    const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    for (int i = 1; pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
        if (CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i); pFlaeche && pFlaeche->IsDachflaeche())
            f(*pFlaeche);
}
} // namespace

CDachflaechenInfo::CDachflaechenInfo(CRefObjectArray<CFlaeche>& flaechen)
{
    FuerDachflaechen(
        [&](CTraegerFlaeche& dachflaeche)
        {
            CDachSchalungsflaechen* pSchalung = dachflaeche.GetDachSchalung();
            const CRefObjectArray<CFlaeche>* pBretter = pSchalung ? &pSchalung->GetFlaechen() : nullptr;
            for (int i = pBretter ? pBretter->m_nBase : 0; pBretter && i <= pBretter->GetUpperBound(); ++i)
                if (CFlaeche* pFlaeche = pBretter->GetAt(i))
                    flaechen.Add(pFlaeche);
        });
    Messe();
}

CDachflaechenInfo::CDachflaechenInfo(CRefObjectArray<CFlaeche>& flaechen,
                                     std::vector<CTraegerFlaeche*>& traeger)
{
    // The overhang areas are the layered roof's; until it gives them there are none.
    (void)flaechen, (void)traeger;
}

void CDachflaechenInfo::Messe()
{
    FuerDachflaechen(
        [&](CTraegerFlaeche& dachflaeche)
        {
            m_Dachflaeche += dachflaeche.BerechneInhalt();
            for (int i = 1; i <= dachflaeche.GetAnzahlKanten(); ++i)
            {
                const CTraegerKante* pKante = dachflaeche.GetKante(i, FALSE);
                if (!pKante)
                    continue;
                const double dLaenge = pKante->GetLaenge();
                if (pKante->IsArt7())
                    m_Ortgang += dLaenge;
                else if (pKante->IsArt8())
                {
                    const CPunkt richtung = *pKante->GetEndPunkt() - *pKante->GetAnfangsPunkt();
                    (std::fabs(richtung.z) < GeoEps() ? m_TraufeWaagrecht : m_TraufeSteigend) += dLaenge;
                }
            }
        });
}
