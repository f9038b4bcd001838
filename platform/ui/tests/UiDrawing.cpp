/*
 * Waits until a top-level window has really been painted, and clicks with simulated mouse input.
 * For the wait, a global event filter is registered, a redraw is asked for, and events are pumped
 * until the filter has seen a paint of that window or of a child in it.
 */
#include "platform/ui/tests/UiDrawing.h"

#include "platform/ui/WxBridge.h"

#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/window.h>

namespace
{
// Notes a paint event of any window of one top-level window.
class PaintWatch : public wxEventFilter
{
public:
    explicit PaintWatch(wxWindow* pTop) : m_pTop(pTop) { wxEvtHandler::AddFilter(this); }
    ~PaintWatch() override { wxEvtHandler::RemoveFilter(this); }
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT)
            if (auto* pWindow = dynamic_cast<wxWindow*>(event.GetEventObject()))
                m_bDrawn |= wxGetTopLevelParent(pWindow) == m_pTop;
        return Event_Skip;
    }
    bool m_bDrawn = false;

private:
    wxWindow* m_pTop;
};
} // namespace

bool WaitUntilDrawn(CWnd& wnd)
{
    wxWindow* pWindow = TamWxWindow(&wnd);
    wxWindow* pTop = pWindow ? wxGetTopLevelParent(pWindow) : nullptr;
    if (!pTop)
        return false;
    // The filter is in place before the redraw is asked for, so a paint that follows at once is
    // not missed.
    PaintWatch watch(pTop);
    pTop->Refresh();
    return PumpUntil([&] { return watch.m_bDrawn; });
}

void ClickAsTheUser(CPoint screenPoint)
{
    wxUIActionSimulator user;
    user.MouseMove(screenPoint.x, screenPoint.y);
    user.MouseClick();
}
