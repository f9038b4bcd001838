#include "geometry/areas/RingFlaechen.h"

#include "geometry/PunktListen.h"
#include "geometry/areas/Flaeche.h"

int BaueFlaechenAusRingen(std::vector<CRing>& ringe, const CPunkt& normale,
                          const std::function<CFlaeche*()>& neueFlaeche, CRefObjectArray<CFlaeche>& ausgabe)
{
    int nFehler = 0;
    std::vector<CRing*> loecher;
    CRefObjectArray<CFlaeche> flaechen(1);
    for (CRing& ring : ringe)
    {
        CPunkt n;
        double dInhalt = 0.0;
        if (!GetNormaleUndInhalt(ring, n, dInhalt) || !(dInhalt > 0.0))
        {
            ++nFehler;
            continue;
        }
        if (n.Skalarprodukt(normale) < 0.0)
        {
            loecher.push_back(&ring);
            continue;
        }
        const CRefPointer<CFlaeche> f(neueFlaeche());
        if (f == nullptr || !f->SetPunkte(ring))
        {
            ++nFehler;
            continue;
        }
        flaechen.Add(f);
    }
    for (CRing* pLoch : loecher)
    {
        int i = flaechen.m_nBase;
        while (i <= flaechen.GetUpperBound() &&
               flaechen.GetAt(i)->IsInnen(*pLoch->GetAt(pLoch->m_nBase)) != 1)
            ++i;
        if (i > flaechen.GetUpperBound() || !flaechen.GetAt(i)->AddLochAusPunkten(*pLoch))
            ++nFehler;
    }
    ausgabe.Append(flaechen);
    return nFehler;
}
