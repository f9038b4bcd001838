/*
 * Shows a context menu over a sheet, first letting the main window update the entries on request.
 */
#include "app/views/PopupMenu.h"

#include "platform/ui/Menu.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"

CPopupMenu::CPopupMenu(CMenu* pMenu, int x, int y, CWnd* pSheet, BOOL bUpdate)
{
    if (!pMenu || !pSheet)
        return;
    CPoint point(x, y);
    // TrackPopupMenu expects screen coordinates, so the client point is converted first.
    pSheet->ClientToScreen(&point);
    if (bUpdate)
        if (CWnd* pFrame = AfxGetMainWnd())
            UpdateEntries(pMenu, pFrame);
    pMenu->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, pSheet);
}

void CPopupMenu::UpdateEntries(CMenu* pMenu, CWnd* pFrame)
{
    const int nCount = pMenu->GetMenuItemCount();
    // Plain entries have no submenu and are skipped; the message carries the pop-up's position i.
    for (int i = 0; i < nCount; ++i)
        if (CMenu* pPopup = pMenu->GetSubMenu(i))
            pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(pPopup->GetSafeHmenu()),
                                MAKELPARAM(i, FALSE));
    pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(pMenu->GetSafeHmenu()),
                        MAKELPARAM(0, FALSE));
}
