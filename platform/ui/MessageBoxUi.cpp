// The program's message boxes as toolkit dialogs: the framework's button sets, icons, default
// buttons and answers. A box is modal to its owner, or to every window of the program when it has
// no owner or is task-modal.
#include "platform/base/MessageBox.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WxBridge.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

namespace
{
int ToolkitBox(HWND hWnd, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType)
{
    if (!TamToolkitReady())
        return AfxDefaultMessageBoxAnswer(uType);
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
    // The toolkit's dialog has at most three buttons, which are mapped onto the framework's sets.
    switch (type)
    {
    case MB_OKCANCEL:
        style |= wxOK | wxCANCEL | (def == 1 ? wxCANCEL_DEFAULT : wxOK_DEFAULT);
        break;
    case MB_YESNOCANCEL:
        style |= wxYES_NO | wxCANCEL |
                 (def == 1   ? wxNO_DEFAULT
                  : def == 2 ? wxCANCEL_DEFAULT
                             : wxYES_DEFAULT);
        break;
    case MB_YESNO:
        style |= wxYES_NO | (def == 1 ? wxNO_DEFAULT : wxYES_DEFAULT);
        break;
    case MB_RETRYCANCEL:
        style |= wxOK | wxCANCEL | (def == 1 ? wxCANCEL_DEFAULT : wxOK_DEFAULT);
        break;
    case MB_ABORTRETRYIGNORE:
        style |= wxYES_NO | wxCANCEL |
                 (def == 0   ? wxYES_DEFAULT
                  : def == 1 ? wxNO_DEFAULT
                             : wxCANCEL_DEFAULT);
        break;
    default:
        style |= wxOK;
        break;
    }
    wxWindow* pOwner = nullptr;
    if (!(uType & (MB_TASKMODAL | MB_SYSTEMMODAL)))
        pOwner = TamWxWindow(CWnd::FromHandle(hWnd));
    wxMessageDialog dialog(pOwner, TamToWx(lpText), TamToWx(lpCaption), style);
    if (type == MB_RETRYCANCEL)
        dialog.SetOKCancelLabels(_("&Retry"), _("&Cancel"));
    if (type == MB_ABORTRETRYIGNORE)
        dialog.SetYesNoCancelLabels(_("&Abort"), _("&Retry"), _("&Ignore"));
    const int answer = dialog.ShowModal();
    switch (type)
    {
    case MB_OKCANCEL:
        return answer == wxID_OK ? IDOK : IDCANCEL;
    case MB_YESNOCANCEL:
        return answer == wxID_YES ? IDYES : answer == wxID_NO ? IDNO : IDCANCEL;
    case MB_YESNO:
        return answer == wxID_YES ? IDYES : IDNO;
    case MB_RETRYCANCEL:
        return answer == wxID_OK ? IDRETRY : IDCANCEL;
    case MB_ABORTRETRYIGNORE:
        return answer == wxID_YES ? IDABORT : answer == wxID_NO ? IDRETRY : IDIGNORE;
    default:
        return IDOK;
    }
}
} // namespace

void TamInstallMessageBox()
{
    AfxSetMessageBoxHandler(&ToolkitBox);
}
