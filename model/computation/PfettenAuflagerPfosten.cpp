// The purlin support's studs in the wall's stud division and their trimming.
#include "model/computation/PfettenAuflager.h"

#include "geometry/Parameter.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/groundplan/Wand.h"
#include "model/members/Holz.h"
#include "model/positions/HolzMuster.h"
#include "model/services/LoeschDienste.h"

#include <cmath>

namespace
{
// The stud at the coordinate with the width and thickness: the existing one moved there, else a new
// one of the division, which gives it a pattern of its own; null when the division has no room.
CTeilungsPosition* SetzePfosten(double v, double dBreite, double dStaerke, CTeilung& teilung,
                                CTeilungsPosition* pVorhanden)
{
    CTeilungsPosition* pPfosten = pVorhanden ? pVorhanden : teilung.FuegePositionEin(v, &dBreite);
    if (!pPfosten)
        return nullptr;
    pPfosten->SetPosition(v);
    if (CHolzMuster* pMuster = pPfosten->GetMuster())
    {
        pMuster->SetBreite(dBreite);
        pMuster->SetStaerke(dStaerke);
    }
    return pPfosten;
}

// The division coordinates of the support studs, in the order they are placed.
std::vector<double> PfostenWerte(int n, BOOL bBuendig, double p, double sa, double se, double c)
{
    const double eps = GeoEps();
    std::vector<double> werte;
    if (bBuendig)
    {
        double lo = sa + p / 2;
        double hi = se - p / 2;
        for (int i = 0; i < n / 2 && hi - lo > p; ++i, lo += p, hi -= p)
        {
            werte.push_back(lo);
            werte.push_back(hi);
        }
        if (n % 2 == 1 && hi - lo > 0)
            werte.push_back(c);
        return werte;
    }
    double g = c - p / 2 - eps;
    double k = c + p / 2 + eps;
    if (n % 2 == 1)
    {
        werte.push_back(c);
        g = c - p - 5 * eps;
        k = c + p + 5 * eps;
    }
    for (int i = 0; i < n / 2 && sa - p - eps < g - p / 2; ++i, g -= p + 5 * eps, k += p + 5 * eps)
    {
        werte.push_back(g);
        werte.push_back(k);
    }
    return werte;
}

// Removes every face whose mid-height is not on the kept side of the level.
void BehalteFlaechen(CTraegerArray& flaechen, double dHoehe, bool bOberhalb)
{
    for (int i = flaechen.GetUpperBound(); i >= flaechen.m_nBase; --i)
    {
        double dMin = 0.0, dMax = 0.0;
        const CTraegerFlaeche* pFlaeche = flaechen.GetAt(i);
        if (!pFlaeche || !pFlaeche->GetHoehenbereich(dMin, dMax))
            continue;
        const double dMitte = (dMin + dMax) / 2;
        if (bOberhalb ? !(dMitte > dHoehe) : !(dMitte < dHoehe))
            flaechen.RemoveAt(i);
    }
}
} // namespace

void CPfettenAuflager::ErzeugePfosten(CTeilung& teilung)
{
    CWand* pWand = m_pWand;
    if (!pWand)
        return;
    const double w = StandardPfostenBreite(teilung);
    const double t = pWand->GetTragschichtDicke();
    const double sa = teilung.GetAchsposition(m_Anfang);
    const double se = teilung.GetAchsposition(m_Ende);
    m_pRandpfosten1 = SetzePfosten(sa - w / 2, w, t, teilung, m_pRandpfosten1);
    m_pRandpfosten2 = SetzePfosten(se + w / 2, w, t, teilung, m_pRandpfosten2);

    const std::vector<double> werte =
        PfostenWerte(m_PfostenAnzahl.m_Value, m_PfostenLage.m_Value != 0, m_PfostenBreite.m_Value, sa, se,
                     teilung.GetAchsposition(GetMitte()));
    for (std::size_t i = 0; i < werte.size(); ++i)
    {
        const int nIndex = m_Pfosten.m_nBase + static_cast<int>(i);
        CTeilungsPosition* pAlt = nIndex <= m_Pfosten.GetUpperBound() ? m_Pfosten.GetAt(nIndex) : nullptr;
        CTeilungsPosition* pNeu = SetzePfosten(werte[i], m_PfostenBreite.m_Value, t, teilung, pAlt);
        if (nIndex <= m_Pfosten.GetUpperBound())
            m_Pfosten.SetAt(nIndex, pNeu);
        else
            m_Pfosten.Add(pNeu);
    }
    // A lower count leaves no surplus studs behind in the division.
    while (m_Pfosten.GetSize() > static_cast<INT_PTR>(werte.size()))
    {
        const CRefPointer<CTeilungsPosition> pUeber(m_Pfosten.GetAt(m_Pfosten.GetUpperBound()));
        m_Pfosten.RemoveAt(m_Pfosten.GetUpperBound());
        if (pUeber && pUeber->IsInDataBase())
            CLoeschDienste::Get().LoeschePosition(pUeber);
    }
}

void CPfettenAuflager::FiltereKontur(CTraegerArray& konturFlaechen, const CBasePosition& position) const
{
    // The gable level that types 0 to 2 (support studs) and 1 and 4 (edge studs) keep above comes
    // from the wall's gable divisions, which carry no height yet: no wall has one.
    const int nTyp = m_Typ.m_Value;
    if (IstPfosten(&position))
        BehalteFlaechen(konturFlaechen, m_Anfang.z, false);
    else if (IstEigenePosition(&position) && (nTyp == 0 || nTyp == 3))
        BehalteFlaechen(konturFlaechen, m_Anfang.z, true);
}
