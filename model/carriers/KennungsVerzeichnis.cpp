#include "model/carriers/KennungsVerzeichnis.h"

#include "model/carriers/TraegerKennung.h"
#include "values/identity/ZuordnungsStand.h"

#include <new>

namespace
{
// The walk the index stands for.
CTraegerKennung* ErsteMitFlaechen(const CRefObjectList<CTraegerKennung>& kennungen,
                                  const CKennungsObject* pQuelle)
{
    for (POSITION position = kennungen.GetHeadPosition(); position;)
    {
        CTraegerKennung* pKennung = kennungen.GetNext(position);
        if (pKennung->GetAnzahlFlaechen() > 0 && pKennung->IndexOf(pQuelle) >= 0)
            return pKennung;
    }
    return nullptr;
}
} // namespace

CTraegerKennung* CKennungsVerzeichnis::Finde(const CRefObjectList<CTraegerKennung>& kennungen,
                                             const CKennungsObject* pQuelle)
{
    if (!IstAktuell(kennungen))
    {
        try
        {
            Aufbauen(kennungen);
        }
        catch (const std::bad_alloc&)
        {
            m_pListe = nullptr;
            m_Erste.clear();
            return ErsteMitFlaechen(kennungen, pQuelle);
        }
    }
    const auto it = m_Erste.find(pQuelle);
    return it == m_Erste.end() ? nullptr : it->second;
}

bool CKennungsVerzeichnis::IstAktuell(const CRefObjectList<CTraegerKennung>& kennungen) const
{
    return m_pListe == &kennungen && m_nListenStand == kennungen.GetChangeCount() &&
           m_nZuordnungsStand == CZuordnungsStand::Get();
}

void CKennungsVerzeichnis::Aufbauen(const CRefObjectList<CTraegerKennung>& kennungen)
{
    ++m_nAufbauten;
    m_pListe = nullptr;
    m_Erste.clear();
    for (POSITION position = kennungen.GetHeadPosition(); position;)
        if (CTraegerKennung* pKennung = kennungen.GetNext(position); pKennung->GetAnzahlFlaechen() > 0)
            for (int i = 0; i < pKennung->GetCount(); ++i)
                m_Erste.emplace(pKennung->GetAt(i), pKennung);
    m_pListe = &kennungen;
    m_nListenStand = kennungen.GetChangeCount();
    m_nZuordnungsStand = CZuordnungsStand::Get();
}
