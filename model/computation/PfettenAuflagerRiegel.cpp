// The purlin support's recomputation and its nogs.
#include "model/computation/PfettenAuflager.h"

#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/PfostenTeilung.h"
#include "model/groundplan/Wand.h"
#include "model/positions/BasePosition.h"
#include "model/positions/Schwelle.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/services/LoeschDienste.h"

namespace
{
// The sill pattern of a nog that can be laid again, else null.
CSchwelle* RiegelMuster(CFlaechenPosition* pRiegel)
{
    // A missing entry and a pattern of another kind both give null, and LegeRiegel answers either
    // with a new nog.
    return pRiegel ? dynamic_cast<CSchwelle*>(pRiegel->GetMuster()) : nullptr;
}
} // namespace

void CPfettenAuflager::Berechnen()
{
    CWand* pWand = m_pWand;
    // BerechneGeometrie stands last, so it runs only with a wall and a member present and on a
    // wall that is not solid. If one condition fails, the support is deleted instead of keeping
    // its old geometry.
    if (!pWand || !m_pHolz || pWand->IsMassiv() || !BerechneGeometrie())
    {
        LoescheAuflager(*this);
        return;
    }
    LegeRiegel();
}

void CPfettenAuflager::LegeRiegel()
{
    CTraegerFlaeche* pFlaeche = GetWandTraegerFlaeche();
    if (!pFlaeche)
        return;
    const double eps = GeoEps();
    // Along the wall from the plane's reference point, up from it.
    CPunkt r = pFlaeche->GetRichtungsvektor();
    r.SetPosition(FALSE);
    if (!r.Normiere())
        return;
    const CPunkt& bezug = pFlaeche->GetBezugspunkt();
    // r has length 1, so the products are distances along the wall from the reference point: with
    // the reference at x = 1, the start at x = 3 and a wall along x, a is 2.
    double a = (m_Anfang - bezug).Skalarprodukt(r);
    double e = (m_Ende - bezug).Skalarprodukt(r);
    const double h = m_RiegelStaerke.m_Value;
    // A span or height within the tolerance gives a count of 0. The method still runs to its end,
    // where the empty new list lets the old nogs go.
    const int nAnzahl = e > a + eps && h > eps ? m_RiegelAnzahl.m_Value : 0;
    CWand& wand = *m_pWand;
    const CPfostenTeilung* pTeilung = wand.GetPfostenTeilung();
    const BOOL bUntenVerlaengert = m_Typ.m_Value == 0 || m_Typ.m_Value == 3;
    double z0 = m_Anfang.z - bezug.z;
    Feld_Ptr<CFlaechenPosition> neue;
    for (int i = 0; i < nAnzahl; ++i)
    {
        const int nAlt = m_Riegel.m_nBase + i;
        CFlaechenPosition* pRiegel = nAlt <= m_Riegel.GetUpperBound() ? m_Riegel.GetAt(nAlt) : nullptr;
        CSchwelle* pMuster = RiegelMuster(pRiegel);
        if (!pMuster)
        {
            const CRefPointer<CSchwelle> pNeuesMuster(new CSchwelle(TRUE));
            const CRefPointer<CFlaechenPosition> pNeu(new CFlaechenPosition(pNeuesMuster, pFlaeche, 1));
            pNeu->AddToDataBase(FALSE);
            pRiegel = pNeu;
            pMuster = pNeuesMuster;
        }
        else
            pRiegel->SetTraegerFlaeche(pFlaeche);
        pMuster->SetBreite(h);
        pMuster->SetStaerke(wand.GetTragschichtDicke());
        pMuster->SetAusrichtung(CSchwelle::kAusrichtungRiegel);
        if (i == nAnzahl - 1 && bUntenVerlaengert && pTeilung)
        {
            // The last nog is the lowest. One stud width more at each end takes it to the outer
            // sides of the edge studs that ErzeugePfosten sets: a = 2, e = 3 and w = 0.06 give
            // 1.94 to 3.06.
            const double w = StandardPfostenBreite(*pTeilung);
            a -= w;
            e += w;
        }
        pMuster->SetAnfangswert(a);
        pMuster->SetEndwert(e);
        // z0 is the nog's top, so its reference lies h lower: from z0 = 2.5 with h = 0.1 the first
        // nog lies at 2.4, the second at 2.3.
        pMuster->SetEbenenBezug(CPunkt(a, 0.0, z0 - h, FALSE, FALSE));
        z0 -= h;
        neue.Add(pRiegel);
    }
    // An old entry that was not laid again goes with its members, unless it is one of the new.
    for (int i = m_Riegel.m_nBase; i <= m_Riegel.GetUpperBound(); ++i)
        if (CFlaechenPosition* pAlt = m_Riegel.GetAt(i); pAlt && !neue.Contains(pAlt) && pAlt->IsInDataBase())
            CLoeschDienste::Get().LoeschePosition(pAlt);
    m_Riegel = neue;
    for (int i = m_Riegel.m_nBase; i <= m_Riegel.GetUpperBound(); ++i)
        CGesamtBerechnungsDienste::Get().MarkiereGeaendert(m_Riegel.GetAt(i), 1);
}
