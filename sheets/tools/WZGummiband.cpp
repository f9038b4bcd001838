/*
 * Spans a dragging frame between a first click and the pointer and finishes on the second click.
 * The first click stores the fixed corner, moves shift the frame and remember its free end, and
 * repainting and removal use that remembered end to redraw or erase it. The frame is drawn by
 * inversion, so the remembered end has to match what is on the window.
 */
#include "sheets/tools/WZGummiband.h"

#include "dialogs/general/Cursor.h"
#include "platform/base/Rect.h"
#include "platform/gdi/DC.h"
#include "sheets/ArbeitsBlatt.h"
#include "sprache/common/ids/ViewIds.h"

#include <optional>

namespace
{
constexpr WORD kRahmenOption = 1;
} // namespace

CWZGummiband::CWZGummiband(UINT nToolId, CArbeitsBlatt* pBlatt, CWZCallback* pCallback)
    : CWZP2DAuswahlBase(nToolId, pBlatt, nullptr, pCallback, kRahmenOption, 2)
{
    m_pCursor = std::make_unique<CCursor>(IDC_GUMMIBAND, FALSE);
}

void CWZGummiband::ZeichneRahmen(const CPunkt2D& a, const CPunkt2D* pAlt, const CPunkt2D* pNeu, CDC* pDC)
{
    // At least one end exists past this check, so after the swap below the new rectangle is filled
    // and can be dereferenced.
    if (m_nSchritt == 0 || (!pAlt && !pNeu))
        return;
    AufFenster(pDC,
               [&](CDC& dc)
               {
                   const POINT ecke = m_pBlatt->BlattZuGeraet(&dc, a);
                   const auto rechteck = [&](const CPunkt2D& ende)
                   {
                       const POINT p = m_pBlatt->BlattZuGeraet(&dc, ende);
                       CRect r(ecke.x, ecke.y, p.x, p.y);
                       // The pointer may be left of or above the first click: corners (50, 40) and
                       // (10, 20) become the rectangle 10, 20, 50, 40.
                       r.NormalizeRect();
                       return r;
                   };
                   std::optional<CRect> alt;
                   std::optional<CRect> neu;
                   if (pAlt)
                       alt = rechteck(*pAlt);
                   if (pNeu)
                       neu = rechteck(*pNeu);
                   // Without a new end the old frame is drawn once more by itself.
                   if (!neu)
                       neu.swap(alt);
                   const SIZE breite{kRahmenBreite, kRahmenBreite};
                   dc.DrawDragRect(*neu, breite, alt ? static_cast<LPCRECT>(*alt) : nullptr, breite);
               });
}

void CWZGummiband::UpdateXOR(CDC* pDC)
{
    if (m_Gezeigt)
        ZeichneRahmen(m_Punkte.GetHead(), nullptr, &*m_Gezeigt, pDC);
}

int CWZGummiband::OnPktMove(const CPunkt2D& p, const CPunkt2D&, CPunkt2D*, UINT, int, CDC* pDC)
{
    if (m_nSchritt > 0)
    {
        ZeichneRahmen(m_Punkte.GetHead(), m_Gezeigt ? &*m_Gezeigt : nullptr, &p, pDC);
        // Stored only after drawing, because the call above needs the previous end to take the old
        // frame away.
        m_Gezeigt = p;
    }
    m_VorherigerPunkt = m_AktuellerPunkt;
    return kBehandelt;
}

int CWZGummiband::OnPktLDown(const CPunkt2D& p, const CPunkt2D&, UINT, CDC*)
{
    m_Punkte.AddTail(p);
    ++m_nSchritt;
    return m_nSchritt >= m_wAnzahl ? End() : kBehandelt;
}

void CWZGummiband::EntferneRueckmeldung()
{
    if (m_Gezeigt)
        ZeichneRahmen(m_Punkte.GetHead(), &*m_Gezeigt, nullptr, nullptr);
    m_Gezeigt.reset();
}
