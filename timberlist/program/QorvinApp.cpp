#include "timberlist/program/QorvinApp.h"

#include "core/ScopedInstall.h"
#include "dialogs/general/MessageBoxes.h"
#include "platform/res/Library.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FileDrop.h"
#include "platform/ui/Menu.h"
#include "shell/about/AboutDlg.h"
#include "shell/commands/NochNichtVerfuegbar.h"
#include "shell/filedialog/IODialog.h"
#include "shell/start/LanguageChoice.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/FileDialogIds.h"
#include "sprache/common/ids/ShellIds.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/frame/QvMainFrame.h"
#include "timberlist/masterdata/Stammdaten.h"
#include "timberlist/utility/Zahlen.h"
#include "timberlist/view/QvView.h"
#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"

namespace
{
constexpr int kRecentFiles = 4;
// The help command of the help's contents.
constexpr UINT kHelpFinder = 11;

using CFolderInstall = CScopedInstall<const CProgramFolders, InstallProgramFolders>;
} // namespace

BEGIN_MESSAGE_MAP(CQorvinApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, &CQorvinApp::OnAppAbout)
ON_COMMAND(ID_FILE_OPEN, &CQorvinApp::OnFileOpen)
ON_COMMAND(ID_FILE_NEW, &CQorvinApp::OnFileNew)
ON_COMMAND(ID_HELP_FINDER, &CQorvinApp::OnHelpFinder)
ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, &CQorvinApp::OnOpenRecentFile)
ON_UPDATE_COMMAND_UI_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, &CQorvinApp::OnUpdateRecentFile)
END_MESSAGE_MAP()

CQorvinApp::CQorvinApp()
    : CWinApp(kTimberListProgramName), m_Ordner(AfxGetProgramFolder(), {}, {}, TRUE, kMainProgramName)
{
    // Beneath the folders a test installs for its scope.
    CFolderInstall::InstallBeneath(&m_Ordner);
}

CQorvinApp::~CQorvinApp()
{
    CFolderInstall::InstallBeneath(nullptr);
}

CQorvinApp* GetQorvinApp()
{
    return dynamic_cast<CQorvinApp*>(AfxGetApp());
}

CString QorvinProfileString(UINT nSectionId, UINT nKeyId, UINT nDefaultId)
{
    const CQorvinApp* pApp = GetQorvinApp();
    return pApp ? pApp->GetProfileStringId(nSectionId, nKeyId, nDefaultId) : LoadLanguageString(nDefaultId);
}

void QorvinWriteProfileString(UINT nSectionId, UINT nKeyId, const CString& text)
{
    if (CQorvinApp* pApp = GetQorvinApp())
        pApp->WriteProfileStringId(nSectionId, nKeyId, text);
}

CQvMainFrame* CQorvinApp::GetMainFrame() const
{
    return dynamic_cast<CQvMainFrame*>(m_pMainWnd);
}

BOOL CQorvinApp::InitApplication()
{
    ReleaseLanguageResources(m_hLanguage);
    // The folders' names are the libraries' texts, the same in each: the German library answers
    // them while the profile that names the language is found. The first of the two programs to
    // start gives the user's folders the installation's defaults.
    if (HMODULE hFolderNames = LoadLanguageResources(CString()))
    {
        AfxSetResourceHandle(hFolderNames);
        GetProgramFolders().SeedUserFolders();
        m_strTamrolIni = GetPfad(PFAD_INITS, TRUE) + "TAMROL.INI";
        m_strQorvinIni = GetPfad(PFAD_INITS, TRUE) + "QORVIN.INI";
        ReleaseLanguageResources(hFolderNames);
    }
    m_pszProfileName = m_strTamrolIni;
    m_strSprache = GetProfileString("SPRACHE", "SPRACHE", "");
    // No other library stands in: without its own, the program ends without a word.
    m_hLanguage = LoadLanguageResources(m_strSprache);
    if (!m_hLanguage)
        return FALSE;
    AfxSetResourceHandle(m_hLanguage);
    return CWinApp::InitApplication();
}

BOOL CQorvinApp::InitInstance()
{
    m_pszProfileName = m_strQorvinIni;
    m_RecentFiles.Load(*this, kRecentFiles);
    AddDocTemplate(new CSingleDocTemplate(IDR_QORVIN, RUNTIME_CLASS(CQvDoc), RUNTIME_CLASS(CQvMainFrame),
                                          RUNTIME_CLASS(CQvView)));
    // The switches are found whatever their letter case; the path keeps its own.
    CString fileArgument = m_lpCmdLine ? m_lpCmdLine : "";
    m_Switches.Scan(fileArgument, {ESwitch::Developer1, ESwitch::HelpTrace});
    fileArgument.Trim();
    ReadLocaleSeparators();
    // A list that cannot be read keeps what was read of it; only a window that cannot be made ends
    // the program. The window shows once the list is in it.
    OpenList(fileArgument.IsEmpty() ? nullptr : static_cast<LPCTSTR>(fileArgument), FALSE);
    CQvMainFrame* pFrame = GetMainFrame();
    if (!pFrame)
        return FALSE;
    // A list dropped on the window opens as File > Open opens it; the window holds one list, so of
    // several files dropped at once the first is opened.
    AcceptDroppedFiles(*pFrame,
                       [this](const std::vector<CString>& files) { OpenDocumentFile(files.front()); });
    pFrame->ShowWindow(m_nCmdShow);
    pFrame->UpdateWindow();
    if (CQvDoc* pList = pFrame->GetQvDoc())
        pFrame->GetStammdaten().AbgleichKlassen(*pList);
    return TRUE;
}

int CQorvinApp::ExitInstance()
{
    if (m_hLanguage)
    {
        m_RecentFiles.Save(*this);
        WriteProfileStringId(IDS_QV_RESOURCE_SECTION, IDS_QV_RESOURCE_KEY,
                             LoadLanguageString(IDS_QV_RESOURCE_VERSION));
    }
    ReleaseLanguageResources(m_hLanguage);
    return CWinApp::ExitInstance();
}

CString CQorvinApp::GetProfileStringId(UINT nSectionId, UINT nKeyId, UINT nDefaultId) const
{
    return GetProfileString(LoadLanguageString(nSectionId), LoadLanguageString(nKeyId),
                            LoadLanguageString(nDefaultId));
}

int CQorvinApp::GetProfileIntId(UINT nSectionId, UINT nKeyId, UINT nDefaultId) const
{
    return LeadingInt(GetProfileStringId(nSectionId, nKeyId, nDefaultId));
}

double CQorvinApp::GetProfileDoubleId(UINT nSectionId, UINT nKeyId, UINT nDefaultId) const
{
    return LeadingDouble(GetProfileStringId(nSectionId, nKeyId, nDefaultId));
}

void CQorvinApp::WriteProfileStringId(UINT nSectionId, UINT nKeyId, const CString& text)
{
    WriteProfileString(LoadLanguageString(nSectionId), LoadLanguageString(nKeyId), text);
}

void CQorvinApp::WriteProfileIntId(UINT nSectionId, UINT nKeyId, int nValue)
{
    CString text;
    text.Format("%d", nValue);
    WriteProfileStringId(nSectionId, nKeyId, text);
}

void CQorvinApp::WriteProfileDoubleId(UINT nSectionId, UINT nKeyId, double dValue)
{
    WriteProfileStringId(nSectionId, nKeyId, RealText(dValue));
}

CDocument* CQorvinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    return OpenList(lpszFileName, TRUE);
}

CDocument* CQorvinApp::OpenList(LPCTSTR lpszFileName, BOOL bMakeVisible)
{
    POSITION pos = GetFirstDocTemplatePosition();
    CDocTemplate* pTemplate = pos ? GetNextDocTemplate(pos) : nullptr;
    CDocument* pDoc = pTemplate ? pTemplate->OpenDocumentFile(lpszFileName, bMakeVisible) : nullptr;
    NoteRecentFile(pDoc && lpszFileName ? pDoc->GetPathName() : CString());
    return pDoc;
}

void CQorvinApp::NoteRecentFile(const CString& path)
{
    // A list read only in part has no path: it is no file to come back to.
    if (!path.IsEmpty())
        m_RecentFiles.Add(path);
    if (CQvMainFrame* pFrame = GetMainFrame())
        if (CMenu* pMenu = pFrame->GetMenu())
            m_RecentFiles.ShowInMenu(*pMenu);
}

CString CQorvinApp::GetBuildText()
{
    return CString(__DATE__) + " - " + __TIME__;
}

void CQorvinApp::OnAppAbout()
{
    CAboutDlg dialog(m_pMainWnd, GetBuildText(), CAboutDlg::BildDerSprache(m_strSprache));
    dialog.DoModal();
}

void CQorvinApp::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    if (IsHelpTrace())
    {
        CString trace;
        trace.Format("dwData=%ld, nCmd=%d", static_cast<long>(dwData), static_cast<int>(nCmd));
        TamrolMessageBoxEx(trace, "Hilfe-Info", MB_OK | MB_ICONINFORMATION, 0);
    }
    // The program's help pages come in a later version.
    const CQvMainFrame* pFrame = GetMainFrame();
    MeldeNochNichtVerfuegbar(ID_HELP_FINDER, pFrame ? pFrame->GetMenu() : nullptr);
}

void CQorvinApp::OnHelpFinder()
{
    WinHelp(0, kHelpFinder);
}

void CQorvinApp::OnFileNew()
{
    OpenList(nullptr, TRUE);
}

void CQorvinApp::OnFileOpen()
{
    CIODialog dialog(TRUE, 0, 0, CQvMainFrame::DatenOrdner(), nullptr, m_pMainWnd);
    dialog.SetFileTypes(FALSE, {IDS_TYPE_TIMBER_LIST, IDS_TYPE_TIMBER_LIST_16BIT});
    if (dialog.DoModal() == IDOK)
        OpenDocumentFile(dialog.GetPathName());
}

void CQorvinApp::OnOpenRecentFile(UINT nID)
{
    const CString path = m_RecentFiles.GetFile(static_cast<int>(nID - ID_FILE_MRU_FILE1));
    if (!path.IsEmpty())
        OpenDocumentFile(path);
}

void CQorvinApp::OnUpdateRecentFile(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_RecentFiles.GetFile(static_cast<int>(pCmdUI->m_nID - ID_FILE_MRU_FILE1)).IsEmpty());
}
