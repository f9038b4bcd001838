/*
 * Keeps window objects in step with toolkit windows and routes messages to them. Create makes the
 * toolkit window, enters a new handle in the handle map and sends WM_CREATE; DestroyWindow takes
 * this down again, children first. TamDispatch puts a message on a stack and calls WindowProc,
 * which tries the message map and then DefWindowProc; the plain handlers near the end get there
 * through Default. The handle map, message stack and capture pointer are shared by the windows and
 * have no lock, so they belong to one thread. A proxy for another process's window has no toolkit
 * window and forwards some calls to its RemoteWindow.
 */
#include "platform/ui/Wnd.h"

#include "platform/ui/Clipboard.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/PaintBridge.h"
#include "platform/ui/RemoteWindow.h"
#include "platform/ui/Timers.h"
#include "platform/ui/ToolkitNative.h"
#include "platform/ui/ToolkitText.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/WndScroll.h"
#include "platform/ui/WxBridge.h"

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/popupwin.h>
#include <wx/settings.h>
#include <wx/textentry.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace
{
// The header of WM_NOTIFY's parameter (NMHDR of the common controls).
struct NotifyHeader
{
    // OnWndMsg casts lParam straight to this struct, so the order and types of the fields must
    // match what senders of WM_NOTIFY pass.
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};

// Handles are never reused, so a message posted to a window that has gone meanwhile is dropped.
// The map outlives every static window object, whose destructors still take their handles out.
std::unordered_map<HWND, CWnd*>& HandleMap()
{
    static auto* map = new std::unordered_map<HWND, CWnd*>;
    return *map;
}
// Incremented before use: the first window gets handle 1, and 0 stays free to mean no window.
UINT_PTR g_nextHandle = 0;

// Not owned. DestroyWindow releases the capture of the window it takes down, so that this does not
// go on pointing to it.
CWnd* g_pCapture = nullptr;

// The message being handled now, for Default().
struct CurrentMessage
{
    CWnd* pWnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // Set when DefWindowProc sees this very message; TamDispatch then skips the toolkit event,
    // which lets the toolkit do its own handling as well.
    bool bDefault;
};
// A handler that sends another message puts a second entry on top. The back entry is the innermost
// message, and when it is popped the outer handler's Default finds its own message again.
std::vector<CurrentMessage> g_messageStack;

// Places a window (wxDefaultCoord keeps a coordinate) and sets its outer size. The toolkit holds the
// client area of a top-level window of fixed size at the size it was last given (a dialog's
// template size), so that a smaller outer size alone would not take, before the window shows or
// after: such a window is sized through its client area. A negative size is an empty window, as the
// system takes it: a layout that takes its margins from a window not sized yet asks for one.
void SetOuterRect(wxWindow& window, int x, int y, int cx, int cy)
{
    cx = std::max(cx, 0);
    cy = std::max(cy, 0);
    auto* pTop = dynamic_cast<wxTopLevelWindow*>(&window);
    if (!pTop || pTop->HasFlag(wxRESIZE_BORDER))
    {
        window.SetSize(x, y, cx, cy);
        return;
    }
    pTop->Move(x, y);
    // The frame is what the outer size has beyond the client area. With an outer size of 310 x 240
    // and a client area of 300 x 200 it is 10 x 40, so a request for 410 x 340 sets a client area
    // of 400 x 300.
    const wxSize frame = pTop->GetSize() - pTop->GetClientSize();
    pTop->SetClientSize(std::max(cx - frame.x, 0), std::max(cy - frame.y, 0));
}

} // namespace

// The state behind a CWnd, made in its constructor and deleted in its destructor. It exists
// without a window too, so methods can reach it at any time in the object's life.
struct WndImpl
{
    // Null before creation, after DestroyWindow, in a proxy and in an object whose window another
    // object has subclassed, which is why methods test it first. It is ended with Destroy, not
    // with delete.
    wxWindow* window = nullptr;
    // The toolkit window that children are made in when that is not the window itself; null means
    // the window is its own host.
    wxWindow* childHost = nullptr;
    // Each entry owns its timer: erasing the entry is how KillTimer and DestroyWindow stop it.
    std::map<UINT_PTR, std::unique_ptr<CTimerClock::CTimer>> timers;
    // Not owned, in order of creation. GetWindow and GetDlgItem depend on that order.
    std::vector<CWnd*> children;
    // Either this window's publication under its class name or, when IsProxy answers true, the
    // link to a window of another process.
    std::unique_ptr<RemoteWindow> remote;
    CWnd* subclassed = nullptr; // the object that had the window before this one subclassed it
    HCURSOR classCursor = nullptr;
    // Kept as the caller's pointer, not as a copy, and handed back by GetFont; the font object
    // must live as long as it is set here.
    CFont* font = nullptr;
    // Indexed directly by SB_HORZ (0) and SB_VERT (1), so the two entries must stay in this order.
    WndScrollBar scrollBars[2] = {WndScrollBar(SB_HORZ), WndScrollBar(SB_VERT)};
};

namespace
{
// AfxRegisterWndClass hands out pointers to the text of this map's keys. A std::map keeps its
// nodes in place when others are added, so those names stay valid; a container that moves its
// elements would break them.
std::map<CString, HCURSOR>& ClassCursors()
{
    static auto* cursors = new std::map<CString, HCURSOR>;
    return *cursors;
}

HCURSOR ClassCursor(LPCTSTR lpszClassName)
{
    if (!lpszClassName)
        return nullptr;
    auto it = ClassCursors().find(lpszClassName);
    return it == ClassCursors().end() ? nullptr : it->second;
}

// The window's bar for SB_HORZ or SB_VERT; null for any other code.
WndScrollBar* ScrollBarOf(const CWnd* pWnd, int nBar)
{
    return nBar == SB_HORZ || nBar == SB_VERT ? &pWnd->GetImpl()->scrollBars[nBar] : nullptr;
}
} // namespace

void TamRegisterClassCursor(LPCTSTR lpszClassName, HCURSOR hCursor)
{
    if (lpszClassName && *lpszClassName)
        ClassCursors()[lpszClassName] = hCursor;
}

LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, const void* hbrBackground, HICON hIcon)
{
    // One name per combination, as the framework names its classes.
    char name[96];
    // Equal arguments give an equal name and so share one entry. With 18 characters for a 64-bit
    // pointer the longest name takes 4 + 8 + 3 x 19 = 69 characters, which fits the buffer.
    std::snprintf(name, sizeof name, "Afx:%x:%p:%p:%p", nClassStyle, static_cast<const void*>(hCursor),
                  hbrBackground, static_cast<const void*>(hIcon));
    TamRegisterClassCursor(name, hCursor);
    // The answer has to be the map's own key, because the local buffer is gone after the return.
    return ClassCursors().find(name)->first;
}

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

CWnd::CWnd() : m_pImpl(new WndImpl) {}

// The derived parts of the object are already destroyed here, so WM_DESTROY and PostNcDestroy
// reach CWnd's versions and not a derived class's. A class that needs its own must have its window
// destroyed earlier.
CWnd::~CWnd()
{
    if (m_hWnd)
        DestroyWindow();
    delete m_pImpl;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    auto it = HandleMap().find(hWnd);
    return it == HandleMap().end() ? nullptr : it->second;
}

BOOL IsWindow(HWND hWnd)
{
    // Knows the windows of this process alone; a proxy has no handle and is not found here.
    return hWnd && HandleMap().count(hWnd) != 0;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    return Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext);
}

// PreCreateWindow may change any field of cs, and what follows reads cs rather than the arguments.
// FALSE comes back when the object already has a window, the toolkit is not ready, PreCreateWindow
// or CreatePeer refuses, or WM_CREATE answers -1.
BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    if (m_hWnd || !TamToolkitReady())
        return FALSE;
    // A default position (CW_USEDEFAULT) leaves the size to the toolkit as well.
    const bool bDefault = rect.left == CW_USEDEFAULT || rect.top == CW_USEDEFAULT;
    const int cx = bDefault ? CW_USEDEFAULT : rect.right - rect.left;
    const int cy = bDefault ? CW_USEDEFAULT : rect.bottom - rect.top;
    // The values follow the order of the struct's fields: height before width, and top before
    // left.
    CREATESTRUCT cs{pContext, pParentWnd,     nID,          cy, cx, rect.top, rect.left,
                    dwStyle,  lpszWindowName, lpszClassName};
    if (!PreCreateWindow(cs))
        return FALSE;
    m_dwStyle = cs.style;
    m_nID = cs.nID;
    m_pParent = cs.pParent;
    // Looked up once, here: registering the class again with another cursor does not change
    // windows that exist already.
    m_pImpl->classCursor = ClassCursor(cs.lpszClass);
    if (!CreatePeer(cs))
        return FALSE;
    // The handle exists before the first message goes out, so handlers of WM_GETMINMAXINFO and
    // WM_CREATE can already use m_hWnd.
    m_hWnd = reinterpret_cast<HWND>(++g_nextHandle);
    HandleMap()[m_hWnd] = this;
    // This sends WM_GETMINMAXINFO ahead of WM_CREATE, so its handler must not count on anything
    // that OnCreate sets up.
    if (!(cs.style & WS_CHILD))
        ApplyMinMaxInfo();
    if (m_pParent)
        m_pParent->m_pImpl->children.push_back(this);
    // Published windows are the ones with a class name and no parent, which are also the ones
    // FindWindow considers.
    if (cs.lpszClass && !m_pParent)
        m_pImpl->remote = RemoteWindow::Publish(cs.lpszClass, this);
    // A refusal goes through the whole of DestroyWindow, with WM_DESTROY and PostNcDestroy, so
    // those handlers must cope with a window that is only partly set up.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1)
    {
        DestroyWindow();
        return FALSE;
    }
    // Shown after WM_CREATE, so that children made in OnCreate are there when the window first
    // appears.
    if (cs.style & WS_VISIBLE)
        ShowWindow(SW_SHOW);
    return TRUE;
}

// Chooses the toolkit window by parent and style. With a parent, a captioned pop-up becomes a
// floating frame, another pop-up a bare pop-up window, and the rest plain children; without one it
// is a frame. The captioned case must be tested first, since the plain pop-up test would take it
// too.
BOOL CWnd::CreatePeer(CREATESTRUCT& cs)
{
    wxWindow* pParent = cs.pParent ? TamWxChildHost(cs.pParent) : nullptr;
    // A child needs a parent that has a toolkit window itself, so a parent object that was never
    // created is refused as well.
    if ((cs.style & WS_CHILD) && !pParent)
        return FALSE;
    // Each value is translated by itself: a left of CW_USEDEFAULT becomes wxDefaultCoord while a
    // given top of 20 stays 20.
    auto coord = [](int v) { return v == CW_USEDEFAULT ? wxDefaultCoord : v; };
    const wxPoint pos(coord(cs.x), coord(cs.y));
    const wxSize size(coord(cs.cx), coord(cs.cy));
    wxWindow* pWindow = nullptr;
    const long scrollBars = TamScrollBarStyle(cs.style);
    if (pParent && (cs.style & WS_POPUP) && (cs.style & WS_CAPTION))
    {
        // A pop-up with a caption is a tool window that floats over its owner's top-level window,
        // placed in screen coordinates; it goes with its owner.
        pWindow = new wxFrame(wxGetTopLevelParent(pParent), wxID_ANY, TamToWx(cs.lpszName), pos, size,
                              wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER | wxSYSTEM_MENU |
                                  wxFRAME_TOOL_WINDOW | wxFRAME_FLOAT_ON_PARENT | wxWANTS_CHARS | scrollBars);
    }
    else if (pParent && (cs.style & WS_POPUP))
    {
        // A pop-up owned by a window floats over its owner, outside the owner's client area. The
        // toolkit draws no frame round it (GetSystemMetrics answers 0 for a dialog frame).
        pWindow = new wxPopupWindow(wxGetTopLevelParent(pParent));
        // The pop-up's constructor takes no position or size, so both are set afterwards.
        pWindow->SetSize(pos.x, pos.y, size.x, size.y);
    }
    else if (pParent)
    {
        // Child windows are painted on the window colour, as the system's view windows are.
        pWindow =
            new wxWindow(pParent, wxID_ANY, pos, size, wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE | scrollBars);
        pWindow->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
        // Its text is the name it was made with, as a window's text is.
        if (cs.lpszName)
            pWindow->SetLabel(TamToWx(cs.lpszName));
    }
    else
    {
        // A window without parent is a top-level window of its own, with a caption when asked.
        const long style =
            (cs.style & WS_CAPTION) ? wxDEFAULT_FRAME_STYLE : (wxBORDER_NONE | wxFRAME_NO_TASKBAR);
        pWindow = new wxFrame(nullptr, wxID_ANY, TamToWx(cs.lpszName), pos, size,
                              style | wxWANTS_CHARS | scrollBars);
    }
    // Toolkit child windows start out shown. Hiding them here leaves the first showing to
    // ShowWindow, which also sets WS_VISIBLE and tells the parent.
    pWindow->Show(false);
    // Stores the object as the toolkit window's client data, which is where the paint handler
    // bound next looks for it.
    TamAttachWx(this, pWindow);
    TamBindPaint(this, pWindow);
    return TRUE;
}

// Takes the window down but leaves the object alive, unless PostNcDestroy deletes it. FALSE means
// there was no window of this process to destroy, so a second call does nothing.
BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    if (m_pImpl->remote && m_pImpl->remote->IsProxy())
        return FALSE;
    // Sent first, while the handle, the children and the toolkit window still exist, so that a
    // handler can read its controls one last time.
    SendMessage(WM_DESTROY);
    // Children go first, each while its parent still exists.
    while (!m_pImpl->children.empty())
        m_pImpl->children.back()->DestroyWindow();
    m_pImpl->timers.clear();
    if (g_pCapture == this)
        ReleaseCapture();
    m_pImpl->remote.reset();
    // The paint state is keyed by the object's address. Left behind, it would be taken up by a
    // later window object at the same address.
    TamForgetWindowPaint(this);
    HandleMap().erase(m_hWnd);
    m_hWnd = nullptr;
    if (m_pParent)
    {
        // The parent's own DestroyWindow loops until its list of children is empty, and that loop
        // ends because each child takes itself out here.
        auto& siblings = m_pParent->m_pImpl->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    if (wxWindow* pWindow = m_pImpl->window)
    {
        // The links are cut in both directions before Destroy. The toolkit may delete a top-level
        // window only later, and events that arrive until then must find no object behind it.
        m_pImpl->window = nullptr;
        m_pImpl->childHost = nullptr;
        pWindow->SetClientData(nullptr);
        pWindow->Destroy();
    }
    // Nothing after this call touches a member, so an override may delete the object.
    PostNcDestroy();
    return TRUE;
}

// ---- messages

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return TamDispatch(this, message, wParam, lParam, nullptr);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep)
{
    // A copy, because a handler may add or remove children, which would upset a loop over the live
    // list. A child added meanwhile is not reached.
    const std::vector<CWnd*> children = m_pImpl->children;
    for (CWnd* pChild : children)
    {
        pChild->SendMessage(message, wParam, lParam);
        if (bDeep)
            pChild->SendMessageToDescendants(message, wParam, lParam, TRUE);
    }
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // The result of the message map stands when an entry took the message, even if it is 0; the
    // default handling runs only when none did.
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

// Commands go to OnCommand and answer 1 when handled. Notifications are looked up by their code
// and control id, and other messages by number alone. FALSE sends the message on to DefWindowProc.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND)
    {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY)
    {
        // Without a header there is no code or id to look up, so a null lParam counts as
        // unhandled.
        const auto* pHeader = reinterpret_cast<const NotifyHeader*>(lParam);
        const AFX_MSGMAP_ENTRY* pEntry = pHeader
                                             ? FindMessageEntry(WM_NOTIFY, static_cast<int>(pHeader->code),
                                                                static_cast<UINT>(pHeader->idFrom))
                                             : nullptr;
        if (!pEntry)
            return FALSE;
        *pResult = pEntry->pfn(this, static_cast<UINT>(pHeader->idFrom), wParam, lParam, nullptr);
        return TRUE;
    }
    const AFX_MSGMAP_ENTRY* pEntry = FindMessageEntry(message, 0, 0);
    if (!pEntry)
        return FALSE;
    *pResult = pEntry->pfn(this, 0, wParam, lParam, nullptr);
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A control hears its own notification first and may keep it from this window.
    if (CWnd* pControl = lParam ? FromHandle(reinterpret_cast<HWND>(lParam)) : nullptr;
        pControl && pControl->GetParent() == this)
    {
        // TRUE from the control ends the command here, and OnCmdMsg never sees it. The control's
        // result is dropped, since OnWndMsg answers 1 for a handled command.
        LRESULT result = 0;
        if (pControl->OnChildNotify(WM_COMMAND, wParam, lParam, &result))
            return TRUE;
    }
    // A control's notification carries its code; menus and accelerators are plain commands.
    const int nCode = lParam ? static_cast<int>(HIWORD(wParam)) : CN_COMMAND;
    // A wParam of 0x03000065 with a control in lParam goes on as id 101 with code 768; the same
    // wParam with lParam 0 goes on as id 101 with CN_COMMAND.
    return OnCmdMsg(LOWORD(wParam), nCode, nullptr, nullptr);
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Both window and message must match the innermost entry. A handler that calls this with a
    // different message does not mark the current one as defaulted, and its toolkit event is not
    // skipped on that account.
    if (!g_messageStack.empty() && g_messageStack.back().pWnd == this &&
        g_messageStack.back().message == message)
        g_messageStack.back().bDefault = true;
    switch (message)
    {
    case WM_CLOSE:
        DestroyWindow();
        break;
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
        // Owner-drawn entries go back to the control they belong to.
        if (CWnd* pControl = GetDlgItem(static_cast<int>(wParam)))
        {
            // A non-zero answer means the control dealt with the entry; otherwise the message ends
            // with 0.
            LRESULT result = 0;
            if (pControl->OnChildNotify(message, wParam, lParam, &result))
                return result;
        }
        break;
    // A parent that is itself a child asks its own parent in the same way, so the question climbs
    // the chain of child windows before any class cursor is set.
    case WM_SETCURSOR:
        // The parent decides first; then the client area shows the class cursor.
        if ((m_dwStyle & WS_CHILD) && m_pParent && m_pParent->SendMessage(WM_SETCURSOR, wParam, lParam))
            return TRUE;
        if (LOWORD(lParam) == HTCLIENT && m_pImpl->classCursor)
        {
            ::SetCursor(m_pImpl->classCursor);
            return TRUE;
        }
        break;
    case WM_PAINT:
    {
        // Painting nothing still validates (and erases) the invalid part.
        CPaintDC dc(this);
        break;
    }
    case WM_ERASEBKGND:
        if (CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam)))
        {
            // Within WM_PAINT the clip box is the invalid part, so the fill leaves the rest of the
            // picture as it is.
            CRect box;
            pDC->GetClipBox(&box);
            pDC->FillSolidRect(&box, TamWindowBackground(this));
            // Tells CPaintDC that the background is done, and it then leaves fErase at FALSE.
            return 1;
        }
        break;
    default:
        break;
    }
    return 0;
}

// Hands the message being handled to DefWindowProc. Called outside a message, or while the
// innermost message belongs to another window, it does nothing and answers 0.
LRESULT CWnd::Default()
{
    if (g_messageStack.empty() || g_messageStack.back().pWnd != this)
        return 0;
    // The reference is good only until the call: a message sent during the default handling may
    // grow the stack and move its entries.
    const CurrentMessage& current = g_messageStack.back();
    return DefWindowProc(current.message, current.wParam, current.lParam);
}

// The entry for messages, with pEvent set when a toolkit event caused the message. After
// WindowProc returns, pWnd is not used again, because a handler may have destroyed the window and
// deleted its object.
LRESULT TamDispatch(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam, wxEvent* pEvent)
{
    TamNoteKeyMessage(message, wParam, lParam, pEvent != nullptr);
    g_messageStack.push_back({pWnd, message, wParam, lParam, false});
    LRESULT result = 0;
    try
    {
        result = pWnd->WindowProc(message, wParam, lParam);
    }
    catch (...)
    {
        // The entry must go on this way out too; otherwise a later Default would take a finished
        // message for the current one.
        g_messageStack.pop_back();
        throw;
    }
    // Read before the pop, which discards the entry with its flag.
    const bool bDefault = g_messageStack.back().bDefault;
    g_messageStack.pop_back();
    if (pEvent)
        pEvent->Skip(bDefault);
    return result;
}

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A handle whose window is gone finds no object, and the send answers 0.
    CWnd* pWnd = CWnd::FromHandle(hWnd);
    return pWnd ? pWnd->SendMessage(message, wParam, lParam) : 0;
}

// ---- timers, capture, focus

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void*)
{
    // Id 0 is refused because 0 is the answer for failure.
    if (!m_hWnd || nIDEvent == 0)
        return 0;
    // Setting an id that already runs replaces its timer. The callback holds a plain pointer to
    // this object, which is why DestroyWindow has to clear the timers.
    m_pImpl->timers[nIDEvent] = AfxGetTimerClock().Start(
        nElapse, [this, nIDEvent] { TamDispatch(this, WM_TIMER, nIDEvent, 0, nullptr); });
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    return m_pImpl->timers.erase(nIDEvent) != 0;
}

CWnd* CWnd::SetCapture()
{
    CWnd* pOld = g_pCapture;
    if (pOld == this)
        return pOld;
    // The old holder lets go first, so that no two windows hold the mouse by this bookkeeping.
    if (pOld)
        ReleaseCapture();
    if (m_pImpl->window)
    {
        m_pImpl->window->CaptureMouse();
        g_pCapture = this;
    }
    return pOld;
}

CWnd* CWnd::GetCapture()
{
    return g_pCapture;
}

BOOL ReleaseCapture()
{
    CWnd* pWnd = g_pCapture;
    if (!pWnd)
        return TRUE;
    // Cleared before the toolkit is told, so code that runs during the release already sees no
    // capture.
    g_pCapture = nullptr;
    wxWindow* pWindow = TamWxWindow(pWnd);
    // The toolkit may have taken the mouse away by itself, and releasing a capture that the window
    // does not hold is an error there.
    if (pWindow && pWindow->HasCapture())
        pWindow->ReleaseMouse();
    return TRUE;
}

HWND GetCapture()
{
    return g_pCapture ? g_pCapture->m_hWnd : nullptr;
}

CWnd* CWnd::SetFocus()
{
    CWnd* pOld = GetFocus();
    if (m_pImpl->window)
        m_pImpl->window->SetFocus();
    return pOld;
}

CWnd* CWnd::GetFocus()
{
    // The focus may sit in an inner toolkit window with no object of its own. The climb then
    // answers the nearest window around it that has one, or null when the focus is outside the
    // program.
    for (wxWindow* pWindow = wxWindow::FindFocus(); pWindow; pWindow = pWindow->GetParent())
        if (auto* pWnd = static_cast<CWnd*>(pWindow->GetClientData()))
            return pWnd;
    return nullptr;
}

// ---- showing, placing

namespace
{
// Under a window manager the toolkit shows a new top-level window only once the manager has told
// it the window's borders, and until then keeps it realised at a stand-in size of 2 x 1 pixels;
// the first layout on showing takes that size, and a menu bar laid out 2 pixels wide asks the
// toolkit for less than its minimum. Laid out at its planned size before it is first realised, the
// window is realised at that size and shown at it; the window manager's borders and placement
// still size it as before.
void AllocatePlannedSizeBeforeFirstShow(wxTopLevelWindow& top)
{
    const TamToolkitNative* pToolkit = TamToolkit();
    void* pWidget = top.GetHandle();
    if (!pWidget || !pToolkit || pToolkit->widgetGetRealized(pWidget))
        return;
    TamToolkitAllocation allocation{};
    pToolkit->widgetGetAllocation(pWidget, &allocation);
    // Anything but the toolkit's "never laid out" allocation was given by a layout already.
    if (allocation.width != 1 || allocation.height != 1)
        return;
    allocation = TamToolkitAllocation{0, 0, 0, 0};
    // A window planned at 800 x 600 and still at 1 x 1 is given 800 x 600 here. A planned size of
    // 1 or less in either direction is left alone, as it would be no improvement.
    pToolkit->windowGetSize(pWidget, &allocation.width, &allocation.height);
    if (allocation.width > 1 && allocation.height > 1)
        pToolkit->widgetSetAllocation(pWidget, &allocation);
}
} // namespace

// Answers whether the window was visible before the call, not whether the call worked. A proxy
// passes the request to the other process and gives back that answer.
BOOL CWnd::ShowWindow(int nCmdShow)
{
    if (m_pImpl->remote && m_pImpl->remote->IsProxy())
        return m_pImpl->remote->Show(nCmdShow);
    wxWindow* pWindow = m_pImpl->window;
    if (!pWindow)
        return FALSE;
    const BOOL bWasVisible = pWindow->IsShown();
    auto* pTop = dynamic_cast<wxTopLevelWindow*>(pWindow);
    // Minimising and maximising are requested before Show, so that the window need not appear at
    // its normal size first. Commands without a case of their own simply show it.
    switch (nCmdShow)
    {
    case SW_HIDE:
        pWindow->Show(false);
        m_dwStyle &= ~WS_VISIBLE;
        // Hiding returns here, so the parent gets no WM_SIZE for it, unlike for showing.
        return bWasVisible;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
        if (pTop)
            pTop->Iconize(true);
        break;
    case SW_SHOWMAXIMIZED:
        if (pTop)
            pTop->Maximize(true);
        break;
    case SW_RESTORE:
        if (pTop)
        {
            pTop->Iconize(false);
            pTop->Maximize(false);
        }
        break;
    default:
        break;
    }
    if (pTop)
        AllocatePlannedSizeBeforeFirstShow(*pTop);
    pWindow->Show(true);
    m_dwStyle |= WS_VISIBLE;
    // Gives the parent a chance to lay out its children again. The size in lParam is 0, so a
    // handler must ask for the client area itself.
    if (m_pParent)
        m_pParent->SendMessage(WM_SIZE, SIZE_RESTORED, 0);
    return bWasVisible;
}

void CWnd::UpdateWindow()
{
    TamUpdateWindow(this);
}

BOOL CWnd::IsWindowVisible() const
{
    return m_pImpl->window && m_pImpl->window->IsShown();
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    if (!m_pImpl->window)
        return FALSE;
    // The answer is the earlier state in the negative: enabling a disabled window gives TRUE,
    // enabling an enabled one FALSE.
    const bool bWasDisabled = !m_pImpl->window->IsEnabled();
    m_pImpl->window->Enable(bEnable != FALSE);
    return bWasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    return m_pImpl->window && m_pImpl->window->IsEnabled();
}

BOOL CWnd::IsIconic() const
{
    if (m_pImpl->remote && m_pImpl->remote->IsProxy())
        return m_pImpl->remote->IsIconic();
    auto* pTop = dynamic_cast<wxTopLevelWindow*>(m_pImpl->window);
    return pTop && pTop->IsIconized();
}

BOOL CWnd::IsZoomed() const
{
    auto* pTop = dynamic_cast<wxTopLevelWindow*>(m_pImpl->window);
    return pTop && pTop->IsMaximized();
}

BOOL CWnd::SetForegroundWindow()
{
    if (m_pImpl->remote && m_pImpl->remote->IsProxy())
        return m_pImpl->remote->Raise();
    BringWindowToTop();
    return m_pImpl->window != nullptr;
}

void CWnd::BringWindowToTop()
{
    if (m_pImpl->remote && m_pImpl->remote->IsProxy())
    {
        m_pImpl->remote->Raise();
        return;
    }
    if (wxWindow* pWindow = m_pImpl->window)
    {
        pWindow->Raise();
        // A window manager may refuse to raise a window over the active one; the request for
        // attention still points the user to it.
        if (auto* pTop = dynamic_cast<wxTopLevelWindow*>(pWindow))
            pTop->RequestUserAttention(wxUSER_ATTENTION_INFO);
    }
}

CWnd* CWnd::GetLastActivePopup() const
{
    // Modal boxes and dialogs of this window are raised together with it.
    return const_cast<CWnd*>(this);
}

void CWnd::Invalidate(BOOL bErase)
{
    TamInvalidate(this, nullptr, bErase != FALSE);
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase)
{
    TamInvalidate(this, lpRect, bErase != FALSE);
}

void CWnd::ValidateRect(LPCRECT lpRect)
{
    TamValidate(this, lpRect);
}

BOOL CWnd::GetUpdateRect(LPRECT lpRect, BOOL)
{
    // Reports the invalid box and leaves it invalid, so a WM_PAINT that is due still comes.
    const RECT rect = TamUpdateRect(this);
    if (lpRect)
        *lpRect = rect;
    return !CRect(rect).IsRectEmpty();
}

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn* prgnUpdate, UINT flags)
{
    CRect rect;
    if (prgnUpdate)
        prgnUpdate->GetRgnBox(&rect);
    // A region counts before the rectangle and is reduced to its bounding box: squares at (0, 0,
    // 10, 10) and (50, 50, 60, 60) become (0, 0, 60, 60). With neither given, the pointer is null
    // and stands for the whole client area.
    const RECT* pRect = prgnUpdate ? &rect : lpRectUpdate;
    if (flags & RDW_INVALIDATE)
        TamInvalidate(this, pRect, (flags & RDW_ERASE) != 0);
    if (flags & RDW_VALIDATE)
        TamValidate(this, pRect);
    // Comes last, so that what was invalidated above is painted within this call.
    if (flags & RDW_UPDATENOW)
        UpdateWindow();
    return TRUE;
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*)
{
    return FALSE;
}

BOOL CWnd::OpenClipboard()
{
    return ::OpenClipboard(m_hWnd);
}

CDC* CWnd::GetDC()
{
    // A new context for each call, owned by the caller until it goes to ReleaseDC. Deleting it
    // there is what puts the drawing on the screen.
    return new CClientDC(this);
}

int CWnd::ReleaseDC(CDC* pDC)
{
    auto* pClientDC = dynamic_cast<CClientDC*>(pDC);
    // A context that is not a client context did not come from GetDC; it is left undeleted and the
    // answer is 0.
    if (!pClientDC)
        return 0;
    delete pClientDC;
    return 1;
}

void CWnd::OnPaint()
{
    Default();
}

BOOL CWnd::OnEraseBkgnd(CDC*)
{
    return static_cast<BOOL>(Default());
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    *lpRect = {0, 0, 0, 0};
    if (m_pImpl->window)
    {
        const wxSize size = m_pImpl->window->GetClientSize();
        *lpRect = {0, 0, size.x, size.y};
    }
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    *lpRect = {0, 0, 0, 0};
    if (m_pImpl->window)
    {
        // Right and bottom lie one past the last pixel: x 100 with width 50 gives left 100 and
        // right 150.
        const wxRect rect = m_pImpl->window->GetScreenRect();
        *lpRect = {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
    }
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL)
{
    if (m_pImpl->window)
        SetOuterRect(*m_pImpl->window, x, y, nWidth, nHeight);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
               bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT nFlags)
{
    wxWindow* pWindow = m_pImpl->window;
    if (!pWindow)
        return FALSE;
    // Top-level positions are screen positions; child positions are the parent's client positions.
    const bool bMove = !(nFlags & SWP_NOMOVE);
    if (!(nFlags & SWP_NOSIZE))
        SetOuterRect(*pWindow, bMove ? x : wxDefaultCoord, bMove ? y : wxDefaultCoord, cx, cy);
    else if (bMove)
        pWindow->Move(x, y);
    if (!(nFlags & SWP_NOZORDER))
        pWindow->Raise();
    if (nFlags & SWP_SHOWWINDOW)
        ShowWindow(SW_SHOW);
    if (nFlags & SWP_HIDEWINDOW)
        ShowWindow(SW_HIDE);
    return TRUE;
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const
{
    if (m_pImpl->window)
    {
        const wxPoint pt = m_pImpl->window->ScreenToClient(wxPoint(lpPoint->x, lpPoint->y));
        *lpPoint = {pt.x, pt.y};
    }
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    // The rectangle is converted as two points, left with top and right with bottom, which relies
    // on the four fields lying in that order in RECT.
    ScreenToClient(reinterpret_cast<LPPOINT>(&lpRect->left));
    ScreenToClient(reinterpret_cast<LPPOINT>(&lpRect->right));
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const
{
    if (m_pImpl->window)
    {
        const wxPoint pt = m_pImpl->window->ClientToScreen(wxPoint(lpPoint->x, lpPoint->y));
        *lpPoint = {pt.x, pt.y};
    }
}

void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ClientToScreen(reinterpret_cast<LPPOINT>(&lpRect->left));
    ClientToScreen(reinterpret_cast<LPPOINT>(&lpRect->right));
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const
{
    auto* pTop = dynamic_cast<wxTopLevelWindow*>(m_pImpl->window);
    if (!pTop)
        return FALSE;
    const bool bMaximized = pTop->IsMaximized();
    const bool bIconic = pTop->IsIconized();
    // The normal rectangle is the one the window returns to; a maximised window does not report it.
    const wxRect rect = bMaximized ? wxRect(pTop->GetPosition(), pTop->GetSize()) : pTop->GetRect();
    lpwndpl->length = sizeof(WINDOWPLACEMENT);
    lpwndpl->flags = bMaximized ? WPF_RESTORETOMAXIMIZED : 0;
    // Minimised counts before maximised. A window minimised from the maximised state can report
    // SW_SHOWMINIMIZED here and still carry WPF_RESTORETOMAXIMIZED in the flags.
    lpwndpl->showCmd = bIconic ? SW_SHOWMINIMIZED : bMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    lpwndpl->ptMinPosition = {-1, -1};
    lpwndpl->ptMaxPosition = {-1, -1};
    lpwndpl->rcNormalPosition = {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
    return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl)
{
    auto* pTop = dynamic_cast<wxTopLevelWindow*>(m_pImpl->window);
    if (!pTop)
        return FALSE;
    const RECT& r = lpwndpl->rcNormalPosition;
    // An empty or reversed rectangle, such as one from a zeroed structure, is ignored and the
    // window keeps its place and size.
    if (r.right > r.left && r.bottom > r.top)
        SetOuterRect(*pTop, r.left, r.top, r.right - r.left, r.bottom - r.top);
    // The flag alone is enough, so a placement saved as minimised from maximised comes back
    // maximised, not minimised.
    if (lpwndpl->showCmd == SW_SHOWMAXIMIZED || (lpwndpl->flags & WPF_RESTORETOMAXIMIZED))
        pTop->Maximize(true);
    else if (lpwndpl->showCmd == SW_SHOWMINIMIZED || lpwndpl->showCmd == SW_MINIMIZE)
        pTop->Iconize(true);
    return TRUE;
}

int CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    WndScrollBar* pBar = ScrollBarOf(this, nBar);
    if (!pBar || !lpScrollInfo)
        return 0;
    return pBar->Set(m_pImpl->window, *lpScrollInfo, bRedraw != FALSE);
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask) const
{
    const WndScrollBar* pBar = ScrollBarOf(this, nBar);
    if (!pBar || !lpScrollInfo)
        return FALSE;
    pBar->Get(*lpScrollInfo, nMask);
    return TRUE;
}

void TamScrollTrack(CWnd* pWnd, int nBar, int nToolkitPos)
{
    if (WndScrollBar* pBar = ScrollBarOf(pWnd, nBar))
        pBar->Track(nToolkitPos);
}

void TamScrollDone(CWnd* pWnd, int nBar)
{
    if (WndScrollBar* pBar = ScrollBarOf(pWnd, nBar))
        pBar->EndTrack(pWnd->GetImpl()->window);
}

bool TamScrollTracking(const CWnd* pWnd, int nBar)
{
    const WndScrollBar* pBar = ScrollBarOf(pWnd, nBar);
    return pBar && pBar->IsTracking();
}

long TamScrollBarStyle(DWORD dwStyle)
{
    return ((dwStyle & WS_HSCROLL) ? wxHSCROLL : 0) | ((dwStyle & WS_VSCROLL) ? wxVSCROLL : 0);
}

void CWnd::ApplyMinMaxInfo()
{
    wxWindow* pWindow = m_pImpl->window;
    if (!pWindow)
        return;
    // The system's defaults: no smaller than the toolkit allows, no larger than the screen.
    const wxSize screen = wxGetDisplaySize();
    // The toolkit gives -1 for a minimum that was never set, and the lines below turn it into 0
    // for the handler.
    const wxSize minSize = pWindow->GetMinSize();
    MINMAXINFO info{};
    info.ptMaxSize = {screen.x, screen.y};
    info.ptMinTrackSize = {std::max(minSize.x, 0), std::max(minSize.y, 0)};
    info.ptMaxTrackSize = {screen.x, screen.y};
    SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    // Zero and below mean no limit: a minimum of 0 x 300 restricts the height to 300 and leaves
    // the width free.
    const auto limit = [](LONG v) { return v > 0 ? static_cast<int>(v) : wxDefaultCoord; };
    pWindow->SetMinSize(wxSize(limit(info.ptMinTrackSize.x), limit(info.ptMinTrackSize.y)));
    // On a 1920 x 1080 screen an unchanged answer sets no maximum at all, while a handler that
    // asks for 800 x 600 gets that limit.
    if (info.ptMaxTrackSize.x < screen.x || info.ptMaxTrackSize.y < screen.y)
        pWindow->SetMaxSize(wxSize(limit(info.ptMaxTrackSize.x), limit(info.ptMaxTrackSize.y)));
}

// ChangeValue is used because, unlike SetValue, it raises no text event, so the program does not
// hear its own change as the user's. A combo box can be both a text entry and a choice, so the
// text entry is tested first.
void CWnd::SetWindowText(LPCTSTR lpszString)
{
    wxWindow* pWindow = m_pImpl->window;
    if (!pWindow)
        return;
    // The text of an edit or a combo box is its content; a drop-down list shows the entry of that text.
    if (auto* pEntry = dynamic_cast<wxTextEntry*>(pWindow))
        pEntry->ChangeValue(TamToWx(lpszString));
    else if (auto* pChoice = dynamic_cast<wxChoice*>(pWindow))
        pChoice->SetStringSelection(TamToWx(lpszString));
    else
        pWindow->SetLabel(TamToWx(lpszString));
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    // Stored even when there is no toolkit window yet or the font is null. In those cases the
    // toolkit's own font stays as it was.
    m_pImpl->font = pFont;
    LOGFONT logFont{};
    wxWindow* pWindow = m_pImpl->window;
    if (!pWindow || !pFont || !pFont->GetLogFont(&logFont))
        return;
    pWindow->SetFont(TamToolkitFont(logFont));
    if (bRedraw)
        pWindow->Refresh();
}

CFont* CWnd::GetFont() const
{
    return m_pImpl->font;
}

void CWnd::GetWindowText(CString& rString) const
{
    wxWindow* pWindow = m_pImpl->window;
    if (!pWindow)
        rString.Empty();
    else if (auto* pEntry = dynamic_cast<wxTextEntry*>(pWindow))
        rString = TamFromWx(pEntry->GetValue());
    else if (auto* pChoice = dynamic_cast<wxChoice*>(pWindow))
        rString = TamFromWx(pChoice->GetStringSelection());
    else
        rString = TamFromWx(pWindow->GetLabel());
}

// ---- relatives

CFrameWnd* CWnd::GetParentFrame() const
{
    // The search starts at the parent, so a frame does not find itself; GetTopLevelFrame tests the
    // window itself first for that reason.
    for (CWnd* pWnd = m_pParent; pWnd; pWnd = pWnd->m_pParent)
        if (pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(pWnd);
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    CFrameWnd* pFrame = IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? static_cast<CFrameWnd*>(const_cast<CWnd*>(this))
                                                           : GetParentFrame();
    while (pFrame && pFrame->GetParentFrame())
        pFrame = pFrame->GetParentFrame();
    return pFrame;
}

int CWnd::SetDlgCtrlID(int nID)
{
    const int nOld = static_cast<int>(m_nID);
    m_nID = static_cast<UINT>(nID);
    return nOld;
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    // Looks at direct children only. When two share an id, the one created first is found.
    for (CWnd* pChild : m_pImpl->children)
        if (pChild->GetDlgCtrlID() == nID)
            return pChild;
    return nullptr;
}

CWnd* CWnd::GetWindow(UINT nCmd) const
{
    if (nCmd == GW_CHILD)
        return m_pImpl->children.empty() ? nullptr : m_pImpl->children.front();
    if (!m_pParent || (nCmd != GW_HWNDNEXT && nCmd != GW_HWNDPREV))
        return nullptr;
    // With children A, B and C in the list, the next window of B is C and the previous one is A; C
    // has no next and A no previous, which gives null.
    const std::vector<CWnd*>& siblings = m_pParent->m_pImpl->children;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end())
        return nullptr;
    if (nCmd == GW_HWNDNEXT)
        return it + 1 == siblings.end() ? nullptr : *(it + 1);
    return it == siblings.begin() ? nullptr : *(it - 1);
}

// Moves an existing window, with its handle, from its present object to this one, which must have
// none yet. The old object stays alive without a window, and later messages to the handle reach
// this object.
BOOL CWnd::SubclassWindow(HWND hWnd)
{
    CWnd* pOld = FromHandle(hWnd);
    if (m_hWnd || !pOld || pOld == this)
        return FALSE;
    // Swapped rather than copied, so the old object is left with this one's empty values and
    // cannot destroy the window a second time.
    std::swap(m_pImpl->window, pOld->m_pImpl->window);
    std::swap(m_pImpl->childHost, pOld->m_pImpl->childHost);
    std::swap(m_pImpl->children, pOld->m_pImpl->children);
    for (CWnd* pChild : m_pImpl->children)
        pChild->m_pParent = this;
    m_dwStyle = pOld->m_dwStyle;
    m_nID = pOld->m_nID;
    m_pParent = pOld->m_pParent;
    m_hWnd = hWnd;
    pOld->m_hWnd = nullptr;
    HandleMap()[hWnd] = this;
    // Replaced in its place, so the order that GetWindow reports for the siblings does not change.
    if (m_pParent)
        std::replace(m_pParent->m_pImpl->children.begin(), m_pParent->m_pImpl->children.end(), pOld, this);
    if (m_pImpl->window)
        m_pImpl->window->SetClientData(this);
    // Paint state is found by object address, so without this move the window would have no
    // picture under its new object.
    TamMoveWindowPaint(pOld, this);
    m_pImpl->subclassed = pOld;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    CWnd* pItem = pParent ? pParent->GetDlgItem(static_cast<int>(nID)) : nullptr;
    return pItem && SubclassWindow(pItem->m_hWnd);
}

HWND CWnd::UnsubclassWindow()
{
    CWnd* pOld = m_pImpl->subclassed;
    if (!m_hWnd || !pOld)
        return nullptr;
    const HWND hWnd = m_hWnd;
    m_pImpl->subclassed = nullptr;
    m_hWnd = nullptr;
    // The handle map still names this object, so the same steps run in reverse and give the old
    // object its window back.
    pOld->SubclassWindow(hWnd);
    // The call above noted this object as the one subclassed; the note is cleared, as the old
    // object is back in its first role.
    pOld->m_pImpl->subclassed = nullptr;
    return hWnd;
}

CWnd* CWnd::FindWindow(LPCTSTR lpszClassName, LPCTSTR lpszWindowName)
{
    bool bPublishedHere = false;
    for (const auto& [hWnd, pWnd] : HandleMap())
    {
        // Passes over children and unpublished windows, so that only the top-level windows made
        // here with a class name are compared.
        if (pWnd->m_pParent || !pWnd->m_pImpl->remote || pWnd->m_pImpl->remote->IsProxy())
            continue;
        if (pWnd->m_pImpl->remote->ClassName() != lpszClassName)
            continue;
        bPublishedHere = true;
        CString title;
        pWnd->GetWindowText(title);
        if (!lpszWindowName || title == lpszWindowName)
            return pWnd;
    }
    // A class this process shows is not shown by another one as well.
    if (bPublishedHere)
        return nullptr;
    // A window of another process: one proxy per class, answering the raise-and-restore services.
    static std::map<CString, std::unique_ptr<CWnd>> proxies;
    std::unique_ptr<RemoteWindow> remote = RemoteWindow::Find(lpszClassName);
    if (!remote)
        return nullptr;
    std::unique_ptr<CWnd>& pProxy = proxies[CString(lpszClassName)];
    if (!pProxy)
        pProxy = std::make_unique<CWnd>();
    // The map keeps the proxy, so the caller must not delete it. A later search for the same class
    // returns the same object with a fresh link.
    pProxy->m_pImpl->remote = std::move(remote);
    return pProxy.get();
}

// ---- default handlers

int CWnd::OnCreate(LPCREATESTRUCT)
{
    // Default repeats the message with the parameters it was sent with. Changing this handler's
    // arguments before calling the base version therefore has no effect on the default handling.
    return static_cast<int>(Default());
}
void CWnd::OnDestroy()
{
    Default();
}
void CWnd::OnClose()
{
    Default();
}
void CWnd::OnSize(UINT, int, int)
{
    Default();
}
void CWnd::OnTimer(UINT_PTR)
{
    Default();
}
void CWnd::OnSetFocus(CWnd*)
{
    Default();
}
void CWnd::OnKillFocus(CWnd*)
{
    Default();
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    return static_cast<BOOL>(Default());
}
void CWnd::OnMouseMove(UINT, CPoint)
{
    Default();
}
void CWnd::OnLButtonDown(UINT, CPoint)
{
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint)
{
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint)
{
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint)
{
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint)
{
    Default();
}
BOOL CWnd::OnMouseWheel(UINT, short, CPoint)
{
    return static_cast<BOOL>(Default());
}
void CWnd::OnKeyDown(UINT, UINT, UINT)
{
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT)
{
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT)
{
    Default();
}
UINT CWnd::OnGetDlgCode()
{
    return static_cast<UINT>(Default());
}
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL)
{
    Default();
}
void CWnd::OnMenuSelect(UINT, UINT, HMENU)
{
    Default();
}
void CWnd::OnGetMinMaxInfo(MINMAXINFO*)
{
    Default();
}
void CWnd::OnHScroll(UINT, UINT, CScrollBar*)
{
    Default();
}
void CWnd::OnVScroll(UINT, UINT, CScrollBar*)
{
    Default();
}

// ---- toolkit seam

wxWindow* TamWxWindow(const CWnd* pWnd)
{
    return pWnd ? pWnd->GetImpl()->window : nullptr;
}

wxWindow* TamWxChildHost(const CWnd* pWnd)
{
    if (!pWnd)
        return nullptr;
    // The host may differ from the window when a window keeps its children in an inner panel;
    // without one the window itself takes them.
    return pWnd->GetImpl()->childHost ? pWnd->GetImpl()->childHost : pWnd->GetImpl()->window;
}

void TamSetWxChildHost(CWnd* pWnd, wxWindow* pHost)
{
    pWnd->GetImpl()->childHost = pHost;
}

void TamAttachWx(CWnd* pWnd, wxWindow* pWindow)
{
    pWnd->GetImpl()->window = pWindow;
    // This is the way back from a toolkit window to its object, used by TamOwnerOf, GetFocus and
    // the paint handler. SubclassWindow must rewrite it and DestroyWindow must clear it.
    pWindow->SetClientData(pWnd);
    TamBindWindowEvents(pWnd, pWindow);
}

// Unlike CreatePeer, this binds no painting. Unless that is done elsewhere, the window has no
// backing picture, and TamInvalidate leaves its repainting to the toolkit.
void TamAttachPeer(CWnd* pWnd, wxWindow* pPeer)
{
    pPeer->Show(false);
    TamAttachWx(pWnd, pPeer);
}

CWnd* TamOwnerOf(wxWindow* pWindow)
{
    return static_cast<CWnd*>(pWindow->GetClientData());
}
