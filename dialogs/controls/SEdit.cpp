/*
 * Routes an edit window's messages to virtual hooks and ties the window to the id its callback
 * receives. WindowProc does not call Default itself for focus gain, typed characters or a focus
 * change within the dialog, so the hooks must do so where the normal edit behaviour is wanted.
 * Bind has to run before callbacks are useful, because it sets the id they are given.
 */
#include "dialogs/controls/SEdit.h"

#include "dialogs/controls/PageKey.h"
#include "sprache/common/ids/DialogIds.h"

namespace
{
CWnd* WindowOf(WPARAM wParam)
{
    return CWnd::FromHandle(reinterpret_cast<HWND>(wParam));
}
} // namespace

CSEdit::~CSEdit()
{
    // Detaching leaves the window alive, whereas the CWnd destructor would destroy one still
    // attached.
    if (m_hWnd)
        UnsubclassWindow();
}

BOOL CSEdit::CreateEdit(const RECT& rect, CWnd* pParent, UINT nId, BOOL bSubclass, bool bShown)
{
    const DWORD dwStyle = WS_CHILD | (bShown ? WS_VISIBLE : 0) | WS_BORDER | WS_TABSTOP | GetAlignmentStyle();
    if (!Create(dwStyle, rect, pParent, nId))
        return FALSE;
    SetWindowText("MSID");
    if (bSubclass)
        Bind(nId);
    return TRUE;
}

void CSEdit::SetModeLink(int nValue)
{
    m_Mode = 6;
    m_ModeValue = nValue;
}

void CSEdit::ShowEdit(int nCmdShow)
{
    if (m_hWnd)
        ShowWindow(nCmdShow);
}

void CSEdit::EnableEdit(BOOL bEnable)
{
    if (m_hWnd)
        EnableWindow(bEnable);
}

void CSEdit::Bind(UINT nId)
{
    // Copies m_hWnd, so the window must be created or subclassed before this call.
    m_hItem = m_hWnd;
    m_Id = nId;
    m_Refocus = TRUE;
}

BOOL CSEdit::SubclassDlgItem(UINT nId, CWnd* pDialog)
{
    if (!CEdit::SubclassDlgItem(nId, pDialog))
        return FALSE;
    Bind(nId);
    return TRUE;
}

BOOL CSEdit::Attach(UINT nId, CWnd*, HWND hWnd)
{
    if (!SubclassWindow(hWnd))
        return FALSE;
    Bind(nId);
    return TRUE;
}

int CSEdit::ReportInputError(int nCode)
{
    // A callback that answers 1 has dealt with the error: no message appears and the focus is not
    // moved.
    if (m_Callback && m_Callback->OnInvalidInput(m_Id) == 1)
        return 1;
    int nButton = 0;
    if (nCode == kInvalidInput || nCode == kRefusedChar)
        nButton =
            TellControlError(m_ErrorMode, nCode == kInvalidInput ? IDS_INVALID_INPUT : IDS_REFUSED_CHAR);
    if (m_Refocus && m_hWnd)
    {
        SetFocus();
        // Gaining the focus may select the whole text through WM_SETFOCUS; this drops the
        // selection and puts the caret at the start.
        SetSel(0, 0);
    }
    return nButton;
}

void CSEdit::SelectAll()
{
    if (m_hWnd)
        SetSel(0, -1);
}

bool CSEdit::StaysInDialog(const CWnd* pNextWnd) const
{
    const CWnd* pParent = GetParent();
    // The dialog itself and its direct children count as inside; a deeper window, such as the edit
    // within a combo box, does not.
    return pNextWnd && pParent && (pNextWnd == pParent || pNextWnd->GetParent() == pParent);
}

LRESULT CSEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SETFOCUS:
        // A hook that answers FALSE leaves the selection as it was.
        if (OnEditSetFocus(WindowOf(wParam)))
            SelectAll();
        return 0;
    case WM_KILLFOCUS:
    {
        CWnd* pNext = WindowOf(wParam);
        // Leaving the dialog (another program comes to the front) does not read the text.
        if (pNext != this && StaysInDialog(pNext))
            OnEditKillFocus(pNext);
        else
            Default();
        return 0;
    }
    case WM_CHAR:
        SetModified(TRUE);
        OnEditChar(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_KEYDOWN:
        return HandleControlKey(this, m_Callback, wParam, lParam) ? 0 : Default();
    case WM_LBUTTONDOWN:
    {
        const LRESULT result = Default();
        // Default places the caret at the click, so selecting everything has to come after it.
        SelectAll();
        return result;
    }
    case WM_CUT:
    case WM_PASTE:
        SetModified(TRUE);
        return Default();
    default:
        return CEdit::WindowProc(message, wParam, lParam);
    }
}
