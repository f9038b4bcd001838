#include "app/shell/TamrolDoc.h"

#include "app/document/DocumentServices.h"
#include "app/document/FileErrorBox.h"
#include "app/document/ProjectVersion.h"
#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "core/store/DataBase.h"
#include "core/store/DataBaseException.h"
#include "dialogs/general/MessageBoxes.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/roof/Dach.h"
#include "model/services/AenderungsVermerk.h"
#include "platform/base/File.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "shell/filedialog/IODialog.h"
#include "shell/start/FileHelpers.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/FileDialogIds.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "sprache/common/ids/ShellIds.h"
#include "values/text/LanguageStrings.h"

#include <vector>

namespace
{
// Projects below this data version are converted after loading.
constexpr WORD kConversionBelow = 18;
// Projects below this data version note the version that wrote their file.
constexpr WORD kVersionNotesBelow = 20;
constexpr const char* kVersionUnknown = " < Version 13.1";

CTamrolDoc* s_pDocument = nullptr;
} // namespace

IMPLEMENT_DYNCREATE(CTamrolDoc, CDocument)

BEGIN_MESSAGE_MAP(CTamrolDoc, CDocument)
ON_COMMAND(ID_FILE_SAVE, &CTamrolDoc::OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, &CTamrolDoc::OnFileSaveAs)
ON_COMMAND_RANGE(ID_PROFILEINGABE, ID_PROFILEINGABE, &CTamrolDoc::OnProfileingabe)
ON_COMMAND_RANGE(ID_LATTENDIALOG, ID_PROFIL_OEFFNEN, &CTamrolDoc::OnProfileingabe)
END_MESSAGE_MAP()

CTamrolDoc::CTamrolDoc()
{
    s_pDocument = this;
}

CTamrolDoc::~CTamrolDoc()
{
    m_pBauvorhaben = nullptr;
    if (s_pDocument == this)
        s_pDocument = nullptr;
}

CTamrolDoc* GetTamrolDoc()
{
    return s_pDocument;
}

CBauvorhaben* CTamrolDoc::GetBauvorhaben() const
{
    return m_pBauvorhaben;
}

BOOL CTamrolDoc::OnNewDocument()
{
    CDocumentServices& services = CDocumentServices::Get();
    services.RestartSaveReminder();
    if (!CDocument::OnNewDocument())
        return FALSE;
    if (!m_pBauvorhaben && !CreateEmptyProject())
        return FALSE;
    if (m_pBauvorhaben->m_nDatenVersion < kConversionBelow)
        services.ConvertOldProject();
    services.PrepareNewProject();
    return TRUE;
}

BOOL CTamrolDoc::CreateEmptyProject()
{
    CDataBase& store = *GetDataBase();
    // The half-made root leaves the store again before a retry and when the user gives up.
    const auto DropHalfMadeRoot = [this]
    {
        if (m_pBauvorhaben && m_pBauvorhaben->IsInDataBase())
            m_pBauvorhaben->RemoveFromDataBase();
        m_pBauvorhaben = nullptr;
        SetModifiedFlag(FALSE);
    };
    for (;;)
    {
        try
        {
            int nCause = CDataBaseException::none;
            if (!store.Load(nullptr, &nCause))
                throw CDataBaseException(nCause);
            m_pBauvorhaben = new CBauvorhaben(1);
            m_pBauvorhaben->AddToDataBase(FALSE);
            return TRUE;
        }
        catch (const CDataBaseException& e)
        {
            DropHalfMadeRoot();
            if (e.ReportError())
                continue;
        }
        catch (CException* e)
        {
            e->Delete();
            DropHalfMadeRoot();
        }
        // Without an empty project the program cannot go on.
        if (CWnd* pMainWnd = AfxGetMainWnd())
            pMainWnd->PostMessage(WM_CLOSE);
        return FALSE;
    }
}

void CTamrolDoc::DeleteContents()
{
    // The store belongs to the newest document; one that is on its way out leaves it alone.
    if (s_pDocument == this)
    {
        CDocumentServices::Get().ResetComputation();
        // The roof object goes with its project.
        SchliesseDach();
        GetDataBase()->CloseStore(FALSE);
    }
    m_pBauvorhaben = nullptr;
}

BOOL CTamrolDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    const CString path(lpszPathName);
    CDocumentServices& services = CDocumentServices::Get();
    services.RestartSaveReminder();
    if (!CDocument::OnOpenDocument(lpszPathName))
    {
        ShowFileError(IDS_READ_ERROR, path);
        return FALSE;
    }
    CDataBase& store = *GetDataBase();
    int nCause = CDataBaseException::none;
    if (!store.Load(lpszPathName, &nCause))
    {
        // What was read of a damaged file is no project to go on with: under the file's name a
        // later save would replace the file with it.
        ShowFileError(IDS_READ_ERROR, path, nCause);
        return FALSE;
    }
    if (nCause == CDataBaseException::cancelled)
        return FALSE;
    const bool bOpened = SwallowExceptions(
        [&]
        {
            store.CheckBuckets();
            ChooseProjectRoot();
            if (!m_pBauvorhaben)
            {
                if (IsCatchMode())
                    TamrolMessageBox("Kein gültiges Bauvorhaben vorhanden !!", MB_OK, 0);
                m_pBauvorhaben = new CBauvorhaben(0);
                m_pBauvorhaben->AddToDataBase(FALSE);
            }
            NoteOldVersion();
            services.PrepareLoadedProject();
            m_pBauvorhaben->KonvertiereAlteTeilwaende();
            // Older projects kept the CAD elements with their storeys; the drawings find them in the store.
            m_pBauvorhaben->UebernimmCadObjekte();
            if (m_pBauvorhaben->GetKonstruktionsart() == CBauvorhaben::kMehrereSchichten &&
                m_pBauvorhaben->m_nDatenVersion < kConversionBelow)
            {
                m_pBauvorhaben->UebertrageBezugAlterInnenwaende();
                services.ConvertOldProject();
            }
            m_pBauvorhaben->GeschosseNachLaden();
            // The start-up recomputes what the project derives from its input: no change of the
            // user's, so a project just opened closes without the question.
            const BOOL bWasModified = IsModified();
            services.StartLoadedProject();
            SetModifiedFlag(bWasModified);
            // Every sheet shows the whole project anew once, when the opening command ends.
            VermerkeAenderung(SAenderungsVermerk::kGrundriss | SAenderungsVermerk::kDach |
                              SAenderungsVermerk::kHoelzer);
        });
    if (!bOpened)
    {
        ShowFileError(IDS_READ_ERROR, path);
        DeleteContents();
        return FALSE;
    }
    ShowLoadRepairs(store.GetLoadRepairs(), path);
    return TRUE;
}

void CTamrolDoc::ChooseProjectRoot()
{
    std::vector<CBauvorhaben*> roots;
    CTypIter<CBauvorhaben> iter;
    while (CRefObject* pObject = iter.GetNext())
        roots.push_back(static_cast<CBauvorhaben*>(pObject));
    for (CBauvorhaben* pRoot : roots)
    {
        // The passes of a root may ask for the current root.
        m_pBauvorhaben = pRoot;
        if (pRoot->IsValid())
            pRoot->PruefeKonsistenz();
    }
    if (roots.size() < 2)
        return;
    if (IsCatchMode())
        TamrolMessageBox("Mehrere Bauvorhaben vorhanden !!", MB_OK, 0);
    // The invalid ones go; the last valid one is the project.
    m_pBauvorhaben = nullptr;
    for (CBauvorhaben* pRoot : roots)
    {
        if (pRoot->IsValid())
            m_pBauvorhaben = pRoot;
        else
            pRoot->RemoveFromDataBase();
    }
}

void CTamrolDoc::NoteOldVersion()
{
    if (m_pBauvorhaben->m_nDatenVersion >= kVersionNotesBelow)
        return;
    CString storePath;
    GetDataBase()->GetProjektName(storePath, TRUE);
    const CString versionText = storePath.IsEmpty() ? CString() : ReadHeaderVersionText(storePath);
    if (versionText.IsEmpty())
    {
        m_pBauvorhaben->m_strErstellVersion = kVersionUnknown;
        m_pBauvorhaben->m_strSpeicherVersion = kVersionUnknown;
        return;
    }
    m_pBauvorhaben->m_strErstellVersion = versionText;
    m_pBauvorhaben->m_strSpeicherVersion = " <= " + versionText;
}

BOOL CTamrolDoc::HoldsNothing() const
{
    return !m_pBauvorhaben || m_pBauvorhaben->GetAnzahlObjekte(TRUE) == 0;
}

BOOL CTamrolDoc::SaveModified()
{
    // A project without content is not worth the question.
    if (HoldsNothing())
        SetModifiedFlag(FALSE);
    const BOOL bGoOn = CDocument::SaveModified();
    if (bGoOn && IsModified())
        CDocumentServices::Get().ClearDialogTargetLinks();
    return bGoOn;
}

BOOL CTamrolDoc::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    CString name = lpszPathName ? lpszPathName : "";
    if (m_bPendingSaveName)
    {
        name = m_strPendingSaveName;
        m_bPendingSaveName = 0;
        m_strPendingSaveName.Empty();
    }
    const bool bChosen = name.IsEmpty();
    if (bChosen)
    {
        name = m_strTitle;
        if (bReplace)
        {
            if (const int nBad = name.FindOneOf(" #%;/\\"); nBad >= 0)
                name = name.Left(nBad);
            const CString extension = GetDefaultExtension();
            if (!extension.IsEmpty() && name.Right(extension.GetLength()).CompareNoCase(extension) != 0)
                name += extension;
        }
        CIODialog dialog(FALSE, bReplace ? IDS_TITLE_SAVE_AS : IDS_TITLE_SAVE_COPY_AS, IDS_TYPE_PROJECT,
                         nullptr, name, AfxGetMainWnd());
        dialog.SetFileTypes(TRUE, {IDS_TYPE_PROJECT, IDS_TYPE_ARCHIVE});
        if (dialog.DoModal() != IDOK)
            return FALSE;
        name = dialog.GetPathName();
    }
    // Only a file that this save made is removed when it fails; a file that was there before is
    // kept whole by the store.
    const bool bExisted = FileExists(name);
    if (!CDocument::DoSave(name, bReplace))
    {
        if (bChosen && !bExisted && FileExists(name) && !SwallowExceptions([&] { CFile::Remove(name); }))
            TamrolMessageBox("Warning: failed to delete file after failed SaveAs.\n", MB_OK, 0);
        return FALSE;
    }
    SetDataFolderOf(GetPathName());
    return TRUE;
}

BOOL CTamrolDoc::OnSaveDocument(LPCTSTR lpszPathName)
{
    const CString path(lpszPathName);
    // Floors have no stored form yet: writing the project would lose them.
    if (const CBauvorhaben* pProjekt = GetBauvorhaben(); pProjekt && pProjekt->HatBoeden())
    {
        ShowFileError(IDS_SAVE_ERROR, path, 0, LoadLanguageString(IDS_SAVE_FLOORS_NOT_STORED));
        return FALSE;
    }
    CDocumentServices& services = CDocumentServices::Get();
    services.RestartSaveReminder();
    services.PrepareSave();
    CDataBase& store = *GetDataBase();
    SwallowExceptions([&] { store.CheckBuckets(); });
    CString kept;
    try
    {
        if (GetFileKind(path) == FILEKIND_TAC)
            store.SaveCompressed(path, &kept);
        else
            store.Save(path);
    }
    catch (const CDataBaseException& e)
    {
        if (e.m_nCause != CDataBaseException::cancelled)
            ShowFileError(IDS_SAVE_ERROR, path, e.m_nCause, kept);
        return FALSE;
    }
    // The archive holds the whole project now, although the store's own file did not change.
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CTamrolDoc::OnFileSave()
{
    DoSave(GetPathName());
}

void CTamrolDoc::OnFileSaveAs()
{
    DoSave(nullptr);
}

CString CTamrolDoc::GetDefaultExtension() const
{
    CString extension;
    if (m_pDocTemplate)
        m_pDocTemplate->GetDocString(extension, CDocTemplate::filterExt);
    return extension;
}

void CTamrolDoc::OnPathChanged()
{
    CString path;
    GetDataBase()->GetProjektName(path, TRUE);
    const int nSeparator = LastPathSeparator(path);
    if (m_pBauvorhaben)
    {
        CString name = path.Mid(nSeparator + 1);
        if (const int nDot = name.ReverseFind('.'); nDot >= 0)
            name = name.Left(nDot);
        m_pBauvorhaben->m_strDateiName = name;
    }
    SetDataFolderOf(path);
}

int CTamrolDoc::UpdateDependants(CObject* pObject)
{
    if (!m_pBauvorhaben)
        return 0;
    CDocumentServices& services = CDocumentServices::Get();
    return services.UpdateWallItems(pObject) + services.CheckDistributions(pObject);
}

void CTamrolDoc::SetSaveAsPath(LPCTSTR lpszPath)
{
    m_strPendingSaveName = lpszPath;
    m_bPendingSaveName = 1;
}

void ShowCannotOpenYet(const CString& path)
{
    CString text;
    text.Format(LoadLanguageString(IDS_CANNOT_OPEN_YET), static_cast<LPCTSTR>(path));
    TamrolMessageBox(text, MB_OK | MB_ICONINFORMATION, 0);
}
