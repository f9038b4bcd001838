// CWnd: a window that receives messages through its message map. The toolkit window behind it is
// private to the platform layer.
#pragma once

#include "platform/base/ShowCommands.h"
#include "platform/res/Styles.h"
#include "platform/ui/CmdTarget.h"

class CDC;
class CFont;
class CDocument;
class CRgn;
class CScrollBar;
class CFrameWnd;
class CMenu;
class CView;
struct CCreateContext;
struct WndImpl;

// Window styles beyond those of the resources.
constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
// The frame adds the document title to its caption.
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;
constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

// Window class styles.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;
// Keeps the pixels under the window while it is shown.
constexpr UINT CS_SAVEBITS = 0x0800;

// SetWindowPos flags and insert-after handles.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
inline const HWND HWND_TOP = nullptr;

// GetWindow relations.
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_CHILD = 5;

// RedrawWindow flags.
constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_VALIDATE = 0x0008;
constexpr UINT RDW_UPDATENOW = 0x0100;

// Window placement flags.
constexpr UINT WPF_RESTORETOMAXIMIZED = 0x0002;

struct WNDCLASS
{
    UINT style;
    LPCTSTR lpszClassName;
    HCURSOR hCursor;
    HICON hIcon;
};

struct CREATESTRUCT
{
    LPVOID lpCreateParams;
    CWnd* pParent;
    UINT nID;
    int cy;
    int cx;
    int y;
    int x;
    DWORD style;
    LPCTSTR lpszName;
    LPCTSTR lpszClass;
};
using LPCREATESTRUCT = CREATESTRUCT*;

struct MINMAXINFO
{
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

// Scroll bars of a window, and what SCROLLINFO's fMask names.
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr UINT SIF_RANGE = 0x0001;
constexpr UINT SIF_PAGE = 0x0002;
constexpr UINT SIF_POS = 0x0004;
constexpr UINT SIF_TRACKPOS = 0x0010;
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

struct SCROLLINFO
{
    UINT cbSize;
    UINT fMask;
    int nMin;
    int nMax;
    UINT nPage;
    int nPos;
    int nTrackPos;
};
using LPSCROLLINFO = SCROLLINFO*;

struct WINDOWPLACEMENT
{
    UINT length;
    UINT flags;
    UINT showCmd;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};

// Registers a window class. A top-level window created with a registered class can be found by
// other processes of the same user through FindWindow.
BOOL AfxRegisterClass(WNDCLASS* lpWndClass);
// Registers a class of the style with its cursor (the background and icon are the toolkit's);
// answers the class name, valid for the program's run.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, const void* hbrBackground = nullptr,
                            HICON hIcon = nullptr);
// For the platform layer: the cursor that windows of the class show in their client area
// (WM_SETCURSOR's default handling); a class without one leaves the cursor to the toolkit.
void TamRegisterClassCursor(LPCTSTR lpszClassName, HCURSOR hCursor);

class CWnd : public CCmdTarget
{
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    static CWnd* FromHandle(HWND hWnd);
    static CWnd* FromHandlePermanent(HWND hWnd) { return FromHandle(hWnd); }

    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                  const RECT& rect, CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual BOOL DestroyWindow();

    // Messages: sent ones are handled before the call returns, posted ones after the message
    // being handled now and everything posted before them.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // A key pressed in a dialog, shown to the dialog before the control with the focus (the
    // message's window) gets it; TRUE keeps it from the control.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // The default handling of the message being handled now.
    LRESULT Default();

    // Timers send WM_TIMER with their id; setting an id again restarts it.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);

    CWnd* SetCapture();
    static CWnd* GetCapture();
    CWnd* SetFocus();
    static CWnd* GetFocus();

    BOOL ShowWindow(int nCmdShow);
    void UpdateWindow();
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    BOOL SetForegroundWindow();
    void BringWindowToTop();
    CWnd* GetLastActivePopup() const;
    // Painting: the invalid part is painted with WM_PAINT when the toolkit shows the window, or
    // at once by UpdateWindow.
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    BOOL GetUpdateRect(LPRECT lpRect, BOOL bErase = FALSE);
    BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, CRgn* prgnUpdate = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    // Opens the clipboard for this window (see Clipboard.h).
    BOOL OpenClipboard();
    // A context of the client area, to be given back with ReleaseDC.
    CDC* GetDC();
    int ReleaseDC(CDC* pDC);

    void GetClientRect(LPRECT lpRect) const;
    void GetWindowRect(LPRECT lpRect) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl);

    // The scroll bars of a window created with WS_HSCROLL or WS_VSCROLL (and of child frames), by
    // SB_HORZ or SB_VERT. The range runs from nMin to nMax, also when nMin is not 0; the position
    // is kept between nMin and nMax - nPage + 1. A bar is hidden while its page covers the range.
    // While the user drags the thumb, nTrackPos is where it is; otherwise it is the position.
    // SetScrollInfo answers the position.
    int SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL) const;

    void SetWindowText(LPCTSTR lpszString);
    void GetWindowText(CString& rString) const;
    // The font the window's text is shown in; the font object is not copied and must live as long
    // as the window shows it. GetFont answers null until a font is set.
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;
    DWORD GetStyle() const { return m_dwStyle; }

    CWnd* GetParent() const { return m_pParent; }
    CFrameWnd* GetParentFrame() const;
    CFrameWnd* GetTopLevelFrame() const;
    int GetDlgCtrlID() const { return static_cast<int>(m_nID); }
    int SetDlgCtrlID(int nID);
    CWnd* GetDlgItem(int nID) const;
    // The first child (GW_CHILD) or the next or previous sibling, in creation order, which is the
    // tab order of a dialog.
    CWnd* GetWindow(UINT nCmd) const;

    // Subclassing: this object takes over an existing window (a dialog's control), receiving its
    // messages from now on; unsubclassing gives it back to the object that had it.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();

    // Dialog items by id: their texts, numbers and check states.
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    int GetDlgItemText(int nID, CString& rString) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    // Checks one radio button of the range and clears the others.
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const;

    // The top-level window of a registered class, in this process or another one of the user;
    // null when none. A window of another process answers only the window services that raise and
    // restore it.
    static CWnd* FindWindow(LPCTSTR lpszClassName, LPCTSTR lpszWindowName);

    // A control's chance to answer what its parent was asked about it (drawing and measuring its
    // entries) and to hear its own notifications (WM_COMMAND) before the parent; answers whether
    // it handled the message, which then goes no further.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    // For the platform layer: the toolkit window and the window's private state.
    WndImpl* GetImpl() const { return m_pImpl; }

protected:
    // Called after the window is gone; frames and views delete themselves here.
    virtual void PostNcDestroy() {}
    // Creates the toolkit window; frames override it for their kind of top-level window.
    virtual BOOL CreatePeer(CREATESTRUCT& cs);

    // The framework's window-message handlers: the base versions do the default handling.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnClose();
    void OnSize(UINT nType, int cx, int cy);
    void OnTimer(UINT_PTR nIDEvent);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    UINT OnGetDlgCode();
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);

    DWORD m_dwStyle = 0;
    UINT m_nID = 0;
    CWnd* m_pParent = nullptr;

private:
    // Asks the window for its size limits (WM_GETMINMAXINFO) and gives them to the toolkit window,
    // which the user then cannot size beyond them.
    void ApplyMinMaxInfo();

    friend struct WndImpl;
    WndImpl* m_pImpl = nullptr;
};

// For the platform layer: the user drags the thumb of a window's bar, which the toolkit shows at
// nToolkitPos (counted from 0); and the user's action on the bar is over, so the bar shows the
// window's own position again.
void TamScrollTrack(CWnd* pWnd, int nBar, int nToolkitPos);
void TamScrollDone(CWnd* pWnd, int nBar);
bool TamScrollTracking(const CWnd* pWnd, int nBar);
// The toolkit's scroll-bar style flags for WS_HSCROLL and WS_VSCROLL; the bars of a window made
// with them take their room beside its client area, as the system's do.
long TamScrollBarStyle(DWORD dwStyle);

// Window services by handle.
BOOL IsWindow(HWND hWnd);
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// The first posted message still waiting for the window (any window when null) between the two
// message numbers (any message when both are 0); with PM_REMOVE it leaves the queue. FALSE when
// none waits.
constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
BOOL PeekMessage(MSG* pMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);
// Ends the message loop once the current message is handled.
void PostQuitMessage(int nExitCode);
BOOL ReleaseCapture();
HWND GetCapture();
