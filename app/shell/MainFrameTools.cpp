// The main frame's commands that belong to no sheet: the transfers to the machines, the exports,
// the project description, the web pages, the system-information tool, the About box, and opening a
// file in an office program.
#include "app/shell/MainFrame.h"

#include "app/address/Projektbeschreibung.h"
#include "app/commands/FrameCommandServices.h"
#include "app/mail/MailCommand.h"
#include "app/openin/OpenInRules.h"
#include "app/shell/TamrolApp.h"
#include "app/shell/TamrolDoc.h"
#include "dialogs/general/MessageBoxes.h"
#include "model/groundplan/Bauvorhaben.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Process.h"
#include "platform/ui/CmdTarget.h"
#include "shell/about/AboutDlg.h"
#include "shell/filedialog/IODialog.h"
#include "shell/start/ProgramFolders.h"
#include "shell/web/WebPages.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/FileDialogIds.h"
#include "sprache/common/ids/ShellIds.h"
#include "values/text/LanguageStrings.h"

BOOL CMainFrame::OnTransferCommand(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    const bool bMachine = MachineKindOfCommand(nID) >= 0;
    if ((!bMachine && !FindFrameExport(nID)) || (nCode != CN_COMMAND && nCode != CN_UPDATE_COMMAND_UI))
        return FALSE;
    if (pHandlerInfo)
        return TRUE;
    if (nCode == CN_UPDATE_COMMAND_UI)
    {
        auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
        bMachine ? OnUpdateMachineTransfer(pCmdUI) : OnUpdateExport(pCmdUI);
    }
    else
        bMachine ? OnMachineTransfer(nID) : OnExport(nID);
    return TRUE;
}

void CMainFrame::OnMachineTransfer(UINT nID)
{
    const int nKind = MachineKindOfCommand(nID);
    if (CFrameCommandServices::Get().CanTransferToMachine(nKind))
        CFrameCommandServices::Get().TransferToMachine(nKind, nullptr);
}

void CMainFrame::OnUpdateMachineTransfer(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CFrameCommandServices::Get().CanTransferToMachine(MachineKindOfCommand(pCmdUI->m_nID)));
}

void CMainFrame::OnExport(UINT nID)
{
    const FrameExport* pExport = FindFrameExport(nID);
    auto* pApp = static_cast<CTamrolApp*>(AfxGetApp());
    if (!pExport || !pApp || !CFrameCommandServices::Get().CanExport(nID))
        return;
    CString path = pExport->lpszDefaultName;
    if (pApp->PromptSaveFile(path, pExport->nFileType))
        CFrameCommandServices::Get().Export(nID, path);
}

void CMainFrame::OnUpdateExport(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CFrameCommandServices::Get().CanExport(pCmdUI->m_nID));
}

void CMainFrame::OnSystemInfo()
{
    // The report tool beside the program; it runs on by itself, and a missing tool is no error.
    AfxStartProgram({GetPfad(PFAD_PROGRAMM, TRUE) + "PELNOR.EXE"});
}

void CMainFrame::OnWebPage(UINT nCommand)
{
    OpenWebPage(nCommand);
}

void CMainFrame::OnAppAbout()
{
    CAboutDlg dialog(this);
    dialog.DoModal();
}

BOOL CMainFrame::OpenInOfficeProgram(int nProgram, const CString& strFile)
{
    // The office suite's word processor (1) or spreadsheet (2); the file is one argument, so that
    // no text in its name can add others.
    const CString strModule = nProgram == kOfficeWordProcessor ? "--writer" : "--calc";
    if (AfxStartProgram({"libreoffice", strModule, strFile}) == ERROR_SUCCESS)
        return TRUE;
    return AfxStartProgram({"xdg-open", strFile}) == ERROR_SUCCESS;
}

void CMainFrame::OnMailProject()
{
    CTamrolDoc* pDoc = GetTamrolDoc();
    const CBauvorhaben* pProject = pDoc ? pDoc->GetBauvorhaben() : nullptr;
    CString name = pProject ? pProject->m_strDateiName : CString();
    if (name.IsEmpty() && pDoc)
        name = pDoc->GetTitle();
    MailProject(this, pProject, name);
}

void CMainFrame::OnProjectInfo()
{
    CProjektbeschreibung dialog(this);
    dialog.DoModal();
}

void CMainFrame::OnOpenIn()
{
    const CBauvorhaben* pProject = GetAktivesBlatt() ? GetBauvorhaben() : nullptr;
    const int nMode = pProject ? pProject->GetKonstruktionsart() : 0;
    // Without a project whose construction is chosen, the command opens a file as File Open does.
    if (nMode == 0)
    {
        SendMessage(WM_COMMAND, ID_FILE_OPEN);
        return;
    }
    CString path;
    if (!CFrameCommandServices::Get().CanInsertProject() ||
        !FileDialogInFolder(TRUE, 0, IDS_TYPE_PROJECT, this, PFAD_OPENIN, path))
        return;
    switch (CheckOpenInFile(path, nMode))
    {
    case EOpenInCheck::Accepted:
        CFrameCommandServices::Get().InsertProject(path);
        break;
    case EOpenInCheck::Refused:
        TamrolMessageBoxId(IDS_OPEN_IN_REFUSED, MB_OK, 0);
        break;
    case EOpenInCheck::Unreadable:
        break;
    }
}

void CMainFrame::OnUpdateOpenIn(CCmdUI* pCmdUI)
{
    const CBauvorhaben* pProject = GetAktivesBlatt() ? GetBauvorhaben() : nullptr;
    pCmdUI->Enable(!pProject || pProject->GetKonstruktionsart() == 0 ||
                   CFrameCommandServices::Get().CanInsertProject());
}
