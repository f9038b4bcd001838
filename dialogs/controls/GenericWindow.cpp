/*
 * Paints an owner-drawn button from a keyed picture and turns its mouse, key and focus messages
 * into state changes and hook calls. A click or the space bar goes through ToggleDrawnCheck into
 * m_nDrawnCheck and invalidates the window; DrawItem later reads the state back through
 * GetButtonCheck. For focus changes and button releases Default runs before the virtual hook, so a
 * derived class finds the window's own handling done and the check already toggled.
 */
#include "dialogs/controls/GenericWindow.h"

#include "dialogs/controls/PageKey.h"
#include "dialogs/general/DeviceHelpers.h"
#include "platform/gdi/Bitmap.h"

namespace
{
constexpr COLORREF kTextBackground = RGB(192, 192, 192);
constexpr COLORREF kTextEnabled = RGB(0, 0, 0);
constexpr COLORREF kTextDisabled = RGB(127, 127, 127);
constexpr UINT kSpace = 0x20;
} // namespace

// A focused, unchecked, enabled button gives "CFNE0"; the order of the letters is part of the key.
CString CheckPictureKey(BOOL bFocus, BOOL bChecked, BOOL bEnabled)
{
    CString key("C");
    key += bFocus ? 'F' : 'N';
    key += bChecked ? 'C' : 'N';
    key += bEnabled ? 'E' : 'N';
    key += '0';
    return key;
}

int CGenericWindow::GetButtonCheck() const
{
    // The owner-draw type takes the place of a check box type in the style bits, so such a window
    // keeps no check of its own.
    return IsOwnerDrawn() ? m_nDrawnCheck : GetCheck();
}

void CGenericWindow::SetButtonCheck(int nCheck)
{
    if (!IsOwnerDrawn())
    {
        SetCheck(nCheck);
        return;
    }
    m_nDrawnCheck = nCheck;
    Invalidate();
}

void CGenericWindow::ToggleDrawnCheck()
{
    // Any state other than checked, indeterminate included, becomes checked.
    if (IsOwnerDrawn())
        SetButtonCheck(m_nDrawnCheck == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
}

void CGenericWindow::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (!pDC)
        return;
    const CRect client(lpDrawItemStruct->rcItem);
    const int side = client.Height();
    CBitmap picture;
    const BOOL bFocus = GetFocus() == this;
    if (LoadBitmapByKey(picture, CheckPictureKey(bFocus, GetButtonCheck() == BST_CHECKED, IsWindowEnabled())))
    {
        BITMAP info{};
        picture.GetBitmap(&info);
        CDC memory;
        memory.CreateCompatibleDC(pDC);
        CBitmap* pOld = memory.SelectObject(&picture);
        pDC->StretchBlt(client.left, client.top, side, side, &memory, 0, 0, info.bmWidth, info.bmHeight,
                        SRCCOPY);
        // GDI cannot delete a bitmap while a device context holds it, so the old one goes back
        // before both are destroyed.
        memory.SelectObject(pOld);
    }
    CString text;
    GetWindowText(text);
    text.Remove('&');
    const COLORREF oldBk = pDC->SetBkColor(kTextBackground);
    const COLORREF oldText = pDC->SetTextColor(IsWindowEnabled() ? kTextEnabled : kTextDisabled);
    const int oldMode = pDC->SetBkMode(OPAQUE);
    // With an item 20 pixels high the picture fills 20 by 20 and the text starts 21 pixels from
    // the left.
    pDC->TextOut(client.left + side + 1, client.top, text);
    pDC->SetBkMode(oldMode);
    pDC->SetTextColor(oldText);
    pDC->SetBkColor(oldBk);
}

LRESULT CGenericWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SETFOCUS:
    {
        Invalidate();
        const LRESULT result = Default();
        OnButtonSetFocus();
        return result;
    }
    case WM_KILLFOCUS:
    {
        Invalidate();
        const LRESULT result = Default();
        OnButtonKillFocus();
        return result;
    }
    case WM_KEYDOWN:
        m_Changed = 1;
        return HandleControlKey(this, m_Callback, wParam, lParam) ? 0 : Default();
    case WM_KEYUP:
        if (wParam == kSpace)
            ToggleDrawnCheck();
        return Default();
    case WM_LBUTTONDOWN:
        m_Changed = 1;
        return Default();
    case WM_LBUTTONUP:
    {
        const LRESULT result = Default();
        CRect client;
        GetClientRect(&client);
        // The coordinates are signed: a captured mouse released left of or above the button gives
        // negative values, which must fail the test below. OnButtonUp is called even then.
        const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        if (client.PtInRect(point))
            ToggleDrawnCheck();
        OnButtonUp(static_cast<UINT>(wParam), point.x, point.y);
        return result;
    }
    default:
        return CButton::WindowProc(message, wParam, lParam);
    }
}
