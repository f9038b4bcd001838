// The program's message boxes as toolkit dialogs: the framework's button sets, icons, default
// buttons and answers. A box is modal to its owner, or to every window of the program when it has
// no owner or is task-modal.
#include "platform/base/MessageBox.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WxBridge.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

long TamMessageBoxStyle(UINT uType)
{
    const UINT type = uType & MB_TYPEMASK;
    const UINT def = (uType & MB_DEFMASK) >> 8;
    long style = wxCENTRE;
    switch (uType & MB_ICONMASK)
    {
    case MB_ICONHAND:
        style |= wxICON_ERROR;
        break;
    case MB_ICONQUESTION:
        style |= wxICON_QUESTION;
        break;
    case MB_ICONEXCLAMATION:
        style |= wxICON_WARNING;
        break;
    case MB_ICONASTERISK:
        style |= wxICON_INFORMATION;
        break;
    default:
        style |= wxICON_NONE;
        break;
    }
    // The toolkit's dialog has at most three buttons, which are mapped onto the framework's sets:
    // retry and cancel on OK and Cancel, abort, retry and ignore on Yes, No and Cancel.
    switch (type)
    {
    case MB_OKCANCEL:
    case MB_RETRYCANCEL:
        return style | wxOK | wxCANCEL | (def == 1 ? wxCANCEL_DEFAULT : wxOK_DEFAULT);
    case MB_YESNOCANCEL:
    case MB_ABORTRETRYIGNORE:
        return style | wxYES_NO | wxCANCEL |
               (def == 1   ? wxNO_DEFAULT
                : def == 2 ? wxCANCEL_DEFAULT
                           : wxYES_DEFAULT);
    case MB_YESNO:
        return style | wxYES_NO | (def == 1 ? wxNO_DEFAULT : wxYES_DEFAULT);
    default:
        return style | wxOK;
    }
}

int TamMessageBoxAnswer(UINT uType, int wxAnswer)
{
    // Closing the box without a button is its cancel, or its "no" where it has no cancel.
    switch (uType & MB_TYPEMASK)
    {
    case MB_OKCANCEL:
        return wxAnswer == wxID_OK ? IDOK : IDCANCEL;
    case MB_YESNOCANCEL:
        return wxAnswer == wxID_YES ? IDYES : wxAnswer == wxID_NO ? IDNO : IDCANCEL;
    case MB_YESNO:
        return wxAnswer == wxID_YES ? IDYES : IDNO;
    case MB_RETRYCANCEL:
        return wxAnswer == wxID_OK ? IDRETRY : IDCANCEL;
    case MB_ABORTRETRYIGNORE:
        return wxAnswer == wxID_YES ? IDABORT : wxAnswer == wxID_NO ? IDRETRY : IDIGNORE;
    default:
        return IDOK;
    }
}

namespace
{
int ToolkitBox(HWND hWnd, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType)
{
    if (!TamToolkitReady())
        return AfxDefaultMessageBoxAnswer(uType);
    wxWindow* pOwner = nullptr;
    if (!(uType & (MB_TASKMODAL | MB_SYSTEMMODAL)))
        pOwner = TamWxWindow(CWnd::FromHandle(hWnd));
    wxMessageDialog dialog(pOwner, TamToWx(lpText), TamToWx(lpCaption), TamMessageBoxStyle(uType));
    if ((uType & MB_TYPEMASK) == MB_RETRYCANCEL)
        dialog.SetOKCancelLabels(_("&Retry"), _("&Cancel"));
    if ((uType & MB_TYPEMASK) == MB_ABORTRETRYIGNORE)
        dialog.SetYesNoCancelLabels(_("&Abort"), _("&Retry"), _("&Ignore"));
    return TamMessageBoxAnswer(uType, dialog.ShowModal());
}
} // namespace

void TamInstallMessageBox()
{
    AfxSetMessageBoxHandler(&ToolkitBox);
}
