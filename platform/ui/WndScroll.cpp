#include "platform/ui/WndScroll.h"

#include <wx/window.h>

#include <algorithm>
#include <climits>
#include <cstdint>

int WndScrollBar::MaxPos() const
{
    // The last position still shows a full page; without a page it is the end of the range.
    const std::int64_t nLast = static_cast<std::int64_t>(m_nMax) - std::max<std::int64_t>(m_nPage, 1) + 1;
    return static_cast<int>(std::max<std::int64_t>(nLast, m_nMin));
}

int WndScrollBar::Set(wxWindow* pWindow, const SCROLLINFO& info, bool bRedraw)
{
    if (info.fMask & SIF_RANGE)
    {
        m_nMin = info.nMin;
        m_nMax = std::max(info.nMin, info.nMax);
    }
    if (info.fMask & SIF_PAGE)
        m_nPage = info.nPage;
    // A page larger than the range is the whole range.
    const auto nRange = static_cast<std::uint64_t>(static_cast<std::int64_t>(m_nMax) - m_nMin + 1);
    if (m_nPage > nRange)
        m_nPage = static_cast<UINT>(nRange);
    if (info.fMask & SIF_POS)
        m_nPos = info.nPos;
    m_nPos = std::clamp(m_nPos, m_nMin, MaxPos());
    if (!m_bTracking)
        Show(pWindow, bRedraw);
    return m_nPos;
}

void WndScrollBar::Get(SCROLLINFO& info, UINT nMask) const
{
    if (nMask & SIF_RANGE)
    {
        info.nMin = m_nMin;
        info.nMax = m_nMax;
    }
    if (nMask & SIF_PAGE)
        info.nPage = m_nPage;
    if (nMask & SIF_POS)
        info.nPos = m_nPos;
    if (nMask & SIF_TRACKPOS)
        info.nTrackPos = m_bTracking ? m_nTrackPos : m_nPos;
}

void WndScrollBar::Track(int nToolkitPos)
{
    m_bTracking = true;
    m_nTrackPos = std::clamp(m_nMin + nToolkitPos, m_nMin, MaxPos());
}

void WndScrollBar::EndTrack(wxWindow* pWindow)
{
    m_bTracking = false;
    Show(pWindow, true);
}

void WndScrollBar::Show(wxWindow* pWindow, bool bRedraw) const
{
    const int nOrient = m_nBar == SB_HORZ ? wxHORIZONTAL : wxVERTICAL;
    if (!pWindow || !pWindow->CanScroll(nOrient))
        return;
    // A bar with nothing to scroll is hidden: the toolkit hides one whose thumb fills its range.
    if (MaxPos() == m_nMin)
    {
        pWindow->SetScrollbar(nOrient, 0, 1, 1, bRedraw);
        return;
    }
    const auto toolkit = [](std::int64_t n) { return static_cast<int>(std::min<std::int64_t>(n, INT_MAX)); };
    pWindow->SetScrollbar(nOrient, toolkit(static_cast<std::int64_t>(m_nPos) - m_nMin),
                          std::max(toolkit(m_nPage), 1),
                          toolkit(static_cast<std::int64_t>(m_nMax) - m_nMin + 1), bRedraw);
}
