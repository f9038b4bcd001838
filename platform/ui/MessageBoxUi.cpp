// The program's message boxes as toolkit dialogs: the framework's button sets, icons, default
// buttons and answers. A box is modal to its owner, or to every window of the program when it has
// no owner or is task-modal.
#include "platform/base/MessageBox.h"
#include "platform/ui/FrameworkStrings.h"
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

std::vector<CString> TamMessageBoxLabels(UINT uType)
{
    const auto text = [](UINT nID, LPCTSTR lpszFallback) { return AfxLoadFrameworkString(nID, lpszFallback); };
    const CString ok = text(AFX_IDS_PS_OK, "OK");
    const CString cancel = text(AFX_IDS_PS_CANCEL, "Cancel");
    const CString yes = text(AFX_IDS_MB_YES, "&Yes");
    const CString no = text(AFX_IDS_MB_NO, "&No");
    const CString retry = text(AFX_IDS_MB_RETRY, "&Retry");
    switch (uType & MB_TYPEMASK)
    {
    case MB_OKCANCEL:
        return {ok, cancel};
    case MB_RETRYCANCEL:
        return {retry, cancel};
    case MB_YESNO:
        return {yes, no};
    case MB_YESNOCANCEL:
        return {yes, no, cancel};
    case MB_ABORTRETRYIGNORE:
        return {text(AFX_IDS_MB_ABORT, "&Abort"), retry, text(AFX_IDS_MB_IGNORE, "&Ignore")};
    default:
        return {ok};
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
    // The toolkit's own button texts follow the system's language, not the program's.
    const std::vector<CString> labels = TamMessageBoxLabels(uType);
    const auto label = [&](std::size_t i) { return wxMessageDialog::ButtonLabel(TamToWx(labels[i])); };
    if (labels.size() == 3)
        dialog.SetYesNoCancelLabels(label(0), label(1), label(2));
    else if ((uType & MB_TYPEMASK) == MB_YESNO)
        dialog.SetYesNoLabels(label(0), label(1));
    else if (labels.size() == 2)
        dialog.SetOKCancelLabels(label(0), label(1));
    else
        dialog.SetOKLabel(label(0));
    return TamMessageBoxAnswer(uType, dialog.ShowModal());
}
} // namespace

void TamInstallMessageBox()
{
    AfxSetMessageBoxHandler(&ToolkitBox);
}
