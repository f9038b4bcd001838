/*
 * Places and shows the window once the base creation has succeeded, and on destruction posts its
 * identifier to whichever sheet is active at that moment, if there is one.
 */
#include "dialogs/general/WndDragDrop.h"

#include "dialogs/general/DialogFrame.h"

BEGIN_MESSAGE_MAP(CWndDragDrop, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

int CWndDragDrop::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetWindowPos(nullptr, 10, 10, 100, 500, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(SW_SHOW);
    return 0;
}

void CWndDragDrop::OnDestroy()
{
    if (CWnd* pBlatt = CDialogFrame::Get().GetAktivesBlattFenster())
        pBlatt->PostMessage(WM_DRAGDROP_GESCHLOSSEN, m_nId, 0);
    CWnd::OnDestroy();
}
