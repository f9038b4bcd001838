/*
 * Forwards the requests of the dialog targets to the frame, the message boxes and the generated
 * dialog. A dialog comes from CreateGenericDialog as a bare pointer and is then handed to
 * RunGenericDialog, which shows it and settles whether it is deleted on the spot.
 */
#include "dialogs/generated/DialogUmgebungFenster.h"

#include "dialogs/general/DialogFrame.h"
#include "dialogs/general/MessageBoxes.h"
#include "dialogs/generated/GenericDialog.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WinApp.h"

CGenericDialogLink* CDialogUmgebungFenster::CreateGenericDialog(CDialogMapper5& mapper, BOOL bModal,
                                                                UINT nCBID, void* uData,
                                                                CEditCallback* pCallback)
{
    return new CGenericDialog(AfxGetMainWnd(), bModal, mapper, nCBID, uData, pCallback);
}

// After a modal run or a failed Open the dialog is deleted and the caller's pointer is dead. A
// modeless dialog that opened lives on after the return. A link that is not a CGenericDialog is
// neither run nor deleted.
void CDialogUmgebungFenster::RunGenericDialog(CGenericDialogLink* pDialog, BOOL bModal)
{
    auto* pGeneric = dynamic_cast<CGenericDialog*>(pDialog);
    if (!pGeneric)
        return;
    if (bModal)
    {
        pGeneric->DoModal();
        delete pGeneric;
    }
    else if (!pGeneric->Open())
        delete pGeneric;
}

CGenericDialogLink* CDialogUmgebungFenster::GetGenericDialog() const
{
    return CDialogFrame::Get().GetGenericDialog();
}

void CDialogUmgebungFenster::SignalAktivesBlatt(int nCode)
{
    CDialogFrame::Get().SignalAktivesBlatt(nCode);
}

int CDialogUmgebungFenster::GetScreenWidth() const
{
    return GetSystemMetrics(SM_CXSCREEN);
}

void CDialogUmgebungFenster::ReportFault(LPCTSTR lpszText)
{
    TamrolMessageBox(lpszText, MB_OK, 0);
}

void CDialogUmgebungFenster::ShowWarning(LPCTSTR lpszText, LPCTSTR lpszCaption)
{
    TamrolMessageBoxEx(lpszText, lpszCaption, MB_OK | MB_ICONERROR, 0);
}

void CDialogUmgebungFenster::ShowTaskWarning(LPCTSTR lpszText, LPCTSTR lpszCaption)
{
    // MB_TASKMODAL also blocks the thread's other top-level windows when the box has no owner
    // window.
    TamrolMessageBoxEx(lpszText, lpszCaption, MB_OK | MB_ICONWARNING | MB_TASKMODAL, 0);
}

int CDialogUmgebungFenster::ShowMessage(LPCTSTR lpszText, UINT nType, UINT nHelp)
{
    return TamrolMessageBox(lpszText, nType, nHelp);
}

void CDialogUmgebungFenster::ShowErrorText(UINT nTextId, LPCTSTR lpszText)
{
    ShowLanguageErrorEx(nTextId, lpszText);
}

BOOL CDialogUmgebungFenster::GetInputDefaults(UINT nValueId, SInputDefaults& defaults) const
{
    return CDialogFrame::Get().GetInputDefaults(nValueId, defaults);
}
