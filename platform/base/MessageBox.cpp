/*
 * Sends message boxes through one replaceable handler and hands its answer back to the caller.
 * While no handler is installed, the text goes to standard error and the answer is computed from
 * the type bits alone.
 */
#include "platform/base/MessageBox.h"

#include "platform/base/DeepStack.h"
#include "platform/base/String.h"

#include <cstdio>
#include <iterator>

namespace
{
MessageBoxHandler g_handler = nullptr;
CString g_appName;

int TextOnlyBox(HWND, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType)
{
    std::fprintf(stderr, "%s: %s\n", lpCaption ? lpCaption : "", lpText ? lpText : "");
    return AfxDefaultMessageBoxAnswer(uType);
}
} // namespace

int AfxDefaultMessageBoxAnswer(UINT nType)
{
    // Rows follow the MB_ type, columns the default button; a box with fewer than three buttons
    // repeats its last one. MB_YESNO | MB_DEFBUTTON2 is 0x104: row 4, column 1, so IDNO.
    static constexpr int buttons[][3] = {
        {IDOK, IDOK, IDOK},           {IDOK, IDCANCEL, IDCANCEL},  {IDABORT, IDRETRY, IDIGNORE},
        {IDYES, IDNO, IDCANCEL},      {IDYES, IDNO, IDNO},         {IDRETRY, IDCANCEL, IDCANCEL},
    };
    const UINT type = nType & MB_TYPEMASK;
    const UINT def = (nType & MB_DEFMASK) >> 8;
    // Types 6 to 15 have no row, and a fourth default button no column.
    if (type >= std::size(buttons) || def > 2)
        return IDOK;
    return buttons[type][def];
}

void AfxSetMessageBoxHandler(MessageBoxHandler handler)
{
    g_handler = handler;
}

int MessageBox(HWND hWnd, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType)
{
    // A box asked for by work on a deep stack is shown by the thread that waits for it, the user
    // interface's.
    int nAnswer = 0;
    // The answer is written through a reference to this frame's local, so the call must have
    // finished before the return.
    DeepStack::OnCallingThread(
        [&] { nAnswer = (g_handler ? g_handler : TextOnlyBox)(hWnd, lpText, lpCaption, uType); });
    return nAnswer;
}

int MessageBoxA(HWND hWnd, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType)
{
    return MessageBox(hWnd, lpText, lpCaption, uType);
}

void AfxSetAppName(LPCTSTR lpszName)
{
    g_appName = lpszName;
}

LPCTSTR AfxGetAppName()
{
    return g_appName;
}

// The help id is ignored, and the box has no owner window.
int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT)
{
    return MessageBox(nullptr, lpszText, g_appName, nType);
}
