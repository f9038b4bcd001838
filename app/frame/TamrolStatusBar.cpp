/*
 * Keeps the state of the progress display. StartProgress orders the range and resets the
 * percentage, SetProgress converts a value and hands it to SetPercent, and EndProgress switches
 * back. The state also changes while there is no window; only the calls that touch the screen need
 * one.
 */
#include "app/frame/TamrolStatusBar.h"

#include "dialogs/general/LanguageStrings.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTamrolStatusBar, CStatusBar)

namespace
{
constexpr int kBarLeft = 9;
constexpr double kPixelsPerPercent = 1.92;
} // namespace

void CTamrolStatusBar::StartProgress(double a, double b)
{
    if (a == b)
    {
        // An empty range would divide by zero: the panes come back instead.
        m_nActive = 0;
        if (m_hWnd)
            Invalidate();
        return;
    }
    m_dStart = std::min(a, b);
    m_dEnd = std::max(a, b);
    m_dPercent = 0.0;
    m_nActive = 1;
    if (m_hWnd)
        UpdateWindow();
}

void CTamrolStatusBar::SetProgress(double v)
{
    if (m_dStart >= m_dEnd || v < m_dStart || v > m_dEnd)
        return;
    // In the range 20 to 60 the value 30 gives 25 %.
    SetPercent((v - m_dStart) / (m_dEnd - m_dStart) * 100.0);
}

void CTamrolStatusBar::SetPercent(double p)
{
    if (p < 0.0 || p > 100.0 || m_dStart >= m_dEnd || p == m_dPercent)
        return;
    m_dPercent = p;
    if (m_hWnd)
        UpdateWindow();
}

void CTamrolStatusBar::EndProgress()
{
    // Only the flag is cleared; range, percentage and text keep their last values.
    m_nActive = 0;
    if (m_hWnd)
        Invalidate();
}

void CTamrolStatusBar::SetTextId(UINT nStringId)
{
    m_strText = LoadLanguageString(nStringId);
}

int CTamrolStatusBar::GetProgressBarRight() const
{
    // At 50 % this is 9 + 96 = 105; fractions of a pixel are cut off.
    return kBarLeft + static_cast<int>(m_dPercent * kPixelsPerPercent);
}
