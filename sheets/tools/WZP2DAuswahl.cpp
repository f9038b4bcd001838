/*
 * Collects a fixed number of clicked positions and shows an XOR figure between the last one and
 * the cursor. OnPktMove erases the figure by drawing it again and then draws the new one;
 * OnPktLDown stores the position and either moves on to the next prompt and cursor or ends the
 * tool.
 */
#include "sheets/tools/WZP2DAuswahl.h"

#include "dialogs/general/Cursor.h"
#include "dialogs/general/StatusText.h"

CWZP2DAuswahlBase::CWZP2DAuswahlBase(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                     CWZCallback* pCallback, WORD wOptionen, WORD wAnzahl)
    : CWZBase(nToolId, pBlatt, pBereich, pCallback, wOptionen), m_wAnzahl(wAnzahl)
{
}

CWZP2DAuswahl::CWZP2DAuswahl(UINT nToolId, CArbeitsBlatt* pBlatt, CWZCallback* pCallback, WORD wAnzahl,
                             const WORD* pPrompts, const WORD* pCursor, int nRueckmeldung, WORD wOptionen)
    : CWZP2DAuswahlBase(nToolId, pBlatt, nullptr, pCallback, wOptionen, wAnzahl), m_Prompts(pPrompts, pPrompts + wAnzahl),
      m_Cursor(pCursor, pCursor + wAnzahl), m_nRueckmeldung(nRueckmeldung)
{
    // With no positions both vectors are empty, so index 0 must not be read.
    if (wAnzahl == 0)
        return;
    SetStatusText(m_Prompts[0]);
    m_pCursor = std::make_unique<CCursor>(m_Cursor[0], FALSE);
}

void CWZP2DAuswahl::UpdateXOR(CDC* pDC)
{
    // Before the first click the figure starts at the cursor itself; kLinie then draws nothing.
    const bool bHatLetzten = !m_Punkte.IsEmpty();
    const CPunkt2D letzter = bHatLetzten ? m_Punkte.GetTail() : m_Aktuell;
    switch (m_nRueckmeldung)
    {
    case kLinie:
        if (bHatLetzten)
            XorLinie(letzter, m_Aktuell, pDC);
        break;
    case kLinieFadenkreuz:
        XorLinieFadenkreuz(letzter, m_Aktuell, pDC);
        break;
    case kEckeFadenkreuz:
        XorEckeFadenkreuz(letzter, m_Aktuell, pDC);
        break;
    default:
        break;
    }
}

int CWZP2DAuswahl::OnPktMove(const CPunkt2D& p, const CPunkt2D& vorher, CPunkt2D*, UINT, int nErsteBewegung,
                             CDC* pDC)
{
    // A figure is on screen only after the first move.
    if (!nErsteBewegung)
    {
        m_Aktuell = vorher;
        UpdateXOR(pDC);
    }
    m_Aktuell = p;
    UpdateXOR(pDC);
    m_VorherigerPunkt = m_AktuellerPunkt;
    return kBehandelt;
}

int CWZP2DAuswahl::OnPktLDown(const CPunkt2D& p, const CPunkt2D&, UINT, CDC*)
{
    m_Punkte.AddTail(p);
    ++m_nSchritt;
    // With m_wAnzahl 2 the first click shows prompt 1; the second ends the tool before index 2 is
    // read.
    if (m_nSchritt >= m_wAnzahl)
        return End();
    SetStatusText(m_Prompts[m_nSchritt]);
    if (m_pCursor)
        m_pCursor->SetCursorId(m_Cursor[m_nSchritt]);
    return kBehandelt;
}

int CWZP2DAuswahl::End()
{
    UpdateXOR(nullptr);
    return CWZBase::End();
}

int CWZP2DAuswahl::Cancel()
{
    UpdateXOR(nullptr);
    return CWZBase::Cancel();
}
