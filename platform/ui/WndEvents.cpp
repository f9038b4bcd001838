// Toolkit input and window events become the framework's window messages with its key codes and
// flags. Only what the framework's handlers take is translated; the rest stays with the toolkit.
#include "platform/ui/Cursor.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WxBridge.h"

#include <wx/app.h>
#include <wx/event.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <utility>

namespace
{
// The simulated keyboard by virtual key: 0x80 while the key is held, 0x01 toggled by each press.
// Shift and Ctrl are kept by side.
std::optional<std::array<BYTE, 256>> g_simulatedKeys;

// The state of the simulated key; Shift and Ctrl join their two sides.
short SimulatedKeyState(const std::array<BYTE, 256>& keys, int nVirtKey)
{
    BYTE state = 0;
    if (nVirtKey == static_cast<int>(VK_SHIFT))
        state = keys[VK_LSHIFT] | keys[VK_RSHIFT];
    else if (nVirtKey == static_cast<int>(VK_CONTROL))
        state = keys[VK_LCONTROL] | keys[VK_RCONTROL];
    else if (nVirtKey >= 0 && nVirtKey < static_cast<int>(keys.size()))
        state = keys[static_cast<std::size_t>(nVirtKey)];
    return static_cast<short>(((state & 0x80) ? 0x8000 : 0) | (state & 0x01));
}

// The modifiers and mouse buttons that came with the last toolkit input event handed on to a
// window. GetKeyState answers these rather than the display's keyboard, so that a key is taken
// with the modifiers it was pressed with: a Ctrl+Q handled once a long computation ends, after
// Ctrl was let go, is still Ctrl+Q.
struct InputState
{
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool left = false;
    bool right = false;
    bool middle = false;

    // Whether the key or button is down, for those an event carries.
    std::optional<bool> IsDown(int nVirtKey) const
    {
        switch (nVirtKey)
        {
        case VK_SHIFT:
        case VK_LSHIFT:
        case VK_RSHIFT:
            return shift;
        case VK_CONTROL:
        case VK_LCONTROL:
        case VK_RCONTROL:
            return control;
        case VK_MENU:
            return alt;
        case VK_LBUTTON:
            return left;
        case VK_RBUTTON:
            return right;
        case VK_MBUTTON:
            return middle;
        default:
            return std::nullopt;
        }
    }
};
std::optional<InputState> g_lastInput;

bool IsMouseButton(int nVirtKey)
{
    return nVirtKey == static_cast<int>(VK_LBUTTON) || nVirtKey == static_cast<int>(VK_RBUTTON) ||
           nVirtKey == static_cast<int>(VK_MBUTTON);
}

void NoteModifiers(const wxKeyboardState& event, InputState& state)
{
    state.shift = event.ShiftDown();
    state.control = event.ControlDown();
    state.alt = event.AltDown();
}

// A mouse event carries the modifiers and the buttons both.
void NoteMouseEvent(const wxMouseEvent& event)
{
    InputState state;
    NoteModifiers(event, state);
    state.left = event.LeftIsDown();
    state.right = event.RightIsDown();
    state.middle = event.MiddleIsDown();
    g_lastInput = state;
}

CWnd* OwnerOf(wxEvent& event)
{
    auto* pWindow = static_cast<wxWindow*>(event.GetEventObject());
    return pWindow ? static_cast<CWnd*>(pWindow->GetClientData()) : nullptr;
}

// The window whose events these are, or null for events of its toolkit children.
CWnd* DirectOwnerOf(wxEvent& event, wxWindow* pWindow)
{
    return event.GetEventObject() == pWindow ? OwnerOf(event) : nullptr;
}

LPARAM PointParam(const wxPoint& pt)
{
    return MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y));
}

void OnMouse(wxMouseEvent& event, wxWindow* pWindow)
{
    NoteMouseEvent(event);
    CWnd* pWnd = DirectOwnerOf(event, pWindow);
    if (!pWnd)
    {
        event.Skip();
        return;
    }
    UINT message = 0;
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_MOTION)
    {
        // The cursor is decided before every move, as the system asks the window for it.
        TamSetCursorTarget(pWnd);
        TamDispatch(pWnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(pWnd->m_hWnd),
                    MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), nullptr);
        TamSetCursorTarget(nullptr);
        if (!pWnd->m_hWnd)
            return;
        message = WM_MOUSEMOVE;
    }
    else if (type == wxEVT_LEFT_DOWN)
        message = WM_LBUTTONDOWN;
    else if (type == wxEVT_LEFT_UP)
        message = WM_LBUTTONUP;
    else if (type == wxEVT_LEFT_DCLICK)
        message = WM_LBUTTONDBLCLK;
    else if (type == wxEVT_RIGHT_DOWN)
        message = WM_RBUTTONDOWN;
    else if (type == wxEVT_RIGHT_UP)
        message = WM_RBUTTONUP;
    else if (type == wxEVT_RIGHT_DCLICK)
        message = WM_RBUTTONDBLCLK;
    else if (type == wxEVT_MIDDLE_DOWN)
        message = WM_MBUTTONDOWN;
    else if (type == wxEVT_MIDDLE_UP)
        message = WM_MBUTTONUP;
    if (type == wxEVT_MOUSEWHEEL)
    {
        // The wheel carries screen coordinates and the delta in the high word.
        const wxPoint screen = pWindow->ClientToScreen(event.GetPosition());
        const int delta = event.GetWheelRotation() * (event.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL ? 1 : 0);
        TamDispatch(pWnd, WM_MOUSEWHEEL, MAKEWPARAM(TamMouseFlags(event), static_cast<WORD>(delta)),
                    PointParam(screen), &event);
        return;
    }
    if (!message)
    {
        event.Skip();
        return;
    }
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN)
        pWindow->SetFocus();
    TamDispatch(pWnd, message, TamMouseFlags(event), PointParam(event.GetPosition()), &event);
}

void OnKey(wxKeyEvent& event, wxWindow* pWindow)
{
    TamNoteKeyEvent(event);
    CWnd* pWnd = DirectOwnerOf(event, pWindow);
    const UINT vk = TamVirtualKey(event);
    if (!pWnd || !vk)
    {
        event.Skip();
        return;
    }
    const bool bUp = event.GetEventType() == wxEVT_KEY_UP;
    const bool bSys = event.AltDown();
    const UINT message = bUp ? (bSys ? WM_SYSKEYUP : WM_KEYUP) : (bSys ? WM_SYSKEYDOWN : WM_KEYDOWN);
    TamDispatch(pWnd, message, vk, TamKeyFlags(event, bUp), &event);
}

void OnChar(wxKeyEvent& event, wxWindow* pWindow)
{
    TamNoteKeyEvent(event);
    CWnd* pWnd = DirectOwnerOf(event, pWindow);
    wxChar ch = event.GetUnicodeKey();
    if (ch == WXK_NONE)
    {
        const int code = event.GetKeyCode();
        ch = (code == WXK_RETURN || code == WXK_ESCAPE || code == WXK_BACK || code == WXK_TAB) ? code : 0;
    }
    if (!pWnd || ch == 0)
    {
        event.Skip();
        return;
    }
    const CString text = TamFromWx(wxString(ch));
    if (text.GetLength() != 1 || (ch >= 0x80 && text[0] == '?'))
    {
        event.Skip();
        return;
    }
    TamDispatch(pWnd, WM_CHAR, static_cast<BYTE>(text[0]), TamKeyFlags(event, false), &event);
}

void OnSize(wxSizeEvent& event, wxWindow* pWindow)
{
    CWnd* pWnd = DirectOwnerOf(event, pWindow);
    event.Skip();
    if (!pWnd)
        return;
    const wxSize size = pWindow->GetClientSize();
    auto* pTop = dynamic_cast<wxTopLevelWindow*>(pWindow);
    const UINT type = pTop && pTop->IsMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
    TamDispatch(pWnd, WM_SIZE, type, MAKELPARAM(static_cast<WORD>(size.x), static_cast<WORD>(size.y)),
                nullptr);
}

// The handle of the window on the other side of a focus change, or null.
WPARAM FocusPartner(const wxWindow* pOther)
{
    const CWnd* pOtherWnd = pOther ? static_cast<const CWnd*>(pOther->GetClientData()) : nullptr;
    return reinterpret_cast<WPARAM>(pOtherWnd ? pOtherWnd->m_hWnd : nullptr);
}

// When the focus leaves by the toolkit's own keyboard traversal (Tab in a dialog under a window
// manager), the toolkit names no window that takes it: that one is known only once it has the
// focus. Such a loss is told when the focus has settled, with the window that has it, so that a
// field knows the focus stays in its dialog and checks what was typed.
void OnFocus(wxFocusEvent& event, wxWindow* pWindow)
{
    CWnd* pWnd = DirectOwnerOf(event, pWindow);
    event.Skip();
    if (!pWnd)
        return;
    if (event.GetEventType() == wxEVT_KILL_FOCUS && !event.GetWindow())
    {
        pWindow->CallAfter(
            [pWindow]
            {
                if (auto* pOwner = static_cast<CWnd*>(pWindow->GetClientData()))
                    TamDispatch(pOwner, WM_KILLFOCUS, FocusPartner(wxWindow::FindFocus()), 0, nullptr);
            });
        return;
    }
    TamDispatch(pWnd, event.GetEventType() == wxEVT_SET_FOCUS ? WM_SETFOCUS : WM_KILLFOCUS,
                FocusPartner(event.GetWindow()), 0, nullptr);
}

// A top-level window that gains or loses the activation. The toolkit does not tell whether a click
// activated it.
void OnActivate(wxActivateEvent& event, wxWindow* pWindow)
{
    CWnd* pWnd = DirectOwnerOf(event, pWindow);
    event.Skip();
    if (pWnd)
        TamDispatch(pWnd, WM_ACTIVATE, event.GetActive() ? WA_ACTIVE : WA_INACTIVE, 0, nullptr);
}

// Sends a scroll code of the window's bar and, unless the thumb is still dragged, ends the action:
// the bar shows the window's own position again, as only the window moves it, and SB_ENDSCROLL
// follows.
void SendScroll(CWnd* pWnd, int nBar, UINT nCode)
{
    const UINT message = nBar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
    const bool bThumb = nCode == SB_THUMBTRACK || nCode == SB_THUMBPOSITION;
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_TRACKPOS, 0, 0, 0, 0, 0};
    pWnd->GetScrollInfo(nBar, &info, SIF_TRACKPOS);
    const HWND hWnd = pWnd->m_hWnd;
    TamDispatch(pWnd, message, MAKEWPARAM(nCode, bThumb ? static_cast<WORD>(info.nTrackPos) : 0), 0, nullptr);
    // The handler may have closed the window.
    if (nCode == SB_THUMBTRACK || CWnd::FromHandle(hWnd) != pWnd)
        return;
    TamScrollDone(pWnd, nBar);
    TamDispatch(pWnd, message, MAKEWPARAM(SB_ENDSCROLL, 0), 0, nullptr);
}

// The toolkit's actions on the window's bars with the system's codes; a dragged thumb reports its
// place with SB_THUMBTRACK and, when released, with SB_THUMBPOSITION.
void OnScrollWin(wxScrollWinEvent& event, wxWindow* pWindow)
{
    CWnd* pWnd = DirectOwnerOf(event, pWindow);
    if (!pWnd)
    {
        event.Skip();
        return;
    }
    static const std::pair<wxEventType, UINT> codes[] = {{wxEVT_SCROLLWIN_LINEUP, SB_LINEUP},
                                                         {wxEVT_SCROLLWIN_LINEDOWN, SB_LINEDOWN},
                                                         {wxEVT_SCROLLWIN_PAGEUP, SB_PAGEUP},
                                                         {wxEVT_SCROLLWIN_PAGEDOWN, SB_PAGEDOWN},
                                                         {wxEVT_SCROLLWIN_TOP, SB_TOP},
                                                         {wxEVT_SCROLLWIN_BOTTOM, SB_BOTTOM},
                                                         {wxEVT_SCROLLWIN_THUMBTRACK, SB_THUMBTRACK},
                                                         {wxEVT_SCROLLWIN_THUMBRELEASE, SB_THUMBPOSITION}};
    const auto it = std::find_if(std::begin(codes), std::end(codes),
                                 [&](const auto& code) { return code.first == event.GetEventType(); });
    if (it == std::end(codes))
    {
        event.Skip();
        return;
    }
    const UINT nCode = it->second;
    const int nBar = event.GetOrientation() == wxHORIZONTAL ? SB_HORZ : SB_VERT;
    if (nCode == SB_THUMBTRACK || nCode == SB_THUMBPOSITION)
        TamScrollTrack(pWnd, nBar, event.GetPosition());
    SendScroll(pWnd, nBar, nCode);
    if (nCode != SB_THUMBTRACK)
        return;
    // The toolkit reports moves of its own (the wheel over the window) as a drag that is never
    // released: once no mouse button is held, the thumb is put down where it is.
    pWindow->CallAfter(
        [pWindow, nBar]
        {
            auto* pOwner = static_cast<CWnd*>(pWindow->GetClientData());
            if (pOwner && TamScrollTracking(pOwner, nBar) && !wxGetMouseState().ButtonIsDown(wxMOUSE_BTN_ANY))
                SendScroll(pOwner, nBar, SB_THUMBPOSITION);
        });
}

void OnClose(wxCloseEvent& event, wxWindow* pWindow)
{
    CWnd* pWnd = static_cast<CWnd*>(pWindow->GetClientData());
    if (!pWnd)
    {
        event.Skip();
        return;
    }
    // The window's own WM_CLOSE handling decides; it destroys the window when it agrees.
    if (event.CanVeto())
        event.Veto();
    pWnd->SendMessage(WM_CLOSE);
}
} // namespace

void TamBindWindowEvents(CWnd*, wxWindow* pWindow)
{
    auto mouse = [pWindow](wxMouseEvent& e) { OnMouse(e, pWindow); };
    for (const auto& tag :
         {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
          wxEVT_RIGHT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_MOUSEWHEEL})
        pWindow->Bind(tag, mouse);
    pWindow->Bind(wxEVT_KEY_DOWN, [pWindow](wxKeyEvent& e) { OnKey(e, pWindow); });
    pWindow->Bind(wxEVT_KEY_UP, [pWindow](wxKeyEvent& e) { OnKey(e, pWindow); });
    pWindow->Bind(wxEVT_CHAR, [pWindow](wxKeyEvent& e) { OnChar(e, pWindow); });
    pWindow->Bind(wxEVT_SIZE, [pWindow](wxSizeEvent& e) { OnSize(e, pWindow); });
    pWindow->Bind(wxEVT_SET_FOCUS, [pWindow](wxFocusEvent& e) { OnFocus(e, pWindow); });
    pWindow->Bind(wxEVT_KILL_FOCUS, [pWindow](wxFocusEvent& e) { OnFocus(e, pWindow); });
    for (const auto& tag : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                            wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                            wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
        pWindow->Bind(tag, [pWindow](wxScrollWinEvent& e) { OnScrollWin(e, pWindow); });
    pWindow->Bind(wxEVT_CLOSE_WINDOW, [pWindow](wxCloseEvent& e) { OnClose(e, pWindow); });
    pWindow->Bind(wxEVT_ACTIVATE, [pWindow](wxActivateEvent& e) { OnActivate(e, pWindow); });
    pWindow->Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) { ReleaseCapture(); });
}

UINT TamVirtualKey(const wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return static_cast<UINT>(code);
    if (code >= 'a' && code <= 'z')
        return static_cast<UINT>(code - 'a' + 'A');
    if (code >= WXK_F1 && code <= WXK_F24)
        return VK_F1 + static_cast<UINT>(code - WXK_F1);
    if (code >= WXK_NUMPAD0 && code <= WXK_NUMPAD9)
        return VK_NUMPAD0 + static_cast<UINT>(code - WXK_NUMPAD0);
    switch (code)
    {
    case WXK_BACK:
        return VK_BACK;
    case WXK_TAB:
        return VK_TAB;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        return VK_RETURN;
    case WXK_ESCAPE:
        return VK_ESCAPE;
    case WXK_SPACE:
        return VK_SPACE;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        return VK_DELETE;
    case WXK_INSERT:
    case WXK_NUMPAD_INSERT:
        return VK_INSERT;
    case WXK_SHIFT:
        return VK_SHIFT;
    case WXK_CONTROL:
        return VK_CONTROL;
    case WXK_ALT:
        return VK_MENU;
    case WXK_PAUSE:
        return VK_PAUSE;
    case WXK_CAPITAL:
        return VK_CAPITAL;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
        return VK_PRIOR;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
        return VK_NEXT;
    case WXK_END:
    case WXK_NUMPAD_END:
        return VK_END;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
        return VK_HOME;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        return VK_LEFT;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        return VK_UP;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        return VK_RIGHT;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        return VK_DOWN;
    case WXK_ADD:
    case WXK_NUMPAD_ADD:
        return VK_ADD;
    case WXK_SUBTRACT:
    case WXK_NUMPAD_SUBTRACT:
        return VK_SUBTRACT;
    case WXK_MULTIPLY:
    case WXK_NUMPAD_MULTIPLY:
        return VK_MULTIPLY;
    case WXK_DIVIDE:
    case WXK_NUMPAD_DIVIDE:
        return VK_DIVIDE;
    case WXK_DECIMAL:
    case WXK_NUMPAD_DECIMAL:
        return VK_DECIMAL;
    case WXK_NUMLOCK:
        return VK_NUMLOCK;
    case WXK_SCROLL:
        return VK_SCROLL;
    default:
        return 0;
    }
}

LPARAM TamKeyFlags(const wxKeyEvent& event, bool bKeyUp)
{
    UINT flags = 0;
    const int code = event.GetKeyCode();
    const bool bExtended = (code >= WXK_END && code <= WXK_DOWN) || code == WXK_INSERT ||
                           code == WXK_DELETE || code == WXK_PAGEUP || code == WXK_PAGEDOWN ||
                           code == WXK_NUMPAD_ENTER || code == WXK_NUMPAD_DIVIDE;
    if (bExtended)
        flags |= KF_EXTENDED;
    if (event.AltDown())
        flags |= KF_ALTDOWN;
    if (bKeyUp)
        flags |= KF_UP | KF_REPEAT;
    flags |= static_cast<UINT>(event.GetRawKeyFlags()) & 0xFF; // scan code
    return MAKELPARAM(1, static_cast<WORD>(flags));
}

WPARAM TamMouseFlags(const wxMouseEvent& event)
{
    WPARAM flags = 0;
    if (event.LeftIsDown())
        flags |= MK_LBUTTON;
    if (event.RightIsDown())
        flags |= MK_RBUTTON;
    if (event.MiddleIsDown())
        flags |= MK_MBUTTON;
    if (event.ShiftDown())
        flags |= MK_SHIFT;
    if (event.ControlDown())
        flags |= MK_CONTROL;
    return flags;
}

// A key event says nothing of the buttons, which stay as the last mouse event left them. The
// event's modifiers are those before it, so a modifier's own key counts by its press or release.
void TamNoteKeyEvent(const wxKeyEvent& event)
{
    InputState state = g_lastInput.value_or(InputState{});
    NoteModifiers(event, state);
    const bool bDown = event.GetEventType() != wxEVT_KEY_UP;
    switch (event.GetKeyCode())
    {
    case WXK_SHIFT:
        state.shift = bDown;
        break;
    case WXK_CONTROL:
        state.control = bDown;
        break;
    case WXK_ALT:
        state.alt = bDown;
        break;
    default:
        break;
    }
    g_lastInput = state;
}

void AfxSimulateKeyboard(BOOL bSimulate)
{
    if (!bSimulate)
        g_simulatedKeys.reset();
    else if (!g_simulatedKeys)
        g_simulatedKeys.emplace();
}

void TamNoteKeyMessage(UINT message, WPARAM wParam, LPARAM lParam, bool bFromToolkit)
{
    const bool bDown = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    if (!g_simulatedKeys || (!bDown && message != WM_KEYUP && message != WM_SYSKEYUP))
        return;
    // A key message a test sends has no modifiers of its own: the simulated keyboard's are its.
    if (!bFromToolkit)
        g_lastInput.reset();
    UINT vk = static_cast<UINT>(wParam & 0xFF);
    const bool bRight = (HIWORD(lParam) & KF_EXTENDED) != 0;
    if (vk == VK_SHIFT)
        vk = bRight ? VK_RSHIFT : VK_LSHIFT;
    else if (vk == VK_CONTROL)
        vk = bRight ? VK_RCONTROL : VK_LCONTROL;
    BYTE& state = (*g_simulatedKeys)[vk];
    if (!bDown)
        state &= 0x01;
    else if (!(state & 0x80))
        state = static_cast<BYTE>((state ^ 0x01) | 0x80);
}

short GetKeyState(int nVirtKey)
{
    if (g_lastInput)
        if (const std::optional<bool> bDown = g_lastInput->IsDown(nVirtKey))
            return *bDown ? short(0x8000) : 0;
    return GetAsyncKeyState(nVirtKey);
}

short GetAsyncKeyState(int nVirtKey)
{
    if (g_simulatedKeys && !IsMouseButton(nVirtKey))
        return SimulatedKeyState(*g_simulatedKeys, nVirtKey);
    wxKeyCode code;
    switch (nVirtKey)
    {
    case VK_SHIFT:
    case VK_LSHIFT:
    case VK_RSHIFT:
        code = WXK_SHIFT;
        break;
    case VK_CONTROL:
    case VK_LCONTROL:
    case VK_RCONTROL:
        code = WXK_CONTROL;
        break;
    case VK_MENU:
        code = WXK_ALT;
        break;
    case VK_CAPITAL:
        code = WXK_CAPITAL;
        break;
    case VK_NUMLOCK:
        code = WXK_NUMLOCK;
        break;
    case VK_SCROLL:
        code = WXK_SCROLL;
        break;
    case VK_LBUTTON:
        return TamToolkitReady() && wxGetMouseState().LeftIsDown() ? short(0x8000) : 0;
    case VK_RBUTTON:
        return TamToolkitReady() && wxGetMouseState().RightIsDown() ? short(0x8000) : 0;
    case VK_MBUTTON:
        return TamToolkitReady() && wxGetMouseState().MiddleIsDown() ? short(0x8000) : 0;
    default:
        if ((nVirtKey >= 'A' && nVirtKey <= 'Z') || (nVirtKey >= '0' && nVirtKey <= '9'))
        {
            code = static_cast<wxKeyCode>(nVirtKey);
            break;
        }
        return 0;
    }
    if (!TamToolkitReady())
        return 0;
    // Lock keys report their toggle state in the low bit, like the system's.
    if (code == WXK_CAPITAL || code == WXK_NUMLOCK || code == WXK_SCROLL)
        return wxGetKeyState(code) ? 1 : 0;
    return wxGetKeyState(code) ? short(0x8000) : 0;
}
