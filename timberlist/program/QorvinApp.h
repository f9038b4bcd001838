// CQorvinApp: the application object of the timber-list program Qorvin, a single-document program
// whose one window shows one timber list. It loads the language library that the main program's
// profile names, with no fallback: without it the program ends at once, silently, with a failure
// status. It then works with its own profile QORVIN.INI beside the main program's, keeps four
// recent files, recognises its two developer switches whatever their letter case (the file argument
// keeps its own), opens the list the command line names and answers About, Open and help requests.
// Its folders are the main program's, so that both read the same settings and lists.
#pragma once

#include "platform/ui/WinApp.h"
#include "shell/start/CommandLineSwitches.h"
#include "shell/start/ProgramFolders.h"
#include "shell/start/RecentFileList.h"

class CCmdUI;
class CQvMainFrame;

class CQorvinApp : public CWinApp
{
public:
    CQorvinApp();
    ~CQorvinApp() override;

    // The language library of the main program's profile; false when it cannot be loaded.
    BOOL InitApplication() override;
    BOOL InitInstance() override;
    // Records the language library's resource version in the profile and releases the library.
    int ExitInstance() override;
    // Opens the list by its extension (OpenList).
    CDocument* OpenDocumentFile(LPCTSTR lpszFileName) override;

    bool IsHelpTrace() const { return m_Switches.IsSet(ESwitch::HelpTrace); }
    const CString& GetLanguageSuffix() const { return m_strSprache; }
    // The build's date and time, joined by " - ", as the About box shows them.
    static CString GetBuildText();
    CRecentFileList& GetRecentFiles() { return m_RecentFiles; }
    // The list of the path (empty: none) joins the recent files, and the File menu shows them.
    void NoteRecentFile(const CString& path);
    CQvMainFrame* GetMainFrame() const;
    // A help request: with the help-trace switch its data and command are shown first.
    void WinHelp(DWORD_PTR dwData, UINT nCmd);

    // The program's profile by the language library's texts of section, key and default: integers
    // and reals read as atoi and atof do, written as "%d" and "%lf" do, in the C locale.
    CString GetProfileStringId(UINT nSectionId, UINT nKeyId, UINT nDefaultId) const;
    int GetProfileIntId(UINT nSectionId, UINT nKeyId, UINT nDefaultId) const;
    double GetProfileDoubleId(UINT nSectionId, UINT nKeyId, UINT nDefaultId) const;
    void WriteProfileStringId(UINT nSectionId, UINT nKeyId, const CString& text);
    void WriteProfileIntId(UINT nSectionId, UINT nKeyId, int nValue);
    void WriteProfileDoubleId(UINT nSectionId, UINT nKeyId, double dValue);

protected:
    void OnAppAbout();
    void OnFileOpen();
    void OnFileNew();
    void OnHelpFinder();
    void OnOpenRecentFile(UINT nID);
    void OnUpdateRecentFile(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // The list of the path, or a new one (null); a list read joins the recent files.
    CDocument* OpenList(LPCTSTR lpszFileName, BOOL bMakeVisible);

    CProgramFolders m_Ordner;
    CCommandLineSwitches m_Switches;
    CRecentFileList m_RecentFiles;
    // The main program's profile and the program's own, in the main program's settings folder.
    CString m_strTamrolIni;
    CString m_strQorvinIni;
    CString m_strSprache;
    HMODULE m_hLanguage = nullptr;
};

CQorvinApp* GetQorvinApp();
// The running program's profile entry (GetProfileStringId), or the default's text without the
// program (tests, benchmarks); writing does nothing without it.
CString QorvinProfileString(UINT nSectionId, UINT nKeyId, UINT nDefaultId);
void QorvinWriteProfileString(UINT nSectionId, UINT nKeyId, const CString& text);
