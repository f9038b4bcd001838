#include "app/tests/ModalCloser.h"

#include "platform/ui/WinApp.h"

namespace
{
constexpr UINT kLook = WM_USER + 77;
} // namespace

BEGIN_MESSAGE_MAP(CModalCloser, CWnd)
ON_MESSAGE(kLook, &CModalCloser::OnLook)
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
    Arm();
    return 0;
}
