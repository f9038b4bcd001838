#include "geometry/areas/RingFlaechen.h"

#include "geometry/PunktListen.h"
#include "geometry/areas/Flaeche.h"

namespace
{
// Whether the hole ring lies inside the face: decided by the first of its corners, then of the
// midpoints of its edges, that is off the face's boundary, since a hole may touch that boundary.
bool LiegtInnen(const CRing& loch, const CFlaeche& f)
{
    const int n = loch.GetSize();
    for (int nDurchgang = 0; nDurchgang < 2; ++nDurchgang)
        for (int i = 0; i < n; ++i)
        {
            CPunkt p(*loch.GetAt(loch.m_nBase + i));
            if (nDurchgang == 1)
                p = 0.5 * (p + *loch.GetAt(loch.m_nBase + (i + 1) % n));
            p.SetPosition(TRUE);
            if (const int nInnen = f.IsInnen(p); nInnen >= 0)
                return nInnen == 1;
        }
    return false;
}
} // namespace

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
        while (i <= flaechen.GetUpperBound() && !LiegtInnen(*pLoch, *flaechen.GetAt(i)))
            ++i;
        if (i > flaechen.GetUpperBound() || !flaechen.GetAt(i)->AddLochAusPunkten(*pLoch))
            ++nFehler;
    }
    ausgabe.Append(flaechen);
    return nFehler;
}
