/*
 * Turns the status bar into a progress display while a long computation runs. StartProgress fixes
 * the range, SetProgress converts a value into a percentage for SetPercent, and each change goes
 * through UpdateDisplay, which creates, shows or hides a child window over the panes. That
 * window's OnPaint calls straight back into PaintProgress, so range, percentage and text are held
 * by the bar alone. Apart from this, the command update keeps the lock key panes in step with the
 * keyboard.
 */
#include "shell/bars/TamrolStatusBar.h"

#include "platform/gdi/GdiObject.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowDC.h"
#include "sprache/common/ids/ShellIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTamrolStatusBar, CStatusBar)
IMPLEMENT_DYNAMIC(CProgressDisplay, CWnd)

BEGIN_MESSAGE_MAP(CProgressDisplay, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace
{
constexpr int kBarLeft = 9;
// 100 % makes the bar 192 pixels long, ending at 201: four pixels from the frame's right side at
// 205, as on the left from 5 to 9.
constexpr double kPixelsPerPercent = 1.92;
// The colours of a raised button face.
constexpr COLORREF kButtonFace = RGB(240, 240, 240);
constexpr COLORREF kButtonHighlight = RGB(255, 255, 255);
constexpr COLORREF kButtonShadow = RGB(128, 128, 128);
} // namespace

void CTamrolStatusBar::StartProgress(double a, double b)
{
    if (a == b)
    {
        // An empty range would divide by zero: the panes come back instead.
        m_nActive = 0;
        UpdateDisplay();
        return;
    }
    // The ends may come in either order: 10 and 2 give the range 2 to 10.
    m_dStart = std::min(a, b);
    m_dEnd = std::max(a, b);
    // Set directly, since SetPercent(0) returns early when the percentage is already 0 and the
    // display would not appear.
    m_dPercent = 0.0;
    m_nActive = 1;
    UpdateDisplay();
}

void CTamrolStatusBar::SetProgress(double v)
{
    if (m_dStart >= m_dEnd || v < m_dStart || v > m_dEnd)
        return;
    // In a range of 200 to 600 the value 300 gives 100 / 400 * 100 = 25 %.
    SetPercent((v - m_dStart) / (m_dEnd - m_dStart) * 100.0);
}

void CTamrolStatusBar::SetPercent(double p)
{
    if (p < 0.0 || p > 100.0 || m_dStart >= m_dEnd || p == m_dPercent)
        return;
    m_dPercent = p;
    UpdateDisplay();
}

void CTamrolStatusBar::EndProgress()
{
    m_nActive = 0;
    UpdateDisplay();
}

void CTamrolStatusBar::SetTextId(UINT nStringId)
{
    // Only stored: the new text shows at the next repaint.
    m_strText = LoadLanguageString(nStringId);
}

int CTamrolStatusBar::GetProgressBarRight() const
{
    // The fraction is cut off: 33 % gives 63.36, so the edge lies at 9 + 63 = 72.
    return kBarLeft + static_cast<int>(m_dPercent * kPixelsPerPercent);
}

void CTamrolStatusBar::UpdateDisplay()
{
    // Without a window the range and percentage are still kept, only nothing is drawn.
    if (!m_hWnd)
        return;
    if (!m_nActive)
    {
        // The panes come back.
        if (m_wndProgress.m_hWnd)
            m_wndProgress.ShowWindow(SW_HIDE);
        Invalidate();
        return;
    }
    CRect client;
    GetClientRect(client);
    // The window is created on first need and afterwards only hidden; if that fails, the
    // computation goes on without a display.
    if (!m_wndProgress.m_hWnd && !m_wndProgress.Create(nullptr, nullptr, WS_CHILD, client, this, 0))
        return;
    m_wndProgress.MoveWindow(client, FALSE);
    m_wndProgress.ShowWindow(SW_SHOW);
    // Painted now: the computation that reports keeps the message loop waiting.
    m_wndProgress.Invalidate(FALSE);
    m_wndProgress.UpdateWindow();
}

void CTamrolStatusBar::PaintProgress(CDC& dc) const
{
    CRect client;
    m_wndProgress.GetClientRect(client);
    CPen facePen(PS_SOLID, 1, kButtonFace);
    CBrush faceBrush(kButtonFace);
    CPen* pOldPen = dc.SelectObject(&facePen);
    CBrush* pOldBrush = dc.SelectObject(&faceBrush);
    dc.Rectangle(client);
    // The sunken frame round the bar.
    CPen highlight(PS_SOLID, 1, kButtonHighlight);
    dc.SelectObject(&highlight);
    dc.MoveTo(5, 15);
    dc.LineTo(205, 15);
    dc.LineTo(205, 2);
    CPen shadow(PS_SOLID, 1, kButtonShadow);
    // LineTo leaves out its end point, so the line must run to 206 to colour the corner pixel at
    // 205.
    dc.SelectObject(&shadow);
    dc.MoveTo(5, 15);
    dc.LineTo(5, 2);
    dc.LineTo(206, 2);
    CBrush red(RGB(255, 0, 0));
    // Without a pen the bar gets no outline; at 0 % both edges are 9 and nothing is drawn.
    dc.SelectStockObject(NULL_PEN);
    dc.SelectObject(&red);
    dc.Rectangle(kBarLeft, 5, GetProgressBarRight(), 14);
    CString text;
    text.Format("(%3.0lf%%)   %s", m_dPercent, static_cast<LPCTSTR>(m_strText));
    const COLORREF oldColour = dc.SetTextColor(RGB(0, 0, 0));
    const int nOldMode = dc.SetBkMode(TRANSPARENT);
    dc.TextOut(213, 0, text);
    dc.SetBkMode(nOldMode);
    dc.SetTextColor(oldColour);
    // The old objects go back before the local pens and brushes are destroyed, as GDI must not
    // delete an object that is still selected.
    dc.SelectObject(pOldPen);
    dc.SelectObject(pOldBrush);
}

void CProgressDisplay::OnPaint()
{
    // CPaintDC validates the window; without it WM_PAINT would keep coming.
    CPaintDC dc(this);
    m_Bar.PaintProgress(dc);
}

void CTamrolStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CStatusBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
    static constexpr struct
    {
        UINT nPane;
        int nKey;
    } kLockPanes[] = {
        {ID_INDICATOR_CAPS, VK_CAPITAL}, {ID_INDICATOR_NUM, VK_NUMLOCK}, {ID_INDICATOR_SCRL, VK_SCROLL}};
    for (const auto& lock : kLockPanes)
    {
        // Negative when the bar has no such pane.
        const int nIndex = CommandToIndex(lock.nPane);
        if (nIndex < 0)
            continue;
        UINT nID = 0;
        UINT nStyle = 0;
        int cxWidth = 0;
        GetPaneInfo(nIndex, nID, nStyle, cxWidth);
        // The low bit of GetKeyState is the toggle state, not whether the key is held down; a
        // disabled pane hides its text.
        const UINT nShown = (GetKeyState(lock.nKey) & 1) ? nStyle & ~SBPS_DISABLED : nStyle | SBPS_DISABLED;
        // Set only on a change, which spares needless repaints.
        if (nShown != nStyle)
            SetPaneInfo(nIndex, nID, nShown, cxWidth);
    }
}
