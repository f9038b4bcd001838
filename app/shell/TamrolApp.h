// CTamrolApp: the application object of the main program. It lets only one instance run, chooses
// and loads the language library, registers the sheet templates, loads the data tables, creates
// the main frame and hands the command line on; at shut-down it writes the application state back.
#pragma once

#include "app/start/CommandLineDispatch.h"
#include "values/itemtable/DataTab.h"
#include "app/start/KormoApp.h"
#include "model/settings/GlobalSettings.h"

#include <map>
#include <memory>

class CException;
class CMultiDocTemplate;
class CProgrammBerechnungsPhasen;
class CProgrammLoeschNachbarn;
class CProgrammTraegerFlaechenDienste;

class CTamrolApp : public CKormoApp, private ICommandLineActions
{
public:
    CTamrolApp();
    ~CTamrolApp() override;

    BOOL InitApplication() override;
    BOOL InitInstance() override;
    int ExitInstance() override;
    void ProcessWndProcException(CException* e, const MSG* pMsg) override;
    // Offers to save, closes the open project and opens the file; a file that cannot be opened
    // leaves a new empty project.
    CDocument* OpenDocumentFile(LPCTSTR lpszFileName) override;

    // True when no other instance runs; else raises that instance's window.
    BOOL FindRunningInstance();
    BOOL RegisterSheetTemplates();
    void AddSheetTemplate(UINT nIDTemplate, CRuntimeClass* pViewClass);
    BOOL LoadDataTables();
    void LoadAppTables();
    void SaveAppState();
    void FreeDataTables();

    CGlobalSettings& GetGlobalSettings() { return m_Settings; }
    const CString& GetBuildStamp() const { return m_strBuildStamp; }
    const CFontEntry& GetFontInfo(int nIndex) { return GetFontTable().GetFontInfo(nIndex); }
    EDataTab* GetDataTab() const { return m_pDataTab.get(); }
    CMultiDocTemplate* GetSheetTemplate(UINT nIDTemplate) const;
    int FindNearestPen(DWORD rgb);
    void SetStiftDaten(int nPen, const StiftDaten& pen) { GetStiftTabelle().SetStiftDaten(nPen, pen); }
    int GetProfileInteger(LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszDefault) const;
    void WriteProfileInteger(LPCTSTR lpszSection, LPCTSTR lpszKey, int nValue);
    CString GetMaterialDbName() const;
    CString GetBaustoffDbName() const;
    // The Save dialog of an export of the file type nFileTypeId; path proposes the name where the
    // type wants it and answers the chosen file, empty on Cancel.
    bool PromptSaveFile(CString& path, UINT nFileTypeId);

    BOOL m_bInitialised = TRUE;
    BOOL m_bNewProject = TRUE;

private:
    // Ends a failed LoadDataTables: frees what was allocated and shows the text; FALSE.
    BOOL DataTablesFailed(const CString& text);
    // Step 5 of the start: the library of the profile's or "Sprache.ini"'s language.
    BOOL LoadChosenLanguage();

    void NewProject() override;
    void ImportDXF(const CString& path) override;
    void ImportDDSRoof(const CString& path) override;
    void ImportASCIIGrundriss(const CString& path) override;
    void OpenProject(const CString& path) override;

    void OnFileNewProject();
    void OnFileOpenProject();
    DECLARE_MESSAGE_MAP()

    CGlobalSettings m_Settings;
    CString m_strBuildStamp;
    std::map<WORD, CMultiDocTemplate*> m_mapTemplates;
    std::unique_ptr<EDataTab> m_pDataTab;
    // The settings that the application installs once they are read, in force until shut-down.
    struct CInstalledSettings;
    std::unique_ptr<CInstalledSettings> m_pInstalledSettings;
    // The macro files' dialogs and pens that the application hands the model, in force until shut-down.
    struct CInstalledMakroDienste;
    std::unique_ptr<CInstalledMakroDienste> m_pInstalledMakroDienste;
    // The frame and windows through which the dialogs, dialog targets and drawings reach the program.
    struct CInstalledDialoge;
    std::unique_ptr<CInstalledDialoge> m_pInstalledDialoge;
    // The building computation's phases that the program answers itself, in force until shut-down.
    std::unique_ptr<CProgrammBerechnungsPhasen> m_pBerechnungsPhasen;
    std::unique_ptr<CProgrammLoeschNachbarn> m_pLoeschNachbarn;
    // What the carrier planes ask of the settings, the frame and the subsystems around them.
    std::unique_ptr<CProgrammTraegerFlaechenDienste> m_pTraegerFlaechenDienste;
    HMODULE m_hLanguage = nullptr;
};

CTamrolApp* GetTamrolApp();
