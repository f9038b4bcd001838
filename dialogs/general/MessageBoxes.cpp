/*
 * Gathers the message box variants, most of which load their texts and pass down to
 * TamrolMessageBoxEx, where type bits and owner are completed. The numbered errors build their
 * caption first and take the same way.
 */
#include "dialogs/general/MessageBoxes.h"

#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "values/text/LanguageStrings.h"

namespace
{
// The icon that a box without one gets by its buttons.
UINT IconForButtons(UINT nButtons)
{
    // The default case serves the yes/no kinds, so MB_YESNO without an icon gets the question
    // mark.
    switch (nButtons)
    {
    case MB_OK:
    case MB_OKCANCEL:
        return MB_ICONEXCLAMATION;
    case MB_ABORTRETRYIGNORE:
    case MB_RETRYCANCEL:
        return MB_ICONSTOP;
    default:
        return MB_ICONQUESTION;
    }
}
} // namespace

int TamrolMessageBoxEx(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType, UINT nHelp)
{
    nType |= MB_TASKMODAL;
    if (nHelp != 0)
        nType |= kMessageBoxHelp;
    const UINT buttons = nType & MB_TYPEMASK;
    // An icon given by the caller is kept. Button kinds above MB_RETRYCANCEL get none added, since
    // IconForButtons would call them questions.
    if ((nType & MB_ICONMASK) == 0 && buttons <= MB_RETRYCANCEL)
        nType |= IconForButtons(buttons);
    // Owned by the main window when there is one, so the box stays in front of the program.
    CWnd* pMainWnd = AfxGetMainWnd();
    return MessageBox(pMainWnd ? pMainWnd->GetSafeHwnd() : nullptr, lpszText, lpszCaption, nType);
}

int TamrolMessageBox(LPCTSTR lpszText, UINT nType, UINT nHelp)
{
    return TamrolMessageBoxEx(lpszText, AfxGetAppName(), nType, nHelp);
}

int TamrolMessageBoxId(UINT nStringId, UINT nType, UINT nHelp)
{
    return TamrolMessageBox(LoadLanguageString(nStringId), nType, nHelp);
}

int TamrolMessageBoxIds(UINT nTextId, UINT nCaptionId, UINT nType, UINT nHelp)
{
    return TamrolMessageBoxEx(LoadLanguageString(nTextId), LoadLanguageString(nCaptionId), nType, nHelp);
}

int ShowMessageIds(CWnd* pParent, UINT nTextId, UINT nCaptionId, UINT nType)
{
    // Goes straight to MessageBox: nType is passed unchanged, with no task-modal bit and no icon
    // added.
    return MessageBox(pParent ? pParent->GetSafeHwnd() : nullptr, LoadLanguageString(nTextId),
                      LoadLanguageString(nCaptionId), nType);
}

int ShowLanguageError(UINT nId)
{
    return ShowLanguageErrorEx(nId, nullptr);
}

int ShowLanguageErrorEx(UINT nId, LPCTSTR lpszExtra)
{
    CString text = LoadLanguageString(nId);
    if (lpszExtra)
        text += lpszExtra;
    return ShowNumberedError(nId, text);
}

int ShowNumberedError(UINT nId, LPCTSTR lpszText)
{
    CString caption;
    caption.Format("%s E:%d", AfxGetAppName(), static_cast<int>(nId));
    // The string id also serves as the help topic. The help bit is set explicitly, so the button
    // is requested even for id 0.
    return TamrolMessageBoxEx(lpszText, caption, kMessageBoxHelp | MB_ICONEXCLAMATION, nId);
}
