// The queue of posted messages. It is drained from the toolkit's event loop, one batch at a time:
// messages posted while a batch runs wait for the next one, so that they arrive after the
// message during which they were posted and input still gets its turn.
#include "platform/ui/Wnd.h"
#include "platform/ui/WxBridge.h"

#include <wx/app.h>

#include <deque>

namespace
{
constexpr UINT WM_QUIT = 0x0012;

std::deque<MSG> g_posted;
bool g_drainScheduled = false;

void ScheduleDrain()
{
    if (g_drainScheduled || !TamToolkitReady())
        return;
    g_drainScheduled = true;
    wxTheApp->CallAfter(
        []
        {
            g_drainScheduled = false;
            TamDrainPostedMessages();
        });
}
} // namespace

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (hWnd && !IsWindow(hWnd))
        return FALSE;
    g_posted.push_back({hWnd, message, wParam, lParam});
    ScheduleDrain();
    return TRUE;
}

BOOL PeekMessage(MSG* pMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg)
{
    const bool bAnyMessage = wMsgFilterMin == 0 && wMsgFilterMax == 0;
    for (auto it = g_posted.begin(); it != g_posted.end(); ++it)
    {
        if ((hWnd && it->hwnd != hWnd) ||
            (!bAnyMessage && (it->message < wMsgFilterMin || it->message > wMsgFilterMax)))
            continue;
        if (pMsg)
            *pMsg = *it;
        if (wRemoveMsg & PM_REMOVE)
            g_posted.erase(it);
        return TRUE;
    }
    return FALSE;
}

void PostQuitMessage(int nExitCode)
{
    g_posted.push_back({nullptr, WM_QUIT, static_cast<WPARAM>(nExitCode), 0});
    ScheduleDrain();
}

void TamDrainPostedMessages()
{
    for (std::size_t n = g_posted.size(); n > 0 && !g_posted.empty(); --n)
    {
        const MSG msg = g_posted.front();
        g_posted.pop_front();
        if (msg.message == WM_QUIT && !msg.hwnd)
        {
            if (TamToolkitReady() && wxTheApp->IsMainLoopRunning())
                wxTheApp->ExitMainLoop();
            continue;
        }
        // A window destroyed since the message was posted no longer gets it.
        if (CWnd* pWnd = CWnd::FromHandle(msg.hwnd))
            pWnd->SendMessage(msg.message, msg.wParam, msg.lParam);
    }
    if (!g_posted.empty())
        ScheduleDrain();
}
