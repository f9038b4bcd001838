/*
 * Turns Page Up and Page Down into page commands of the parent dialog and passes unconsumed keys
 * to the control's callback, including a page key when the ">" button is absent or disabled.
 */
#include "dialogs/controls/PageKey.h"

#include "platform/ui/Controls.h"
#include "values/target/EditCallback.h"

namespace
{
constexpr UINT kPageUp = 0x21;
constexpr UINT kPageDown = 0x22;
} // namespace

int HandlePageKey(CWnd* pControl, UINT nKey)
{
    if (!pControl || (nKey != kPageDown && nKey != kPageUp))
        return 0;
    CWnd* pParent = pControl->GetParent();
    CWnd* pNext = pParent ? pParent->GetDlgItem(kNextPageButton) : nullptr;
    if (!pNext || !pNext->IsWindowEnabled())
        return 0;
    // Moving the focus first lets the control handle its focus loss before the posted command is
    // processed.
    pNext->SetFocus();
    const int nCommand = nKey == kPageDown ? kNextPageButton : kPrevPageButton;
    pParent->PostMessage(WM_COMMAND, MAKEWPARAM(nCommand, BN_CLICKED),
                         reinterpret_cast<LPARAM>(pControl->m_hWnd));
    return 1;
}

int HandleControlKey(CWnd* pControl, CEditCallback* pCallback, WPARAM wParam, LPARAM lParam)
{
    if (HandlePageKey(pControl, static_cast<UINT>(wParam)))
        return 1;
    if (pCallback)
        pCallback->OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
    return 0;
}
