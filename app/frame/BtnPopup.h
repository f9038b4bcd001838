// CBtnPopup: the small window of a pop-up tool group, opened over a tool-bar button with a button
// for every command of the group. It holds the mouse while open; the tool bar closes it when it
// gets WM_CLOSEPOPUP, which the pop-up posts once the user has chosen or left.
#pragma once

#include "platform/ui/ToolTip.h"
#include "platform/ui/Wnd.h"

#include <vector>

class CDynaBtn;
class CTamrolToolBar;

class CBtnPopup : public CWnd
{
public:
    CBtnPopup() = default;
    ~CBtnPopup() override;

    // Opens the window (not yet shown) for the tool-bar button at that index with its command and
    // its rectangle in screen coordinates.
    BOOL Create(CTamrolToolBar* pToolBar, int nCommand, int nButtonIndex, const CRect& rcButton);
    // A button of the group: its picture, its picture while disabled (0 for none), and whether it
    // begins a new row. Its state comes from the command-UI handlers as for a menu item.
    BOOL AddButton(int nCommand, int nPopupBitmap, int nDisabledBitmap, BOOL bNewRow);
    // Sizes the window round its buttons, places it at the tool-bar button on the side away from
    // the bar's edge, shows it and takes the mouse.
    void Show();
    // The button at the point (screen coordinates); null when none.
    CDynaBtn* ButtonAt(CPoint ptScreen) const;

    int GetButtonCount() const { return static_cast<int>(m_buttons.size()); }
    CDynaBtn* GetButton(int nIndex) const { return m_buttons[static_cast<std::size_t>(nIndex)]; }
    CDynaBtn* GetHotButton() const { return m_pHot; }

    // The tip of a command string ("prompt\ntip") into the notification's text buffer: the part
    // after the first line break, cut to the buffer's 79 characters and its terminating zero.
    static void CopyTipText(const CString& commandString, TOOLTIPTEXTA& ttt);

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnKillFocus(CWnd* pNewWnd);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    // Where a button goes when added after the first nCount buttons (pop-up client coordinates).
    CPoint PlaceAfter(int nCount, bool bNewRow) const;
    void SetHot(CDynaBtn* pButton);
    void PostClose();

    CTamrolToolBar* m_pToolBar = nullptr;
    int m_nCommand = -1;
    int m_nButtonIndex = -1;
    CRect m_rcButton;
    std::vector<CDynaBtn*> m_buttons; // owned, in creation order
    CSize m_sizeButtons{0, 0};        // from the client's corner to the far edges of the buttons
    CDynaBtn* m_pHot = nullptr;
    int m_nPressState = 0; // where the mouse went down: kPressNone, kPressOnToolBarButton or
                           // kPressOnPopupButton (BtnPopup.cpp)
    CDynaBtn* m_pPressed = nullptr;
};
