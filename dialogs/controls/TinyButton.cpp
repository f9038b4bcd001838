/*
 * Makes a push button without WS_VISIBLE and moves it without changing its size, z-order or
 * activation.
 */
#include "dialogs/controls/TinyButton.h"

CTinyButton::CTinyButton(LPCTSTR pszCaption, int nBreite, int nHoehe, CWnd* pParent, UINT nId)
{
    Create(pszCaption, WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, nBreite, nHoehe), pParent, nId);
}

void CTinyButton::MoveTo(int x, int y)
{
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
