/*
 * Shows a small window of command buttons beside a tool-bar button and turns a click into a
 * command. The owner calls Create, then AddButton for each command, then Show, which sizes the
 * window from the buttons and captures the mouse. From then on the mouse handlers work in screen
 * coordinates, because the tool-bar button lies outside this window. A completed click posts
 * WM_COMMAND to the main frame; releasing the button, leaving the area or losing the focus asks
 * the tool bar to close the pop-up.
 */
#include "app/frame/BtnPopup.h"

#include "app/frame/DynaBtn.h"
#include "app/frame/MyCmdUI.h"
#include "app/frame/TamrolToolBar.h"
#include "dialogs/graphics/Rahmen.h"
#include "platform/res/Library.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowDC.h"
#include "sheets/FrameSheet.h"

#include <algorithm>
#include <cstring>

namespace
{
// Press states.
constexpr int kPressNone = 0;
// The press began on the tool-bar button itself; releasing there sends m_nCommand.
constexpr int kPressOnToolBarButton = 1;
// The press began on the pop-up button kept in m_pPressed.
constexpr int kPressOnPopupButton = 2;

// The margin round the buttons inside the window.
constexpr int kMargin = 2;

CSize ButtonSize(const CWnd* pButton)
{
    CRect rect;
    pButton->GetClientRect(&rect);
    return rect.Size();
}

// The command is told to the main frame as a menu choice would be, with the pop-up as its sender.
void PostToMainFrame(int nCommand, const CWnd* pSender)
{
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->PostMessage(WM_COMMAND, MAKEWPARAM(nCommand, 0), reinterpret_cast<LPARAM>(pSender->m_hWnd));
}
} // namespace

// The tool-tip range spans all IDs because idFrom carries a window handle there, not a command
// number.
BEGIN_MESSAGE_MAP(CBtnPopup, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_KILLFOCUS()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFFFFFF, &CBtnPopup::OnToolTipText)
END_MESSAGE_MAP()

CBtnPopup::~CBtnPopup()
{
    // The window goes first, so that the child windows are destroyed while their CDynaBtn objects
    // still exist.
    if (m_hWnd)
        DestroyWindow();
    for (CDynaBtn* pButton : m_buttons)
        delete pButton;
}

BOOL CBtnPopup::Create(CTamrolToolBar* pToolBar, int nCommand, int nButtonIndex, const CRect& rcButton)
{
    m_pToolBar = pToolBar;
    m_nCommand = nCommand;
    m_nButtonIndex = nButtonIndex;
    // Must be in screen coordinates: Show places the window by it and the mouse handlers compare
    // screen points with it.
    m_rcButton = rcButton;
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_SAVEBITS);
    // The mouse is taken when the window shows (Show): the toolkit grabs it only for a shown window.
    return CWnd::CreateEx(0, lpszClass, "xxx", WS_POPUP | WS_DLGFRAME, CRect(0, 0, 0, 0), pToolBar, 0);
}

BOOL CBtnPopup::AddButton(int nCommand, int nPopupBitmap, int nDisabledBitmap, BOOL bNewRow)
{
    auto* pButton = new CDynaBtn;
    // The command number doubles as the control ID, from which OnLButtonUp and OnToolTipText read
    // it back.
    if (!pButton->Create("", WS_CHILD | BS_OWNERDRAW, CRect(0, 0, 0, 0), this, static_cast<UINT>(nCommand)))
    {
        delete pButton;
        return FALSE;
    }
    pButton->m_nNewRow = bNewRow ? 1 : 0;
    pButton->LoadBitmaps(nPopupBitmap > 0 ? static_cast<UINT>(nPopupBitmap) : 0, 0, 0,
                         nDisabledBitmap > 0 ? static_cast<UINT>(nDisabledBitmap) : 0);
    // The button needs its final size by now, as the placing of later buttons and m_sizeButtons
    // are worked out from it.
    pButton->SizeToContent();
    TamEnableChildToolTips(this);

    // The sheet's handlers decide first, as for a menu item; commands without one stay enabled and
    // go to the main frame's update.
    CMyCmdUI state;
    state.m_nID = static_cast<UINT>(nCommand);
    state.m_pOther = pButton;
    if (CFrameSheet* pSheet = GetAktivesBlatt())
        if (CView* pView = pSheet->GetSheetView())
            state.DoUpdate(pView, FALSE);
    if (!state.m_nHandled)
        if (CWnd* pMain = AfxGetMainWnd())
            pMain->OnCmdMsg(state.m_nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
    // Checked, or the command the tool-bar button stands for.
    pButton->m_nPressed = state.m_nChecked || nCommand == m_nCommand ? 1 : 0;

    // Worked out before push_back, so the position follows from the earlier buttons alone.
    const CPoint pos = PlaceAfter(GetButtonCount(), bNewRow != FALSE);
    pButton->SetWindowPos(nullptr, pos.x, pos.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    const CSize size = ButtonSize(pButton);
    // Keeps the furthest right and bottom edges, first margin included: a 24 by 22 button at (2,
    // 2) brings them to at least 26 and 24.
    m_sizeButtons.cx = std::max(m_sizeButtons.cx, pos.x + size.cx);
    m_sizeButtons.cy = std::max(m_sizeButtons.cy, pos.y + size.cy);
    m_buttons.push_back(pButton);
    return TRUE;
}

// Positions are not stored but replayed from the sizes and row flags of the first nCount buttons.
// With 24 by 22 buttons, the first is at (2, 2) and the second at (26, 2); a third that starts a
// row goes to (2, 24), and a fourth beside it to (26, 24).
CPoint CBtnPopup::PlaceAfter(int nCount, bool bNewRow) const
{
    CPoint pos(kMargin, kMargin);
    for (int i = 0; i < nCount; ++i)
    {
        const CDynaBtn* pButton = m_buttons[static_cast<std::size_t>(i)];
        const CSize size = ButtonSize(pButton);
        if (pButton->m_nNewRow)
        {
            pos.x = size.cx + kMargin;
            pos.y += size.cy;
        }
        else
            pos.x += size.cx;
    }
    if (bNewRow && nCount > 0)
    {
        pos.x = kMargin;
        pos.y += ButtonSize(m_buttons[static_cast<std::size_t>(nCount - 1)]).cy;
    }
    return pos;
}

void CBtnPopup::Show()
{
    const int fx = GetSystemMetrics(SM_CXDLGFRAME);
    const int fy = GetSystemMetrics(SM_CYDLGFRAME);
    const int cx = m_sizeButtons.cx + 2 * fx + 2 * kMargin;
    const int cy = m_sizeButtons.cy + 2 * fy + 2 * kMargin;
    CPoint pos(m_rcButton.left, m_rcButton.bottom);
    // The pop-up opens away from the edge the tool bar is docked to. By default it hangs below the
    // button; on a bottom bar with the button's top at 700 and cy 60 it starts at 640.
    switch (m_pToolBar->GetDockingSide())
    {
    case CBRS_ALIGN_BOTTOM:
        pos = CPoint(m_rcButton.left, m_rcButton.top - cy);
        break;
    case CBRS_ALIGN_LEFT:
        pos = CPoint(m_rcButton.right, m_rcButton.top);
        break;
    case CBRS_ALIGN_RIGHT:
        pos = CPoint(m_rcButton.left - cx, m_rcButton.top);
        break;
    default:
        break;
    }
    SetWindowPos(nullptr, pos.x, pos.y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(SW_SHOWNORMAL);
    // With the capture, moves and releases outside the window arrive here too; without it
    // OnMouseMove could not notice the tool-bar button or the mouse leaving.
    SetCapture();
}

CDynaBtn* CBtnPopup::ButtonAt(CPoint ptScreen) const
{
    for (CDynaBtn* pButton : m_buttons)
    {
        CRect rect;
        pButton->GetWindowRect(&rect);
        // PtInRect leaves out the right and bottom edges, so a point on the border of two
        // neighbours belongs to one of them.
        if (rect.PtInRect(ptScreen))
            return pButton;
    }
    return nullptr;
}

void CBtnPopup::SetHot(CDynaBtn* pButton)
{
    // Mouse moves within one button end here, which spares a repaint for each of them.
    if (pButton == m_pHot)
        return;
    if (m_pHot)
    {
        m_pHot->m_nHot = 0;
        m_pHot->Invalidate();
    }
    m_pHot = pButton;
    if (m_pHot)
    {
        m_pHot->m_nHot = 1;
        m_pHot->Invalidate();
    }
}

// Posted, not sent, so the tool bar acts only after the current handler has returned. Several
// handlers call this, so one pop-up can post the message more than once.
void CBtnPopup::PostClose()
{
    m_pToolBar->PostMessage(WM_CLOSEPOPUP);
}

// Constructing the CPaintDC validates the update region; without it WM_PAINT would keep coming.
void CBtnPopup::OnPaint()
{
    // The buttons draw themselves; the background is the erased button face.
    CPaintDC dc(this);
}

BOOL CBtnPopup::OnEraseBkgnd(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    pDC->FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
    // Where the platform gives pop-ups no frame of their own, the raised dialog frame is drawn in
    // the margin round the buttons.
    if (GetSystemMetrics(SM_CXDLGFRAME) == 0)
        Zeichne3DRand(pDC, rect, k3DRandDoppelt, k3DRandErhaben);
    return TRUE;
}

void CBtnPopup::OnKillFocus(CWnd*)
{
    PostClose();
}

void CBtnPopup::OnMouseMove(UINT, CPoint point)
{
    // While a button is held down the highlight stays as it is and leaving the window does not
    // close it; OnLButtonUp decides then.
    if (m_nPressState != kPressNone)
        return;
    ClientToScreen(&point);
    const bool bOnToolBarButton = m_rcButton.PtInRect(point) != FALSE;
    m_pToolBar->DrawButtonFrame(m_rcButton, bOnToolBarButton);
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    // Over the margin ButtonAt finds nothing, so the highlight goes but the pop-up stays open.
    if (bOnToolBarButton)
        SetHot(nullptr);
    else if (rcWindow.PtInRect(point))
        SetHot(ButtonAt(point));
    else
    {
        SetHot(nullptr);
        ReleaseCapture();
        PostClose();
    }
}

void CBtnPopup::OnLButtonDown(UINT, CPoint point)
{
    ClientToScreen(&point);
    // A press elsewhere records nothing, so its release closes the pop-up without a command.
    if (m_rcButton.PtInRect(point))
        m_nPressState = kPressOnToolBarButton;
    else if (CDynaBtn* pButton = ButtonAt(point))
    {
        m_pPressed = pButton;
        m_nPressState = kPressOnPopupButton;
    }
}

void CBtnPopup::OnLButtonUp(UINT, CPoint point)
{
    ClientToScreen(&point);
    // The release must hit the same target as the press; dragging off it cancels the command. A
    // disabled button sends none either.
    if (m_nPressState == kPressOnToolBarButton && m_rcButton.PtInRect(point))
        PostToMainFrame(m_nCommand, this);
    else if (m_nPressState == kPressOnPopupButton && m_pPressed && m_pPressed->IsWindowEnabled() &&
             m_pPressed == ButtonAt(point))
    {
        const int nChosen = m_pPressed->GetDlgCtrlID();
        // The tool-bar button takes over the chosen command before that command is posted.
        m_pToolBar->SetCommand(m_nButtonIndex, nChosen);
        PostToMainFrame(nChosen, this);
    }
    ReleaseCapture();
    m_pPressed = nullptr;
    m_nPressState = kPressNone;
    PostClose();
}

void CBtnPopup::CopyTipText(const CString& commandString, TOOLTIPTEXTA& ttt)
{
    const CString tip = TamCommandTip(commandString);
    // Longer tips are cut to the fixed buffer, with one byte kept for the closing zero.
    const std::size_t nLength =
        std::min<std::size_t>(static_cast<std::size_t>(tip.GetLength()), sizeof ttt.szText - 1);
    std::memcpy(ttt.szText, static_cast<LPCTSTR>(tip), nLength);
    ttt.szText[nLength] = '\0';
}

BOOL CBtnPopup::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pTTT = reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR);
    // Only with this flag is idFrom a window handle; otherwise the cast below would be wrong, so
    // the request is left unhandled.
    if (!(pTTT->uFlags & TTF_IDISHWND))
        return FALSE;
    const CWnd* pTool = CWnd::FromHandle(reinterpret_cast<HWND>(pNMHDR->idFrom));
    const UINT nID = pTool ? static_cast<UINT>(pTool->GetDlgCtrlID()) : 0;
    if (nID != 0)
    {
        CString commandString;
        // The command's resource string has the same number as the command.
        commandString.LoadString(nID);
        CopyTipText(commandString, *pTTT);
        pTTT->hinst = AfxGetResourceHandle();
    }
    *pResult = 0;
    return nID != 0;
}
