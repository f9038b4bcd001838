/*
 * Paints the colour field and the sample line straight into their controls, outside the controls'
 * own painting. DrawInto does the shared work: it finds the control, lets it repaint, fetches the
 * device context and releases it after the callback has drawn.
 */
#include "dialogs/font/FontFields.h"

#include "graphics/pens/Logfont.h"
#include "platform/gdi/DC.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/Wnd.h"

namespace
{
// Draws into the dialog's control through its device context; nothing without the control.
template <class Draw> void DrawInto(CWnd& dialog, int nControlId, Draw&& draw)
{
    CWnd* pControl = dialog.GetDlgItem(nControlId);
    if (!pControl)
        return;
    // The control paints its frame first, so that the drawing lies on top of it.
    pControl->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    CDC* pDC = pControl->GetDC();
    if (!pDC)
        return;
    CRect client;
    pControl->GetClientRect(&client);
    draw(*pDC, client);
    pControl->ReleaseDC(pDC);
}
} // namespace

void CFontColorBox::Paint(CWnd& dialog, COLORREF farbe) const
{
    DrawInto(dialog, m_nControlId, [&](CDC& dc, const CRect& client) { dc.FillSolidRect(&client, farbe); });
}

void CFontSample::Paint(CWnd& dialog, const CLogfont* pFont, COLORREF farbe) const
{
    DrawInto(dialog, m_nControlId,
             [&](CDC& dc, const CRect& client)
             {
                 // Filled before the test for a font, so an old sample vanishes even when there is
                 // no new one.
                 dc.FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
                 if (!pFont)
                     return;
                 LOGFONT logFont = *pFont->GetLogFont();
                 // A negative height sets the character height without the internal leading. Width
                 // 0 lets the system choose the width that suits this height.
                 logFont.lfHeight = kHeight;
                 logFont.lfWidth = 0;
                 CFont font;
                 font.CreateFontIndirect(&logFont);
                 CFont* pOld = dc.SelectObject(&font);
                 dc.SetBkMode(TRANSPARENT);
                 dc.SetTextColor(farbe);
                 const CSize extent = dc.GetTextExtent(kText);
                 // The extent ignores the font's angle, so the starting point is that of level
                 // text, just above the lower edge.
                 dc.TextOut(client.left + 2, client.bottom - extent.cy - 2, kText);
                 dc.SelectObject(pOld);
             });
}
