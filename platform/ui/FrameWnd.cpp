/*
 * Presents the toolkit's frame window, menu bar and docking manager as the frame window that the
 * framework's classes work with. Toolkit events become WM_COMMAND, WM_INITMENUPOPUP and
 * WM_MENUSELECT messages, and commands then go to the active view, the frame and, from an
 * outermost frame, the application. FrameImpl holds the state these steps share: the bar, the
 * menus not yet filled, the accelerators, the control bars and the layout holds. Accelerators
 * belong in place before a menu is shown, because they decide which popups may stay empty until
 * opened. The docking manager exists for top-level frames alone, so a null pAui marks a child
 * frame or a destroyed one.
 */
#include "platform/ui/FrameWnd.h"

#include "platform/res/Resource.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameImpl.h"
#include "platform/ui/FrameworkStrings.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuData.h"
#include "platform/ui/ToolkitNative.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WxBridge.h"

#include <wx/accel.h>
#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>

#include <algorithm>
#include <utility>

namespace
{
// Translates modifiers flag by flag and the key only when FVIRTKEY is set; a character key passes
// through as its code. FCONTROL | FVIRTKEY with the key VK_F1 + 4 gives wxACCEL_CTRL with WXK_F1 +
// 4, which is F5 on both sides.
wxAcceleratorEntry WxAccelerator(const ACCEL& accel)
{
    int flags = wxACCEL_NORMAL;
    if (accel.fVirt & FCONTROL)
        flags |= wxACCEL_CTRL;
    if (accel.fVirt & FSHIFT)
        flags |= wxACCEL_SHIFT;
    if (accel.fVirt & FALT)
        flags |= wxACCEL_ALT;
    int key = accel.key;
    if (accel.fVirt & FVIRTKEY)
    {
        static const std::pair<UINT, int> keys[] = {{VK_BACK, WXK_BACK},
                                                    {VK_TAB, WXK_TAB},
                                                    {VK_RETURN, WXK_RETURN},
                                                    {VK_ESCAPE, WXK_ESCAPE},
                                                    {VK_SPACE, WXK_SPACE},
                                                    {VK_PRIOR, WXK_PAGEUP},
                                                    {VK_NEXT, WXK_PAGEDOWN},
                                                    {VK_END, WXK_END},
                                                    {VK_HOME, WXK_HOME},
                                                    {VK_LEFT, WXK_LEFT},
                                                    {VK_UP, WXK_UP},
                                                    {VK_RIGHT, WXK_RIGHT},
                                                    {VK_DOWN, WXK_DOWN},
                                                    {VK_INSERT, WXK_INSERT},
                                                    {VK_DELETE, WXK_DELETE},
                                                    {VK_ADD, WXK_NUMPAD_ADD},
                                                    {VK_SUBTRACT, WXK_NUMPAD_SUBTRACT}};
        // The function keys run without gaps in both numberings, so an offset from F1 is enough
        // for the 24 of them.
        if (key >= static_cast<int>(VK_F1) && key < static_cast<int>(VK_F1) + 24)
            key = WXK_F1 + key - static_cast<int>(VK_F1);
        // The comparison uses accel.key, not key, so a function key translated above cannot match
        // a second time. Letters and digits are not in the table and keep their code, which is the
        // same in both numberings.
        for (const auto& [vk, wx] : keys)
            if (static_cast<int>(vk) == accel.key)
                key = wx;
    }
    // The entry carries the toolkit's id for the command; the wxEVT_MENU handler turns it back
    // with TamCommandId.
    return {flags, key, TamWxMenuId(accel.cmd)};
}

// Both the window's table and the check in CanFillWhenOpened are built here, so a shortcut found
// in the check is one the window really has.
std::vector<wxAcceleratorEntry> WxAccelerators(const std::vector<ACCEL>& accelerators)
{
    std::vector<wxAcceleratorEntry> entries;
    entries.reserve(accelerators.size());
    for (const ACCEL& accel : accelerators)
        entries.push_back(WxAccelerator(accel));
    return entries;
}

// The toolkit sizes a menu as it begins to show it, and tells wxWidgets only once the menu is on
// the screen: a menu that waits is filled at the beginning.
void FillWhenShown(void*, void* pData)
{
    // pData is the menu that ShowMenu passed when it connected the signal.
    auto* pWxMenu = static_cast<wxMenu*>(pData);
    // The frame is reached through the bar rather than stored with the signal: a menu whose bar is
    // not on a frame, or whose frame is gone, is left alone.
    const wxMenuBar* pBar = pWxMenu->GetMenuBar();
    auto* pFrame =
        static_cast<CFrameWnd*>(pBar && pBar->GetFrame() ? pBar->GetFrame()->GetClientData() : nullptr);
    // The signal stays connected after the first opening; later ones find the menu no longer
    // listed as unfilled and change nothing.
    if (pFrame)
        pFrame->GetFrameImpl()->FillIfUnfilled(pWxMenu);
}

// Walks the framework's menu and the toolkit's menu in step, depth first, and relies on both
// having the same item at the same position. *pIndex is written on a hit alone and counts within
// the direct parent, not from the bar.
MenuData* FindIn(MenuData* pMenu, wxMenu* pWxMenu, wxMenu* pTarget, UINT* pIndex)
{
    // Stops at the shorter of the two: a popup that still waits has no toolkit items yet, so
    // nothing below it is visited.
    for (std::size_t i = 0; i < pMenu->items.size() && i < pWxMenu->GetMenuItemCount(); ++i)
    {
        MenuData* pPopup = pMenu->items[i].pPopup;
        wxMenu* pSub = pWxMenu->FindItemByPosition(i)->GetSubMenu();
        if (!pPopup || !pSub)
            continue;
        if (pSub == pTarget)
        {
            *pIndex = static_cast<UINT>(i);
            return pPopup;
        }
        if (MenuData* pFound = FindIn(pPopup, pSub, pTarget, pIndex))
            return pFound;
    }
    return nullptr;
}
} // namespace

// Finds the framework's menu by position, starting from the menu the frame shows now. If the
// second item of the third top-level popup is the submenu sought, *pIndex becomes 1; for the third
// top-level popup itself it becomes 2. Returns null, with *pIndex untouched, when there is no bar,
// no frame or no match.
MenuData* FrameImpl::FindMenu(wxMenu* pWxMenu, UINT* pIndex) const
{
    if (!pMenuBar || !pWxMenu)
        return nullptr;
    auto* pFrame =
        static_cast<CFrameWnd*>(pMenuBar->GetFrame() ? pMenuBar->GetFrame()->GetClientData() : nullptr);
    MenuData* pMenu =
        pFrame && pFrame->GetMenu() ? MenuData::FromHandle(pFrame->GetMenu()->m_hMenu) : nullptr;
    if (!pMenu)
        return nullptr;
    for (std::size_t i = 0; i < pMenu->items.size() && i < pMenuBar->GetMenuCount(); ++i)
    {
        MenuData* pPopup = pMenu->items[i].pPopup;
        if (!pPopup)
            continue;
        if (pMenuBar->GetMenu(i) == pWxMenu)
        {
            *pIndex = static_cast<UINT>(i);
            return pPopup;
        }
        if (MenuData* pFound = FindIn(pPopup, pMenuBar->GetMenu(i), pWxMenu, pIndex))
            return pFound;
    }
    return nullptr;
}

// Has three outcomes: no menu takes the bar away, a menu with as many top-level items as the bar
// updates it in place, and any other menu gets a new bar. A child frame is a panel, not a wxFrame,
// and is left without a bar.
void FrameImpl::ShowMenu(CFrameWnd* pFrame, MenuData* pMenu)
{
    auto* pWxFrame = dynamic_cast<wxFrame*>(TamWxWindow(pFrame));
    if (!pWxFrame)
        return;
    if (!pMenu)
    {
        // The frame lets go of the bar before it is deleted. The waiting menus die with the bar,
        // so their pointers must leave the list too.
        pWxFrame->SetMenuBar(nullptr);
        delete pMenuBar;
        pMenuBar = nullptr;
        unfilledMenus.clear();
        return;
    }
    // The frame shows its menu again whenever the window list or the menu changes, several times
    // during the start: a bar with the same top-level menus is brought up to date in place, which
    // leaves the popups that did not change as they are.
    if (pMenuBar && pWxFrame->GetMenuBar() == pMenuBar && pMenuBar->GetMenuCount() == pMenu->items.size())
    {
        // An item without a popup has its toolkit menu emptied but kept, so that positions in the
        // bar still match those in pMenu, as FindMenu needs.
        for (std::size_t i = 0; i < pMenu->items.size(); ++i)
        {
            const MenuData::Item& item = pMenu->items[i];
            if (pMenuBar->GetMenuLabel(i) != TamToWx(item.text))
                pMenuBar->SetMenuLabel(i, TamToWx(item.text));
            wxMenu* pWxMenu = pMenuBar->GetMenu(i);
            if (item.pPopup && IsUnfilled(pWxMenu))
            {
                // A waiting popup may have gained a shortcut that the accelerators lack. It then
                // has to be filled now, or that shortcut would not work until the menu was opened;
                // otherwise it goes on waiting.
                if (!CanFillWhenOpened(*item.pPopup))
                {
                    TamFillWxMenu(pWxMenu, item.pPopup);
                    SetUnfilled(pWxMenu, false);
                }
            }
            else if (item.pPopup)
                TamSyncWxMenu(pWxMenu, item.pPopup);
            else
                while (pWxMenu->GetMenuItemCount() > 0)
                    pWxMenu->Destroy(pWxMenu->FindItemByPosition(0));
        }
        // A new bar lays the frame out at once; the sheets that the menu came with expect that.
        pWxFrame->SendSizeEvent();
        return;
    }
    // Adding items costs the toolkit most of what it spends on the bar: a popup whose shortcuts the
    // accelerators have is filled when it is first opened.
    auto* pNewBar = new wxMenuBar;
    // Cleared before the loop, since the loop enters the new bar's menus in the same list.
    unfilledMenus.clear();
    for (const MenuData::Item& item : pMenu->items)
    {
        // The bar takes menus only, so an item without a popup still gets an empty one, which
        // keeps the positions aligned.
        auto* pWxMenu = new wxMenu;
        if (item.pPopup && CanFillWhenOpened(*item.pPopup))
        {
            // Marked before the signal is connected, because FillIfUnfilled acts on listed menus
            // only. CanFillWhenOpened has returned true here, so TamToolkit() is not null.
            SetUnfilled(pWxMenu, true);
            TamToolkit()->signalConnectData(
                pWxMenu->m_menu, "show", reinterpret_cast<void (*)()>(&FillWhenShown), pWxMenu, nullptr, 0);
        }
        else if (item.pPopup)
            TamFillWxMenu(pWxMenu, item.pPopup);
        pNewBar->Append(pWxMenu, TamToWx(item.text));
    }
    // The old bar is deleted last, after the frame has taken the new one, so the frame never holds
    // a deleted bar.
    wxMenuBar* pOld = pMenuBar;
    pMenuBar = pNewBar;
    pWxFrame->SetMenuBar(pNewBar);
    delete pOld;
}

bool FrameImpl::IsUnfilled(const wxMenu* pWxMenu) const
{
    return std::find(unfilledMenus.begin(), unfilledMenus.end(), pWxMenu) != unfilledMenus.end();
}

// Can be repeated either way: a menu is never listed twice, and removing one that is not listed
// changes nothing.
void FrameImpl::SetUnfilled(wxMenu* pWxMenu, bool bUnfilled)
{
    if (!bUnfilled)
        unfilledMenus.erase(std::remove(unfilledMenus.begin(), unfilledMenus.end(), pWxMenu),
                            unfilledMenus.end());
    else if (!IsUnfilled(pWxMenu))
        unfilledMenus.push_back(pWxMenu);
}

// Reached from the "show" signal and again from wxEVT_MENU_OPEN; whichever comes first fills the
// menu, and the second finds it unlisted. The mark goes even when FindMenu has no counterpart for
// the menu.
void FrameImpl::FillIfUnfilled(wxMenu* pWxMenu)
{
    UINT nIndex = 0;
    if (MenuData* pMenu = IsUnfilled(pWxMenu) ? FindMenu(pWxMenu, &nIndex) : nullptr)
        TamFillWxMenu(pWxMenu, pMenu);
    SetUnfilled(pWxMenu, false);
}

bool FrameImpl::CanFillWhenOpened(const MenuData& popup) const
{
    // Without the toolkit's functions ShowMenu could not connect the "show" signal, so the popup
    // is to be filled at once.
    if (!TamToolkit())
        return false;
    // Translated anew on each call, so the check sees the accelerators as they are now.
    const std::vector<wxAcceleratorEntry> table = WxAccelerators(accelerators);
    return TamShortcutsAreInTable(popup, table.data(), table.size());
}

// Pairs the shown menu with the bar by position. Without a bar or a shown menu the loop does not
// run and just the list is cleared.
void FrameImpl::FillUnfilledMenus(MenuData* pShown)
{
    for (std::size_t i = 0; pMenuBar && pShown && i < pShown->items.size() && i < pMenuBar->GetMenuCount();
         ++i)
        if (MenuData* pPopup = pShown->items[i].pPopup; pPopup && IsUnfilled(pMenuBar->GetMenu(i)))
            TamFillWxMenu(pMenuBar->GetMenu(i), pPopup);
    unfilledMenus.clear();
}

// Replaces the window's whole table; an empty list therefore takes the earlier shortcuts away.
void FrameImpl::ApplyAccelerators(wxWindow* pWindow) const
{
    const std::vector<wxAcceleratorEntry> entries = WxAccelerators(accelerators);
    pWindow->SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
}

void FrameImpl::BindFrameEvents(wxWindow* pWindow)
{
    // A destroyed frame's toolkit window may still get events until the toolkit deletes it: the
    // frame is looked up through the window each time, and is gone then.
    auto frameOf = [pWindow] { return static_cast<CFrameWnd*>(pWindow->GetClientData()); };
    pWindow->Bind(wxEVT_MENU,
                  [frameOf](wxCommandEvent& event)
                  {
                      const UINT nID = TamCommandId(event.GetId());
                      CFrameWnd* pFrame = frameOf();
                      // An id that stands for no command is skipped, so that the toolkit goes on
                      // looking for another handler.
                      if (!nID || !pFrame)
                      {
                          event.Skip();
                          return;
                      }
                      // The zero high word and zero lParam mark the command as coming from a menu,
                      // not from a control.
                      pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(nID, 0), 0);
                  });
    pWindow->Bind(wxEVT_MENU_OPEN,
                  [frameOf](wxMenuEvent& event)
                  {
                      CFrameWnd* pFrame = frameOf();
                      if (pFrame)
                      {
                          // Submenus are counted as well, so the count returns to zero when the
                          // last menu of a nest closes.
                          ++pFrame->GetFrameImpl()->nOpenMenus;
                          pFrame->GetFrameImpl()->FillIfUnfilled(event.GetMenu());
                      }
                      UINT nIndex = 0;
                      MenuData* pMenu =
                          pFrame ? pFrame->GetFrameImpl()->FindMenu(event.GetMenu(), &nIndex) : nullptr;
                      if (!pMenu)
                          return;
                      // The handlers of WM_INITMENUPOPUP change the framework's menu first; the
                      // sync after it carries the new texts and states to the menu on the screen.
                      // In the other order the menu would show the state of its previous opening.
                      pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(pMenu->Handle()),
                                          MAKELPARAM(nIndex, 0));
                      TamSyncWxMenu(event.GetMenu(), pMenu);
                  });
    pWindow->Bind(wxEVT_MENU_HIGHLIGHT,
                  [frameOf](wxMenuEvent& event)
                  {
                      // An entry without a command is sent as MF_POPUP with id 0, which
                      // OnMenuSelect ignores, so the status bar keeps its text.
                      const UINT nID = TamCommandId(event.GetMenuId());
                      if (CFrameWnd* pFrame = frameOf())
                          pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(nID, nID ? MF_STRING : MF_POPUP), 0);
                  });
    // The toolkit also reports closing for menus that never opened (when a menu bar is set up):
    // only the close of the last open menu is the framework's menu end.
    pWindow->Bind(wxEVT_MENU_CLOSE,
                  [frameOf](wxMenuEvent& event)
                  {
                      event.Skip();
                      CFrameWnd* pFrame = frameOf();
                      // Without this test a close that had no opening would take the count below
                      // zero, and later menu ends would be missed.
                      if (!pFrame || pFrame->GetFrameImpl()->nOpenMenus == 0)
                          return;
                      // With a menu and its submenu open the count is 2: the first close leaves 1
                      // and sends nothing, the second reaches 0. The flags 0xFFFF with a null menu
                      // are what OnMenuSelect takes as the end of the menu.
                      if (--pFrame->GetFrameImpl()->nOpenMenus == 0)
                          pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
                  });
}

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_INITMENUPOPUP()
ON_WM_MENUSELECT()
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateCmdUI)
ON_MESSAGE(WM_SETMESSAGESTRING, &CFrameWnd::OnSetMessageString)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() : m_pFrameImpl(new FrameImpl) {}

// The flag is set before DestroyWindow because PostNcDestroy reads it. FrameImpl goes last, since
// OnDestroy still works with its bars and its manager while the window closes.
CFrameWnd::~CFrameWnd()
{
    // A frame deleted while its window lives closes the window but must not delete itself again.
    m_bInDestructor = true;
    if (m_hWnd)
        DestroyWindow();
    // OnDestroy normally has deleted the manager and set the pointer to null, which makes this a
    // no-op.
    delete m_pFrameImpl->pAui;
    delete m_pMenuDefault;
    delete m_pFrameImpl;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

// Makes a panel inside the parent for WS_CHILD, and otherwise a wxFrame with a docking manager.
// The handlers are bound once, here, after the window is attached to this object.
BOOL CFrameWnd::CreatePeer(CREATESTRUCT& cs)
{
    // Each coordinate is translated by itself, so a caller may fix the position and leave the size
    // to the toolkit.
    auto coord = [](int v) { return v == CW_USEDEFAULT ? wxDefaultCoord : v; };
    const wxPoint pos(coord(cs.x), coord(cs.y));
    const wxSize size(coord(cs.cx), coord(cs.cy));
    wxWindow* pWindow = nullptr;
    if (cs.style & WS_CHILD)
    {
        wxWindow* pParent = cs.pParent ? TamWxChildHost(cs.pParent) : nullptr;
        if (!pParent)
            return FALSE;
        pWindow = new wxPanel(pParent, wxID_ANY, pos, size,
                              wxTAB_TRAVERSAL | wxCLIP_CHILDREN | TamScrollBarStyle(cs.style));
        pWindow->Show(false);
    }
    else
    {
        // The 1024 by 720 size applies when both width and height are left to default; with one of
        // them given, the pair is passed on as it is.
        auto* pFrame = new wxFrame(nullptr, wxID_ANY, TamToWx(cs.lpszName), pos,
                                   size == wxDefaultSize ? wxSize(1024, 720) : size);
        m_pFrameImpl->pAui = new wxAuiManager(pFrame, wxAUI_MGR_DEFAULT);
        pWindow = pFrame;
    }
    TamAttachWx(this, pWindow);
    m_pFrameImpl->BindFrameEvents(pWindow);
    // SetAccelerators keeps a table loaded before the window exists, as LoadFrame does, and it
    // reaches the window here.
    if (!m_pFrameImpl->accelerators.empty())
        m_pFrameImpl->ApplyAccelerators(pWindow);
    return TRUE;
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, CMenu* pMenu, CCreateContext* pContext)
{
    // Kept as the frame's own part of the title, to which UpdateFrameTitleForDocument adds the
    // document's name.
    m_strTitle = lpszWindowName;
    if (!CWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, AFX_IDW_PANE_FIRST, pContext))
        return FALSE;
    // The menu follows the window because ShowMenu needs a wxFrame to put the bar on.
    if (pMenu)
        SetMenu(pMenu);
    return TRUE;
}

// Takes title, menu and accelerators from one resource id, then creates the window. A missing menu
// or accelerator table is no failure; only a failed Create is.
BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    // The title is the first field of the string of the frame's id; the program's name without one.
    CString title;
    // A string "Editor\nNote" gives the title "Editor". Without a string a title set earlier
    // stays, and the program's name is used if there is none.
    if (title.LoadString(nIDResource) && !title.IsEmpty())
        m_strTitle = title.SpanExcluding("\n");
    if (m_strTitle.IsEmpty() && AfxGetApp() && AfxGetApp()->m_pszAppName)
        m_strTitle = AfxGetApp()->m_pszAppName;
    auto* pMenu = new CMenu;
    if (!pMenu->LoadMenu(nIDResource))
    {
        delete pMenu;
        pMenu = nullptr;
    }
    // The frame owns its default menu, so a second call frees the one before.
    delete m_pMenuDefault;
    m_pMenuDefault = pMenu;
    // Before the window, whose menu is checked against the table as it is shown.
    LoadAccelTable(nIDResource);
    if (!Create(nullptr, m_strTitle, dwDefaultStyle, rectDefault, pParentWnd, m_pMenuDefault, pContext))
        return FALSE;
    OnUpdateFrameTitle(TRUE);
    return TRUE;
}

// The client is created before the layout, which looks it up by its id. Returning -1 makes the
// window's creation fail.
int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    auto* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    if (!OnCreateClient(lpcs, pContext))
        return -1;
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // A frame without a view class is valid and simply starts with no client window.
    if (pContext && pContext->m_pNewViewClass)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

// Needs a context with a view class. On success the view belongs to its window, so the caller must
// not delete it; on failure it is deleted here and null is returned.
CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    CObject* pObject = pContext->m_pNewViewClass->CreateObject();
    // The cast gives null both for a failed CreateObject and for an object that is no window;
    // deleting a null pointer does nothing.
    auto* pView = dynamic_cast<CWnd*>(pObject);
    if (!pView)
    {
        delete pObject;
        return nullptr;
    }
    // The empty rectangle is enough, as RecalcLayout gives the view its size.
    if (!pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), this, nID,
                       pContext))
    {
        // A view that never got its window is not deleted by it.
        delete pView;
        return nullptr;
    }
    return pView;
}

// A frame deletes itself with its window, so it must have been made with new unless its destructor
// ends it. After DestroyWindow the object may be gone and its members must not be used.
void CFrameWnd::PostNcDestroy()
{
    if (!m_bInDestructor)
        delete this;
}

// The new view is stored before either view is told, so a handler that asks the frame for its
// active view gets the new one. The old view is deactivated first. Without bNotify the focus does
// not move either.
void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld)
        return;
    m_pViewActive = pViewNew;
    if (bNotify && pViewOld)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    if (bNotify && pViewNew)
    {
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
        if (pViewNew->m_hWnd)
            pViewNew->SetFocus();
    }
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* pView = GetActiveView();
    return pView ? pView->GetDocument() : nullptr;
}

// The default of -1 keeps a visible frame in its present state and shows a hidden one at its
// normal size.
void CFrameWnd::ActivateFrame(int nCmdShow)
{
    ShowWindow(nCmdShow == -1 ? (IsWindowVisible() ? SW_SHOW : SW_SHOWNORMAL) : nCmdShow);
    BringWindowToTop();
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    CView* pFirst = nullptr;
    if (pDoc)
    {
        for (POSITION pos = pDoc->GetFirstViewPosition(); pos;)
        {
            CView* pView = pDoc->GetNextView(pos);
            // A document can have views in several frames; those of other frames get their initial
            // update from their own frame.
            if (pView->GetParentFrame() != this)
                continue;
            if (!pFirst)
                pFirst = pView;
            pView->OnInitialUpdate();
        }
    }
    // Set without notice, because the activation is sent below once the frame is visible; with
    // notice the view would be activated twice.
    if (!GetActiveView() && pFirst)
        SetActiveView(pFirst, FALSE);
    if (bMakeVisible)
    {
        ActivateFrame();
        if (CView* pView = GetActiveView())
            pView->OnActivateView(TRUE, pView, pView);
    }
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CDocument* pDoc = GetActiveDocument();
    // The document's name is added only if the caller asks for it, the style has FWS_ADDTOTITLE
    // and the active view has a document.
    if (bAddToTitle && (m_dwStyle & FWS_ADDTOTITLE) && pDoc)
        UpdateFrameTitleForDocument(pDoc->GetTitle());
    else
        UpdateFrameTitleForDocument(nullptr);
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR lpszDocName)
{
    CString title = m_strTitle;
    // "Editor" with the document "Notes" gives "Editor - Notes". Without a title of the frame's
    // own the name stands alone, and without a name the frame's title does.
    if (lpszDocName && *lpszDocName)
        title = title.IsEmpty() ? CString(lpszDocName) : title + " - " + lpszDocName;
    SetWindowText(title);
}

void CFrameWnd::RecalcLayout(BOOL)
{
    CWnd* pClient = GetDlgItem(AFX_IDW_PANE_FIRST);
    if (m_pFrameImpl->pAui)
    {
        // The client may not exist at the first layout, so it is added at the first one that finds
        // it; the flag keeps later layouts from adding it again.
        if (pClient && !m_pFrameImpl->bCenterAdded)
        {
            m_pFrameImpl->pAui->AddPane(TamWxWindow(pClient), wxAuiPaneInfo().CenterPane().Name("client"));
            m_pFrameImpl->bCenterAdded = true;
        }
        m_pFrameImpl->LayOutBars();
        return;
    }
    // A child frame gives its view the whole client area.
    if (pClient)
    {
        CRect rect;
        GetClientRect(rect);
        pClient->MoveWindow(rect);
    }
}

void CFrameWnd::OnSize(UINT, int, int)
{
    // The docking manager follows the size of a top-level frame by itself; a child frame has to
    // fit its view here.
    if (!m_pFrameImpl->pAui)
        RecalcLayout();
    Default();
}

// The frame keeps the pointer without owning the menu. The menu must live as long as it is shown,
// since DrawMenuBar and SetAccelerators use it again.
BOOL CFrameWnd::SetMenu(CMenu* pMenu)
{
    m_pMenuShown = pMenu;
    m_pFrameImpl->ShowMenu(this, pMenu ? MenuData::FromHandle(pMenu->m_hMenu) : nullptr);
    return TRUE;
}

void CFrameWnd::DrawMenuBar()
{
    // Showing the same menu once more makes ShowMenu bring the bar up to date with its changes.
    SetMenu(m_pMenuShown);
}

BOOL CFrameWnd::LoadAccelTable(UINT nIDResource)
{
    const std::optional<CAcceleratorTable> table = CAcceleratorTable::Load(MAKEINTRESOURCE(nIDResource));
    // Without the resource the accelerators set before stay in force.
    if (!table)
        return FALSE;
    SetAccelerators(table->entries.data(), static_cast<int>(table->entries.size()));
    return TRUE;
}

void CFrameWnd::SetAccelerators(const ACCEL* pAccel, int nCount)
{
    // A negative count is taken as zero and empties the table.
    m_pFrameImpl->accelerators.assign(pAccel, pAccel + std::max(nCount, 0));
    // The menus that wait were checked against the table before: filled, none loses a shortcut.
    m_pFrameImpl->FillUnfilledMenus(m_pMenuShown ? MenuData::FromHandle(m_pMenuShown->m_hMenu) : nullptr);
    // Before the window exists the table is only stored; CreatePeer applies it.
    if (wxWindow* pWindow = TamWxWindow(this))
        m_pFrameImpl->ApplyAccelerators(pWindow);
}

void CFrameWnd::EnableDocking(DWORD) {}

void CFrameWnd::SaveBarState(LPCTSTR lpszProfileName) const
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp || !m_pFrameImpl->pAui)
        return;
    // For the name "Bars" the layout goes to the entry "Layout" of the section "Bars-Summary". It
    // names the panes as DockControlBar and RecalcLayout do.
    pApp->WriteProfileString(CString(lpszProfileName) + "-Summary", "Layout",
                             TamFromWx(m_pFrameImpl->pAui->SavePerspective()));
}

void CFrameWnd::LoadBarState(LPCTSTR lpszProfileName)
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp || !m_pFrameImpl->pAui)
        return;
    const CString layout = pApp->GetProfileString(CString(lpszProfileName) + "-Summary", "Layout");
    // Saved panes are matched by name, so the bars have to be docked before this call. The false
    // puts off the manager's own update, so the layout goes through LayOutBars and respects a
    // hold.
    if (!layout.IsEmpty() && m_pFrameImpl->pAui->LoadPerspective(TamToWx(layout), false))
        m_pFrameImpl->LayOutBars();
}

void TamAddControlBar(CFrameWnd* pFrame, CControlBar* pBar)
{
    // The list does not own the bars; it serves GetControlBar and the clean-up in OnDestroy.
    pFrame->GetFrameImpl()->bars.push_back(pBar);
}

void TamRemoveControlBar(CFrameWnd* pFrame, CControlBar* pBar)
{
    FrameImpl* pImpl = pFrame->GetFrameImpl();
    // The loop in OnDestroy ends only when this list is empty, so a bar has to leave it when its
    // window goes.
    pImpl->bars.erase(std::remove(pImpl->bars.begin(), pImpl->bars.end(), pBar), pImpl->bars.end());
    if (pImpl->pAui && TamWxWindow(pBar))
        pImpl->pAui->DetachPane(TamWxWindow(pBar));
}

// While a hold exists a request is merely noted, so many changes cost one layout at the end. A
// frame without a manager has nothing to lay out.
void FrameImpl::LayOutBars()
{
    if (nBarLayoutHolds > 0)
        bBarLayoutPending = true;
    else if (pAui)
        pAui->Update();
}

// Holds can be nested, because they are counted. The frame must outlive the hold, whose destructor
// still uses its FrameImpl.
CBarLayoutHold::CBarLayoutHold(CFrameWnd& frame) : m_frameImpl(*frame.GetFrameImpl())
{
    ++m_frameImpl.nBarLayoutHolds;
}

CBarLayoutHold::~CBarLayoutHold()
{
    // With two holds the inner end goes from 2 to 1 and leaves the pending flag alone, since the
    // exchange runs only at zero. The outer end reaches 0, resets the flag and lays out once.
    if (--m_frameImpl.nBarLayoutHolds == 0 && std::exchange(m_frameImpl.bBarLayoutPending, false))
        m_frameImpl.LayOutBars();
}

// Works out side, row and position, then updates the bar's pane or adds a new one. Calling it
// again for a docked bar moves it. lpRect is in screen coordinates, as it is compared with the
// other bars' screen rectangles.
void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    wxAuiManager* pAui = m_pFrameImpl->pAui;
    wxWindow* pWindow = TamWxWindow(pBar);
    if (!pAui || !pWindow)
        return;
    // The bar's own alignment counts unless nDockBarID names a side; if neither gives one, the bar
    // goes to the top.
    DWORD align = pBar->GetBarStyle() & CBRS_ALIGN_ANY;
    switch (nDockBarID)
    {
    case AFX_IDW_DOCKBAR_LEFT:
        align = CBRS_ALIGN_LEFT;
        break;
    case AFX_IDW_DOCKBAR_RIGHT:
        align = CBRS_ALIGN_RIGHT;
        break;
    case AFX_IDW_DOCKBAR_BOTTOM:
        align = CBRS_ALIGN_BOTTOM;
        break;
    case AFX_IDW_DOCKBAR_TOP:
        align = CBRS_ALIGN_TOP;
        break;
    default:
        break;
    }
    // For an unknown window GetPane answers a null pane whose IsOk is false. For a known one this
    // is a reference into the manager's own array, so the assignment further down changes the pane
    // itself.
    wxAuiPaneInfo& existing = pAui->GetPane(pWindow);
    wxAuiPaneInfo info = existing.IsOk() ? existing : wxAuiPaneInfo();
    CString caption;
    pBar->GetWindowText(caption);
    // The name is built from the control id, "bar7" for id 7, so that a saved layout finds the bar
    // again in the next run.
    info.Name(wxString::Format("bar%u", pBar->GetDlgCtrlID())).Caption(TamToWx(caption)).ToolbarPane();
    // ToolbarPane resets the gripper and docking options to its defaults, so these settings have
    // to come after it.
    info.Gripper((pBar->GetBarStyle() & CBRS_GRIPPER) != 0).Floatable(pBar->GetDockStyle() != 0);
    info.TopDockable((pBar->GetDockStyle() & CBRS_ALIGN_TOP) != 0)
        .BottomDockable((pBar->GetDockStyle() & CBRS_ALIGN_BOTTOM) != 0)
        .LeftDockable((pBar->GetDockStyle() & CBRS_ALIGN_LEFT) != 0)
        .RightDockable((pBar->GetDockStyle() & CBRS_ALIGN_RIGHT) != 0);
    if (align & CBRS_ALIGN_LEFT)
        info.Left();
    else if (align & CBRS_ALIGN_RIGHT)
        info.Right();
    else if (align & CBRS_ALIGN_BOTTOM)
        info.Bottom();
    else
        info.Top();
    // Without a rectangle the bar starts a new row behind the side's last one; with one it joins the
    // row under the rectangle's top-left corner, before the bars that lie beyond that corner.
    const bool bHorizontal =
        info.dock_direction == wxAUI_DOCK_TOP || info.dock_direction == wxAUI_DOCK_BOTTOM;
    wxAuiPaneInfoArray& panes = pAui->GetAllPanes();
    // Points into the manager's array: positions can be changed through it, but the pointers hold
    // only until a pane is added.
    std::vector<wxAuiPaneInfo*> side;
    for (std::size_t i = 0; i < panes.GetCount(); ++i)
        if (wxAuiPaneInfo& other = panes.Item(i); other.window != pWindow && other.IsToolbar() &&
                                                  other.dock_direction == info.dock_direction &&
                                                  other.dock_layer == info.dock_layer)
            side.push_back(&other);
    int row = -1;
    int nLastRow = -1;
    for (const wxAuiPaneInfo* pOther : side)
    {
        // Hidden bars count for the last row too, so a new row does not fall on one that may be
        // shown again.
        nLastRow = std::max(nLastRow, pOther->dock_row);
        if (!lpRect || !pOther->IsShown())
            continue;
        const wxRect place = pOther->window->GetScreenRect();
        const int nAcross = bHorizontal ? lpRect->top : lpRect->left;
        const int nStart = bHorizontal ? place.y : place.x;
        // At the top, a bar at y 50 with height 30 covers 50 to 79, so a rectangle with top 60
        // joins its row and one with top 80 does not.
        if (nAcross >= nStart && nAcross < nStart + (bHorizontal ? place.height : place.width))
            row = pOther->dock_row;
    }
    int nPosition = 0;
    // Without a row that was hit, the bar goes behind the last one; on an empty side -1 + 1 gives
    // row 0.
    if (row < 0)
        row = nLastRow + 1;
    else
    {
        // A row is found only with a rectangle, so lpRect is not null here. With bars at x 10 and
        // 200 in positions 0 and 1, a left edge of 150 gives position 1.
        const int nAlong = bHorizontal ? lpRect->left : lpRect->top;
        for (const wxAuiPaneInfo* pOther : side)
            if (pOther->dock_row == row && pOther->IsShown())
            {
                const wxRect place = pOther->window->GetScreenRect();
                if ((bHorizontal ? place.x : place.y) < nAlong)
                    nPosition = std::max(nPosition, pOther->dock_pos + 1);
            }
        // Makes room for the bar: in that example the bar at x 200 moves from position 1 to 2.
        // Hidden bars of the row move along, which keeps their order.
        for (wxAuiPaneInfo* pOther : side)
            if (pOther->dock_row == row && pOther->dock_pos >= nPosition)
                ++pOther->dock_pos;
    }
    info.Position(nPosition);
    // The style is asked as well because a bar is not visible while its frame is still hidden, yet
    // should appear with it.
    info.Row(row).Show(pBar->IsWindowVisible() != FALSE || (pBar->GetStyle() & WS_VISIBLE));
    if (existing.IsOk())
        existing = info;
    else
    {
        // The manager hands a new tool bar pane's gripper to the bar and lays the bar out again for
        // it; a bar made with its gripper has it already, so its pane is added without one.
        if (const auto* pToolBar = dynamic_cast<const wxAuiToolBar*>(pWindow);
            pToolBar && pToolBar->GetGripperVisible())
            info.Gripper(false);
        pAui->AddPane(pWindow, info);
    }
    m_pFrameImpl->LayOutBars();
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL)
{
    wxAuiManager* pAui = m_pFrameImpl->pAui;
    wxWindow* pWindow = TamWxWindow(pBar);
    if (!pWindow)
        return;
    // Without a manager the null pane stands in, so the test below covers both a missing manager
    // and a bar it does not know.
    wxAuiPaneInfo& info = pAui ? pAui->GetPane(pWindow) : wxAuiNullPaneInfo;
    if (info.IsOk())
    {
        // The manager shows and hides its panes during its update, so a pane's window is not shown
        // directly; under a hold the change waits.
        info.Show(bShow != FALSE);
        m_pFrameImpl->LayOutBars();
    }
    else
    {
        pBar->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
        if (pAui)
            m_pFrameImpl->LayOutBars();
        else if (auto* pWxFrame = dynamic_cast<wxFrame*>(TamWxWindow(this)))
            pWxFrame->SendSizeEvent();
    }
}

// The first bar added with the id wins; null if none has it.
CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    for (CControlBar* pBar : m_pFrameImpl->bars)
        if (static_cast<UINT>(pBar->GetDlgCtrlID()) == nID)
            return pBar;
    return nullptr;
}

CWnd* CFrameWnd::GetMessageBar()
{
    return GetControlBar(AFX_IDW_STATUS_BAR);
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{

    // The cast is not checked at run time: a bar registered under AFX_IDW_STATUS_BAR has to be a
    // CStatusBar.
    if (CWnd* pBar = GetMessageBar())
        static_cast<CStatusBar*>(pBar)->SetPaneText(0, lpszText);
}

// The first that handles the command ends the search, so a view can take a command over from the
// frame, and the frame from the application.
BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    if (CView* pView = GetActiveView(); pView && pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Only the outermost frame hands on to the application.
    CWinApp* pApp = AfxGetApp();
    return pApp && !GetParentFrame() && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    // The system menu's items are not the program's commands and keep their state.
    if (bSysMenu || !pPopupMenu)
        return;
    CCmdUI state;
    state.m_pMenu = pPopupMenu;
    state.m_nIndexMax = static_cast<UINT>(pPopupMenu->GetMenuItemCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex)
    {
        state.m_nID = pPopupMenu->GetMenuItemID(static_cast<int>(state.m_nIndex));
        // Separators and popups have no command of their own.
        if (state.m_nID == 0 || state.m_nID == static_cast<UINT>(-1))
            continue;
        // Automatic disabling is asked for only below 0xF000: an item with id 0xEFFF may be greyed
        // when m_bAutoMenuEnable is set, one with 0xF000 is not.
        state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
    }
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    // A closed menu gives the status bar back its idle text; an item shows its prompt.
    if (nFlags == 0xFFFF && !hSysMenu)
        SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    else if (nItemID != 0 && !(nFlags & (MF_POPUP | MF_SEPARATOR)))
        SendMessage(WM_SETMESSAGESTRING, nItemID);
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    if (nID == AFX_IDS_IDLEMESSAGE)
    {
        rMessage = AfxLoadFrameworkString(AFX_IDS_IDLEMESSAGE, "");
        return;
    }
    CString text;
    // A prompt such as "Opens a file\nOpen" is cut to "Opens a file". Without a string the text
    // stays empty, and the status bar is cleared.
    text.LoadString(nID);
    rMessage = text.SpanExcluding("\n");
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    CString message;
    // An id in wParam goes before a text in lParam; with both zero the message is empty and clears
    // the pane.
    if (wParam != 0)
        GetMessageString(static_cast<UINT>(wParam), message);
    else if (lParam != 0)
        message = reinterpret_cast<LPCTSTR>(lParam);
    SetMessageText(message);
    return 0;
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    return 0;
}

// The main frame closes the whole program, any other frame its document or just itself. A refused
// SaveModified ends the closing with the frame still open.
void CFrameWnd::OnClose()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->m_pMainWnd == this)
    {
        // Every document gets its question before the program ends.
        for (POSITION pos = pApp->GetFirstDocTemplatePosition(); pos;)
        {
            CDocTemplate* pTemplate = pApp->GetNextDocTemplate(pos);
            // The questions come before anything is closed, so a refusal at the third document
            // leaves the first two open as well.
            for (POSITION docPos = pTemplate->GetFirstDocPosition(); docPos;)
                if (!pTemplate->GetNextDoc(docPos)->SaveModified())
                    return;
        }
        // This can destroy the frame itself, and OnDestroy then clears m_pMainWnd. The comparison
        // after it reads the application alone, so no member of a deleted frame is touched.
        pApp->CloseAllDocuments(FALSE);
        // A frame that holds its document's view (a single-document program's) went with it.
        if (pApp->m_pMainWnd != this)
            return;
        DestroyWindow();
        return;
    }
    CDocument* pDoc = GetActiveDocument();
    if (pDoc)
    {
        // The last frame of a document closes the document.
        int nFrames = 0;
        for (POSITION pos = pDoc->GetFirstViewPosition(); pos;)
        {
            CFrameWnd* pFrame = pDoc->GetNextView(pos)->GetParentFrame();
            // Counts views in other frames, not the frames: two views in one other frame give 2.
            // Only zero or not zero matters.
            nFrames += pFrame && pFrame != this ? 1 : 0;
        }
        if (nFrames == 0)
        {
            if (!pDoc->SaveModified())
                return;
            // Closing the document can take this frame along, so nothing may use the frame
            // afterwards.
            pDoc->OnCloseDocument();
            return;
        }
    }
    // Reached when the document still has a view in another frame, or when there is no document;
    // only this window goes.
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->m_pMainWnd == this)
    {
        // The pointer is cleared before the frame is deleted, which also tells OnClose that the
        // main frame is gone.
        pApp->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
    // The bars go while the manager still exists, so that TamRemoveControlBar can detach their
    // panes. Taking the last one each time stays valid while the list shrinks.
    while (!m_pFrameImpl->bars.empty())
        m_pFrameImpl->bars.back()->DestroyWindow();
    if (m_pFrameImpl->pAui)
    {
        // UnInit takes the manager's event handling off the window and has to run while the window
        // still exists. The null pointer then keeps late layout calls away from the deleted
        // manager.
        m_pFrameImpl->pAui->UnInit();
        delete m_pFrameImpl->pAui;
        m_pFrameImpl->pAui = nullptr;
    }
    // The views are destroyed with the frame's window, so the pointer must not outlast this point.
    m_pViewActive = nullptr;
    Default();
}
