#include "platform/ui/WinApp.h"

#include "platform/base/Exceptions.h"
#include "platform/base/MessageBox.h"
#include "platform/res/Resource.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WxBridge.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/log.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <exception>
#include <new>
#include <unistd.h>

namespace
{
CWinApp* g_pApp = nullptr;
bool g_toolkitStarted = false;

void RunIdle()
{
    if (!g_pApp)
        return;
    // A few passes at most: idle work never starves input.
    for (LONG n = 0; n < 4 && g_pApp->OnIdle(n); ++n)
    {
    }
}

class TamWxApp : public wxApp
{
public:
    bool OnInit() override
    {
        Bind(wxEVT_IDLE,
             [](wxIdleEvent& event)
             {
                 RunIdle();
                 event.Skip();
             });
        return true;
    }

    // A failure that a command left uncaught is told and the program goes on.
    bool OnExceptionInMainLoop() override
    {
        AfxReportUncaughtException();
        return true;
    }
};

// A failure from outside the framework's family, reported like one of its own.
class CUncaughtFailure : public CException
{
public:
    explicit CUncaughtFailure(const CString& text) : CException(FALSE), m_strText(text) {}
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override
    {
        return CopyErrorMessage(m_strText, lpszError, nMaxError, pnHelpContext);
    }

private:
    CString m_strText;
};

void ReportException(CException* e)
{
    if (g_pApp)
        g_pApp->ProcessWndProcException(e, nullptr);
    else
    {
        e->ReportError(MB_ICONSTOP);
        e->Delete();
    }
}

CString ReadProgramPath()
{
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    return n > 0 ? CString(buffer, static_cast<int>(n)) : CString();
}
} // namespace

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

CWinApp::CWinApp(LPCTSTR lpszAppName)
{
    g_pApp = this;
    if (lpszAppName)
    {
        m_strAppName = lpszAppName;
        m_pszAppName = m_strAppName;
        AfxSetAppName(lpszAppName);
    }
}

CWinApp::~CWinApp()
{
    for (CDocTemplate* pTemplate : m_templates)
        delete pTemplate;
    if (g_pApp == this)
        g_pApp = nullptr;
}

void AfxReportUncaughtException()
{
    try
    {
        throw;
    }
    catch (CException* e)
    {
        ReportException(e);
    }
    catch (const std::bad_alloc&)
    {
        CMemoryException memory;
        ReportException(&memory);
    }
    catch (const std::exception& e)
    {
        CUncaughtFailure failure(CString("Exception in ") + e.what());
        ReportException(&failure);
    }
    catch (...)
    {
        CUncaughtFailure failure("Unbekannter Fehler.");
        ReportException(&failure);
    }
}

CWinApp* AfxGetApp()
{
    return g_pApp;
}

CWnd* AfxGetMainWnd()
{
    return g_pApp ? g_pApp->m_pMainWnd : nullptr;
}

bool TamToolkitReady()
{
    return g_toolkitStarted && wxTheApp;
}

BOOL AfxWinInit(int argc, char* argv[])
{
    // The device contexts set text, ask the screen and print through the user interface from now
    // on; without a display, text and the screen keep their plain answers.
    TamInstallToolkitText();
    TamInstallScreen();
    TamInstallPrinters();
    if (!g_toolkitStarted)
    {
        // Window scroll bars take their room beside the client area, as the system's do, instead of
        // showing over it only while the mouse is near; a user's own choice stays.
        setenv("GTK_OVERLAY_SCROLLING", "0", 0);
        wxApp::SetInstance(new TamWxApp);
        int wxArgc = argc > 0 ? 1 : 0; // the program's own arguments are not the toolkit's
        if (!wxEntryStart(wxArgc, argv))
            return FALSE;
        g_toolkitStarted = true;
        // The toolkit's debug chatter (e.g. asking bar positions before the frame shows) is no
        // message for the user.
        wxLog::SetLogLevel(wxLOG_Info);
        wxTheApp->CallOnInit();
    }
    if (CWinApp* pApp = AfxGetApp())
    {
        const CString exe = argc > 0 ? CString(argv[0]) : ReadProgramPath();
        const int exeSlash = exe.ReverseFind('/');
        pApp->m_strExeName = exeSlash >= 0 ? exe.Mid(exeSlash + 1) : exe;
        pApp->m_pszExeName = pApp->m_strExeName;
        if (!pApp->m_pszAppName)
        {
            pApp->m_strAppName = pApp->m_strExeName;
            pApp->m_pszAppName = pApp->m_strAppName;
            AfxSetAppName(pApp->m_pszAppName);
        }
        if (!pApp->m_pszProfileName)
        {
            pApp->m_strProfileName = pApp->m_strExeName + ".INI";
            pApp->m_pszProfileName = pApp->m_strProfileName;
        }
        CString cmdLine;
        for (int i = 1; i < argc; ++i)
        {
            if (i > 1)
                cmdLine += ' ';
            cmdLine += TamFromWx(wxString::FromUTF8(argv[i]));
        }
        pApp->m_strCmdLine = cmdLine;
        pApp->m_lpCmdLine = const_cast<LPTSTR>(static_cast<LPCTSTR>(pApp->m_strCmdLine));
    }
    return TRUE;
}

void AfxWinTerm()
{
    if (!g_toolkitStarted)
        return;
    TamWithdrawClipboard();
    g_toolkitStarted = false;
    wxEntryCleanup();
}

int AfxWinMain(int argc, char* argv[])
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp || !AfxWinInit(argc, argv))
        return -1;
    // Real boxes only for the interactive program: tests and batch runs keep the text-only box.
    TamInstallMessageBox();
    const int exitCode = AfxStartApp(*pApp) ? pApp->Run() : -1;
    AfxWinTerm();
    return exitCode;
}

BOOL AfxStartApp(CWinApp& app)
{
    if (app.InitApplication() && app.InitInstance())
        return TRUE;
    // A refused start still shuts down in order.
    if (app.m_pMainWnd)
        app.m_pMainWnd->DestroyWindow();
    app.ExitInstance();
    return FALSE;
}

void AfxPumpMessages()
{
    if (TamToolkitReady())
    {
        wxEventLoopGuarantor guarantor;
        wxEventLoopBase* pLoop = wxEventLoopBase::GetActive();
        while (pLoop->Pending())
            pLoop->Dispatch();
        wxTheApp->ProcessPendingEvents();
    }
    TamDrainPostedMessages();
    // Idle work that wants more time gets it from the toolkit's loop, as it would without this pass.
    if (TamToolkitReady() && wxTheApp->ProcessIdle())
        wxTheApp->WakeUpIdle();
    else if (!TamToolkitReady())
        RunIdle();
}

BOOL AfxWaitMessages(UINT nTimeoutMs)
{
    BOOL bArrived = FALSE;
    if (TamToolkitReady())
    {
        wxEventLoopGuarantor guarantor;
        wxEventLoopBase* pLoop = wxEventLoopBase::GetActive();
        // Posted messages wait as pending events of the toolkit.
        bArrived = pLoop->Pending() || wxTheApp->HasPendingEvents() ||
                   pLoop->DispatchTimeout(static_cast<unsigned long>(nTimeoutMs)) != -1;
    }
    AfxPumpMessages();
    return bArrived;
}

BOOL CWinApp::InitApplication()
{
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    if (m_pMainWnd && TamToolkitReady())
    {
        wxTheApp->SetExitOnFrameDelete(true);
        wxTheApp->SetTopWindow(TamWxWindow(m_pMainWnd));
        wxTheApp->OnRun();
    }
    return ExitInstance();
}

int CWinApp::ExitInstance()
{
    return 0;
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    if (lCount == 0 && m_pMainWnd && m_pMainWnd->m_hWnd)
    {
        m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
    }
    return FALSE;
}

void CWinApp::ProcessWndProcException(CException* e, const MSG*)
{
    e->ReportError(MB_ICONSTOP);
    e->Delete();
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const
{
    return ::LoadCursor(nullptr, MAKEINTRESOURCE(nIDResource));
}

HCURSOR CWinApp::LoadStandardCursor(LPCTSTR lpszCursorName) const
{
    return ::LoadStandardCursor(lpszCursorName);
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey;
    m_pszRegistryKey = m_strRegistryKey;
    // With a registry key the profile is the program's branch of it.
    m_strProfileName = m_pszAppName;
    m_pszProfileName = m_strProfileName;
}

CAppProfile CWinApp::Profile() const
{
    CAppProfile profile;
    profile.SetProfileName(m_pszProfileName);
    profile.SetRegistryKey(m_pszRegistryKey);
    return profile;
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) const
{
    return Profile().GetProfileInt(lpszSection, lpszEntry, nDefault);
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault) const
{
    return Profile().GetProfileString(lpszSection, lpszEntry, lpszDefault);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    return Profile().WriteProfileInt(lpszSection, lpszEntry, nValue);
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    return Profile().WriteProfileString(lpszSection, lpszEntry, lpszValue);
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    m_templates.push_back(pTemplate);
}

// Positions of the template list are indices counted from 1, so that null ends the walk.
POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    return m_templates.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t{1});
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const
{
    const auto index = reinterpret_cast<std::uintptr_t>(pos);
    CDocTemplate* pTemplate = m_templates[index - 1];
    pos = index < m_templates.size() ? reinterpret_cast<POSITION>(index + 1) : nullptr;
    return pTemplate;
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    return m_templates.empty() ? nullptr : m_templates.front()->OpenDocumentFile(lpszFileName, TRUE);
}

void CWinApp::OnFileNew()
{
    if (!m_templates.empty())
        m_templates.front()->OpenDocumentFile(nullptr, TRUE);
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    for (CDocTemplate* pTemplate : m_templates)
        pTemplate->CloseAllDocuments(bEndSession);
}
