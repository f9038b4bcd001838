#include "model/openings/Stoerung.h"

#include "model/carriers/TraegerFlaeche.h"

void CStoerung::GetKonturPunkte(CRefObjectArray<CObjPunkt>& punkte, const CRefObject* /*pTraeger*/) const
{
    for (int i = m_kontur.m_nBase; i <= m_kontur.GetUpperBound(); ++i)
        punkte.Add(new CObjPunkt(CPunkt(*m_kontur.GetAt(i))));
}

void CStoerung::SetKontur(const CRefObjectArray<CObjPunkt>& kontur)
{
    m_kontur.RemoveAll();
    for (int i = kontur.m_nBase; i <= kontur.GetUpperBound(); ++i)
        m_kontur.Add(kontur.GetAt(i));
}

void CStoerung::BildeLochKontur(std::vector<CPunkt>& punkte) const
{
    punkte.clear();
    for (int i = m_kontur.m_nBase; i <= m_kontur.GetUpperBound(); ++i)
        punkte.emplace_back(*m_kontur.GetAt(i));
}

void CStoerung::GetMasse(CPunkt& bezugspunkt, double& dBreite, double& dHoehe) const
{
    bezugspunkt = m_Bezugspunkt;
    dBreite = m_dBreite;
    dHoehe = m_dOeffnungsHoehe;
}

void CStoerung::AufTraegerFlaeche(CPunkt& punkt, const CTraegerFlaeche& flaeche)
{
    if (flaeche.IsSenkrecht())
        flaeche.ProjiziereSenkrecht(punkt);
    else
        flaeche.ProjiziereLotrecht(punkt);
}
