/*
 * Runs the program's main MDI frame: it builds and docks the bars, keeps the list of open sheets
 * and carries settings, the generated dialog, the status panes and the save reminder. OnCreate
 * sets everything up in a fixed order, and OnClose writes back the layout and placement that the
 * next start reads. Opening goes through OpenBlatt, which asks the active sheet's leave and has a
 * template build the frame; RegisterBlatt closes the sheets still listed, recomputing the building
 * where the change of sheet requires it. The sheet list and the list of class names are parallel
 * and must change together. An inner service object lets the document reach the reminder and the
 * building computation.
 */
#include "app/shell/MainFrame.h"

#include "app/document/DocumentServices.h"
#include "app/document/DocumentStoreys.h"
#include "app/shell/AppServices.h"
#include "app/shell/TamrolApp.h"
#include "app/shell/TamrolBlattUmgebung.h"
#include "app/shell/TamrolDoc.h"
#include "app/views/ProjektModell.h"
#include "app/shell/ProgrammUebergabeUmgebung.h"
#include "core/ProgramExceptions.h"
#include "core/ScopedInstall.h"
#include "core/SwallowExceptions.h"
#include "dialogs/general/DialogFrame.h"
#include "dialogs/general/MessageBoxes.h"
#include "dialogs/general/WindowPlacement.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/services/AenderungsVermerk.h"
#include "model/settings/AllgemeineEinstellungen.h"
#include "model/settings/SettingFunctions.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameworkStrings.h"
#include "platform/ui/View.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/FrameSheet.h"
#include "shell/start/ProgramFolders.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/FrameIds.h"
#include "sprache/common/ids/MessageIds.h"
#include "sprache/common/ids/ShellIds.h"
#include "values/target/GenericDialogLink.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <utility>

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_TIMER()
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_MESSAGE(WM_FRAME_SHOWN, &CMainFrame::OnFrameShown)
ON_UPDATE_COMMAND_UI_RANGE(ID_INDICATOR_ANGLE_1, ID_INDICATOR_Y, &CMainFrame::OnUpdatePane)
ON_COMMAND(ID_PRINTER_MANAGER, &CMainFrame::OnPrinterManager)
ON_COMMAND(ID_SETTINGS_GENERAL, &CMainFrame::OnSettingsGeneral)
ON_COMMAND(ID_SETTINGS_PROJECT, &CMainFrame::OnSettingsProject)
ON_COMMAND(ID_SETTINGS_MACHINE, &CMainFrame::OnSettingsMachine)
ON_COMMAND(ID_SETTINGS_ARCHITECTURE, &CMainFrame::OnSettingsArchitecture)
ON_COMMAND(ID_VIEW_LIST_FRAMING, &CMainFrame::OnTimberFrameList)
ON_COMMAND(ID_VIEW_LIST_LIVING_AREA, &CMainFrame::OnLivingAreaList)
ON_COMMAND(ID_EDIT_QUANTITIES, &CMainFrame::OnMassenermittlung)
ON_COMMAND(ID_EXPORT_HWS, &CMainFrame::OnExportHWS)
ON_COMMAND(ID_STOREY_NEW, &CMainFrame::OnNeuesGeschoss)
ON_UPDATE_COMMAND_UI(ID_STOREY_NEW, &CMainFrame::OnUpdateNeuesGeschoss)
ON_COMMAND(ID_STOREY_EDIT, &CMainFrame::OnGeschossBearbeiten)
ON_UPDATE_COMMAND_UI(ID_STOREY_EDIT, &CMainFrame::OnUpdateGeschossBearbeiten)
ON_COMMAND(ID_ROOF_GROUND_HEIGHT, &CMainFrame::OnDachhoehe)
ON_UPDATE_COMMAND_UI(ID_ROOF_GROUND_HEIGHT, &CMainFrame::OnUpdateDachhoehe)
ON_WM_MENUSELECT()
ON_COMMAND(ID_SYSTEM_INFO, &CMainFrame::OnSystemInfo)
ON_COMMAND(ID_APP_ABOUT, &CMainFrame::OnAppAbout)
ON_COMMAND(ID_MAIL_PROJECT, &CMainFrame::OnMailProject)
ON_COMMAND(ID_EDIT_PROJECT_INFO, &CMainFrame::OnProjectInfo)
ON_COMMAND_RANGE(ID_WEB_SITE, ID_WEB_SITE, &CMainFrame::OnWebPage)
ON_COMMAND_RANGE(ID_WEB_UPDATES, ID_WEB_UPDATES, &CMainFrame::OnWebPage)
ON_COMMAND(ID_FILE_OPEN_IN, &CMainFrame::OnOpenIn)
ON_UPDATE_COMMAND_UI(ID_FILE_OPEN_IN, &CMainFrame::OnUpdateOpenIn)
ON_COMMAND(ID_HELP_KEY, &CMainFrame::OnHelpKey)
ON_COMMAND(ID_HELP_INDEX, &CMainFrame::OnHelpIndex)
ON_COMMAND(ID_HELP_FINDER, &CMainFrame::OnHelpIndex)
ON_COMMAND(ID_DEFAULT_HELP, &CMainFrame::OnHelpIndex)
ON_COMMAND(ID_HELP_INDEX_TOPICS, &CMainFrame::OnHelpIndexTopics)
ON_COMMAND(ID_HELP_FIRST_STEPS, &CMainFrame::OnHelpFirstSteps)
ON_COMMAND(ID_HELP_GLOSSARY, &CMainFrame::OnHelpGlossary)
ON_COMMAND(ID_LAYOUT_PRINTER_SETUP, &CMainFrame::OnLayoutPrinterSetup)
ON_COMMAND_RANGE(ID_EDIT_ROOF_TIMBER, ID_EDIT_ROOF_TIMBER, &CMainFrame::OnHolzwahl)
ON_COMMAND_RANGE(ID_EDIT_ROOF_TIMBER_KEY, ID_EDIT_ROOF_TIMBER_KEY, &CMainFrame::OnHolzwahl)
ON_COMMAND_RANGE(ID_EDIT_WALL_TIMBER, ID_EDIT_WALL_TIMBER, &CMainFrame::OnHolzwahl)
ON_COMMAND_RANGE(ID_EDIT_FLOOR_TIMBER, ID_EDIT_FLOOR_TIMBER, &CMainFrame::OnHolzwahl)
END_MESSAGE_MAP()

namespace
{
constexpr LPCTSTR kSettingsSection = "Settings";
constexpr LPCTSTR kWindowPosKey = "WindowPos";
// Written beside the bar layout. DockState compares it before loading, so a layout saved for a
// different number of bars is skipped.
constexpr LPCTSTR kToolbarCountKey = "ToolbarAnzahl";
// Only the start of a key: the tool bar id is appended, so bar 382 is remembered under
// "SpecialToolbar382".
constexpr LPCTSTR kSpecialToolbarKey = "SpecialToolbar";

// The tool bars in member order: control id and caption string.
struct ToolBarSpec
{
    UINT nID;
    UINT nCaption;
};
// The order is binding: CreateToolBar uses one index for both the member bar and its entry here,
// and the constants below name the same positions. A new bar has to be added in all these places
// alike.
constexpr ToolBarSpec kToolBars[CMainFrame::kToolBarCount] = {
    {ID_TOOLBAR_GENERAL, IDS_TOOLBAR_GENERAL},
    {ID_TOOLBAR_MEASURE, IDS_TOOLBAR_MEASURE},
    {ID_TOOLBAR_TIMBER, IDS_TOOLBAR_TIMBER},
    {ID_TOOLBAR_3D, IDS_TOOLBAR_3D},
    {ID_TOOLBAR_ARCHITECTURE, IDS_TOOLBAR_ARCHITECTURE},
    {ID_TOOLBAR_POSITIONING, IDS_TOOLBAR_POSITIONING},
    {ID_TOOLBAR_NAVIGATION, IDS_TOOLBAR_NAVIGATION},
    {ID_TOOLBAR_WALL, IDS_TOOLBAR_WALL},
    {ID_TOOLBAR_CAD, IDS_TOOLBAR_CAD},
};
// Member indices of the bars that creation and the commands name.
constexpr int kGeneralBar = 0;
constexpr int kMeasureBar = 1;
constexpr int kTimberBar = 2;
constexpr int kToolboxBar = 3;
constexpr int kArchitectureBar = 4;
constexpr int kPositioningBar = 5;
constexpr int kNavigationBar = 6;
constexpr int kWallBar = 7;
constexpr int kCadBar = 8;
// The later bars, in the order they are created after the storey bar.
constexpr int kLaterBars[] = {kPositioningBar,  kNavigationBar, kToolboxBar, kTimberBar,
                              kArchitectureBar, kWallBar,       kCadBar};
// The bars that stay hidden until their sheet shows them.
constexpr int kSheetBars[] = {kToolboxBar, kTimberBar, kArchitectureBar};

// Tells DockToolBarsInRows which bars need a row of their own. OnCreate hides the same bars at the
// end of the set-up.
bool IsSheetBar(int nIndex)
{
    return std::find(std::begin(kSheetBars), std::end(kSheetBars), nIndex) != std::end(kSheetBars);
}

// Pane 0 is the separator that takes the idle text and prompts. The other panes are looked up by
// command id, so their order can change without touching the code that fills them.
constexpr UINT kIndicators[] = {ID_SEPARATOR,         ID_INDICATOR_X,       ID_INDICATOR_Y,
                                ID_INDICATOR_ANGLE_1, ID_INDICATOR_ANGLE_2, ID_INDICATOR_SCALE,
                                ID_INDICATOR_PRINTER};

// The sheets whose leaving recomputes the building, by the class names the type information gives.
enum class SheetKind
{
    GroundPlan,
    Dormer,
    Wall,
    Other
};

// The comparison is by exact name. Renaming one of these sheet classes without changing the string
// here would turn it into Other, and leaving it would no longer recompute the building.
SheetKind ClassifySheet(const CString& className)
{
    if (className == "CBlattGrundeingabe")
        return SheetKind::GroundPlan;
    if (className == "CBlattGaupen")
        return SheetKind::Dormer;
    if (className == "CBlattWand")
        return SheetKind::Wall;
    return SheetKind::Other;
}

// Says whether going from one sheet to another needs the building recomputed. The computation is
// put off between sheets that are worked on in turn: ground plan to wall gives false, ground plan
// to dormer gives true. From a dormer sheet, both the ground plan and the wall sheet put it off;
// from a wall sheet only the ground plan does. Leaving any other sheet never recomputes.
bool LeavingRecomputes(SheetKind closed, SheetKind opened)
{
    switch (closed)
    {
    case SheetKind::GroundPlan:
        return opened != SheetKind::Wall;
    case SheetKind::Dormer:
        return opened != SheetKind::GroundPlan && opened != SheetKind::Wall;
    case SheetKind::Wall:
        return opened != SheetKind::GroundPlan;
    case SheetKind::Other:
        break;
    }
    return false;
}

// The document starts the frame's save reminder again after New, Open and Save, starts the
// building computation up with a new or opened project and switches it off when its contents go,
// and clears the marks when the user declines to save; in force while the frame keeps it.
class CFrameDocumentServices : public CDocumentServices
{
public:
    explicit CFrameDocumentServices(CMainFrame& frame) : m_Frame(frame) {}
    void RestartSaveReminder() override { m_Frame.RestartSaveReminder(); }
    // A new project asks for its first full computation; an opened one was computed before. The
    // conversions of an opened project mark what they change.
    void PrepareNewProject() override { Starte(TRUE); }
    // Only switches the computation on, before the contents are worked on; the start-up itself
    // follows in StartLoadedProject.
    void PrepareLoadedProject() override
    {
        if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
            pBerechnung->Einschalten();
    }
    // The repair and start-up after loading are not run on an opened project yet: on a plain
    // house they stop at a roof link the load leaves pointing at a gable side.
    void StartLoadedProject() override
    {
        if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
        {
            // The request for a full computation is cleared before NachLaden is called, whereas a
            // new project sets it before Initialisieren.
            pBerechnung->SetVollBerechnungAngefordert(FALSE);
            pBerechnung->NachLaden();
        }
        AktualisiereHausGruende();
    }
    void ResetComputation() override
    {
        if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
            pBerechnung->Abschalten();
    }
    void ClearDialogTargetLinks() override { CGesamtBerechnung::LoescheMarkierungen(); }

private:
    // The request is set before Initialisieren, so that it is already in place when the start-up
    // runs. AktualisiereHausGruende is called even when there is no computation object.
    static void Starte(BOOL bVollBerechnung)
    {
        if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
        {
            pBerechnung->SetVollBerechnungAngefordert(bVollBerechnung);
            pBerechnung->Initialisieren();
        }
        AktualisiereHausGruende();
    }

    CMainFrame& m_Frame;
    // Declared after m_Frame, so the frame reference is set before the service is installed, and
    // the installation is undone before the reference goes.
    CScopedInstall<CDocumentServices> m_Install{this};
};

// Takes the option as a pointer to member, so one null check serves all callers. Without settings
// the result is 0, which the callers treat as the option being off.
int SettingFlag(int CAllgemeineEinstellungen::*pMember)
{
    const CAllgemeineEinstellungen* pSettings = GetEinstellungen<CAllgemeineEinstellungen>();
    return pSettings ? pSettings->*pMember : 0;
}
} // namespace

// No window exists yet at this point. The idle text is loaded here so that OnCreate can put it
// straight into the status bar.
CMainFrame::CMainFrame()
    : m_strIdleText(LoadLanguageString(IDS_IDLE_MESSAGE)),
      m_pPrinterProfiles(std::make_unique<CPrinterProfiles>(GetPfad(PFAD_INITS, TRUE))),
      m_pBlattUmgebung(std::make_unique<CTamrolBlattUmgebung>(*this))
{
    LoadPrinterProfiles();
}

CMainFrame::~CMainFrame() = default;

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // The class makes the window findable by a second start of the program.
    cs.lpszClass = kTamrolWindowClass;
    return CMDIFrameWnd::PreCreateWindow(cs);
}

// ---- creation and bars

BOOL CMainFrame::CreateToolBar(int nIndex, DWORD dwToolTipStyle)
{
    CTamrolToolBar& bar = GetToolBar(nIndex);
    const ToolBarSpec& spec = kToolBars[nIndex];
    if (!bar.CreateEx(this, TBSTYLE_FLAT,
                      WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_TOP | CBRS_SIZE_DYNAMIC | dwToolTipStyle,
                      CRect(0, 0, 0, 0), spec.nID))
        return FALSE;
    // The caption is what the bar shows in its title when it floats.
    bar.SetWindowText(LoadLanguageString(spec.nCaption));
    // The buttons are in place before the bar is docked, so that its dock gets the bar's size.
    bar.SetMode(GetSettingInt("DynaToolbars") != 0, GetSettingInt("SymbSiz") != 0);
    return TRUE;
}

// Creates the bars, docks them, applies the settings and the saved layout, then installs the
// services. Returning -1 makes the window creation fail; that happens for the base class, the tool
// bars, the dialog bar and the status bar, but not for the storey bar.
int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    const DWORD dwToolTipStyle =
        SettingFlag(&CAllgemeineEinstellungen::m_Arbeitsumgebung_4) ? CBRS_TOOLTIPS | CBRS_FLYBY : 0;
    // The base class comes first, because the bars below are created as children of a finished
    // frame window.
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The flag is set only when a placement was both read and accepted by the window.
    // GetErsteAnzeige uses it to decide whether the first display is maximized.
    if (WINDOWPLACEMENT placement{}; ReadPlacement(placement, kSettingsSection, kWindowPosKey))
        m_bPlatzierungGelesen = SetWindowPlacement(&placement) != FALSE;
    if (!CreateToolBar(kGeneralBar, dwToolTipStyle) || !CreateToolBar(kMeasureBar, dwToolTipStyle))
        return -1;
    if (!m_wndDlgBar.Create(this, IDD_DIALOGBAR, m_dwDlgBarStyle, ID_DIALOG_BAR))
        return -1;
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators))))
        return -1;
    // The panes' strings give their widths; they show nothing until there is something to show.
    for (int nPane = 1; nPane < static_cast<int>(std::size(kIndicators)); ++nPane)
        m_wndStatusBar.SetPaneText(nPane, "");
    m_wndStatusBar.SetPaneText(0, m_strIdleText);
    m_wndStatusBar.SetTipText(m_wndStatusBar.CommandToIndex(ID_INDICATOR_X),
                              LoadLanguageString(IDS_INDICATOR_X_TIP));
    // The storey bar is welcome but not needed to start.
    m_pGeschossBar = std::make_unique<CGeschossBar>();
    if (m_pGeschossBar->Create(this, IDD_GESCHOSSBAR, CBRS_TOP, ID_GESCHOSS_BAR))
        m_pGeschossBar->SetWindowText(LoadLanguageString(IDS_GESCHOSSBAR_TITEL));
    else
        m_pGeschossBar.reset();
    for (int nIndex : kLaterBars)
        if (!CreateToolBar(nIndex, dwToolTipStyle))
            return -1;
    // The frame's dock areas must exist before a bar can be docked, so this precedes every
    // DockControlBar call.
    EnableDocking(CBRS_ALIGN_ANY);
    DockToolBarsInRows();
    {
        // The side bars, the settings and the saved layout need no places between them: the frame
        // is laid out once for all of them.
        const CBarLayoutHold hold(*this);
        m_wndDlgBar.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&m_wndDlgBar, AFX_IDW_DOCKBAR_RIGHT);
        if (m_pGeschossBar)
        {
            m_pGeschossBar->EnableDocking(CBRS_ALIGN_ANY);
            DockControlBar(m_pGeschossBar.get(), AFX_IDW_DOCKBAR_LEFT);
        }
        ApplyToolbarSettings();
        // Loaded after the settings, so that the saved layout has the last word on the places of
        // the bars.
        DockState(TRUE);
        // The layout just loaded may hold these bars as visible. They are hidden afterwards,
        // because they belong to sheets and none is open yet.
        if (m_pGeschossBar)
            ShowControlBar(m_pGeschossBar.get(), FALSE, FALSE);
        for (int nIndex : kSheetBars)
            ShowControlBar(&GetToolBar(nIndex), FALSE, FALSE);
    }
    // Installed only now that the frame has its window, since the save reminder the document can
    // restart runs on a window timer.
    m_pDocumentServices = std::make_unique<CFrameDocumentServices>(*this);
    m_pGeschosse = std::make_unique<CProjektGeschosse>();
    m_pGeschossModell = MakeGeschossModell();
    m_pUebergabeUmgebung = std::make_unique<CProgrammUebergabeUmgebung>(*this);
    // Posted rather than sent: OnFrameShown runs from the message queue, after the creation has
    // returned.
    PostMessage(WM_FRAME_SHOWN);
    return 0;
}

LRESULT CMainFrame::OnFrameShown(WPARAM, LPARAM)
{
    ShowPrinterName(kPrinterKindGraphics);
    return 0;
}

void CMainFrame::DockToolBarsInRows()
{
    // At the top in member order, each beside the one before while the row has room in the window.
    // A bar that waits for its sheet gets a row of its own: beside others, its room would stay as a gap
    // while it is hidden.
    // Only the places read for a bar beside another need the bars before laid out: the docks
    // between are laid out together.
    CRect client;
    GetClientRect(client);
    CTamrolToolBar* pPrevious = nullptr;
    // Optional so that it can be dropped and taken anew within the loop: while it is held the
    // layout is put off, and a measured rectangle would be out of date.
    std::optional<CBarLayoutHold> hold;
    for (int nIndex = 0; nIndex < kToolBarCount; ++nIndex)
    {
        CTamrolToolBar& bar = GetToolBar(nIndex);
        bar.EnableDocking(CBRS_ALIGN_ANY);
        if (IsSheetBar(nIndex))
        {
            // Consecutive sheet bars share one hold, as none of them needs a measured place.
            if (!hold)
                hold.emplace(*this);
            DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
            // The bar is not taken as the previous one. The next permanent bar is therefore
            // measured against the last permanent bar, for example the positioning bar against the
            // measure bar, with three sheet bars between them.
            continue;
        }
        // Dropping the hold lets the bars docked so far be laid out, so that both rectangles read
        // below are current.
        hold.reset();
        CRect own;
        bar.GetWindowRect(own);
        CRect beside;
        if (pPrevious)
        {
            // The wanted place starts at the right edge of the previous bar and is as wide as the
            // new one. With the previous bar at 100 to 300 and a new bar 150 wide, the shift by
            // 200 gives 300 to 450.
            pPrevious->GetWindowRect(beside);
            beside.OffsetRect(beside.Width(), 0);
            beside.right = beside.left + own.Width();
        }
        // A copy is converted for the comparison with the client width, because docking needs the
        // rectangle in screen coordinates. If the client area begins at 100 on the screen, a right
        // edge of 450 becomes 350 and fits a client width of 350 or more.
        CRect besideInClient = beside;
        ScreenToClient(besideInClient);
        hold.emplace(*this);
        // The first bar has no neighbour and starts the first row; a bar that would pass the
        // window's right edge starts a new one.
        if (pPrevious && besideInClient.right <= client.right)
            DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP, beside);
        else
            DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
        pPrevious = &bar;
    }
}

// Used at creation and whenever the settings are to take effect again. Bars without a window are
// passed over when they are shown or hidden, so the order of creation does not matter here.
void CMainFrame::ApplyToolbarSettings()
{
    const BOOL bPopupMode = GetSettingInt("DynaToolbars") != 0;
    const BOOL bLargeSymbols = GetSettingInt("SymbSiz") != 0;
    for (CTamrolToolBar& bar : m_wndToolBar)
        bar.SetMode(bPopupMode, bLargeSymbols);
    CTamrolToolBar& general = GetToolBar(kGeneralBar);
    if (general.m_hWnd)
    {
        ShowControlBar(&general, SettingFlag(&CAllgemeineEinstellungen::m_Arbeitsumgebung_1) != 0, FALSE);
        const DWORD dwTips = CBRS_TOOLTIPS | CBRS_FLYBY;
        // Only the tool tip bits are set or cleared; the rest of the bar's style, such as its
        // docking side, is kept.
        general.SetBarStyle(SettingFlag(&CAllgemeineEinstellungen::m_Arbeitsumgebung_4)
                                ? general.GetBarStyle() | dwTips
                                : general.GetBarStyle() & ~dwTips);
    }
    // The dialog bar follows the generated dialog and not a setting: it shows only while one is
    // registered through SetGenericDialog.
    if (m_wndDlgBar.m_hWnd)
        ShowControlBar(&m_wndDlgBar, m_pGenericDialog != nullptr, FALSE);
    if (m_wndStatusBar.m_hWnd)
        ShowControlBar(&m_wndStatusBar, SettingFlag(&CAllgemeineEinstellungen::m_Arbeitsumgebung_2) != 0,
                       FALSE);
    // Bars that appear or vanish change the room left for the sheet, so the layout comes first,
    // then the redraw and the scroll bars of the active sheet.
    RecalcLayout();
    if (CFrameSheet* pSheet = GetAktivesBlatt())
    {
        if (CView* pView = pSheet->GetSheetView())
            pView->Invalidate();
        pSheet->UpdateScrollBars(true);
    }
}

// Loads the bar layout with TRUE and saves it with FALSE. A missing count reads as 0 and does not
// match, so a first start keeps the places docked by the code.
void CMainFrame::DockState(BOOL bLoad)
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return;
    if (bLoad)
    {
        // A layout saved for another set of bars is never applied.
        if (pApp->GetProfileInt(kSettingsSection, kToolbarCountKey, 0) != kToolBarCount)
            return;
        // A layout that cannot be read must not stop the start; the exception is deleted and the
        // program goes on.
        try
        {
            LoadBarState(kSettingsSection);
        }
        catch (CException* e)
        {
            e->Delete();
        }
        return;
    }
    SaveBarState(kSettingsSection);
    pApp->WriteProfileInt(kSettingsSection, kToolbarCountKey, kToolBarCount);
}

void CMainFrame::ToggleControlBar(CControlBar& bar)
{
    if (bar.m_hWnd)
        ShowControlBar(&bar, !bar.IsWindowVisible(), FALSE);
}

// Translates the id a sheet reports into its bar. Any other id, including 0 for a sheet without
// one, gives null, which callers must check.
CTamrolToolBar* CMainFrame::SpecialToolBar(int nToolbarId)
{
    switch (nToolbarId)
    {
    case 382:
        return &GetToolBar(kToolboxBar);
    case 385:
        return &GetToolBar(kTimberBar);
    case 386:
        return &GetToolBar(kArchitectureBar);
    case 388:
        return &GetToolBar(kWallBar);
    default:
        return nullptr;
    }
}

// The state matters only for the special tool bar: -1 toggles it, 0 hides it and any other value
// shows it. The other bars are always toggled. The result is TRUE even for a command that names no
// bar.
BOOL CMainFrame::ToggleBar(UINT nCommand, int nState)
{
    switch (nCommand)
    {
    case ID_VIEW_MEASURE_BAR:
        ToggleControlBar(GetToolBar(kMeasureBar));
        break;
    case ID_VIEW_STATUS_BAR_TOGGLE:
        ToggleControlBar(m_wndStatusBar);
        break;
    case ID_VIEW_POSITIONING_BAR:
        ToggleControlBar(GetToolBar(kPositioningBar));
        break;
    case ID_VIEW_NAVIGATION_BAR:
        ToggleControlBar(GetToolBar(kNavigationBar));
        break;
    case ID_VIEW_CAD_BAR:
        ToggleControlBar(GetToolBar(kCadBar));
        break;
    case ID_VIEW_SPECIAL_TOOLBAR:
        if (CFrameSheet* pSheet = GetAktivesBlatt())
            if (CTamrolToolBar* pBar = SpecialToolBar(pSheet->GetSpecialToolbarId()))
            {
                if (nState == -1)
                    ToggleControlBar(*pBar);
                else if (pBar->m_hWnd)
                    ShowControlBar(pBar, nState != 0, FALSE);
            }
        break;
    default:
        break;
    }
    return TRUE;
}

BOOL CMainFrame::IsSpecialToolbarVisible() const
{
    CFrameSheet* pSheet = GetAktivesBlatt();
    // The cast is needed because SpecialToolBar hands out a changeable bar; here the bar is only
    // queried.
    CTamrolToolBar* pBar =
        pSheet ? const_cast<CMainFrame*>(this)->SpecialToolBar(pSheet->GetSpecialToolbarId()) : nullptr;
    return pBar && pBar->m_hWnd && pBar->IsWindowVisible();
}

// Must be called while the sheet is still registered, because the visibility is read from the
// active sheet's bar. The state is written before the bar is hidden; the other way round, "0"
// would be stored every time.
void CMainFrame::LeaveSpecialToolbar(int nToolbarId, BOOL bRemember)
{
    if (bRemember && nToolbarId != 0 && GetAktivesBlatt())
    {
        CString key;
        key.Format("%s%d", kSpecialToolbarKey, nToolbarId);
        AfxGetApp()->WriteProfileString(kSettingsSection, key, IsSpecialToolbarVisible() ? "1" : "0");
    }
    if (CTamrolToolBar* pBar = SpecialToolBar(nToolbarId); pBar && pBar->m_hWnd)
        ShowControlBar(pBar, FALSE, FALSE);
}

void CMainFrame::RestoreSpecialToolbar(int nToolbarId)
{
    if (nToolbarId == 0)
        return;
    CString key;
    key.Format("%s%d", kSpecialToolbarKey, nToolbarId);
    // A key never written reads as an empty text, which atoi turns into 0, so the bar stays
    // hidden. ToggleBar works on the active sheet, so the sheet has to be registered before this
    // call.
    if (std::atoi(AfxGetApp()->GetProfileString(kSettingsSection, key, "")) == 1)
        ToggleBar(ID_VIEW_SPECIAL_TOOLBAR, 1);
}

// ---- the open sheet

CFrameSheet* CMainFrame::GetAktivesBlatt() const
{
    // The first entry counts as the active sheet. RegisterBlatt closes the older sheets before it
    // appends, so the new one comes first unless an older one stayed open.
    return m_Blaetter.empty() ? nullptr : m_Blaetter.front();
}

CFrameSheet* CMainFrame::FindBlatt(const CString& className) const
{
    // The two lists run in parallel; the shorter length guards the access to both.
    const std::size_t nCount = std::min(m_Blaetter.size(), m_BlattKlassen.size());
    for (std::size_t i = 0; i < nCount; ++i)
        if (m_BlattKlassen[i] == className)
            return m_Blaetter[i];
    return nullptr;
}

void CMainFrame::InvalidateBlatt(const CString& className)
{
    if (CFrameSheet* pSheet = FindBlatt(className))
        if (CView* pView = pSheet->GetSheetView())
            pView->Invalidate(TRUE);
}

// Makes the new sheet the open one: closes the others, recomputes where needed and then appends
// it. It throws a CUserException when a sheet of the same class is still open, so the caller must
// be ready for the registration to fail.
void CMainFrame::RegisterBlatt(CFrameSheet* pBlatt)
{
    CDocument* pDoc = GetTamrolDoc();
    // Remembered because the flag is cleared for the closes and has to be put back on both ways
    // out.
    const BOOL bWasModified = pDoc && pDoc->IsModified();
    // Closing the old sheets must never ask to save.
    if (pDoc)
        pDoc->SetModifiedFlag(FALSE);
    const CString newClass = pBlatt->GetSheetClassName();
    // Over a copy, so that the loop ends whatever the closes do to the list.
    const std::vector<CFrameSheet*> alte = m_Blaetter;
    for (CFrameSheet* pOld : alte)
    {
        // Looked up afresh for each sheet, since closing one may have taken others off the list.
        const auto it = std::find(m_Blaetter.begin(), m_Blaetter.end(), pOld);
        if (it == m_Blaetter.end())
            continue;
        // The class is read before the close, because the entry is gone from both lists
        // afterwards.
        const SheetKind closed = ClassifySheet(m_BlattKlassen[static_cast<std::size_t>(it - m_Blaetter.begin())]);
        CView* pView = pOld->GetSheetView();
        // Sent, so the close has been handled completely by the time the list is searched again.
        if (CFrameWnd* pChild = pView ? pView->GetParentFrame() : nullptr)
            pChild->SendMessage(WM_CLOSE);
        // Closing the frame unregisters the sheet. A sheet whose window refused to close is still
        // open and stays registered; one without a window is taken off the list here.
        if (const auto bleibt = std::find(m_Blaetter.begin(), m_Blaetter.end(), pOld);
            bleibt != m_Blaetter.end() && !(pView && pView->GetSafeHwnd()))
        {
            m_BlattKlassen.erase(m_BlattKlassen.begin() + (bleibt - m_Blaetter.begin()));
            m_Blaetter.erase(bleibt);
        }
        if (LeavingRecomputes(closed, ClassifySheet(newClass)))
            RecalculateReporting();
    }
    // After the loop this can only be a sheet that stayed open. The modified flag is put back
    // before the message and the exception.
    if (FindBlatt(newClass))
    {
        if (pDoc)
            pDoc->SetModifiedFlag(bWasModified);
        CString text;
        text.Format(LoadLanguageString(IDS_SHEET_REGISTERED), static_cast<LPCTSTR>(newClass));
        TamrolMessageBox(text, MB_OK | MB_ICONEXCLAMATION, 0);
        // The user has been told; the new sheet closes itself.
        throw new CUserException;
    }
    m_Blaetter.push_back(pBlatt);
    m_BlattKlassen.push_back(newClass);
    // Joins both states: a project modified before stays so, and one that a recomputation marked
    // meanwhile keeps its mark.
    if (pDoc)
        pDoc->SetModifiedFlag(pDoc->IsModified() || bWasModified);
}

void CMainFrame::UnregisterBlatt(CFrameSheet* pBlatt)
{
    // By the sheet itself: a refused sheet of a registered class must not take the open one off.
    for (std::size_t i = 0; i < m_BlattKlassen.size() && i < m_Blaetter.size(); ++i)
        if (m_Blaetter[i] == pBlatt)
        {
            // Both lists lose the same index, which keeps sheet and class name paired. A sheet
            // that was never registered leaves them unchanged.
            m_BlattKlassen.erase(m_BlattKlassen.begin() + static_cast<std::ptrdiff_t>(i));
            m_Blaetter.erase(m_Blaetter.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void CMainFrame::RecalculateBuilding()
{
    GetProjektModell().GesamtBerechnung();
}

void CMainFrame::RecalculateEverything()
{
    KompletteNeuberechnung();
}

// Runs the full or the building computation and turns its failures into messages, so callers such
// as RegisterBlatt can go on with their work. The exceptions are caught by pointer and must be
// deleted here.
void CMainFrame::RecalculateReporting(bool bEverything)
{
    try
    {
        if (bEverything)
            RecalculateEverything();
        else
            RecalculateBuilding();
    }
    catch (CLanguageTextException* e)
    {
        ShowLanguageError(e->m_nTextId);
        e->Delete();
    }
    catch (CException* e)
    {
        // Any other failure names itself by its text: the recalculation did not succeed.
        e->ReportError();
        e->Delete();
    }
}

// Without a stored placement a normal start is maximized. Any other request, such as starting
// minimized, is passed through, and so is a normal start whose placement was restored.
int CMainFrame::GetErsteAnzeige(int nCmdShow) const
{
    return nCmdShow == SW_SHOWNORMAL && !m_bPlatzierungGelesen ? SW_SHOWMAXIMIZED : nCmdShow;
}

void CMainFrame::RecalculateAll()
{
    // The command's string holds its prompt and, after a line break, its tool tip: the prompt is the
    // question's title.
    CString caption = LoadLanguageString(IDS_RECALCULATE_ALL);
    // For a string of the form "prompt\ntip" only "prompt" is left; a string without a line break
    // is used whole.
    if (const int nUmbruch = caption.Find('\n'); nUmbruch >= 0)
        caption = caption.Left(nUmbruch);
    if (TamrolMessageBoxEx(LoadLanguageString(IDS_ARE_YOU_SURE), caption, MB_YESNO | MB_ICONQUESTION, 0) !=
        IDYES)
        return;
    // Sent rather than posted, so that the view command is finished before the recalculation
    // starts.
    SendMessage(WM_COMMAND, ID_VIEW_3D);
    RecalculateReporting(true);
    VermerkeAenderung(SAenderungsVermerk::kHoelzer);
}

// Returns the view of the opened or already open sheet. Null means that the active sheet could not
// be left, the user cancelled, or there was no document, template or frame.
CView* CMainFrame::OpenBlatt(UINT nIDTemplate, CRuntimeClass* pViewClass, BOOL bMakeVisible, BOOL bAsk,
                             BOOL bForceNew)
{
    // The value 2 from CanLeave refuses at once, and PrepareLeave is then not called. This comes
    // before the search, so it also applies when an existing sheet is merely activated.
    if (CFrameSheet* pActive = GetAktivesBlatt())
        if (pActive->CanLeave() == 2 || !pActive->PrepareLeave())
            return nullptr;
    // The document of the active child window goes first; the program's document is used when no
    // child is open.
    CMDIChildWnd* pChild = MDIGetActive();
    CDocument* pDoc = pChild ? pChild->GetActiveDocument() : GetTamrolDoc();
    if (!pDoc)
        return nullptr;
    // Looks for an open view of the same class. With bForceNew or without a class the search is
    // left out and a new frame is always built.
    if (!bForceNew && pViewClass)
        for (POSITION pos = pDoc->GetFirstViewPosition(); pos;)
        {
            CView* pView = pDoc->GetNextView(pos);
            if (!IstBlattDerKlasse(pView, pViewClass))
                continue;
            if (bAsk)
            {
                // Yes leaves the search and builds a new sheet, No falls through to activating the
                // open one, Cancel opens nothing. Without bAsk the open one is activated directly.
                const int nAnswer =
                    TamrolMessageBoxId(IDS_REPLACE_ACTIVE_VIEW, MB_YESNOCANCEL | MB_ICONQUESTION, 0);
                if (nAnswer == IDCANCEL)
                    return nullptr;
                if (nAnswer == IDYES)
                    break;
            }
            if (auto* pFrame = dynamic_cast<CMDIChildWnd*>(pView->GetParentFrame()))
                pFrame->MDIActivate();
            return pView;
        }
    auto* pApp = dynamic_cast<CTamrolApp*>(AfxGetApp());
    CDocTemplate* pTemplate = pApp ? pApp->GetSheetTemplate(nIDTemplate) : nullptr;
    if (!pTemplate)
        return nullptr;
    CFrameWnd* pFrame = pTemplate->CreateNewFrame(pDoc, nullptr);
    if (!pFrame)
        return nullptr;
    // Makes the frame's views do their initial update, so the view returned below has already been
    // set up.
    pTemplate->InitialUpdateFrame(pFrame, pDoc, bMakeVisible);
    return pFrame->GetActiveView();
}

bool CMainFrame::IstBlattDerKlasse(const CView* pView, const CRuntimeClass* pViewClass)
{
    // Compares the exact run-time class: a view of a derived class does not count as the same
    // sheet.
    return pView && pView->GetRuntimeClass() == pViewClass;
}

CTamrolDoc* CMainFrame::GetTamrolDoc() const
{
    // The leading colons reach the global function; without them the method would call itself.
    return ::GetTamrolDoc();
}

CBauvorhaben* CMainFrame::GetBauvorhaben() const
{
    CFrameSheet* pSheet = GetAktivesBlatt();
    // The project comes from the active sheet, so it is null whenever no sheet is open, even if a
    // document exists.
    return pSheet ? pSheet->GetBauvorhaben() : nullptr;
}

void CMainFrame::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    if (CTamrolDoc* pDoc = GetTamrolDoc())
        pDoc->UpdateAllViews(pSender, lHint, pHint);
}

void CMainFrame::SignalAktivesBlatt(int nCode)
{
    if (CFrameSheet* pSheet = GetAktivesBlatt())
        pSheet->OnSignal(nCode);
}

void CMainFrame::NotifyBlaetter(int nCode, int nArgument)
{
    // A copy: a sheet may leave the list while it is told.
    const std::vector<CFrameSheet*> sheets = m_Blaetter;
    // Only the two codes below are passed on; any other code does nothing.
    for (CFrameSheet* pSheet : sheets)
        if (nCode == CDialogFrame::kNotifyGenDlgClosed)
            pSheet->OnGenDlgClosed(nArgument);
        else if (nCode == CDialogFrame::kNotifyFrameClosing)
            pSheet->OnFrameClosing(nArgument);
}

// ---- the dialog bar and the generated dialog

void CMainFrame::ShowDialogOverDialogBar(CWnd* pDialog, BOOL bRemember)
{
    // The remembered dialog is the one that OnSize moves along and CancelHostedDialog cancels. It
    // is noted even when the bar has no window; passing null with bRemember clears it.
    if (bRemember)
        m_pHostedDialog = pDialog;
    if (!m_wndDlgBar.m_hWnd || !pDialog)
        return;
    // The bar must be visible and laid out before its rectangle is read, or the dialog would be
    // placed over an outdated area.
    if (!m_wndDlgBar.IsWindowVisible())
    {
        ShowControlBar(&m_wndDlgBar, TRUE, FALSE);
        RecalcLayout();
    }
    CRect rect;
    m_wndDlgBar.GetWindowRect(rect);
    pDialog->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER);
}

// Only forgets the hosted dialog without closing it; CancelHostedDialog is the way to end it.
void CMainFrame::HideDialogBar()
{
    if (m_wndDlgBar.m_hWnd)
        ShowControlBar(&m_wndDlgBar, FALSE, FALSE);
    RecalcLayout();
    m_pHostedDialog = nullptr;
}

void CMainFrame::CancelHostedDialog()
{
    // The pointer is cleared before the message goes out, so a call made while the dialog is
    // closing finds nothing left to cancel.
    if (CWnd* pDialog = std::exchange(m_pHostedDialog, nullptr))
        pDialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
}

// Holds at most one generated dialog. Null signs it off; registering another one while one is held
// throws, so the first must be signed off before the next is set.
void CMainFrame::SetGenericDialog(CGenericDialogLink* pDialog)
{
    if (pDialog && m_pGenericDialog)
        throw new CNotSupportedException;
    m_pGenericDialog = pDialog;
}

int CMainFrame::GetGenDlgState() const
{
    // Without a generated dialog the state and both contexts read as 0, so callers need no check
    // of their own.
    return m_pGenericDialog ? m_pGenericDialog->GetGenDlgState() : 0;
}

int CMainFrame::GetGenDlgContext1() const
{
    return m_pGenericDialog ? m_pGenericDialog->GetGenDlgContext1() : 0;
}

int CMainFrame::GetGenDlgContext2() const
{
    return m_pGenericDialog ? m_pGenericDialog->GetGenDlgContext2() : 0;
}

void CMainFrame::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    CMDIFrameWnd::OnGetMinMaxInfo(lpMMI);
    // Set after the base class has run, so that the frame's own minimum size stands.
    lpMMI->ptMinTrackSize = {kMinBreite, kMinHoehe};
}

void CMainFrame::OnSize(UINT nType, int cx, int cy)
{
    CMDIFrameWnd::OnSize(nType, cx, cy);
    // The hosted dialog follows the dialog bar.
    if (m_pHostedDialog && m_wndDlgBar.m_hWnd)
    {
        // Read after the base class has handled the new size, which moves the docked bars. The
        // dialog is moved without being activated, so resizing does not take the focus.
        CRect rect;
        m_wndDlgBar.GetWindowRect(rect);
        m_pHostedDialog->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                                      SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// ---- grid values

CPunkt2D CMainFrame::GetRasterOrigin() const
{
    // The grid values live in the settings and not in the frame, so a change made elsewhere is
    // seen at the next call.
    return CPunkt2D(GetSettingDouble("OriginX"), GetSettingDouble("OriginY"));
}

CPunkt2D CMainFrame::GetRasterStep() const
{
    return CPunkt2D(GetSettingDouble("RasterStepX"), GetSettingDouble("RasterStepY"));
}

int CMainFrame::GetRasterFaktor() const
{
    // The global function of the same name; an unqualified call would come back here endlessly.
    return ::GetRasterFaktor();
}

void CMainFrame::SetRasterOrigin(const CPunkt2D& origin)
{
    SetSettingDouble("OriginX", origin.x);
    SetSettingDouble("OriginY", origin.y);
}

void CMainFrame::SetRasterStep(const CPunkt2D& step)
{
    SetSettingDouble("RasterStepX", step.x);
    SetSettingDouble("RasterStepY", step.y);
}

void CMainFrame::SetRasterFaktor(int nFaktor)
{
    ::SetRasterFaktor(nFaktor);
}

// ---- status panes

void CMainFrame::SetIdleText(const CString& text)
{
    if (text == m_strIdleText)
        return;
    // Kept even while there is no status bar: OnCreate and GetMessageString take the text from
    // here.
    m_strIdleText = text;
    if (m_wndStatusBar.m_hWnd)
    {
        m_wndStatusBar.SetPaneText(0, m_strIdleText);
        // Paints at once, so the new text is seen even if the program is busy and handles no
        // messages for a while.
        m_wndStatusBar.UpdateWindow();
    }
}

void CMainFrame::GetMessageString(UINT nID, CString& rMessage) const
{
    // The frame's own idle text stands for the framework's.
    if (nID == AFX_IDS_IDLEMESSAGE)
        rMessage = m_strIdleText;
    else
        CMDIFrameWnd::GetMessageString(nID, rMessage);
}

// A null pointer empties both panes, for when there is no position to show. Coordinates get three
// decimals, so 1.23456 appears as "x:1.235".
void CMainFrame::ShowCursorPosition(const CPunkt2D* pPoint)
{
    if (!m_wndStatusBar.m_hWnd)
        return;
    CString x, y;
    if (pPoint)
    {
        x.Format("x:%.3f", pPoint->x);
        y.Format("y:%.3f", pPoint->y);
    }
    m_wndStatusBar.SetPaneText(m_wndStatusBar.CommandToIndex(ID_INDICATOR_X), x);
    m_wndStatusBar.SetPaneText(m_wndStatusBar.CommandToIndex(ID_INDICATOR_Y), y);
}

void CMainFrame::ShowMeasureValues(double s, double dFirstAngle, double dSecondAngle)
{
    if (!m_wndStatusBar.m_hWnd)
        return;
    // Puts one value into the pane with the given id, using the format string of the program's
    // language. A pane is found by id, so its place in the bar is not fixed here.
    const auto show = [this](UINT nPane, UINT nFormat, double dValue)
    {
        CString text;
        text.Format(LoadLanguageString(nFormat), dValue);
        m_wndStatusBar.SetPaneText(m_wndStatusBar.CommandToIndex(nPane), text);
    };
    show(ID_INDICATOR_ANGLE_1, IDS_INDICATOR_ANGLE_1_FORMAT, dFirstAngle);
    show(ID_INDICATOR_ANGLE_2, IDS_INDICATOR_ANGLE_2_FORMAT, dSecondAngle);
    show(ID_INDICATOR_SCALE, IDS_INDICATOR_SCALE_FORMAT, s);
}

void CMainFrame::SetPaneTip(int nPane, const CString& text)
{
    if (m_wndStatusBar.m_hWnd)
        m_wndStatusBar.SetTipText(nPane, text);
}

void CMainFrame::OnUpdatePane(CCmdUI* pCmdUI)
{
    // A status pane draws its text only while it is enabled, so the measure and position panes are
    // enabled regardless of the program's state.
    pCmdUI->Enable(TRUE);
}

// ---- title, save reminder, closing

void CMainFrame::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CTamrolDoc* pDoc = GetTamrolDoc();
    // Null leaves the document's name out of the title, both when it is not wanted and when there
    // is no document.
    UpdateFrameTitleForDocument(bAddToTitle && pDoc ? static_cast<LPCTSTR>(pDoc->GetTitle()) : nullptr);
}

void CMainFrame::RestartSaveReminder()
{
    // Stopping the timer first makes the interval start afresh, and leaves it stopped if the
    // reminder is off or its interval is not above zero.
    KillTimer(kSaveReminderTimer);
    const CAllgemeineEinstellungen* pSettings = GetEinstellungen<CAllgemeineEinstellungen>();
    if (pSettings && pSettings->m_ErinnernSpeichern_1 && pSettings->m_ErinnernSpeichern_2 > 0)
        SetTimer(kSaveReminderTimer, static_cast<UINT>(pSettings->m_ErinnernSpeichern_2) * 60000u);
}

void CMainFrame::AskToSave()
{
    CTamrolDoc* pDoc = GetTamrolDoc();
    if (pDoc && pDoc->IsModified() &&
        ::MessageBox(m_hWnd, LoadLanguageString(IDS_SAVE_REMINDER), LoadLanguageString(IDS_INFO), MB_YESNO) ==
            IDYES)
        pDoc->DoSave(nullptr, TRUE);
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kSaveReminderTimer)
        return;
    // Stopped while the question is open: a message box keeps handling messages, and further timer
    // ticks would stack more questions on top of it. The full interval begins again only after the
    // answer.
    KillTimer(kSaveReminderTimer);
    // A reminder must never end the program: whatever the save raises is dropped.
    SwallowExceptions([this] { AskToSave(); });
    RestartSaveReminder();
}

// Saves layout and placement, ends the hosted dialog and tells the sheets, and only then hands
// over to the base class. The order matters, since the bars and sheets must still exist for the
// earlier steps.
void CMainFrame::OnClose()
{
    // A minimized window is restored first, so that the check for a maximized window below sees
    // its real state.
    if (IsIconic())
        ShowWindow(SW_RESTORE);
    // Hidden before DockState writes the layout, so the dialog bar is not stored as visible for
    // the next start.
    if (m_wndDlgBar.m_hWnd)
        ShowControlBar(&m_wndDlgBar, FALSE, FALSE);
    DockState(FALSE);
    CancelHostedDialog();
    if (GetTamrolDoc())
        NotifyBlaetter(CDialogFrame::kNotifyFrameClosing, 0);
    WINDOWPLACEMENT placement{};
    // Windows requires the length to be filled in before the structure is passed.
    placement.length = sizeof(placement);
    if (GetWindowPlacement(&placement))
    {
        // Of the flags only the maximized state is kept, so that a window minimized later returns
        // to full size when it is restored.
        placement.flags = IsZoomed() ? WPF_RESTORETOMAXIMIZED : 0;
        WritePlacement(placement, kSettingsSection, kWindowPosKey);
    }
    // The base class may still ask about unsaved changes and keep the window open; the layout and
    // placement have been written by then.
    CMDIFrameWnd::OnClose();
}
