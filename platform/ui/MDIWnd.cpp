/*
 * Keeps a main frame's child frames in one list ordered by activation and shows at most the front
 * one, sized to fill the client pane. Activation moves a child to the front, hides the one before
 * it, tells both views, then swaps the menu bar and the title. A child enters the list in
 * LoadFrame and leaves it in OnDestroy. The window list in the menu is built from the same
 * children sorted by control id, and OnCommand repeats that sort to turn a chosen entry back into
 * a child.
 */
#include "platform/ui/MDIWnd.h"

#include "platform/ui/Document.h"
#include "platform/ui/FrameImpl.h"
#include "platform/ui/Menu.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WxBridge.h"

#include <wx/panel.h>

#include <algorithm>

namespace
{
// The client area of the main frame, in which the child frames lie.
class MDIClient : public CWnd
{
public:
    explicit MDIClient(CMDIFrameWnd* pFrame) : m_pFrame(pFrame) {}

protected:
    // Only the active child follows a resize here; a hidden one keeps its old size until
    // MDIActivate fits it to the pane. With WM_SIZE, lParam holds the new width in its low word
    // and the height in its high word.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Child frames fill the client area.
        if (message == WM_SIZE)
            if (CMDIChildWnd* pChild = m_pFrame->MDIGetActive())
                pChild->MoveWindow(0, 0, LOWORD(lParam), HIWORD(lParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    // OnCreateClient allocates this object and keeps no pointer to it, so it frees itself once its
    // window is gone.
    void PostNcDestroy() override { delete this; }

private:
    CMDIFrameWnd* m_pFrame;
};
} // namespace

IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext*)
{
    // MDIActivate and LoadFrame find this window again through its id, AFX_IDW_PANE_FIRST.
    auto* pClient = new MDIClient(this);
    if (!pClient->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this,
                         AFX_IDW_PANE_FIRST))
    {
        delete pClient;
        return FALSE;
    }
    return TRUE;
}

// Children fill the pane, so *pbMaximized is TRUE whenever there is a child at all. Without
// children the result is null.
CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    if (pbMaximized)
        *pbMaximized = !m_children.empty();
    return m_children.empty() ? nullptr : m_children.front();
}

// A new child goes to the back and leaves the active one in place until MDIActivate brings it
// forward. In an empty list it counts as active at once.
void CMDIFrameWnd::AddChild(CMDIChildWnd* pChild)
{
    m_children.push_back(pChild);
}

// Whether the child was active must be noted before the erase, since afterwards the front is
// already its successor. With [A, B, C], removing B only refreshes the window list, while removing
// A activates B. When the last child goes, the frame's own menu and title return.
void CMDIFrameWnd::RemoveChild(CMDIChildWnd* pChild)
{
    const bool bWasActive = MDIGetActive() == pChild;
    m_children.erase(std::remove(m_children.begin(), m_children.end(), pChild), m_children.end());
    if (!bWasActive)
    {
        UpdateWindowList();
        return;
    }
    if (CMDIChildWnd* pNext = MDIGetActive())
        MDIActivate(pNext);
    else
    {
        MDISetMenu(nullptr, nullptr);
        OnUpdateFrameTitle(TRUE);
    }
}

// Windows that are not listed children are ignored: the cast gives null for other types, and null
// is not in the list. Activating the child already in front hides nothing but still sizes, shows
// and focuses it and sets the menu, which RemoveChild needs for a successor that has just moved to
// the front.
void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    auto* pChild = dynamic_cast<CMDIChildWnd*>(pWndActivate);
    auto it = std::find(m_children.begin(), m_children.end(), pChild);
    if (it == m_children.end())
        return;
    CMDIChildWnd* pOld = MDIGetActive();
    // pOld is read first because this changes the front. The other children keep their order:
    // activating C in [A, B, C] gives [C, A, B].
    std::rotate(m_children.begin(), it, it + 1);
    if (pOld && pOld != pChild)
    {
        pOld->ShowWindow(SW_HIDE);
        if (CView* pView = pOld->GetActiveView())
            pView->OnActivateView(FALSE, pChild->GetActiveView(), pView);
    }
    // A child starts with an empty rectangle and misses resizes while hidden, so it is fitted to
    // the pane before it is shown.
    CRect rect;
    if (CWnd* pClient = GetDlgItem(AFX_IDW_PANE_FIRST))
        pClient->GetClientRect(rect);
    pChild->MoveWindow(rect);
    pChild->ShowWindow(SW_SHOW);
    if (CView* pView = pChild->GetActiveView())
    {
        pView->OnActivateView(TRUE, pView, pOld ? pOld->GetActiveView() : nullptr);
        if (pView->m_hWnd)
            pView->SetFocus();
    }
    MDISetMenu(pChild->m_pMenuShared, nullptr);
    OnUpdateFrameTitle(TRUE);
}

// Takes the last child so that repeated calls reach all of them: [A, B, C] becomes [C, A, B], then
// [B, C, A]. Taking the second would only swap the same two.
void CMDIFrameWnd::MDINext()
{
    if (m_children.size() > 1)
        MDIActivate(m_children.back());
}

CMenu* CMDIFrameWnd::GetWindowMenuPopup(CMenu* pMenuBar) const
{
    if (!pMenuBar)
        return nullptr;
    // The window menu is the popup before the help menu at the end, when the bar has one.
    const int nCount = pMenuBar->GetMenuItemCount();
    // With five entries in the bar this is index 3. The result is null if that entry is a plain
    // command.
    return nCount >= 2 ? pMenuBar->GetSubMenu(nCount - 2) : nullptr;
}

namespace
{
// GetMenuItemID answers (UINT)-1 for a popup, which lies beyond the end of the range at 0x10000,
// so submenus are not taken for list entries.
bool IsWindowListEntry(UINT nID)
{
    return nID >= AFX_IDM_FIRST_MDICHILD && nID < AFX_IDM_FIRST_MDICHILD + 0x100;
}

void RemoveWindowList(CMenu& windowMenu)
{
    // Runs backwards because a removal moves the later items down by one.
    for (int i = windowMenu.GetMenuItemCount() - 1; i >= 0; --i)
        if (IsWindowListEntry(windowMenu.GetMenuItemID(i)))
            windowMenu.RemoveMenu(static_cast<UINT>(i), MF_BYPOSITION);
}

// One entry of the window list: its text and whether it is checked.
struct WindowListEntry
{
    CString text;
    bool bChecked = false;
    bool operator==(const WindowListEntry&) const = default;
};

// Reads the list back in the form FillWindowList builds, so that the two can be compared directly.
std::vector<WindowListEntry> ListedEntries(const CMenu& windowMenu)
{
    std::vector<WindowListEntry> entries;
    for (int i = 0; i < windowMenu.GetMenuItemCount(); ++i)
        if (const UINT nID = windowMenu.GetMenuItemID(i); IsWindowListEntry(nID))
        {
            WindowListEntry& entry = entries.emplace_back();
            windowMenu.GetMenuString(static_cast<UINT>(i), entry.text, MF_BYPOSITION);
            entry.bChecked = (windowMenu.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED) != 0;
        }
    return entries;
}
} // namespace

CMenu* CMDIFrameWnd::MDISetMenu(CMenu* pFrameMenu, CMenu*)
{
    CMenu* pOld = GetMenu();
    CMenu* pMenu = pFrameMenu ? pFrameMenu : m_pMenuDefault;
    // The window list lives only in the shown menu: it is taken out of the one shown before.
    if (pOld && pOld != pMenu)
        if (CMenu* pWindowMenu = GetWindowMenuPopup(pOld))
            RemoveWindowList(*pWindowMenu);
    // The bar is shown once, with its window list in place: each showing brings the toolkit's bar
    // up to date and lays the frame out.
    FillWindowList(pMenu);
    SetMenu(pMenu);
    return pOld;
}

// The frame's default menu gets no list. An unchanged list returns false, which spares
// UpdateWindowList from redrawing the bar.
bool CMDIFrameWnd::FillWindowList(CMenu* pMenu)
{
    if (!pMenu || pMenu == m_pMenuDefault)
        return false;
    CMenu* pWindowMenu = GetWindowMenuPopup(pMenu);
    if (!pWindowMenu)
        return false;
    // The children in the order they were opened, numbered from 1; the active one checked.
    std::vector<CMDIChildWnd*> ordered = m_children;
    std::sort(ordered.begin(), ordered.end(),
              [](CMDIChildWnd* a, CMDIChildWnd* b) { return a->GetDlgCtrlID() < b->GetDlgCtrlID(); });
    std::vector<WindowListEntry> wanted;
    // Nine entries at most keep the mnemonic to one digit. The second child in this order, titled
    // Plan, becomes "&2 Plan" with id 0xFF01.
    for (std::size_t i = 0; i < ordered.size() && i < 9; ++i)
    {
        CString title;
        ordered[i]->GetWindowText(title);
        WindowListEntry& entry = wanted.emplace_back();
        entry.text.Format("&%d %s", static_cast<int>(i + 1), static_cast<LPCTSTR>(title));
        entry.bChecked = ordered[i] == MDIGetActive();
    }
    if (ListedEntries(*pWindowMenu) == wanted)
        return false;
    RemoveWindowList(*pWindowMenu);
    for (std::size_t i = 0; i < wanted.size(); ++i)
        pWindowMenu->AppendMenu(MF_STRING | (wanted[i].bChecked ? MF_CHECKED : 0),
                                AFX_IDM_FIRST_MDICHILD + static_cast<UINT>(i), wanted[i].text);
    return true;
}

void CMDIFrameWnd::UpdateWindowList()
{
    if (FillWindowList(GetMenu()))
        DrawMenuBar();
}

// The sort must match the one in FillWindowList, because an entry's id says only its index there:
// 0xFF02 is the third child by control id. An id in the range counts as handled even if no child
// has that index.
BOOL CMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    if (nID >= AFX_IDM_FIRST_MDICHILD && nID < AFX_IDM_FIRST_MDICHILD + 0x100)
    {
        std::vector<CMDIChildWnd*> ordered = m_children;
        std::sort(ordered.begin(), ordered.end(),
                  [](CMDIChildWnd* a, CMDIChildWnd* b) { return a->GetDlgCtrlID() < b->GetDlgCtrlID(); });
        const std::size_t index = nID - AFX_IDM_FIRST_MDICHILD;
        if (index < ordered.size())
            MDIActivate(ordered[index]);
        return TRUE;
    }
    return CFrameWnd::OnCommand(wParam, lParam);
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* pChild = MDIGetActive();
    return pChild ? static_cast<CFrameWnd*>(pChild) : this;
}

CView* CMDIFrameWnd::GetActiveView() const
{
    CMDIChildWnd* pChild = MDIGetActive();
    return pChild ? pChild->GetActiveView() : nullptr;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    // The active child first: its view, the view's document, the child frame itself.
    if (CMDIChildWnd* pChild = MDIGetActive(); pChild && pChild->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // The application comes last, for commands that neither the child nor this frame handled.
    CWinApp* pApp = AfxGetApp();
    return pApp && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CMDIChildWnd* pChild = MDIGetActive();
    CDocument* pDoc = pChild ? pChild->GetActiveDocument() : nullptr;
    UpdateFrameTitleForDocument(
        bAddToTitle && (m_dwStyle & FWS_ADDTOTITLE) && pDoc ? pDoc->GetTitle().GetString() : nullptr);
}

void CMDIFrameWnd::RecalcLayout(BOOL bNotify)
{
    CFrameWnd::RecalcLayout(bNotify);
}

IMPLEMENT_DYNAMIC(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CMDIChildWnd::CreatePeer(CREATESTRUCT& cs)
{
    // The system gives a window its scroll bars whenever a range is set, the toolkit only when it
    // creates the window: child frames, whose views scroll through them, have them from the start,
    // hidden until a range is set.
    cs.style |= WS_CHILD | WS_HSCROLL | WS_VSCROLL;
    return CFrameWnd::CreatePeer(cs);
}

// Creates the child hidden and without size inside the client pane; MDIActivate sizes and shows it
// later. It joins the frame's list only once its window exists.
BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                             CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    auto* pMDIFrame = dynamic_cast<CMDIFrameWnd*>(pParentWnd ? pParentWnd : AfxGetMainWnd());
    if (!pMDIFrame)
        return FALSE;
    CWnd* pClient = pMDIFrame->GetDlgItem(AFX_IDW_PANE_FIRST);
    if (!pClient)
        return FALSE;
    // Child frames are numbered in the order they open, for the window list.
    static UINT nNextChild = 1;
    // The running number becomes the control id by which the window list is sorted. Numbers are
    // not handed out again when a child closes, so the remaining children keep their order.
    if (!CWnd::Create(nullptr, nullptr, (dwDefaultStyle | WS_CHILD) & ~WS_VISIBLE, CRect(0, 0, 0, 0), pClient,
                      nNextChild++, pContext))
        return FALSE;
    pMDIFrame->AddChild(this);
    return TRUE;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    return dynamic_cast<CMDIFrameWnd*>(GetParentFrame());
}

void CMDIChildWnd::MDIActivate()
{
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->MDIActivate(this);
}

void CMDIChildWnd::MDIDestroy()
{
    DestroyWindow();
}

// Any show command other than SW_HIDE comes down to activation, which sizes and shows the child
// itself.
void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == SW_HIDE)
    {
        ShowWindow(SW_HIDE);
        return;
    }
    MDIActivate();
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CDocument* pDoc = GetActiveDocument();
    // The window text is set before the frame is told, because FillWindowList takes the entry's
    // text from it.
    SetWindowText(pDoc && bAddToTitle ? pDoc->GetTitle() : m_strTitle);
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
    {
        pFrame->UpdateWindowList();
        pFrame->OnUpdateFrameTitle(TRUE);
    }
}

// The child leaves the list before the base class handles the destruction, so the frame can
// activate a successor and does not pick this child again.
void CMDIChildWnd::OnDestroy()
{
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->RemoveChild(this);
    CFrameWnd::OnDestroy();
}
