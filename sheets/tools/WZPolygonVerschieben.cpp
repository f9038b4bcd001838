/*
 * Drags an inverted copy of a figure's edges along with the mouse and ends on a click. The first
 * move fixes the reference point; later moves erase the copy by drawing it a second time, take the
 * new displacement and draw it again. The click erases the copy once more and ends with the
 * displacement still set.
 */
#include "sheets/tools/WZPolygonVerschieben.h"

#include "dialogs/general/Cursor.h"
#include "drawings/area/ArbeitsBereich.h"
#include "sheets/ArbeitsBlatt.h"
#include "sprache/common/ids/ViewIds.h"

namespace
{
constexpr WORD kPolygonVerschiebenOptionen = 2;
} // namespace

CWZPolygonVerschieben::CWZPolygonVerschieben(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                             CWZCallback* pCallback)
    : CWZBase(nToolId, pBlatt, pBereich, pCallback, kPolygonVerschiebenOptionen)
{
    m_pCursor = std::make_unique<CCursor>(IDC_POLYGON_VERSCHIEBEN, FALSE);
}

void CWZPolygonVerschieben::AddKante(const CPunkt& anfang, const CPunkt& ende)
{
    m_Kanten.emplace_back(anfang, ende);
}

int CWZPolygonVerschieben::OnPktMove(const CPunkt2D&, const CPunkt2D&, CPunkt2D*, UINT, int nErsteBewegung, CDC*)
{
    // The first move has no copy to erase. Later ones must erase before m_Verschiebung changes,
    // because the second drawing cancels the first just where both coincide.
    if (nErsteBewegung)
        m_Start = m_AktuellerPunkt;
    else
        ZeichneKanten();
    m_VorherigerPunkt = m_AktuellerPunkt;
    // Start (10, 5) and cursor (14, 4) give (4, -1).
    m_Verschiebung = m_AktuellerPunkt - m_Start;
    ZeichneKanten();
    m_bGezeigt = 1;
    return kBehandelt;
}

int CWZPolygonVerschieben::OnPktLDown(const CPunkt2D&, const CPunkt2D&, UINT, CDC*)
{
    // Before any move nothing is shown that could be taken away.
    if (m_bGezeigt)
        ZeichneKanten();
    m_bGezeigt = 0;
    return End();
}

void CWZPolygonVerschieben::ZeichneKanten()
{
    if (!m_pBereich)
        return;
    for (auto it = m_Kanten.rbegin(); it != m_Kanten.rend(); ++it)
    {
        CPunkt2D a;
        CPunkt2D b;
        m_pBereich->ModellZuBlatt(a, it->GetEndPunkt());
        m_pBereich->ModellZuBlatt(b, it->GetAnfangsPunkt());
        XorLinie(b + m_Verschiebung, a + m_Verschiebung, nullptr);
    }
}
