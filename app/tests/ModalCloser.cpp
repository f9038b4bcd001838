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
    CWnd::Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 1, 1), AfxGetMainWnd(), 1);
}

void CModalCloser::Arm()
{
    PostMessage(kLook);
}

LRESULT CModalCloser::OnLook(WPARAM, LPARAM)
{
    // The window is found among the main window's own windows, not through the focus: test
    // programs share one display, so another program's window may hold the focus.
    for (CWnd* pWnd = GetParent()->GetWindow(GW_CHILD); pWnd; pWnd = pWnd->GetWindow(GW_HWNDNEXT))
        if (pWnd != this && pWnd->IsWindowVisible() && m_Look(*pWnd))
        {
            ++m_nClosed;
            return 0;
        }
    Arm();
    return 0;
}
