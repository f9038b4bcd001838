// Every entry of the main menu and the tool bars that the user can choose does something: on each
// sheet of the program, an enabled entry has its handler and an entry without one is disabled by
// its rule; the entries of the ground plan, the roof editors, the 3D view and the drawings open
// their dialog, sheet or tool, the bars' switches show and hide their bars, and the entries whose
// part of the program comes later say that they are not available yet.
#include "app/commands/NochNichtVerfuegbar.h"
#include "app/frame/BtnPopup.h"
#include "app/frame/ToolBarTables.h"
#include "app/tests/DachRechteck.h"
#include "app/tests/FrameTestSupport.h"
#include "app/tests/ModalCloser.h"
#include "app/views/Blaetter.h"
#include "app/views/BlattZV.h"
#include "app/views/BlattZeichnungen.h"
#include "app/views/CommandUiRules.h"
#include "app/views/DachEditBlatt.h"
#include "app/views/OptEdit.h"
#include "app/views/WandBlatt.h"
#include "dialogs/groundplan/DlgDachgrundWohnraum.h"
#include "dialogs/groundplan/DlgEtage.h"
#include "dialogs/handmade/HolzwahlDlg.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/ui/MDIWnd.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/tests/RecordingCmdUI.h"
#include "sheets/ogl/BlattHolzedit.h"
#include "sheets/texts/Zeichnungsbeschriftung.h"
#include "sheets/tools/WZGrundEdit.h"
#include "sheets/tools/WZHausgrundSpiegeln.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/FrameIds.h"
#include "sprache/common/ids/ShellIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace ui_menu_reachability_test
{
// The entries of a menu by command with their paths as the user reads them (without the mnemonic
// marks and the keys), and the buttons of the bars by command.
void MenuEntries(CMenu* pMenu, const std::string& path, std::map<UINT, std::string>& entries)
{
    // A null pMenu ends the loop at once, so a missing menu adds nothing. Items are taken by
    // position because separators and submenus have no command id to ask by.
    for (int i = 0; pMenu && i < pMenu->GetMenuItemCount(); ++i)
    {
        CString text;
        pMenu->GetMenuString(i, text, MF_BYPOSITION);
        std::string shown(text);
        // Cuts the key off at the tab; without a tab find gives npos and the whole text stays.
        // "&Open...\tCtrl+O" becomes "&Open..." here and "Open..." after the next step.
        shown = shown.substr(0, shown.find('\t'));
        std::erase(shown, '&');
        // The separator is put in front even when path is empty, so a walk started with "" gives
        // names such as " > Edit > Chimney". The expected paths of the timber menu test are
        // written in that form.
        const std::string name = path + " > " + shown;
        // A submenu is walked and gets no entry itself. Separators (id 0) and items without an id
        // (-1) are left out. A command that stands in the menu twice keeps the path met last,
        // since the assignment overwrites.
        if (CMenu* pSub = pMenu->GetSubMenu(i))
            MenuEntries(pSub, name, entries);
        else if (const UINT nID = pMenu->GetMenuItemID(i); nID != 0 && nID != static_cast<UINT>(-1))
            entries[nID] = name;
    }
}

// Adds the buttons of one bar in the given mode to the same map that MenuEntries fills. A bar
// without a table for that mode adds nothing.
void BarButtons(UINT nBar, bool bPopup, std::map<UINT, std::string>& entries)
{
    const ToolButtonEntry* pTable = nullptr;
    UINT nBitmap = 0;
    // The table has no length; it ends at the entry whose command is -1. emplace leaves an
    // existing entry alone, so a command already found in the menu keeps its menu path and the bar
    // name serves for commands that stand on a bar alone.
    if (FindToolTable(nBar, bPopup, false, pTable, nBitmap))
        for (; pTable->nCommand != -1; ++pTable)
            entries.emplace(static_cast<UINT>(pTable->nCommand), "tool bar " + std::to_string(nBar));
}

// Fixture with the frame shown and a project whose roof ground already has a rectangular house.
// The tests send commands through Waehle, which returns what happened as an Antwort, and ask the
// update rules through IsEnabled.
class UiMenuReachability : public TamrolShownSheetTest
{
protected:
    void SetUp() override
    {
        TamrolShownSheetTest::SetUp();
        // A skip or a fatal failure inside the base SetUp just returns from that call, so it has
        // to be asked for here before the application and the project are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The settings, pens and tables of the running program.
        m_pProfil = std::make_unique<FrameProfile>(*s_pApp);
        // The tables belong to the application, not to the fixture, so they are allocated here
        // just when it has none yet.
        if (!s_pApp->HasTables())
            s_pApp->AllocTables();
        s_pApp->LoadStifte(false);
        m_pProjekt = GetBauvorhaben();
        // The tests use m_pProjekt and its roof ground without checking them again. A fatal
        // failure here keeps the test body from running on null pointers.
        ASSERT_NE(m_pProjekt, nullptr);
        ASSERT_NE(m_pProjekt->GetDachgrundGeschoss(), nullptr);
        // Commands such as the mirror are enabled by the ground plans of a storey, so the roof
        // ground needs one before a test asks for them.
        DachRechteck(*m_pProjekt->GetDachgrundGeschoss(), 0);
        // The construction mode is chosen, as the ground-plan input asks it once.
        m_pProjekt->m_Konstruktionsart = Int(1);
    }

    // What the command did: the dialogs it showed (closed with Cancel), the messages, the sheet in
    // front afterwards with its view and running tool.
    struct Antwort
    {
        // Pointers to type_info objects stay valid until the program ends, so the type can still
        // be compared after the dialog itself is gone.
        std::vector<const std::type_info*> dialoge;
        std::vector<std::string> meldungen;
        // Null when the window in front is not a CArbeitsBlatt; the view then stays -1 and the
        // tool null.
        CArbeitsBlatt* pBlatt = nullptr;
        int nAnsicht = -1;
        // Not owned. It points to the tool that was running when the answer was taken, so it has
        // to be used before another command replaces that tool.
        CWZBase* pWerkzeug = nullptr;
    };
    // Sends the command to the frame as a menu choice would and collects the outcome. Each dialog
    // or property sheet that comes up is noted, handed to fuelle if one is given, and then
    // cancelled, so a test sees that it opened without its changes being confirmed.
    Antwort Waehle(UINT nID, const std::function<void(CWnd&)>& fuelle = {})
    {
        Antwort antwort;
        // Has to exist before the command is sent and until the texts are read, because a real
        // message box would stop the test and wait for a user.
        RecordedMessageBoxes boxen;
        CModalCloser closer(
            [&](CWnd& wnd)
            {
                // Property sheets are told apart from dialogs because they are cancelled in
                // another way below. A window that is neither is refused with false, so the closer
                // goes on looking.
                auto* pSheet = dynamic_cast<CPropertySheet*>(&wnd);
                if (!pSheet && !dynamic_cast<CDialog*>(&wnd))
                    return false;
                // typeid on a reference to a polymorphic object gives the class of the actual
                // dialog, not CWnd. The comparisons with typeid(CDlgEtage) and the like depend on
                // that.
                antwort.dialoge.push_back(&typeid(wnd));
                if (fuelle)
                    fuelle(wnd);
                if (pSheet)
                    pSheet->PressButton(IDCANCEL);
                else
                    wnd.SendMessage(WM_COMMAND, IDCANCEL);
                return true;
            });
        // SendMessage does not return while a modal dialog is open, so the closer must be armed
        // before the command goes out; armed afterwards it would never get its turn.
        closer.Arm();
        m_pFrame->SendMessage(WM_COMMAND, nID);
        // A closer that found nothing would look on for ever.
        closer.DestroyWindow();
        // Lets messages that the command has posted run before the state is read; otherwise the
        // sheet or tool seen below could still be the previous one.
        AfxPumpMessages();
        antwort.meldungen = RecordedMessageBoxes::Texts();
        antwort.pBlatt = dynamic_cast<CArbeitsBlatt*>(m_pFrame->GetAktivesBlatt());
        if (antwort.pBlatt)
        {
            antwort.nAnsicht = antwort.pBlatt->GetAnsicht();
            antwort.pWerkzeug = antwort.pBlatt->GetAktuellesWerkzeug();
        }
        return antwort;
    }
    // Asks for the state as the menu would show it. The TRUE makes DoUpdate disable a command that
    // has no handler and no rule, so such an entry counts as not enabled.
    bool IsEnabled(UINT nID)
    {
        CRecordingCmdUI state;
        state.m_nID = nID;
        state.DoUpdate(m_pFrame, TRUE);
        // If nothing has set a state, the entry counts as disabled, so a test that requires an
        // enabled entry fails instead of passing by default.
        return state.enabled.value_or(false);
    }

    void TearDown() override
    {
        // The base is torn down first, while the profile still exists; the profile created in
        // SetUp is released last.
        TamrolShownSheetTest::TearDown();
        m_pProfil.reset();
    }

    std::unique_ptr<FrameProfile> m_pProfil;
    // Borrowed from GetBauvorhaben; the fixture does not delete it.
    CBauvorhaben* m_pProjekt = nullptr;
};

// Checks two groups: sheets opened directly by template, then sheets reached by commands that add
// menus of their own. For every entry found on them, either a handler exists or a rule has
// explicitly disabled it.
TEST_F(UiMenuReachability, OnEverySheetAnEntryTheUserCanChooseHasItsHandler)
{
    // Whatever the menu bar and the bars show while the sheet is in front: the bars in both modes
    // (pop-up groups have heads of their own), the sheet's own bar beside the general ones, the
    // sheet's own pop-ups in the menu bar.
    const auto PruefeEintraege = [this](CArbeitsBlatt& blatt)
    {
        for (const bool bPopup : {false, true})
        {
            // The bars themselves are switched along with the tables read below, so that the
            // update rules meet the same mode as the entries being checked.
            for (int i = 0; i < CMainFrame::kToolBarCount; ++i)
                m_pFrame->GetToolBar(i).SetMode(bPopup, FALSE);
            // Collected anew for each sheet and mode, because the menu bar changes with the sheet
            // in front and the buttons with the mode.
            std::map<UINT, std::string> eintraege;
            // The menu comes before the bars so that a command found in both is reported with its
            // menu path, which is easier to look up than a bar number.
            MenuEntries(m_pFrame->GetMenu(), "menu", eintraege);
            for (const UINT nBar : std::initializer_list<UINT>{
                     ID_TOOLBAR_GENERAL, ID_TOOLBAR_MEASURE, ID_TOOLBAR_POSITIONING, ID_TOOLBAR_NAVIGATION,
                     ID_TOOLBAR_CAD, SonderLeiste(blatt.GetSpecialToolbarId())})
                BarButtons(nBar, bPopup, eintraege);
            for (const auto& [nID, name] : eintraege)
            {
                // The list of the open windows, which the frame answers itself.
                if (nID >= AFX_IDM_FIRST_MDICHILD && nID < AFX_IDM_FIRST_MDICHILD + 0x100)
                    continue;
                CRecordingCmdUI state;
                state.m_nID = nID;
                // Sent straight through OnCmdMsg and not through DoUpdate as in IsEnabled:
                // DoUpdate would disable an entry without a handler on its own, and a missing rule
                // would go unnoticed.
                m_pFrame->OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
                UINT nHandler = 0;
                // With a handler-info pointer the routing just looks for a handler and does not
                // run it. That lets the loop go through every entry, including those that would
                // open dialogs or close the program.
                const bool bHandler = m_pFrame->OnCmdMsg(nID, CN_COMMAND, nullptr, &nHandler) != FALSE;
                // Without a handler the entry must be disabled by its rule, never left to nothing.
                EXPECT_TRUE(bHandler || (state.m_bEnableChanged && state.enabled == false))
                    << blatt.GetRuntimeClass()->m_lpszClassName << " view " << blatt.GetAnsicht()
                    << (bPopup ? " (pop-up mode): " : ": ") << nID << " " << name;
            }
        }
    };
    // The template number and the class go to OpenBlatt together, and the class name also labels a
    // failure.
    const struct
    {
        UINT nTemplate;
        CRuntimeClass* pKlasse;
    } blaetter[] = {
        {10, RUNTIME_CLASS(CBlatt3DAnsicht)}, {53, RUNTIME_CLASS(CBlattArchitektur)},
        {20, RUNTIME_CLASS(CBlattWand)},      {22, RUNTIME_CLASS(CBlattHolzedit)},
        {25, RUNTIME_CLASS(CDachEditBlatt)},  {16, RUNTIME_CLASS(CBlattZeichnungen)},
        {50, RUNTIME_CLASS(CBlattZV)},
    };
    for (const auto& blatt : blaetter)
    {
        auto* pBlatt = dynamic_cast<CArbeitsBlatt*>(m_pFrame->OpenBlatt(blatt.nTemplate, blatt.pKlasse));
        // Pending messages are handled first, so that the menu and the bars belong to the new
        // sheet when they are read.
        AfxPumpMessages();
        ASSERT_NE(pBlatt, nullptr) << blatt.pKlasse->m_lpszClassName;
        PruefeEintraege(*pBlatt);
    }
    // The sheets (and the views of the roof-timber sheet) with pop-ups of their own, each by the
    // command that brings it.
    CMenu hauptMenue;
    // A fresh copy of the plain main menu serves as the yardstick. If it has six top-level items,
    // the frame must show at least seven while one of the sheets below is in front.
    ASSERT_TRUE(hauptMenue.LoadMenu(IDR_MAINFRAME));
    const UINT eigeneMenues[] = {
        ID_VIEW_TIMBER_SHEET, ID_INPUT_HIP_RAFTERS,          ID_INPUT_PURLINS,       ID_EDIT_CHIMNEY,
        ID_INPUT_DOUBLE_TIES, ID_INPUT_EDGE_RAFTERS,         ID_INPUT_TRIMMERS,      ID_EDIT_FREE_TIMBER,
        ID_EDIT_EAVES,        ID_EDIT_WINDOWS_DOORS,         ID_EDIT_DORMER,         ID_EDIT_LATHS,
        ID_EDIT_BOARDING,     ID_INPUT_KOPPELPFETTEN,        ID_EDIT_TIMBER_FRAMING, ID_EDIT_GROUND_NUMERIC,
        ID_ROOF_OPTIMIZE,     ID_VIEW_CONSTRUCTION_DRAWINGS,
    };
    // The commands run one after another without a reset, so each is sent while the sheet of the
    // previous one is in front.
    for (const UINT nID : eigeneMenues)
    {
        const Antwort antwort = Waehle(nID);
        ASSERT_NE(antwort.pBlatt, nullptr) << nID;
        // Without this check a command that failed to bring its sheet would pass unnoticed, as the
        // entries of the plain menu would be checked once more.
        ASSERT_GT(m_pFrame->GetMenu()->GetMenuItemCount(), hauptMenue.GetMenuItemCount())
            << nID << ": " << antwort.pBlatt->GetRuntimeClass()->m_lpszClassName
            << " shows no menu of its own";
        PruefeEintraege(*antwort.pBlatt);
    }
}

// Each case pairs a command with a predicate over the Antwort. The helpers below build the usual
// predicates; the two wall-sheet cases have their own because the running tool matters there.
TEST_F(UiMenuReachability, TheHousesEntriesOpenTheirDialogSheetOrTool)
{
    // Requires exactly one dialog of exactly this class, so a second dialog or a derived one
    // fails. Holding typ by reference is fine since type_info objects last as long as the program.
    const auto Dialog = [](const std::type_info& typ)
    { return [&typ](const Antwort& a) { return a.dialoge.size() == 1 && *a.dialoge[0] == typ; }; };
    // A negative nAnsicht accepts any view. Thus 33358 must end in view 1 and 34019 in view 2 of
    // the same sheet class, while 34213 passes with whichever view it shows.
    const auto Blatt = [](CRuntimeClass* pKlasse, int nAnsicht = -1)
    {
        return [pKlasse, nAnsicht](const Antwort& a)
        { return a.pBlatt && a.pBlatt->IsKindOf(pKlasse) && (nAnsicht < 0 || a.nAnsicht == nAnsicht); };
    };
    // Asks just for one dialog or property sheet and leaves its class open.
    const auto EinstellungsBlatt = [](const Antwort& a) { return a.dialoge.size() == 1; };
    const struct
    {
        UINT nID;
        const char* pszWas;
        std::function<bool(const Antwort&)> erwartet;
    } faelle[] = {
        {ID_STOREY_NEW, "the storey dialog", Dialog(typeid(CDlgEtage))},
        {ID_ROOF_GROUND_HEIGHT, "the general roof height", Dialog(typeid(CDlgDachgrund))},
        {ID_SETTINGS_ARCHITECTURE, "the architecture settings", EinstellungsBlatt},
        {ID_SETTINGS_GENERAL, "the general settings", EinstellungsBlatt},
        {ID_EDIT_ROOF_TIMBER, "the roof timber input", Dialog(typeid(CHolzwahlDlg))},
        {ID_GRAPHICS_TEXT_SCALE, "the drawing's labelling", Dialog(typeid(CZeichnungsbeschriftung))},
        {ID_ROOF_DESIGN_CHANGE, "the roof-plane edit sheet", Blatt(RUNTIME_CLASS(CDachEditBlatt))},
        {ID_ROOF_OPTIMIZE, "the optimisation sheet", Blatt(RUNTIME_CLASS(COptEdit))},
        {ID_VIEW_3D, "the 3D view", Blatt(RUNTIME_CLASS(CBlatt3DAnsicht), CBlatt3DAnsicht::kAnsicht3D)},
        {33358, "the roof plan with measures", Blatt(RUNTIME_CLASS(CBlatt3DAnsicht), 1)},
        {34019, "the roof planes with measures", Blatt(RUNTIME_CLASS(CBlatt3DAnsicht), 2)},
        {36280, "the roof plan with machine numbers", Blatt(RUNTIME_CLASS(CBlatt3DAnsicht), 1)},
        {34213, "the single plane", Blatt(RUNTIME_CLASS(CBlatt3DAnsicht))},
        {34231, "the view from above of picked planes", Blatt(RUNTIME_CLASS(CBlatt3DAnsicht))},
        {133, "the architecture sheet", Blatt(RUNTIME_CLASS(CBlattArchitektur))},
        {ID_VIEW_CONSTRUCTION_DRAWINGS, "the layout sheet", Blatt(RUNTIME_CLASS(CBlattZV))},
        {ID_EDIT_GROUND_NUMERIC, "the ground-plan input", Blatt(RUNTIME_CLASS(CBlattGrundeingabe))},
        {ID_EDIT_GROUND_GRAPHIC, "the wall sheet with its ground-plan tool",
         [](const Antwort& a)
         {
             // The sheet's class alone would not tell this case from the mirror case below, as
             // both end on the wall sheet; the tool makes the difference.
             return a.pBlatt && a.pBlatt->IsKindOf(RUNTIME_CLASS(CBlattWand)) &&
                    dynamic_cast<CWZGrundEdit*>(a.pWerkzeug);
         }},
        // Last: the mirror tool runs over the wall sheet's own tool.
        {ID_EDIT_MIRROR_GROUND, "the mirror tool on the wall sheet",
         [](const Antwort& a)
         {
             return a.pBlatt && a.pBlatt->IsKindOf(RUNTIME_CLASS(CBlattWand)) &&
                    dynamic_cast<CWZ_Hausgrund_spiegeln_WandWahl*>(a.pWerkzeug);
         }},
    };
    for (const auto& fall : faelle)
    {
        // Asked before the command is sent, so the rule is judged with the sheet of the previous
        // case still in front. SendMessage would reach the handler of a disabled entry too, which
        // is why this is checked separately.
        ASSERT_TRUE(IsEnabled(fall.nID)) << fall.pszWas;
        const Antwort antwort = Waehle(fall.nID);
        EXPECT_TRUE(fall.erwartet(antwort)) << fall.nID << ": " << fall.pszWas;
        // A command that merely tells the user something, such as that it is not available yet,
        // must not pass as one that opened its target.
        EXPECT_TRUE(antwort.meldungen.empty())
            << fall.pszWas << ": " << (antwort.meldungen.empty() ? "" : antwort.meldungen[0]);
    }
}

// The commands built for the house's timber, its openings, layers, lists, machines and timber list
// stand in the menus where the user looks for them, each with its handler.
TEST_F(UiMenuReachability, TheBuiltCommandsOfTheTimberStandInTheirMenus)
{
    // The paths are read from the menu as it stands while the 3D view is in front.
    ASSERT_NE(m_pFrame->OpenBlatt(10, RUNTIME_CLASS(CBlatt3DAnsicht)), nullptr);
    AfxPumpMessages();
    std::map<UINT, std::string> menue;
    MenuEntries(m_pFrame->GetMenu(), "", menue);
    const struct
    {
        UINT nID;
        const char* pszPfad;
    } befehle[] = {
        {ID_EDIT_DORMER, " > Edit > Ground Plan > Dormer Window"},
        {ID_EDIT_WINDOWS_DOORS, " > Edit > Ground Plan > Windows and Doors"},
        {ID_EDIT_CHIMNEY, " > Edit > Ground Plan > Chimney"},
        {ID_EDIT_BOARDING, " > Edit > Ground Plan > Edit roof planes > Boarding..."},
        {ID_EDIT_ROOF_TIMBER, " > Edit > Roof timber..."},
        {ID_EDIT_DOUBLE_TIES, " > Edit > Insert double-tie layer..."},
        {ID_EDIT_LATHS, " > Edit > Laths and Pantiles"},
        {ID_EDIT_CAM, " > Edit > 3D - CAM"},
        {ID_EDIT_TIMBER_INFO, " > Edit > Timber Info..."},
        {ID_VIEW_3D_HOLZ, " > View > 3D-view with selected timber"},
        {ID_ZEICH_EINZELSTAB_2D, " > View > Profile and single timber... > Single member 2D"},
        {ID_ZEICH_EINZELSTAB_3D, " > View > Profile and single timber... > Single member 3D"},
        {ID_ZEICH_GAUPE, " > View > Profile and single timber... > Dormer Window profile"},
        {ID_LIST_RAFTERS, " > View > Lists > Rafters and Jack Rafters"},
        {ID_LIST_ROOF_PLANES, " > View > Lists > Roof Planes"},
        {ID_LIST_WINDOWS_DOORS, " > View > Lists > Windows and Doors"},
        {ID_LIST_LATHS_ALL, " > View > Lists > Laths and Pantiles, altogether"},
        {ID_LIST_LATHS_SINGLE, " > View > Lists > Laths and Pantiles, single"},
        {ID_VIEW_CONSTRUCTION_DRAWINGS, " > View > Arrange construction drawings"},
        {ID_QORVIN_SICHTBARE_HOELZER, " > File > Timber list > Only visible timber"},
        {ID_QORVIN_ALLE_HOELZER, " > File > Timber list > Start with all timber"},
        {ID_QORVIN_OHNE_LATTEN, " > File > Timber list > Start with all timber, no laths"},
        {ID_QORVIN_OHNE_HOLZ, " > File > Timber list > Start without timber"},
        {ID_SEND_MACHINE_1, " > File > Send to machine > Hundegger K1 / K2"},
        {ID_SEND_MACHINE_2, " > File > Send to machine > Hundegger P8 / P10"},
        {ID_SETTINGS_MACHINE, " > File > Options/Settings > Settings > Maschine"},
        {ID_LAYOUT_PRINTER_SETUP, " > File > Options/Settings > Printer > Arrange construction drawings..."},
    };
    for (const auto& befehl : befehle)
    {
        // For a command missing from the menu, operator[] supplies an empty string, so the failure
        // shows "" against the expected path and the loop goes on.
        EXPECT_EQ(menue[befehl.nID], befehl.pszPfad) << befehl.nID;
        UINT nHandler = 0;
        // Looks the handler up without running it. Since a handler that reports the command as
        // unavailable would be found as well, the next check rules that out.
        EXPECT_TRUE(m_pFrame->OnCmdMsg(befehl.nID, CN_COMMAND, nullptr, &nHandler)) << befehl.pszPfad;
        EXPECT_FALSE(IsNochNichtVerfuegbar(befehl.nID)) << befehl.pszPfad;
    }
}

// Compares the message shown with the text built by NochNichtVerfuegbarText, then checks the name
// in it with and without a menu and in each language library.
TEST_F(UiMenuReachability, EntriesOfPartsStillToComeSayTheyAreNotAvailableYet)
{
    // On the sheets whose tool bars carry them, each with its own name in the one message.
    const struct
    {
        UINT nID;
        UINT nTemplate;
        CRuntimeClass* pKlasse;
    } faelle[] = {
        {ID_FILE_PRINT_SETUP, 10, RUNTIME_CLASS(CBlatt3DAnsicht)},
        {57669, 10, RUNTIME_CLASS(CBlatt3DAnsicht)},
        {33953, 10, RUNTIME_CLASS(CBlatt3DAnsicht)},
        {33989, 10, RUNTIME_CLASS(CBlatt3DAnsicht)},
        {20014, 53, RUNTIME_CLASS(CBlattArchitektur)},
        {20013, 53, RUNTIME_CLASS(CBlattArchitektur)},
        {20016, 53, RUNTIME_CLASS(CBlattArchitektur)},
    };
    for (const auto& fall : faelle)
    {
        // The sheet is opened before the state is asked, because the update rules can depend on
        // the sheet in front.
        ASSERT_NE(m_pFrame->OpenBlatt(fall.nTemplate, fall.pKlasse), nullptr);
        AfxPumpMessages();
        ASSERT_TRUE(IsNochNichtVerfuegbar(fall.nID)) << fall.nID;
        ASSERT_TRUE(IsEnabled(fall.nID)) << fall.nID;
        const Antwort antwort = Waehle(fall.nID);
        ASSERT_EQ(antwort.meldungen.size(), 1u) << fall.nID;
        const std::string text = antwort.meldungen[0];
        // The same menu is passed as the frame has now, so the name in the expected text comes
        // from the same source.
        EXPECT_EQ(text, std::string(NochNichtVerfuegbarText(fall.nID, m_pFrame->GetMenu()))) << fall.nID;
        // Named, not with an empty pair of quotes.
        EXPECT_EQ(text.find("\"\""), std::string::npos) << text;
        EXPECT_NE(text.find("not available yet"), std::string::npos) << text;
        EXPECT_TRUE(antwort.dialoge.empty()) << fall.nID;
    }
    // With no menu to search, the command must still be named in the message.
    EXPECT_NE(std::string(NochNichtVerfuegbarText(33953, nullptr)).find("\"Start roof macro\""),
              std::string::npos);
    EXPECT_NE(std::string(NochNichtVerfuegbarText(ID_FILE_PRINT_SETUP, m_pFrame->GetMenu()))
                  .find("\"Print Setup...\""),
              std::string::npos);
    // Every language names the command in its own message.
    for (const char* library : {"Sprache.DLL", "SpracheE.DLL", "SpracheI.DLL"})
    {
        // Has to stay alive until the strings below are loaded, as both the name and the message
        // are to come from this library.
        const ScopedLanguageLibrary language(library);
        ASSERT_TRUE(language.IsLoaded()) << library;
        const CString befehl = LoadLanguageString(ID_3D_DACHMAKRO);
        // Command strings hold the status text, a line break and the tool tip. In "Starts
        // it\nMacro" the break is at 9, so Mid(10) gives "Macro". Without a break Find returns -1
        // and Mid(0) keeps the whole string.
        const CString tip = befehl.Mid(befehl.Find('\n') + 1);
        const CString text = NochNichtVerfuegbarText(33953, nullptr);
        // Position 0 means that the message starts with the quoted name.
        EXPECT_EQ(text.Find("\"" + tip + "\""), 0) << library << ": " << static_cast<LPCTSTR>(text);
        // Two of the extra characters are the quotes, so at least 19 more must be wording; a
        // message consisting of the bare name fails.
        EXPECT_GT(text.GetLength(), tip.GetLength() + 20) << library;
    }
}

// Besides the message, each case checks that no dialog came up and that the sheet in front is
// still the very same object.
TEST_F(UiMenuReachability, EntriesOfSheetsStillEmptySayTheyAreNotAvailableYetAndOpenNothing)
{
    // Each by the name its menu entry or tool tip gives it.
    const struct
    {
        UINT nID;
        const char* pszName;
    } faelle[] = {
        {ID_VIEW_SECTION, "Section"},
        {34111, "Series of Joists"},
        {34271, "Edit wall plane"},
        {34423, "Statics"},
        {34099, "Wall Planes with measures"},
        {34113, "Wall Planes with measures (machine)"},
        {36123, "Construction with measures"},
        {36125, "Construction with measures (machine)"},
        {34367, "Wall Planes, all floors"},
        {36281, "Floor Ground"},
        {34115, "Series of Joists with measures"},
        {34192, "Series of Joists with measures (machine)"},
        {34224, "Additional layer"},
    };
    // Taken once before the loop. As no command here may change the sheet, the same pointer holds
    // for all the cases.
    CArbeitsBlatt* pVorher = dynamic_cast<CArbeitsBlatt*>(m_pFrame->GetAktivesBlatt());
    ASSERT_NE(pVorher, nullptr);
    for (const auto& fall : faelle)
    {
        ASSERT_TRUE(IsNochNichtVerfuegbar(fall.nID)) << fall.nID;
        const Antwort antwort = Waehle(fall.nID);
        ASSERT_EQ(antwort.meldungen.size(), 1u) << fall.nID;
        // Position 0 fixes the name, the quotes and the wording together, so a longer name that
        // merely contains the expected one does not pass.
        EXPECT_EQ(antwort.meldungen[0].find("\"" + std::string(fall.pszName) + "\" is not available yet"), 0u)
            << antwort.meldungen[0];
        EXPECT_TRUE(antwort.dialoge.empty()) << fall.nID;
        EXPECT_EQ(antwort.pBlatt, pVorher) << fall.nID << ": the sheet in front stays";
    }
    // The sheets whose entries open them are not among them.
    const UINT offene[] = {ID_VIEW_3D,
                           ID_EDIT_GROUND_NUMERIC,
                           ID_EDIT_GROUND_GRAPHIC,
                           ID_ROOF_DESIGN_CHANGE,
                           ID_EDIT_CAM,
                           133,
                           33060,
                           ID_EDIT_MIRROR_GROUND,
                           ID_EDIT_DORMER,
                           ID_EDIT_CHIMNEY,
                           ID_EDIT_BOARDING,
                           ID_INPUT_KOPPELPFETTEN};
    // The counter-check: a lookup that answered yes to everything would pass the loop above but
    // fails here.
    for (const UINT nID : offene)
        EXPECT_FALSE(IsNochNichtVerfuegbar(nID)) << nID;
}

// The mirror is offered exactly when the storey it will work on has ground plans: the wall sheet's
// storey while the sheet is in front, else the roof ground, on which the wall sheet opens.
TEST_F(UiMenuReachability, TheMirrorIsEnabledByTheStoreyItWorksOn)
{
    CGeschoss* pDachgrund = m_pProjekt->GetDachgrundGeschoss();
    // The new storey starts without a ground plan, which gives the test a storey for which the
    // mirror must be disabled.
    CGeschoss* pErdgeschoss = m_pProjekt->NeuesGeschoss("Ground Floor", 0.0, 0.2, 2.5, 2.5);
    ASSERT_NE(pErdgeschoss, nullptr);
    EXPECT_TRUE(IsEnabled(ID_EDIT_MIRROR_GROUND)) << "the roof ground has the house";

    // The wall sheet is now in front, so from here on its own storey decides, at first still the
    // roof ground.
    auto* pWand = dynamic_cast<CBlattWand*>(Waehle(ID_EDIT_GROUND_GRAPHIC).pBlatt);
    ASSERT_NE(pWand, nullptr);
    EXPECT_EQ(pWand->GetGeschoss(), pDachgrund);
    EXPECT_TRUE(IsEnabled(ID_EDIT_MIRROR_GROUND));
    // Changes the storey while the same sheet stays in front; the next line makes sure that pWand
    // has followed before the rule is asked.
    ASSERT_TRUE(WaehleBearbeitetesGeschoss(*m_pFrame, "Ground Floor"));
    ASSERT_EQ(pWand->GetGeschoss(), pErdgeschoss);
    EXPECT_FALSE(IsEnabled(ID_EDIT_MIRROR_GROUND)) << "the ground floor has no ground plan";

    // Gives the ground floor a polygon of four sides, which are the four walls expected as
    // candidates below. The rule must notice it without the sheet being opened again.
    pErdgeschoss->NeuerPolygonHausGrund(4, 20.0, 0.0, 0.0, 5.0, nullptr, 1);
    ASSERT_TRUE(IsEnabled(ID_EDIT_MIRROR_GROUND));
    auto* pSpiegeln = dynamic_cast<CWZ_Hausgrund_spiegeln_WandWahl*>(Waehle(ID_EDIT_MIRROR_GROUND).pWerkzeug);
    ASSERT_NE(pSpiegeln, nullptr);
    // The roof ground has a rectangle too, so the number four alone would not show which storey
    // the tool took; hence the storey of each wall is checked as well.
    const std::vector<CWand*> waende = pSpiegeln->GetKandidaten();
    EXPECT_EQ(waende.size(), 4u);
    for (const CWand* pSeite : waende)
        EXPECT_EQ(pSeite->GetGeschoss(), pErdgeschoss) << "the walls of the chosen storey";
}

// Each switch is sent twice, so every bar ends as it began. That matters because two of the
// commands act on the same status bar.
TEST_F(UiMenuReachability, TheBarSwitchesShowAndHideTheirBars)
{
    const struct
    {
        UINT nID;
        CControlBar* pBar;
    } faelle[] = {
        {ID_VIEW_MEASURE_BAR, &m_pFrame->GetToolBar(1)},
        {ID_VIEW_STATUS_BAR_TOGGLE, &m_pFrame->GetStatusBar()},
        {ID_VIEW_STATUS_BAR, &m_pFrame->GetStatusBar()},
        {ID_VIEW_TOOLBAR, &m_pFrame->GetToolBar(0)},
        {ID_VIEW_POSITIONING_BAR, &m_pFrame->GetToolBar(5)},
        {ID_VIEW_NAVIGATION_BAR, &m_pFrame->GetToolBar(6)},
        {ID_VIEW_CAD_BAR, &m_pFrame->GetToolBar(8)},
    };
    for (const auto& fall : faelle)
    {
        ASSERT_TRUE(IsEnabled(fall.nID)) << fall.nID;
        // BOOL can hold any non-zero value, so it is turned into a real bool before states are
        // compared.
        const bool bVorher = fall.pBar->IsWindowVisible() != FALSE;
        Waehle(fall.nID);
        EXPECT_NE(fall.pBar->IsWindowVisible() != FALSE, bVorher) << fall.nID;
        Waehle(fall.nID);
        EXPECT_EQ(fall.pBar->IsWindowVisible() != FALSE, bVorher) << fall.nID;
    }
}

TEST_F(UiMenuReachability, AClickOnAGroupHeadOpensItsPopup)
{
    CTamrolToolBar& bar = m_pFrame->GetToolBar(0);
    // Group heads belong to the pop-up mode, so the bar is switched to it and laid out again
    // before a head is chosen.
    bar.SetMode(TRUE, FALSE);
    m_pFrame->RecalcLayout();
    AfxPumpMessages();
    for (const UINT nKopf : {34537u, 34536u})
    {
        ASSERT_TRUE(IsEnabled(nKopf)) << nKopf;
        Waehle(nKopf);
        // The popup is still open at this point: the closer in Waehle cancels dialogs and property
        // sheets and passes over other windows.
        ASSERT_NE(bar.GetPopup(), nullptr) << nKopf;
        // Closed before the next head is chosen, so that the next check does not find a popup left
        // over from this one.
        bar.SendMessage(WM_CLOSEPOPUP);
        AfxPumpMessages();
    }
}
} // namespace ui_menu_reachability_test
