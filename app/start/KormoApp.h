// CKormoApp: the application base of the main program and the two editors. It owns what every
// program built on it needs early: the command-line switches, the path of the application profile,
// the pens and the font table, and the recent-file list.
#pragma once

#include "graphics/hatch/SchraffurTabelle.h"
#include "graphics/pens/FontTable.h"
#include "graphics/pens/PenTable.h"
#include "platform/ui/WinApp.h"
#include "shell/start/CommandLineSwitches.h"
#include "shell/start/RecentFileList.h"

#include <memory>

class CKormoApp : public CWinApp
{
public:
    // The running program's name, the title of its message boxes.
    explicit CKormoApp(LPCTSTR lpszAppName);
    ~CKormoApp() override;

    // Cuts the switches out of the command line; FileArgument() is what remains.
    void ScanSwitches();
    BOOL IsSwitchSet(ESwitch which) const { return m_Switches.IsSet(which); }
    const CCommandLineSwitches& GetSwitches() const { return m_Switches; }
    const CString& FileArgument() const { return m_strFileArgument; }

    // The application profile: "TAMROL.INI" in the INITS folder.
    void SetProfilePath();

    // The application tables: pens and fonts. Allocation always succeeds or raises.
    BOOL AllocTables();
    void FreeTables();
    bool HasTables() const { return m_pStifte != nullptr; }
    StiftDaten& GetStiftDaten(int nPen) { return m_pStifte->GetStiftDaten(nPen); }
    DWORD GetPenColor(int nPen) const { return m_pStifte->GetPenColor(nPen); }
    CStiftTabelle& GetStiftTabelle() { return *m_pStifte; }
    CFontTable& GetFontTable() { return *m_pFonts; }
    // Where the pens are kept: Stifte.ini of the INITS folder, the textures and the profile.
    SStiftOrte StiftOrte() const;
    void LoadStifte(bool fromFiles) { m_pStifte->LoadStifte(fromFiles, StiftOrte()); }
    void SaveStifte() const { m_pStifte->SaveStifte(StiftOrte()); }

    // The recent-file list of the profile, limited to nMaxEntries.
    void LoadStdProfileSettings(int nMaxEntries) { m_RecentFiles.Load(*this, nMaxEntries); }
    void AddToRecentFileList(LPCTSTR lpszPathName) { m_RecentFiles.Add(lpszPathName); }
    void SaveStdProfileSettings() { m_RecentFiles.Save(*this); }
    const CStringArray& GetRecentFiles() const { return m_RecentFiles.GetFiles(); }

protected:
    void OnAppExit();
    void OnOpenRecentFile(UINT nID);

    DECLARE_MESSAGE_MAP()

private:
    CCommandLineSwitches m_Switches;
    CString m_strFileArgument;
    CString m_strProfilePath;
    std::unique_ptr<CStiftTabelle> m_pStifte;
    std::unique_ptr<CFontTable> m_pFonts;
    std::unique_ptr<CSchraffurTabelle> m_pSchraffuren;
    CRecentFileList m_RecentFiles;
};

CKormoApp* GetKormoApp();
