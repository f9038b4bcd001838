// One scroll bar of a window as the framework counts it, for the platform layer's own sources: a
// range that may start anywhere, a page and a position kept within them. The toolkit's bar counts
// from 0; it shows this state, and while the user drags its thumb the drag position is kept apart
// from the window's own position, which only the window changes.
#pragma once

#include "platform/ui/Wnd.h"

class wxWindow;

class WndScrollBar
{
public:
    explicit WndScrollBar(int nBar) : m_nBar(nBar) {}

    // Takes the fields that info.fMask names and shows the bar; answers the position.
    int Set(wxWindow* pWindow, const SCROLLINFO& info, bool bRedraw);
    void Get(SCROLLINFO& info, UINT nMask) const;
    void Track(int nToolkitPos);
    void EndTrack(wxWindow* pWindow);
    bool IsTracking() const { return m_bTracking; }

private:
    int MaxPos() const;
    void Show(wxWindow* pWindow, bool bRedraw) const;

    int m_nBar;
    int m_nMin = 0;
    int m_nMax = 0;
    UINT m_nPage = 0;
    int m_nPos = 0;
    int m_nTrackPos = 0;
    bool m_bTracking = false;
};
