/*
 * Replaces the open project by a new, chosen, extracted or restored one. OpenProjectFromDialog
 * picks the file, offers to save, closes everything and then branches on the file kind; archives
 * and backups are first turned into a .tam file, which goes to app.OpenDocumentFile like any other
 * project. Saving is settled before CloseAllDocuments is called, because a refusal must leave the
 * open project in place.
 */
#include "app/document/ProjectOpening.h"

#include "app/document/FileErrorBox.h"
#include "app/document/ProjectVersion.h"
#include "app/shell/TamrolApp.h"
#include "app/shell/TamrolDoc.h"
#include "app/start/CommandLineDispatch.h"
#include "core/store/DataBase.h"
#include "core/store/DataBaseException.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Path.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/View.h"
#include "shell/filedialog/IODialog.h"
#include "shell/start/FileHelpers.h"
#include "sprache/common/ids/FileDialogIds.h"
#include "sprache/common/ids/ShellIds.h"

#include <array>

namespace
{
constexpr const char* kNoticeCaption = "Hinweis";

// "C:\p\haus.tac" splits into "C:", "\p\", "haus" and ".tac"; Stem joins the first three to
// "C:\p\haus".
struct SplitPath
{
    std::array<char, _MAX_DRIVE> drive{};
    std::array<char, _MAX_DIR> dir{};
    std::array<char, _MAX_FNAME> name{};
    std::array<char, _MAX_EXT> ext{};

    explicit SplitPath(const CString& path)
    {
        _splitpath(path, drive.data(), dir.data(), name.data(), ext.data());
    }
    // Drive, folder and name, without the extension.
    CString Stem() const { return CString(drive.data()) + dir.data() + name.data(); }
};

// The wait cursor while an object of this class lives.
class CWaitCursor
{
public:
    CWaitCursor()
    {
        if (CWinApp* pApp = AfxGetApp())
            pApp->BeginWaitCursor();
    }
    ~CWaitCursor()
    {
        if (CWinApp* pApp = AfxGetApp())
            pApp->EndWaitCursor();
    }
    // A copy would call EndWaitCursor a second time for one BeginWaitCursor.
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
} // namespace

bool SaveAllModified(CTamrolApp& app)
{
    POSITION templatePos = app.GetFirstDocTemplatePosition();
    while (templatePos)
    {
        CDocTemplate* pTemplate = app.GetNextDocTemplate(templatePos);
        POSITION docPos = pTemplate->GetFirstDocPosition();
        // GetNextDoc moves docPos on before SaveModified runs. The first refusal ends the walk;
        // documents saved before it stay saved.
        while (docPos)
            if (!pTemplate->GetNextDoc(docPos)->SaveModified())
                return false;
    }
    return true;
}

void NewProject(CTamrolApp& app)
{
    if (!SaveAllModified(app))
        return;
    app.CloseAllDocuments(FALSE);
    // The qualified call runs the base class's OnFileNew and passes over any override in
    // CTamrolApp.
    app.CWinApp::OnFileNew();
    app.m_bNewProject = TRUE;
}

bool PromptOpenFile(CTamrolApp& app, CString& path)
{
    CIODialog dialog(TRUE, IDS_TITLE_OPEN, 0, nullptr, nullptr, app.m_pMainWnd);
    dialog.SetFileTypes(FALSE, {IDS_TYPE_PROJECT, IDS_TYPE_DDS_ROOF, IDS_TYPE_DXF, IDS_TYPE_BACKUP,
                                IDS_TYPE_ARCHIVE, IDS_TYPE_MEASURE_LIST});
    if (dialog.DoModal() != IDOK)
        return false;
    path = dialog.GetPathName();
    // A bare file name has no folder to take over, so the data folder then stays as it was.
    if (LastPathSeparator(path) >= 0)
        SetDataFolderOf(path);
    return true;
}

void OpenProjectFromDialog(CTamrolApp& app, ICommandLineActions& imports)
{
    CString path;
    // The || skips the question about saving when no file was chosen.
    if (!PromptOpenFile(app, path) || !SaveAllModified(app))
        return;
    app.CloseAllDocuments(FALSE);
    switch (GetFileKind(path))
    {
    case FILEKIND_TAM:
        app.OpenDocumentFile(path);
        break;
    case FILEKIND_DXF:
        imports.ImportDXF(path);
        break;
    case FILEKIND_RIF:
        imports.ImportDDSRoof(path);
        break;
    case FILEKIND_TAC:
        // On success path already names the extracted project instead of the archive.
        if (ExtractArchive(path))
            app.OpenDocumentFile(path);
        break;
    case FILEKIND_AFM:
        imports.ImportASCIIGrundriss(path);
        break;
    case FILEKIND_BAK:
        OpenBackup(app, path);
        break;
    default:
        // Nothing the program opens: the closed project stays closed.
        break;
    }
}

bool ExtractArchive(CString& path)
{
    CWaitCursor wait;
    CString project = SplitPath(path).Stem() + ".tam";
    CIODialog dialog(FALSE, IDS_TITLE_SAVE_AS, IDS_TYPE_PROJECT, nullptr, project, AfxGetMainWnd());
    if (dialog.DoModal() != IDOK)
        return false;
    project = dialog.GetPathName();
    // Zero means that the project was written; any other value is the cause shown to the user.
    // path still names the archive here, so the message does too.
    if (const int nCause = DecompressProjectArchive(path, project))
    {
        ShowFileError(IDS_READ_ERROR, path, nCause);
        return false;
    }
    path = project;
    return true;
}

// "C:\p\haus.bak" gives "C:\p\hausbak.tam"; if that exists, "C:\p\hausbak1.tam" is tried, then
// "C:\p\hausbak2.tam" and so on.
CString FreeBackupName(const CString& backupPath)
{
    const SplitPath split(backupPath);
    CString target = split.Stem() + "bak.tam";
    for (int nNumber = 1; FileExists(target); ++nNumber)
        target.Format("%s%s%sbak%d.tam", split.drive.data(), split.dir.data(), split.name.data(), nNumber);
    return target;
}

void OpenBackup(CTamrolApp& app, const CString& backupPath)
{
    CString target;
    try
    {
        // The cursor lives only in the try block, so a failed rename ends it before the error box
        // opens.
        CWaitCursor wait;
        target = FreeBackupName(backupPath);
        // The backup is moved, not copied: afterwards nothing is left under its old name.
        CFile::Rename(backupPath, target);
    }
    catch (CException* e)
    {
        const int nCause = CDataBaseException::FromException(e);
        ShowFileError(IDS_READ_ERROR, backupPath, nCause);
        return;
    }
    app.OpenDocumentFile(target);
}

CDocument* OpenProjectFile(CTamrolApp& app, LPCTSTR lpszPath)
{
    // A refused save answers the current document, so a non-null result does not prove that
    // lpszPath was opened.
    if (CTamrolDoc* pCurrent = GetTamrolDoc(); pCurrent && !pCurrent->SaveModified())
        return pCurrent;
    app.CloseAllDocuments(FALSE);
    const CString fileVersion = ReadFileVersion(lpszPath);
    // The notice has just an OK button and does not stop the opening.
    if (IsOtherVersion(fileVersion))
        MessageBox(app.m_pMainWnd ? app.m_pMainWnd->GetSafeHwnd() : nullptr, VersionNoticeText(fileVersion),
                   kNoticeCaption, MB_OK);
    // Qualified because app.OpenDocumentFile would lead back into this function.
    CDocument* pDocument = app.CWinApp::OpenDocumentFile(lpszPath);
    if (!pDocument)
    {
        // The failed file left nothing behind; the user goes on with an empty project.
        app.CWinApp::OnFileNew();
        return nullptr;
    }
    POSITION viewPos = pDocument->GetFirstViewPosition();
    if (CView* pView = viewPos ? pDocument->GetNextView(viewPos) : nullptr)
        pView->SetFocus();
    return pDocument;
}
