// CPopupMenu: a context menu of a sheet, shown at a point of the sheet's client area. With update
// set, its entries first get the enabled states and check marks of the main menu.
#pragma once

#include "platform/base/Types.h"

class CMenu;
class CWnd;

class CPopupMenu
{
public:
    // Shows pMenu at (x, y) in pSheet's client coordinates; the chosen command goes to pSheet.
    CPopupMenu(CMenu* pMenu, int x, int y, CWnd* pSheet, BOOL bUpdate);

    // Lets pFrame decide the entries of every pop-up of pMenu, then of pMenu itself.
    static void UpdateEntries(CMenu* pMenu, CWnd* pFrame);
};
