/*
 * Runs the mail command from start to end: check the folder, store and project, ask for the
 * details, save a compressed copy, start the mail program and show the outcome. Every outcome
 * after the dialog is expressed as a mail result code, so that ShowResult can find its text.
 * Cancelling the dialog ends the command before any file is deleted or written.
 */
#include "app/mail/MailCommand.h"

#include "app/mail/DlgSendMail.h"
#include "app/mail/MailHandOff.h"
#include "core/store/DataBase.h"
#include "core/store/DataBaseException.h"
#include "dialogs/general/MessageBoxes.h"
#include "model/groundplan/Bauvorhaben.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Process.h"
#include "shell/start/FileHelpers.h"
#include "shell/start/ProgramFolders.h"
#include "sprache/common/ids/ShellIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
// A code without a text shows nothing. Success has one, so a message that was handed over is
// confirmed as well.
void ShowResult(int nResult)
{
    UINT nTitle = 0;
    if (const UINT nText = MailResultText(EMailCall::Send, nResult, nTitle))
        TamrolMessageBoxIds(nText, nTitle, MB_OK | MB_ICONEXCLAMATION, 0);
}
} // namespace

CString MailAttachmentPath(const CString& strDataFolder, const CString& strProjectName)
{
    const CString strCompressed = strDataFolder + "Compressed/";
    // With the data folder "Daten/" and the project "Haus" the path is
    // "Daten/Compressed/Haus.tac", or "Daten/Haus.tac" when the subfolder cannot be made.
    CString path = (CreateFolderChain(strCompressed) ? strCompressed : strDataFolder) + strProjectName;
    ChangeExtension("tac", path);
    return path;
}

void MailProject(CWnd* pParent, const CBauvorhaben* pProject, const CString& strProjectName)
{
    CDataBase* pStore = GetDataBase();
    const CString strDataFolder = GetPfad(PFAD_DATEN, TRUE);
    if (strDataFolder.IsEmpty())
    {
        // No data folder: the command ends with the folder it looked for; the program goes on.
        CString text;
        text.Format(LoadLanguageString(IDS_PATH_NOT_FOUND),
                    (GetPfad(PFAD_PROGRAMM, FALSE) + LoadLanguageString(IDS_DATA_FOLDER)).GetString());
        TamrolMessageBoxEx(text, LoadLanguageString(IDS_PATH_NOT_FOUND_TITLE), MB_OK | MB_ICONEXCLAMATION, 0);
        return;
    }
    // Without an open store or a project there is nothing to send, and the command ends silently.
    if (!pStore || !pProject)
        return;
    const CString strAttachment = MailAttachmentPath(strDataFolder, strProjectName);
    CDlgSendMail dialog(pParent);
    if (dialog.DoModal() != IDOK)
        return;
    const CString strNote =
        BuildMailNote(dialog.m_Customer, pProject->m_strErstellVersion, pProject->m_strSpeicherVersion);
    // A copy of the project as it stands: the document's own file, name and state stay.
    DeleteFileIfExists(strAttachment);
    // Store errors are thrown as objects and the others as pointers that the handler must delete,
    // hence two handlers. Both report the attachment as not found, and the mail program is not
    // started.
    try
    {
        pStore->SaveCompressed(strAttachment);
    }
    catch (const CDataBaseException&)
    {
        ShowResult(kMailAttachmentNotFound);
        return;
    }
    catch (CException* pException)
    {
        pException->Delete();
        ShowResult(kMailAttachmentNotFound);
        return;
    }
    DWORD dwExit = 0;
    const LONG nStart = AfxStartProgram(
        MailCommand(strAttachment, MailSubject(strAttachment), strNote, RecipientMailbox(dialog.m_Customer.nRecipient)),
        TRUE, &dwExit);
    // nStart takes precedence: dwExit counts only when the start itself succeeded.
    ShowResult(MailResultOfOpener(nStart, dwExit));
}
