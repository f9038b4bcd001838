/*
 * Profile data is copied before a definition changes, so that it can be put back after a failed
 * recomputation or at the user's wish. The first successful step is saved in the reset buffer
 * alone; later steps go into both buffers, and a null definition ends each step with a
 * recomputation. The coordinate reference at the end works independently of this.
 */
#include "model/roof/OptUndoBuffer.h"

#include "geometry/NumberFunctions.h"

#include <algorithm>
#include <cmath>

int COptUndoBuffer::Leeren(bool bWiederherstellen)
{
    const int nHatte = m_Eintraege.empty() ? 0 : 1;
    if (bWiederherstellen)
        for (const SEintrag& eintrag : m_Eintraege)
            if (eintrag.pDefinition->IstVorhanden())
                eintrag.pDefinition->SetProfilDaten(eintrag.daten);
    m_Eintraege.clear();
    return nHatte;
}

bool COptUndoBuffer::Sichere(IOptDefinition* pDefinition)
{
    // One entry per definition: a second save would replace nothing and only blur which state is
    // the older one.
    if (!pDefinition || !pDefinition->IstVorhanden() ||
        std::any_of(m_Eintraege.begin(), m_Eintraege.end(),
                    [pDefinition](const SEintrag& e) { return e.pDefinition == pDefinition; }))
        return false;
    m_Eintraege.push_back({pDefinition, pDefinition->GetProfilDaten()});
    return true;
}

int COptUndoBuffer::Optimiere(IOptDefinition* pDefinition, const CPunkt& ziel, int nArt)
{
    CProfilDaten neu;
    if (!pDefinition || !pDefinition->IstVorhanden() || !pDefinition->BerechneProfilDaten(ziel, nArt, neu))
        return 0;
    // Saved before the new data is set, or the entry would hold the changed state. Two changes of
    // one definition return 1, then 0, and the entry keeps the state before the first.
    const bool bNeu = Sichere(pDefinition);
    pDefinition->SetProfilDaten(neu);
    return bNeu ? 1 : 0;
}

int COptUndoBuffer::Entferne(IOptDefinition* pDefinition)
{
    return std::erase_if(m_Eintraege,
                         [pDefinition](const SEintrag& e) { return e.pDefinition == pDefinition; })
               ? 1
               : 0;
}

int COptSitzung::AenderungMelden(IOptDefinition* pDefinition, const CPunkt& ziel, int nArt)
{
    if (!pDefinition)
        return Neuberechnen(m_Undo.IsLeer() ? &m_Reset : &m_Undo);
    if (!m_bGeaendert)
        return m_Reset.Optimiere(pDefinition, ziel, nArt);
    // Later steps: the reset buffer keeps the state at opening, the undo buffer the one before.
    const bool bResetNeu = m_Reset.Sichere(pDefinition);
    const int nNeu = m_Undo.Optimiere(pDefinition, ziel, nArt);
    // No new undo entry although the reset entry is new means no data fitted, so the definition is
    // unchanged and its reset entry must go.
    if (!nNeu && bResetNeu)
        m_Reset.Entferne(pDefinition);
    return nNeu;
}

int COptSitzung::Neuberechnen(COptUndoBuffer* pBuffer)
{
    const IOptUmgebung::EErgebnis ergebnis = m_Umgebung.Neuberechnen();
    if (ergebnis != IOptUmgebung::EErgebnis::kItems && pBuffer && !pBuffer->IsLeer())
    {
        if (ergebnis == IOptUmgebung::EErgebnis::kKeineItems)
            m_Umgebung.WarnungNichtMoeglich();
        pBuffer->Leeren(true);
        // The roofs still stem from the rejected data, so they are computed again from the
        // restored data.
        m_Umgebung.Neuberechnen();
        return 0;
    }
    m_bGeaendert = !m_Reset.IsLeer();
    // Without a buffer to take back, a result without items still counts as 1.
    return ergebnis == IOptUmgebung::EErgebnis::kDachGescheitert ? 0 : 1;
}

int COptSitzung::Rueckgaengig()
{
    m_Undo.Leeren(true);
    return Neuberechnen(nullptr);
}

int COptSitzung::AllesZuruecksetzen()
{
    m_bGeaendert = false;
    // Dropped without restoring, since the reset buffer holds the older states.
    m_Undo.Leeren(false);
    m_Reset.Leeren(true);
    return Neuberechnen(nullptr);
}

void COptSitzung::Verlassen()
{
    m_Undo.Leeren(false);
    if (m_Reset.IsLeer() || m_Umgebung.FrageUebernehmen())
        return;
    m_bGeaendert = false;
    m_Reset.Leeren(true);
    m_Umgebung.Neuberechnen();
}

int COptBezug::Setzen(const CPunkt* pPunkt, double dWinkel)
{
    std::unique_ptr<CAffineAbbildung> pNeu;
    const bool bPunkt = pPunkt && !IsZero(std::sqrt(pPunkt->BetragQuadrat()));
    // The half angle tells a half turn from none: pi gives sin(pi/2) = 1, while 2 pi gives 0 and
    // counts as unturned.
    if (bPunkt || !IsZero(std::sin(dWinkel / 2)))
    {
        const CPunkt verschiebung = pPunkt ? *pPunkt : CPunkt(0, 0, 0);
        pNeu = std::make_unique<CAffineAbbildung>(CPunkt(0, 0, 1), dWinkel, nullptr);
        pNeu->Verschiebe(verschiebung);
    }
    if ((!pNeu && !m_pAbbildung) || (pNeu && m_pAbbildung && pNeu->IsGleich(*m_pAbbildung)))
        return 0;
    m_pAbbildung = std::move(pNeu);
    m_dWinkel = dWinkel;
    return 1;
}

CPunkt COptBezug::InBezug(const CPunkt& p) const
{
    // The mapping leads from reference to world coordinates, so this direction needs the preimage.
    return m_pAbbildung ? m_pAbbildung->GetUrbildPunkt(p) : p;
}

CPunkt COptBezug::AusBezug(const CPunkt& p) const
{
    return m_pAbbildung ? m_pAbbildung->GetBild(p) : p;
}
