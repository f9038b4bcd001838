/*
 * Keeps two indexes over a list of identifications, one from every source of those with faces, one
 * from first sources alone. Each index remembers the list's address, its change count and the
 * global assignment state, and is built anew when one of them differs. CKennungsVerzeichnis checks
 * this in Finde itself; CErsteQuellen needs Auffrischen before Finde, a report after each change
 * of the list, and Abschliessen at the end.
 */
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
            // A partly filled index would miss sources, so it is dropped and the list is walked
            // instead, with the same result. The next call tries to build again.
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
    // Set again only after the fill, so an exception in between leaves an index that IstAktuell
    // rejects.
    m_pListe = nullptr;
    m_Erste.clear();
    // emplace keeps an existing entry, so the earlier identification wins: with K1 holding a, b
    // and K2 holding b, c, source b leads to K1, or to K2 if K1 has no faces.
    for (POSITION position = kennungen.GetHeadPosition(); position;)
        if (CTraegerKennung* pKennung = kennungen.GetNext(position); pKennung->GetAnzahlFlaechen() > 0)
            for (int i = 0; i < pKennung->GetCount(); ++i)
                m_Erste.emplace(pKennung->GetAt(i), pKennung);
    m_pListe = &kennungen;
    m_nListenStand = kennungen.GetChangeCount();
    m_nZuordnungsStand = CZuordnungsStand::Get();
}

void CErsteQuellen::Auffrischen(const CRefObjectList<CTraegerKennung>& kennungen)
{
    if (m_pListe == &kennungen && m_nListenStand == kennungen.GetChangeCount() &&
        m_nZuordnungsStand == CZuordnungsStand::Get())
        return;
    ++m_nAufbauten;
    Verwerfen();
    try
    {
        // Identifications without faces are entered here too; those without a first source are
        // skipped.
        for (POSITION position = kennungen.GetHeadPosition(); position;)
            if (CTraegerKennung* pKennung = kennungen.GetNext(position); const CKennungsObject* pErste = pKennung->GetFirst())
                m_Erste.emplace(pErste, pKennung);
    }
    catch (const std::bad_alloc&)
    {
        Verwerfen();
        return;
    }
    m_pListe = &kennungen;
    m_nListenStand = kennungen.GetChangeCount();
    m_nZuordnungsStand = CZuordnungsStand::Get();
}

CTraegerKennung* CErsteQuellen::Finde(const CKennungsObject* pErste) const
{
    const auto it = m_Erste.find(pErste);
    return it == m_Erste.end() ? nullptr : it->second;
}

void CErsteQuellen::Aufgenommen(const CRefObjectList<CTraegerKennung>& kennungen, CTraegerKennung& neu)
{
    if (m_pListe != &kennungen)
        return;
    try
    {
        // No other identification had its first source: wherever it joined the list, it is the first.
        m_Erste.emplace(neu.GetFirst(), &neu);
    }
    catch (const std::bad_alloc&)
    {
        Verwerfen();
        return;
    }
    // Read after the identification has joined the list, so that its own addition does not count
    // as a foreign change. The assignment state waits for Abschliessen.
    m_nListenStand = kennungen.GetChangeCount();
}

void CErsteQuellen::Vereinigt(const CRefObjectList<CTraegerKennung>& kennungen, const CTraegerKennung& vorhanden,
                              const CKennungsObject* pErste)
{
    // Another first source would move it in the index of both sources: the next handover builds
    // it anew instead.
    if (m_pListe != &kennungen || vorhanden.GetFirst() != pErste)
        return Verwerfen();
    m_nListenStand = kennungen.GetChangeCount();
}

void CErsteQuellen::Entlassen(const CRefObjectList<CTraegerKennung>& kennungen)
{
    if (m_pListe == &kennungen)
        m_nListenStand = kennungen.GetChangeCount();
}

void CErsteQuellen::Abschliessen(const CRefObjectList<CTraegerKennung>& kennungen)
{
    // A count that differs, say 8 against a recorded 7, means the list changed without a report,
    // so the index can't be kept. Otherwise the current assignment state is adopted, and the next
    // Auffrischen need not rebuild.
    if (m_pListe != &kennungen || m_nListenStand != kennungen.GetChangeCount())
        return Verwerfen();
    m_nZuordnungsStand = CZuordnungsStand::Get();
}

void CErsteQuellen::Verwerfen() noexcept
{
    // Null matches no list, which forces the next Auffrischen to build.
    m_pListe = nullptr;
    m_Erste.clear();
}
