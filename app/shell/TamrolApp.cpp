#include "app/shell/TamrolApp.h"

#include "app/document/MeasurementImport.h"
#include "app/document/ProjectOpening.h"
#include "app/shell/AppServices.h"
#include "app/shell/DlgErsteHilfe.h"
#include "app/shell/MainFrame.h"
#include "app/shell/MakroDateiDienste.h"
#include "app/shell/ProgrammBerechnungsPhasen.h"
#include "app/shell/ProgrammLoeschNachbarn.h"
#include "app/shell/ProgrammTraegerFlaechenDienste.h"
#include "app/shell/TamrolDialogFrame.h"
#include "app/shell/TamrolDoc.h"
#include "app/shell/TamrolMassenDienste.h"
#include "app/shell/TamrolZeichnungsUmgebung.h"
#include "core/ScopedInstall.h"
#include "dialogs/general/MessageBoxes.h"
#include "dialogs/members/ZierkopfMakroWahl.h"
#include "drawings/drawing/GLAusgabe.h"
#include "drawings/hidden/HideRechner.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/quantities/Massenermittlung.h"
#include "model/settings/SettingFunctions.h"
#include "model/settings/SettingsValueSource.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Profile.h"
#include "platform/base/ShowCommands.h"
#include "platform/res/Library.h"
#include "platform/ui/DocTemplate.h"
#include "shell/filedialog/IODialog.h"
#include "shell/start/LanguageChoice.h"
#include "shell/start/ProgramFolders.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/FileDialogIds.h"
#include "sprache/common/ids/MessageIds.h"
#include "sprache/common/ids/ShellIds.h"
#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"

#include <array>
#include <new>
#include <optional>

namespace
{
constexpr int kRecentFiles = 4;
constexpr const char* kVersion = "Version 20.1.512 ";
} // namespace

struct CTamrolApp::CInstalledSettings
{
    CInstalledSettings(CGlobalSettings& settings, const CString& dataFolder)
        : valueSource(settings, dataFolder), globalSettings(&settings)
    {
    }

    CSettingsValueSource valueSource;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> globalSettings;
    CScopedInstall<const CValueSettings> values{&valueSource};
};

struct CTamrolApp::CInstalledMakroDienste
{
    explicit CInstalledMakroDienste(const CStiftTabelle& stifte) : dienste(stifte) {}

    CTamrolMakroDienste dienste;
    CScopedInstall<CMakroDienste> install{&dienste};
    // The decorative ends' Load and Save reach their folder and chooser.
    CZierkopfMakroDialoge zierkopfMakros;
    CScopedInstall<CZierkopfMakroWahl> zierkopfInstall{&zierkopfMakros};
};

struct CTamrolApp::CInstalledDialoge
{
    CInstalledTamrolDialogFrame dialogFrame;
    // The drawings reach the active sheet's areas, the storey bar and the folders.
    CTamrolZeichnungsUmgebung zeichnungen;
    CScopedInstall<const CZeichnungsUmgebung> zeichnungenInstall{&zeichnungen};
    // Areas that show hidden lines compute them.
    CHideRechner verdeckt;
    CScopedInstall<CVerdecktRechner> verdecktInstall{&verdeckt};
    // 3D drawings compile their display lists with OpenGL.
    COpenGLAusgabe openGL;
    CScopedInstall<CGLAusgabe> openGLInstall{&openGL};
    // The quantity take-off finds the user's texts.
    CTamrolMassenDienste massen;
    CScopedInstall<CMassenDienste> massenInstall{&massen};
};

CTamrolApp::CTamrolApp() : CKormoApp(kMainProgramName), m_strBuildStamp(CString(__DATE__) + " - " + __TIME__)
{
}

CTamrolApp::~CTamrolApp() = default;

CTamrolApp* GetTamrolApp()
{
    // Not cached: an application object may end and another begin in one process.
    return dynamic_cast<CTamrolApp*>(AfxGetApp());
}

BOOL CTamrolApp::InitApplication()
{
    // The profile is still the program's default one here; the library loaded from it answers the
    // folder names until the language of TAMROL.INI is known.
    bool bFellBack = false;
    m_hLanguage = LoadLanguageLibrary(GetProfileString("SPRACHE", "SPRACHE", ""), bFellBack);
    if (!m_hLanguage)
    {
        MessageBox(nullptr, LanguageMissingMessage(), kLanguageInfoCaption, MB_OK | MB_ICONERROR);
        return FALSE;
    }
    AfxSetResourceHandle(m_hLanguage);
    WNDCLASS windowClass{CS_DBLCLKS, kTamrolWindowClass, LoadCursor(IDC_CURSOR_MAIN), nullptr};
    AfxRegisterClass(&windowClass);
    return CKormoApp::InitApplication();
}

BOOL CTamrolApp::InitInstance()
{
    // Before anything is read: the first start gives the user's folders the installation's defaults.
    GetProgramFolders().SeedUserFolders();
    SetCurrentDataFolder(GetPfad(PFAD_USERDATEN, FALSE));
    if (!FindRunningInstance())
        return FALSE;
    ScanSwitches();
    SetProfilePath();
    if (!LoadChosenLanguage())
        return FALSE;
    // The start reads hundreds of settings: each file once, until the main frame shows.
    std::optional<CProfileReadScope> settingsRead;
    settingsRead.emplace();
    if (!RegisterSheetTemplates() || !LoadDataTables())
        return FALSE;
    LoadAppTables();
    LoadStdProfileSettings(kRecentFiles);
    ReadLocaleSeparators();

    auto* pMainFrame = new CMainFrame;
    m_pMainWnd = pMainFrame;
    if (!pMainFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return FALSE;
    // The frame comes on the screen before the project opens, so that the user sees the program start
    // sooner; what opening asks (an import's dialog, a damaged file's box) stands over it. Its bars take
    // the open project's states before their first paint, as they did when the frame came after it.
    pMainFrame->ShowWindow(pMainFrame->GetErsteAnzeige(m_nCmdShow));
    DispatchCommandLine(FileArgument(), *this);
    pMainFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
    pMainFrame->UpdateWindow();
    settingsRead.reset();
    ShowFirstSteps(*pMainFrame);
    return TRUE;
}

BOOL CTamrolApp::FindRunningInstance()
{
    CWnd* pRunning = CWnd::FindWindow(kTamrolWindowClass, nullptr);
    if (!pRunning)
        return TRUE;
    pRunning->BringWindowToTop();
    if (pRunning->IsIconic())
        pRunning->ShowWindow(SW_RESTORE);
    CWnd* pPopup = pRunning->GetLastActivePopup();
    if (pPopup && pPopup != pRunning)
        pPopup->BringWindowToTop();
    m_bInitialised = FALSE;
    return FALSE;
}

BOOL CTamrolApp::LoadChosenLanguage()
{
    // The folder names come from the library that is about to go.
    const CString spracheIni = GetPfad(PFAD_INITS, TRUE) + "Sprache.ini";
    ReleaseLanguageResources(m_hLanguage);
    bool bFromOneShot = false;
    const CString suffix = ReadLanguageSuffix(m_pszProfileName, spracheIni, bFromOneShot);
    bool bFellBack = false;
    m_hLanguage = LoadLanguageLibrary(suffix, bFellBack);
    // The one-shot choice is kept as the language that is now in force.
    if (bFromOneShot)
        WriteProfileString("Sprache", "Sprache", bFellBack ? CString() : suffix);
    if (!m_hLanguage)
    {
        MessageBox(nullptr, LanguageMissingMessage(), kLanguageInfoCaption, MB_OK | MB_ICONERROR);
        return FALSE;
    }
    if (bFellBack)
        MessageBox(nullptr, LanguageFallbackMessage(suffix), kLanguageInfoCaption, MB_OK);
    AfxSetResourceHandle(m_hLanguage);
    return TRUE;
}

BOOL CTamrolApp::LoadDataTables()
{
    try
    {
        AllocTables();
        CString path = GetProfileString("PFADE", "DATATAB", "");
        if (path.IsEmpty())
            path = GetPfad(PFAD_INITS, TRUE) + LoadLanguageString(IDS_DATATAB_FILE);
        m_pDataTab = std::make_unique<EDataTab>(path, true);
        return TRUE;
    }
    catch (const std::bad_alloc&)
    {
        return DataTablesFailed(LoadLanguageString(IDS_OUT_OF_MEMORY));
    }
    catch (CException* e)
    {
        CString text = LoadLanguageString(IDS_ERROR);
        if (const auto* pFileError = dynamic_cast<CFileException*>(e))
        {
            CString cause;
            cause.Format(" %i", pFileError->m_cause);
            text = LoadLanguageString(IDS_DATATAB_NOT_LOADED);
            text.Replace("%1", cause);
        }
        e->Delete();
        return DataTablesFailed(text);
    }
}

BOOL CTamrolApp::DataTablesFailed(const CString& text)
{
    m_bInitialised = FALSE;
    FreeDataTables();
    TamrolMessageBox(text, MB_OK | MB_ICONSTOP, 0);
    return FALSE;
}

void CTamrolApp::LoadAppTables()
{
    m_Settings.SetProfilePath(m_pszProfileName);
    m_Settings.ReadProfile();
    m_pInstalledSettings = std::make_unique<CInstalledSettings>(m_Settings, GetPfad(PFAD_INITS, TRUE));
    LoadStifte(true);
    m_pInstalledMakroDienste = std::make_unique<CInstalledMakroDienste>(GetStiftTabelle());
    GetFontTable().Load(LoadLanguageString);
    // The dialogs reach the frame, the pens and the item table, and the dialog targets the windows.
    m_pInstalledDialoge = std::make_unique<CInstalledDialoge>();
    m_pBerechnungsPhasen = std::make_unique<CProgrammBerechnungsPhasen>();
    m_pLoeschNachbarn = std::make_unique<CProgrammLoeschNachbarn>();
    m_pTraegerFlaechenDienste = std::make_unique<CProgrammTraegerFlaechenDienste>(m_Settings);
}

void CTamrolApp::SaveAppState()
{
    SaveStifte();
    m_Settings.WriteMassproperties();
    CString minimalinhalt;
    minimalinhalt.Format("%lf", m_Settings.m_Minimalinhalt);
    WriteProfileString("Allgemein", "Minimalinhalt", minimalinhalt);
    WriteProfileString("Tamrol", "Version", kVersion);
}

void CTamrolApp::FreeDataTables()
{
    FreeTables();
    m_mapTemplates.clear();
    m_pDataTab.reset();
}

int CTamrolApp::ExitInstance()
{
    if (m_bInitialised)
    {
        if (HasTables())
        {
            SaveAppState();
            SaveStdProfileSettings();
        }
        FreeDataTables();
    }
    LoescheGesamtBerechnung();
    LoescheMassenermittlung();
    m_pTraegerFlaechenDienste.reset();
    m_pBerechnungsPhasen.reset();
    m_pLoeschNachbarn.reset();
    m_pInstalledDialoge.reset();
    m_pInstalledMakroDienste.reset();
    m_pInstalledSettings.reset();
    ReleaseLanguageResources(m_hLanguage);
    return CKormoApp::ExitInstance();
}

void CTamrolApp::ProcessWndProcException(CException* e, const MSG*)
{
    std::array<char, 254> message{};
    e->GetErrorMessage(message.data(), static_cast<UINT>(message.size()));
    TamrolMessageBoxEx(message.data(), "CTamrolApp::ProcessWndProcException:", MB_OK, 0);
    e->Delete();
}

int CTamrolApp::FindNearestPen(DWORD rgb)
{
    return ::FindNearestPen(GetStiftTabelle(), rgb);
}

int CTamrolApp::GetProfileInteger(LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszDefault) const
{
    return ProfileTextToInt(GetProfileString(lpszSection, lpszKey, lpszDefault));
}

void CTamrolApp::WriteProfileInteger(LPCTSTR lpszSection, LPCTSTR lpszKey, int nValue)
{
    CString text;
    text.Format("%d", nValue);
    WriteProfileString(lpszSection, lpszKey, text);
}

CString CTamrolApp::GetMaterialDbName() const
{
    return "material" + GetProfileString("SPRACHE", "SPRACHE", "") + ".mdb";
}

CString CTamrolApp::GetBaustoffDbName() const
{
    return "baustoff" + GetProfileString("SPRACHE", "SPRACHE", "") + ".mdb";
}

BEGIN_MESSAGE_MAP(CTamrolApp, CKormoApp)
ON_COMMAND(ID_FILE_NEW, &CTamrolApp::OnFileNewProject)
ON_COMMAND(ID_FILE_OPEN, &CTamrolApp::OnFileOpenProject)
END_MESSAGE_MAP()

void CTamrolApp::OnFileNewProject()
{
    ::NewProject(*this);
}

void CTamrolApp::OnFileOpenProject()
{
    OpenProjectFromDialog(*this, *this);
}

CDocument* CTamrolApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    return OpenProjectFile(*this, lpszFileName);
}

void CTamrolApp::NewProject()
{
    ::NewProject(*this);
}

void CTamrolApp::ImportDXF(const CString& path)
{
    ShowCannotOpenYet(path);
}

void CTamrolApp::ImportDDSRoof(const CString& path)
{
    ShowCannotOpenYet(path);
}

void CTamrolApp::ImportASCIIGrundriss(const CString& path)
{
    ImportMeasurementFile(*this, path);
}

void CTamrolApp::OpenProject(const CString& path)
{
    OpenDocumentFile(path);
}

bool CTamrolApp::PromptSaveFile(CString& path, UINT nFileTypeId)
{
    // Only the timber list proposes its current name; the DDS transfer starts in the DDS folder;
    // every other export starts in the current data folder.
    const CString proposedName = nFileTypeId == IDS_TYPE_TIMBER_LIST ? path : CString();
    const CString ddsFolder =
        nFileTypeId == IDS_TYPE_DDS_TRANSFER ? LoadLanguageString(IDS_DDS_FOLDER) : CString();
    CIODialog dialog(FALSE, IDS_TITLE_SAVE_AS, nFileTypeId,
                     ddsFolder.IsEmpty() ? nullptr : static_cast<LPCTSTR>(ddsFolder),
                     proposedName.IsEmpty() ? nullptr : static_cast<LPCTSTR>(proposedName), m_pMainWnd);
    dialog.SetCheckOptions(TRUE, nFileTypeId == IDS_TYPE_TAMROL_OR_DDS);
    path.Empty();
    if (dialog.DoModal() != IDOK)
        return false;
    path = dialog.GetPathName();
    return true;
}
