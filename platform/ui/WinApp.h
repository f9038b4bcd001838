// The application object: start-up, the message loop, idle processing and shut-down, and the
// document templates of the program.
#pragma once

#include "platform/base/AppProfile.h"
#include "platform/base/Position.h"
#include "platform/ui/CmdTarget.h"

#include <vector>

class CDocTemplate;
class CDocument;
class CException;
class CWnd;

class CWinApp : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinApp)
public:
    // The one application object of a program, constructed as a global.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // The program's life: InitApplication, then InitInstance (false ends the program before any
    // window shows), then Run (the message loop, until the main window is gone or a quit message
    // arrives), then ExitInstance, whose answer is the exit code.
    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    virtual int Run();
    virtual int ExitInstance();
    // Idle work after the messages of a moment are handled: at count 0 the command-UI update of
    // the main window's bars. Answers whether more idle work is wanted.
    virtual BOOL OnIdle(LONG lCount);
    // An exception that escaped a message handler: reported, and the program goes on.
    virtual void ProcessWndProcException(CException* e, const MSG* pMsg);

    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    // A new document of the first template.
    void OnFileNew();
    // Closes every document of every template.
    void CloseAllDocuments(BOOL bEndSession);

    // Cursors of the resources and of the system.
    HCURSOR LoadCursor(UINT nIDResource) const;
    HCURSOR LoadStandardCursor(LPCTSTR lpszCursorName) const;

    // The application profile: an ini file named m_pszProfileName (the program's name with ".INI"
    // until the program names another), or the registry once a key is set.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) const;
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr) const;
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    LPCTSTR m_pszProfileName = nullptr;
    LPCTSTR m_pszRegistryKey = nullptr;

    CWnd* m_pMainWnd = nullptr;
    LPCTSTR m_pszAppName = nullptr;
    // The program's file name without folder.
    LPCTSTR m_pszExeName = nullptr;
    // The command line after the program name: the arguments joined by single blanks.
    LPTSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = 1; // SW_SHOWNORMAL

private:
    friend BOOL AfxWinInit(int argc, char* argv[]);
    CString m_strAppName;
    CString m_strExeName;
    CString m_strCmdLine;
    CString m_strProfileName;
    CString m_strRegistryKey;
    CAppProfile Profile() const;
    std::vector<CDocTemplate*> m_templates;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// Inside a catch (...) handler at the top of the message loop: tells the user of the failure being
// handled and frees it. Framework exceptions and exhausted memory go to the application's
// ProcessWndProcException, anything else with its own text ("Exception in " and what it says).
void AfxReportUncaughtException();

// Starts the toolkit and fills the application's command line and program name.
BOOL AfxWinInit(int argc, char* argv[]);
// Ends the toolkit that AfxWinInit started and frees what it holds; nothing when it never started.
void AfxWinTerm();
// The start of the application after AfxWinInit: InitApplication, then InitInstance. A refused
// start shuts down in order (the main window destroyed, ExitInstance) and answers FALSE.
BOOL AfxStartApp(CWinApp& app);
// The whole life of an interactive program (AfxWinInit, AfxStartApp, Run); its answer is the
// program's exit code.
int AfxWinMain(int argc, char* argv[]);
// Handles everything that is waiting (toolkit events, posted messages) and runs one idle pass;
// never waits. Long operations call it to keep the windows alive.
void AfxPumpMessages();
// Blocks in the toolkit's loop until an event or a posted message arrives, at most nTimeoutMs, then
// handles everything that is waiting as AfxPumpMessages does. Answers FALSE when the time ran out
// (at once without the toolkit: nothing can arrive then).
BOOL AfxWaitMessages(UINT nTimeoutMs);
