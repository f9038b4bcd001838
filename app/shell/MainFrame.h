// CMainFrame: the main window of Tamrol, a multiple-document frame of the registered window class
// "TamrolClass" with the menu, accelerators and title of resource 8. It owns the nine tool bars, the
// dialog bar, the storey bar and the status bar, keeps the one open work sheet, hosts the dialog
// shown over the dialog bar, keeps its placement and bar layout in the profile and reminds the user
// to save.
#pragma once

#include "app/frame/GeschossBar.h"
#include "app/frame/StatusBarFortschritt.h"
#include "app/frame/TamDlgBar.h"
#include "app/frame/TamrolToolBar.h"
#include "app/printing/PrinterProfiles.h"
#include "geometry/Punkt2D.h"
#include "platform/ui/MDIWnd.h"
#include "sheets/members/BlattHolzInfoUmgebung.h"
#include "shell/bars/TamrolStatusBar.h"

#include <array>
#include <memory>
#include <vector>

class CArbeitsBlatt;
class CBauvorhaben;
class CGeschoss;
class CProjektGeschosse;
class CProjektModell;
class CCmdUI;
class CDocumentServices;
class CFrameSheet;
class CGenericDialogLink;
class CTamrolBlattUmgebung;
class CTamrolDoc;
class CUebergabeUmgebung;

inline constexpr const char* kTamrolWindowClass = "TamrolClass";

// The save reminder's timer.
constexpr UINT_PTR kSaveReminderTimer = 36291;
// Posted by the frame to itself when it is made: what the shown frame fills in afterwards.
constexpr UINT WM_FRAME_SHOWN = 4032;

class CMainFrame : public CMDIFrameWnd
{
    DECLARE_DYNAMIC(CMainFrame)
public:
    static constexpr int kToolBarCount = 9;
    static constexpr int kMinBreite = 300;
    static constexpr int kMinHoehe = 200;

    CMainFrame();
    ~CMainFrame() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // The open sheet: at most one is registered; the first entry is the active sheet.
    CFrameSheet* GetAktivesBlatt() const;
    CFrameSheet* FindBlatt(const CString& className) const;
    void InvalidateBlatt(const CString& className);
    // Closes the open sheets first; a sheet of the new one's class that stays open refuses it: the
    // user is told and CUserException thrown.
    void RegisterBlatt(CFrameSheet* pBlatt);
    void UnregisterBlatt(CFrameSheet* pBlatt);
    // The way every command opens a sheet; null when the active sheet refuses to be left, the user
    // cancels, no template has that id or the child frame cannot be made.
    CView* OpenBlatt(UINT nIDTemplate, CRuntimeClass* pViewClass, BOOL bMakeVisible = TRUE, BOOL bAsk = FALSE,
                     BOOL bForceNew = FALSE);
    // Whether the view is a sheet of the class: of exactly that class, since a sheet kind built on
    // another (the trimmer sheet on the roof-timber sheet) is a sheet of its own.
    static bool IstBlattDerKlasse(const CView* pView, const CRuntimeClass* pViewClass);
    // The sheet of a view or list command: the active one when it is of the class, else OpenBlatt.
    CArbeitsBlatt* VerwendenOderOeffnen(UINT nTemplate, CRuntimeClass* pViewClass);
    CTamrolDoc* GetTamrolDoc() const;
    // The project of the active sheet; null without one.
    CBauvorhaben* GetBauvorhaben() const;
    void UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint);
    // The complete recalculation a sheet asks for (left Ctrl+Q): after the user's yes the 3D view
    // shows, the roofs are computed anew from their ground plans, the building with them, and every
    // view is built anew.
    void RecalculateAll();
    // How the frame shows first: in the placement it was closed in (applied when it was made), or
    // maximised when none was kept; a start that asked for another way than the normal one keeps it.
    int GetErsteAnzeige(int nCmdShow) const;
    void SignalAktivesBlatt(int nCode);
    void NotifyBlaetter(int nCode, int nArgument);

    // The dialog shown exactly over the dialog bar.
    void ShowDialogOverDialogBar(CWnd* pDialog, BOOL bRemember);
    void HideDialogBar();
    void CancelHostedDialog();
    // The one open generated dialog; setting one while one is set raises CNotSupportedException.
    virtual void SetGenericDialog(CGenericDialogLink* pDialog);
    virtual CGenericDialogLink* GetGenericDialog() const { return m_pGenericDialog; }
    int GetGenDlgState() const;
    int GetGenDlgContext1() const;
    int GetGenDlgContext2() const;

    BOOL ToggleBar(UINT nCommand, int nState);
    BOOL IsSpecialToolbarVisible() const;
    void LeaveSpecialToolbar(int nToolbarId, BOOL bRemember);
    // Shows the sheet's special tool bar again when the profile remembers it shown ("1").
    void RestoreSpecialToolbar(int nToolbarId);
    void ApplyToolbarSettings();
    void DockState(BOOL bLoad);

    CPunkt2D GetRasterOrigin() const;
    CPunkt2D GetRasterStep() const;
    int GetRasterFaktor() const;
    void SetRasterOrigin(const CPunkt2D& origin);
    void SetRasterStep(const CPunkt2D& step);
    void SetRasterFaktor(int nFaktor);

    BOOL IsLayoutInsertMode() const { return m_nLayoutInsert != 0; }
    void SetLayoutInsertMode(BOOL bInsert) { m_nLayoutInsert = bInsert ? 1 : 0; }
    // The orientation of the wall views, which "Rotate wall view" turns over.
    BOOL IsWallViewTurned() const { return m_nWallViewTurned != 0; }
    void TurnWallView() { m_nWallViewTurned = !m_nWallViewTurned; }

    void SetIdleText(const CString& text);
    CString GetIdleText() const { return m_strIdleText; }
    void GetMessageString(UINT nID, CString& rMessage) const override;
    void ShowCursorPosition(const CPunkt2D* pPoint);
    void ShowMeasureValues(double s, double dFirstAngle, double dSecondAngle);
    void SetPaneTip(int nPane, const CString& text);

    void RestartSaveReminder();

    // The printer profiles of the three kinds of printout (MainFramePrinting.cpp).
    void LoadPrinterProfiles();
    BOOL SavePrinterProfiles(int nKind);
    void SelectCurrentProfiles();
    // Makes the profile at the index the active one of the kind and lets the views know (hint 4).
    void SetActiveProfile(int nKind, int nIndex);
    // The current profile of kind 0 or 2, and of kind 1 for any other value.
    CPrinterSettings* GetPrinterProfile(int nKind) const;
    PageMargins GetPageMargins(int nKind) const;
    // The printable page in metres of the kind's printer, or of the insert while one is placed.
    PageSize GetPageSize(int nKind) const;
    // The insert of the layout sheet, in metres; its page while the insert mode is on.
    void SetLayoutInsertPage(double dWidth, double dHeight, BOOL bRotated);
    // The kind's printer in the status bar's printer pane.
    void ShowPrinterName(int nKind);
    CPrinterProfiles& GetPrinterProfiles() { return *m_pPrinterProfiles; }

    // Every help request ends here: the id mapped through the help-id map, the help shown
    // (MainFrameHelp.cpp).
    virtual void HtmlHelp(DWORD_PTR dwData, UINT nCmd);
    // Opens the file in the word processor (kOfficeWordProcessor) or the spreadsheet; false when
    // neither the office program nor the desktop's opener could be started (MainFrameTools.cpp).
    static constexpr int kOfficeWordProcessor = 1;
    static constexpr int kOfficeSpreadsheet = 2;
    static BOOL OpenInOfficeProgram(int nProgram, const CString& strFile);
    // 0 while no menu is open, 1 while a pop-up or separator is highlighted, else the command.
    UINT GetLastMenuItem() const { return m_nLastMenuItem; }

    CTamrolToolBar& GetToolBar(int nIndex) { return m_wndToolBar[static_cast<std::size_t>(nIndex)]; }
    CTamrolStatusBar& GetStatusBar() { return m_wndStatusBar; }
    CTamDlgBar& GetDialogBar() { return m_wndDlgBar; }
    CGeschossBar* GetGeschossBar() const { return m_pGeschossBar.get(); }

    // The view commands and their command-UI update (MainFrameCommands.cpp, MainFrameCommandUi.cpp).
    // The views show what a command changed once, when it ends.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnViewCommand(UINT nID);
    void OnListCommand(UINT nID);
    void OnUpdateViewCommand(CCmdUI* pCmdUI);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    void OnTimer(UINT_PTR nIDEvent);
    void OnSize(UINT nType, int cx, int cy);
    // The frame is never smaller than kMinBreite × kMinHoehe pixels.
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void OnUpdatePane(CCmdUI* pCmdUI);
    // The printer's name needs the first text measurement of the program, which costs more than
    // anything else the status bar does: it is measured once the frame is on the screen.
    LRESULT OnFrameShown(WPARAM wParam, LPARAM lParam);
    // The overall recomputation of the building when a sheet that changes its input is left; throws
    // the number of a language string on error.
    virtual void RecalculateBuilding();
    // The complete recalculation's work (RecalculateAll); throws as RecalculateBuilding does.
    virtual void RecalculateEverything();

    DECLARE_MESSAGE_MAP()

private:
    // OnCmdMsg's routing: the sheet, its document and the frame, then the tables.
    BOOL RouteCommand(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);
    // RecalculateBuilding, or with bEverything RecalculateEverything, its failure told to the user.
    void RecalculateReporting(bool bEverything = false);
    BOOL CreateToolBar(int nIndex, DWORD dwToolTipStyle);
    void DockToolBarsInRows();
    CTamrolToolBar* SpecialToolBar(int nToolbarId);
    void ToggleControlBar(CControlBar& bar);
    void AskToSave();

    // The commands of the bars and menus without a message-map entry, and those not available yet
    // (MainFrameBarCommands.cpp); false for another command. bAusfuehren false only asks.
    BOOL OnBarCommand(UINT nID, BOOL bAusfuehren);
    BOOL OnUpdateBarCommand(UINT nID, CCmdUI& cmdUI);
    // The bar that the View menu's entry shows and hides; null for another command.
    CControlBar* MenuLeiste(UINT nID);
    // The tool bar on which the command heads a pop-up group; null when none.
    CTamrolToolBar* GruppenLeiste(UINT nID);

    void OnInsertCommand(UINT nInsertID, UINT nViewID);
    void OnConstructionSheet(UINT nTemplate, CRuntimeClass* pViewClass);
    void OnPlattenplan(BOOL bMaschine);
    LRESULT OnShowMember(WPARAM wParam, LPARAM lParam);
    // The timber input dialog of the roof, wall or floor timber command (MainFrameHolzwahl.cpp).
    void OnHolzwahl(UINT nID);
    LRESULT OnSendToMachine(WPARAM wParam, LPARAM lParam);
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    void OnHelpKey();
    void OnHelpIndex();
    void OnHelpIndexTopics();
    void OnHelpFirstSteps();
    void OnHelpGlossary();
    // The transfers to the machines and the exports of File > Export, whose commands their tables
    // name (MainFrameTools.cpp); false for another command. A pHandlerInfo only asks.
    BOOL OnTransferCommand(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);
    void OnMachineTransfer(UINT nID);
    void OnUpdateMachineTransfer(CCmdUI* pCmdUI);
    void OnExport(UINT nID);
    void OnUpdateExport(CCmdUI* pCmdUI);
    void OnSystemInfo();
    void OnAppAbout();
    void OnMailProject();
    void OnProjectInfo();
    void OnWebPage(UINT nCommand);
    void OnOpenIn();
    void OnUpdateOpenIn(CCmdUI* pCmdUI);
    void OnPrinterManager();
    void OnSettingsGeneral();
    void OnSettingsProject();
    void OnSettingsMachine();
    void OnSettingsArchitecture();
    // View > Lists > Timber Framing: the timber-frame material list's sheet.
    void OnTimberFrameList();
    void OnLivingAreaList();
    // Edit > Computation of Quantities and File > Export > HWS (MainFrameMassen.cpp).
    void OnMassenermittlung();
    void OnExportHWS();
    void OnNeuesGeschoss();
    void OnUpdateNeuesGeschoss(CCmdUI* pCmdUI);
    void OnGeschossBearbeiten();
    void OnUpdateGeschossBearbeiten(CCmdUI* pCmdUI);
    void OnDachhoehe();
    void OnUpdateDachhoehe(CCmdUI* pCmdUI);
    void OnLayoutPrinterSetup();
    PageInsert LayoutInsert() const;
    // The project the storey commands work on; the storey edited in the storey bar, null without one.
    CBauvorhaben* GetGeschossProjekt() const;
    CGeschoss* GetBearbeitetesGeschoss() const;
    void SetGeschossGeaendert();
    // The model's answers on the roof-ground storey, installed for the frame's lifetime.
    class CGeschossModell;
    std::unique_ptr<CProjektModell> MakeGeschossModell();
    // The developer's edit of the help-map entry of a request; the topic it maps to afterwards.
    DWORD_PTR EditHelpMapEntry(const CString& strMapFolder, DWORD_PTR dwId, DWORD_PTR dwTopic);

    std::array<CTamrolToolBar, kToolBarCount> m_wndToolBar;
    CTamDlgBar m_wndDlgBar;
    CTamrolStatusBar m_wndStatusBar;
    // The building computation reports into the status bar for as long as the frame lives.
    CStatusBarFortschritt m_Fortschritt{m_wndStatusBar};
    CScopedInstall<CFortschrittsAnzeige> m_FortschrittInstall{&m_Fortschritt};
    // The member and opening information dialogs work on the active sheet.
    CBlattHolzInfoUmgebung m_HolzInfoUmgebung;
    CScopedInstall<CHolzInfoUmgebung> m_HolzInfoInstall{&m_HolzInfoUmgebung};
    CWnd* m_pHostedDialog = nullptr;
    CString m_strIdleText;
    std::vector<CString> m_BlattKlassen;
    CGenericDialogLink* m_pGenericDialog = nullptr;
    DWORD m_dwDlgBarStyle = CBRS_RIGHT;
    std::vector<CFrameSheet*> m_Blaetter;
    std::unique_ptr<CGeschossBar> m_pGeschossBar;
    int m_nLayoutInsert = 0;
    int m_nWallViewTurned = 0;
    bool m_bPlatzierungGelesen = false;
    std::unique_ptr<CDocumentServices> m_pDocumentServices;
    std::unique_ptr<CProjektGeschosse> m_pGeschosse;
    std::unique_ptr<CProjektModell> m_pGeschossModell;
    std::unique_ptr<CUebergabeUmgebung> m_pUebergabeUmgebung;
    std::unique_ptr<CPrinterProfiles> m_pPrinterProfiles;
    std::unique_ptr<CTamrolBlattUmgebung> m_pBlattUmgebung;
    PageSize m_LayoutInsertPage;
    BOOL m_bLayoutInsertRotated = FALSE;
    UINT m_nLastMenuItem = 0;
    // The developer's help trace: the last request's command and topic.
    UINT m_nLastHelpCommand = 0;
    DWORD_PTR m_dwLastHelpTopic = 4294967295u;
};
