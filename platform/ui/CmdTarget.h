// Command targets and message maps: the tables through which windows, documents and the application
// receive commands, command-UI updates and window messages.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/ui/Messages.h"

class CCmdTarget;
class CCmdUI;
class CMenu;
class CWnd;

// A handler thunk: calls the member function of an entry with the message's parameters unpacked.
// For commands a nonzero answer means handled; for window messages it is the message's result.
using AFX_PMSG = LRESULT (*)(CCmdTarget* pTarget, UINT nID, WPARAM wParam, LPARAM lParam, void* pExtra);

// One row of a message map. The search compares nMessage first and looks at nCode and the id range
// for WM_COMMAND and WM_NOTIFY alone, so rows for other messages leave those fields 0.
struct AFX_MSGMAP_ENTRY
{
    UINT nMessage; // WM_COMMAND for commands and command-UI entries
    int nCode;     // CN_COMMAND or CN_UPDATE_COMMAND_UI
    UINT nID;      // first command id
    // Inclusive. A row for a single command repeats nID here; a row from 100 to 109 matches 109
    // but not 110.
    UINT nLastID;  // last command id of a range
    // Null marks the end of a table. The search loop tests this field and no other, so a real row
    // must have a thunk.
    AFX_PMSG pfn;
};

// One link of the chain that FindMessageEntry() walks: a class's own rows and the way to its base
// class's map. Rows of the derived class are seen first and so override those of the base.
struct AFX_MSGMAP
{
    // Null in CCmdTarget's own map, which ends the walk. It is a function because the maps are
    // statics inside functions, built at the first call; the chain therefore does not depend on
    // the order in which source files are initialized.
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Base of whatever receives commands through a message map. The thunks cast a CCmdTarget pointer
// down with static_cast, so a class with a map must derive from this one, and not virtually.
class CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;

    // Looks the command up in this target's message map chain. pExtra is the CCmdUI of an update;
    // derived targets route on to the next target of the framework's order.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);

    // The hourglass while a long operation runs.
    void BeginWaitCursor();
    // Sets the arrow outright, as no count of nested waits is kept: Begin, Begin, End leaves the
    // arrow showing. An outer operation gets its hourglass back with RestoreWaitCursor().
    void EndWaitCursor();
    // Does the same as BeginWaitCursor(), whether or not a wait was begun before.
    void RestoreWaitCursor();

protected:
    // The map of the class it is named through, needing no object. A class without a map of its
    // own inherits this function, so a derived map that names it as base reaches the nearest
    // ancestor that has one.
    static const AFX_MSGMAP* GetThisMessageMap();
    // The map of the object's actual class. FindMessageEntry() starts here, which is how a search
    // begun in base-class code still finds the handlers of the derived class.
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // The first entry of the chain, from the most derived class on, that handles the message.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, int nCode, UINT nID) const;
};

// The state of one user-interface item (menu item, tool bar button, status pane) while its
// ON_UPDATE_COMMAND_UI handler decides it.
class CCmdUI
{
public:
    // The command that DoUpdate() routes. It also passes this field's address as pHandlerInfo,
    // where it serves as a non-null mark for "ask, do not call".
    UINT m_nID = 0;
    // The item's position in m_pMenu, not its command id: the menu calls pass MF_BYPOSITION. It
    // must be brought up to date when items are inserted or removed before it.
    UINT m_nIndex = 0;
    CMenu* m_pMenu = nullptr;    // the menu of a menu item
    CMenu* m_pSubMenu = nullptr; // the popup of a popup item
    // Looked at when m_pMenu is null; with both set, the menu wins.
    CWnd* m_pOther = nullptr;    // the bar of a bar item
    UINT m_nIndexMax = 0;
    // Set by Enable() for on and off alike and cleared when DoUpdate() starts. It tells DoUpdate()
    // that the handler has decided the state. An override of Enable() has to set it too, or the
    // default for items without a decision would overrule the handler.
    BOOL m_bEnableChanged = FALSE;
    // Cleared by OnCmdMsg() just before the update handler runs. If the handler sets it through
    // ContinueRouting(), OnCmdMsg() answers FALSE and the next target may be asked.
    BOOL m_bContinueRouting = FALSE;

    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL bOn = TRUE);
    // Takes any nonzero value as checked. This base version acts on menu items and leaves a window
    // in m_pOther alone.
    virtual void SetCheck(int nCheck = 1);
    // Goes through the virtual SetCheck() with 1 or 0, so a class that overrides SetCheck() gets
    // radio marks with it.
    virtual void SetRadio(BOOL bOn = TRUE);
    // For a menu item the greyed, disabled and checked bits are read first and handed back with
    // the new text, since modifying the item sets its state anew.
    virtual void SetText(LPCTSTR lpszText);
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Routes the update through pTarget; an item without a handler is disabled when asked to
    // (commands that nobody handles are shown greyed).
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};

// Message map declaration and definition. Handlers are named as pointers to members, for example
// ON_COMMAND(ID_FILE_NEW, &CMainFrame::OnFileNew); the window-message entries ON_WM_xxx() call
// the handler of the framework's name (OnLButtonDown, OnTimer, ...).
#define DECLARE_MESSAGE_MAP()                                                                                \
protected:                                                                                                   \
    static const AFX_MSGMAP* GetThisMessageMap();                                                            \
    const AFX_MSGMAP* GetMessageMap() const override;

// Defines both map functions and leaves the second one open inside its array of rows, so nothing
// but entry macros may stand between this and END_MESSAGE_MAP(). The alias ThisClass is what the
// thunks cast to.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                               \
    const AFX_MSGMAP* theClass::GetMessageMap() const                                                        \
    {                                                                                                        \
        return GetThisMessageMap();                                                                          \
    }                                                                                                        \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                          \
    {                                                                                                        \
        using ThisClass [[maybe_unused]] = theClass;                                                         \
        using TheBaseClass = baseClass;                                                                      \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

// Adds the row with a null pfn, without which the search would run past the array, then links the
// map to the base class and closes the function.
#define END_MESSAGE_MAP()                                                                                    \
    {                                                                                                        \
        0, 0, 0, 0, nullptr                                                                                  \
    }                                                                                                        \
    }                                                                                                        \
    ;                                                                                                        \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]};            \
    return &messageMap;                                                                                      \
    }

// Builds the handler as a lambda without captures, which is why it converts to the plain function
// pointer AFX_PMSG. The body may use self, nID, wParam, lParam and pExtra by name and must return
// a value. Commas in it have to stand inside parentheses, or the preprocessor splits the argument.
#define TAM_MSG_THUNK(body)                                                                                  \
    [](CCmdTarget* pTarget, [[maybe_unused]] UINT nID, [[maybe_unused]] WPARAM wParam,                       \
       [[maybe_unused]] LPARAM lParam, [[maybe_unused]] void* pExtra) -> LRESULT                             \
    {                                                                                                        \
        [[maybe_unused]] auto* self = static_cast<ThisClass*>(pTarget);                                      \
        body                                                                                                 \
    }

// Commands and their command-UI updates.
#define ON_COMMAND(id, memberFxn)                                                                            \
    {                                                                                                        \
        WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), TAM_MSG_THUNK((self->*(memberFxn))(); return TRUE;)  \
    }                                                                                                        \
    ,
// The handler's own result is passed on: with 0 OnCmdMsg() answers FALSE and routing continues.
#define ON_COMMAND_EX(id, memberFxn)                                                                         \
    {                                                                                                        \
        WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), TAM_MSG_THUNK(return (self->*(memberFxn))(nID);)     \
    }                                                                                                        \
    ,
// The handler gets the id that was sent, not the first of the range: for 200 to 204, a command 203
// arrives as 203, and subtracting 200 gives index 3. It may decline with 0.
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn)                                                           \
    {                                                                                                        \
        WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast), TAM_MSG_THUNK(return (self->*(memberFxn))(nID);) \
    }                                                                                                        \
    ,
// For handlers without a result: the command counts as handled whatever the handler did.
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                              \
    {                                                                                                        \
        WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast),                                                  \
            TAM_MSG_THUNK((self->*(memberFxn))(nID); return TRUE;)                                           \
    }                                                                                                        \
    ,
// pExtra must be the CCmdUI of the update. The TRUE returned here is not used by OnCmdMsg(), which
// answers from m_bContinueRouting.
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                                  \
    {                                                                                                        \
        WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(id),                                            \
            TAM_MSG_THUNK((self->*(memberFxn))(static_cast<CCmdUI*>(pExtra)); return TRUE;)                  \
    }                                                                                                        \
    ,
// One handler serves the whole range and tells the items apart by the m_nID of the CCmdUI.
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                                    \
    {                                                                                                        \
        WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(idLast),                                        \
            TAM_MSG_THUNK((self->*(memberFxn))(static_cast<CCmdUI*>(pExtra)); return TRUE;)                  \
    }                                                                                                        \
    ,

// Private messages: LRESULT handler(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn)                                                                       \
    {                                                                                                        \
        (UINT)(message), 0, 0, 0, TAM_MSG_THUNK(return (self->*(memberFxn))(wParam, lParam);)                \
    }                                                                                                        \
    ,

// Window messages, each with the framework's handler name and signature.
#define TAM_ON_WM(message, call) {message, 0, 0, 0, TAM_MSG_THUNK(call)},
// The coordinates are signed 16-bit halves: a low word of 0xFFF6 is x = -10, not 65526. Positions
// left of or above the window come out right this way.
#define TAM_LPARAM_POINT CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))
#define ON_WM_CREATE() TAM_ON_WM(WM_CREATE, return self->OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));)
#define ON_WM_DESTROY() TAM_ON_WM(WM_DESTROY, self->OnDestroy(); return 0;)
#define ON_WM_CLOSE() TAM_ON_WM(WM_CLOSE, self->OnClose(); return 0;)
// Width in the low word, height in the high word: 0x01E00280 is 640 by 480.
#define ON_WM_SIZE() TAM_ON_WM(WM_SIZE, self->OnSize((UINT)wParam, LOWORD(lParam), HIWORD(lParam)); return 0;)
#define ON_WM_TIMER() TAM_ON_WM(WM_TIMER, self->OnTimer((UINT_PTR)wParam); return 0;)
// The window passed is the one losing the focus; for ON_WM_KILLFOCUS() it is the one receiving it.
#define ON_WM_SETFOCUS() TAM_ON_WM(WM_SETFOCUS, self->OnSetFocus(CWnd::FromHandle((HWND)wParam)); return 0;)
#define ON_WM_KILLFOCUS()                                                                                    \
    TAM_ON_WM(WM_KILLFOCUS, self->OnKillFocus(CWnd::FromHandle((HWND)wParam)); return 0;)
#define ON_WM_SETCURSOR()                                                                                    \
    TAM_ON_WM(WM_SETCURSOR,                                                                                  \
              return self->OnSetCursor(CWnd::FromHandle((HWND)wParam), LOWORD(lParam), HIWORD(lParam));)
#define ON_WM_MOUSEMOVE()                                                                                    \
    TAM_ON_WM(WM_MOUSEMOVE, self->OnMouseMove((UINT)wParam, TAM_LPARAM_POINT); return 0;)
#define ON_WM_LBUTTONDOWN()                                                                                  \
    TAM_ON_WM(WM_LBUTTONDOWN, self->OnLButtonDown((UINT)wParam, TAM_LPARAM_POINT); return 0;)
#define ON_WM_LBUTTONUP()                                                                                    \
    TAM_ON_WM(WM_LBUTTONUP, self->OnLButtonUp((UINT)wParam, TAM_LPARAM_POINT); return 0;)
#define ON_WM_LBUTTONDBLCLK()                                                                                \
    TAM_ON_WM(WM_LBUTTONDBLCLK, self->OnLButtonDblClk((UINT)wParam, TAM_LPARAM_POINT); return 0;)
#define ON_WM_RBUTTONDOWN()                                                                                  \
    TAM_ON_WM(WM_RBUTTONDOWN, self->OnRButtonDown((UINT)wParam, TAM_LPARAM_POINT); return 0;)
#define ON_WM_RBUTTONUP()                                                                                    \
    TAM_ON_WM(WM_RBUTTONUP, self->OnRButtonUp((UINT)wParam, TAM_LPARAM_POINT); return 0;)
// The high word is cast to short because turning the wheel back gives a negative distance: 0xFF88
// becomes -120.
#define ON_WM_MOUSEWHEEL()                                                                                   \
    TAM_ON_WM(WM_MOUSEWHEEL,                                                                                 \
              return self->OnMouseWheel(LOWORD(wParam), (short)HIWORD(wParam), TAM_LPARAM_POINT);)
// Three arguments in one macro: key or character, repeat count, and flags. It has to be used
// inside a call's parentheses.
#define TAM_KEY_ARGS (UINT) wParam, (UINT)LOWORD(lParam), (UINT)HIWORD(lParam)
#define ON_WM_KEYDOWN() TAM_ON_WM(WM_KEYDOWN, self->OnKeyDown(TAM_KEY_ARGS); return 0;)
#define ON_WM_KEYUP() TAM_ON_WM(WM_KEYUP, self->OnKeyUp(TAM_KEY_ARGS); return 0;)
#define ON_WM_CHAR() TAM_ON_WM(WM_CHAR, self->OnChar(TAM_KEY_ARGS); return 0;)
#define ON_WM_GETDLGCODE() TAM_ON_WM(WM_GETDLGCODE, return self->OnGetDlgCode();)
#define ON_WM_INITMENUPOPUP()                                                                                \
    TAM_ON_WM(WM_INITMENUPOPUP,                                                                              \
              self->OnInitMenuPopup(CMenu::FromHandle((HMENU)wParam), LOWORD(lParam), HIWORD(lParam));       \
              return 0;)
#define ON_WM_MENUSELECT()                                                                                   \
    TAM_ON_WM(WM_MENUSELECT, self->OnMenuSelect(LOWORD(wParam), HIWORD(wParam), (HMENU)lParam); return 0;)
// The handler changes the structure in place; the sender reads the limits from it afterwards.
#define ON_WM_GETMINMAXINFO()                                                                                \
    TAM_ON_WM(WM_GETMINMAXINFO, self->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam)); return 0;)
