#include "app/tests/ModalCloser.h"

#include "platform/ui/WinApp.h"

namespace
{
constexpr UINT kLook = WM_USER + 77;
// A miss looks again after a pause: looks posted without one would keep the toolkit's loop busy,
// and a modal window just closed could not end its loop.
constexpr UINT_PTR kLookAgain = 1;
constexpr UINT kPauseMs = 5;
} // namespace

BEGIN_MESSAGE_MAP(CModalCloser, CWnd)
ON_MESSAGE(kLook, &CModalCloser::OnLook)
ON_WM_TIMER()
END_MESSAGE_MAP()

CModalCloser::CModalCloser(std::function<bool(CWnd&)> look) : m_Look(std::move(look))
{
    // Before the program's start has made its main window the closer waits as a hidden window of
    // its own.
    CWnd* pMain = AfxGetMainWnd();
    CWnd::Create(nullptr, nullptr, pMain ? WS_CHILD : WS_POPUP, CRect(0, 0, 1, 1), pMain, 1);
}

void CModalCloser::Arm()
{
    PostMessage(kLook);
}

bool CModalCloser::LookAmong(CWnd& parent)
{
    // Children first: the dialog is more often the main window's own than a sheet's.
    for (CWnd* pWnd = parent.GetWindow(GW_CHILD); pWnd; pWnd = pWnd->GetWindow(GW_HWNDNEXT))
        if (pWnd != this && pWnd->IsWindowVisible() && m_Look(*pWnd))
            return true;
    for (CWnd* pWnd = parent.GetWindow(GW_CHILD); pWnd; pWnd = pWnd->GetWindow(GW_HWNDNEXT))
        if (pWnd != this && pWnd->IsWindowVisible() && LookAmong(*pWnd))
            return true;
    return false;
}

LRESULT CModalCloser::OnLook(WPARAM, LPARAM)
{
    // The window is found among the main window's windows and theirs (a sheet owns some dialogs),
    // not through the focus: test programs share one display, so another program's window may
    // hold the focus.
    CWnd* pMain = AfxGetMainWnd();
    if (pMain && LookAmong(*pMain))
    {
        ++m_nClosed;
        return 0;
    }
    SetTimer(kLookAgain, kPauseMs);
    return 0;
}

void CModalCloser::OnTimer(UINT_PTR nId)
{
    KillTimer(nId);
    OnLook(0, 0);
}
