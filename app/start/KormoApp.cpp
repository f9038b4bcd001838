#include "app/start/KormoApp.h"

#include "core/SerialLog.h"
#include "core/SwallowExceptions.h"
#include "geometry/bodybooleans/DebugKopien.h"
#include "graphics/hatch/SchraffurMuster.h"
#include "model/annotations/GOMass.h"
#include "platform/base/Profile.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"
#include "shell/start/FileHelpers.h"
#include "shell/start/ProgramFolders.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/ShellIds.h"

BEGIN_MESSAGE_MAP(CKormoApp, CWinApp)
ON_COMMAND(ID_APP_EXIT, &CKormoApp::OnAppExit)
ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, &CKormoApp::OnOpenRecentFile)
END_MESSAGE_MAP()

CKormoApp::CKormoApp(LPCTSTR lpszAppName) : CWinApp(lpszAppName) {}

CKormoApp::~CKormoApp()
{
    // The pen and font tables go with the application: none stays installed after it.
    FreeTables();
}

CKormoApp* GetKormoApp()
{
    // Not cached: an application object may end and another begin in one process.
    return dynamic_cast<CKormoApp*>(AfxGetApp());
}

void CKormoApp::ScanSwitches()
{
    m_strFileArgument = m_lpCmdLine ? m_lpCmdLine : "";
    m_Switches.Scan(m_strFileArgument);
    // The object model and the geometry read their diagnostic switches from flags of their own.
    DebugKoerperschnitt::Setze(IsSwitchSet(ESwitch::Koerperschnitt));
    DebugFlaechenschnitt::Setze(IsSwitchSet(ESwitch::Flaechenschnitt));
    SetCatchMode(IsSwitchSet(ESwitch::Catch));
    // The log lies with the user's logs, whatever folder the program was started from.
    const BOOL bLog = IsSwitchSet(ESwitch::Log);
    SetLogModus(bLog, AfxGetProgramStateFolder(bLog) + "/" + kSerialLogDatei);
    MassOhneWiedererkennung::Setze(IsSwitchSet(ESwitch::NoRid));
}

void CKormoApp::SetProfilePath()
{
    // Without an INITS folder the profile lands in the program's configuration folder.
    m_strProfilePath = GetPfad(PFAD_INITS, TRUE) + "TAMROL.INI";
    m_pszProfileName = m_strProfilePath;
}

BOOL CKormoApp::AllocTables()
{
    m_pStifte = std::make_unique<CStiftTabelle>();
    m_pFonts = std::make_unique<CFontTable>();
    CStiftTabelle::Install(m_pStifte.get());
    CFontTable::Install(m_pFonts.get());
    m_pSchraffuren = std::make_unique<CSchraffurTabelle>(AlleSchraffurMuster());
    CSchraffurTabelle::Install(m_pSchraffuren.get());
    return TRUE;
}

void CKormoApp::FreeTables()
{
    CStiftTabelle::Install(nullptr);
    CFontTable::Install(nullptr);
    CSchraffurTabelle::Install(nullptr);
    m_pStifte.reset();
    m_pSchraffuren.reset();
    m_pFonts.reset();
}

SStiftOrte CKormoApp::StiftOrte() const
{
    return {GetPfad(PFAD_INITS, TRUE) + "Stifte.ini", GetPfad(PFAD_TEXTUREN, TRUE), m_strProfilePath};
}

void CKormoApp::OnAppExit()
{
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

void CKormoApp::OnOpenRecentFile(UINT nID)
{
    const CString path = m_RecentFiles.GetFile(static_cast<int>(nID - ID_FILE_MRU_FILE1));
    if (!path.IsEmpty())
        OpenDocumentFile(path);
}
