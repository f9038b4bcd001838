// The settings commands of the main frame's menu and its timber-frame material list: each opens its
// sheet over the frame, in every language (pictures ui-settings-command-<sheet>-<language>.png).
#include "app/tests/FrameTestSupport.h"
#include "app/tests/ModalCloser.h"

#include "platform/base/MessageBox.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/WindowPicture.h"
#include "sprache/common/ids/CommandIds.h"

namespace
{
// Drives the settings commands through a real main frame and answers the modal sheets they open
// from inside the test. A closer is armed first, then the command is sent; the closer's callback
// inspects the sheet and presses a button, and that lets the command return. What the callback saw
// comes back through captured locals that are checked afterwards. The fixture gives the shared
// application its tables and pens before a test opens a frame.
class UiSettingsCommands : public FrameTest
{
protected:
    void SetUp() override
    {
        // A skip or fatal failure in the base set-up returns only from that function, so it has to
        // be asked for here before the application is used.
        FrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The application object is shared, so tables that are already there are kept.
        if (!s_pApp->HasTables())
            s_pApp->AllocTables();
        s_pApp->LoadStifte(false);
    }
};
} // namespace

TEST_F(UiSettingsCommands, MenuEntriesOpenTheirSheetsInEveryLanguage)
{
    struct Sheet
    {
        UINT nCommand;
        const char* name;
        int nPages;
    };
    const Sheet sheets[] = {{ID_SETTINGS_GENERAL, "general", 8},
                            {ID_SETTINGS_PROJECT, "project", 7},
                            {ID_SETTINGS_MACHINE, "machine", 13},
                            {ID_VIEW_LIST_FRAMING, "timber-frame-list", 2},
                            {ID_SETTINGS_ARCHITECTURE, "architecture", 3}};
    // The suffix completes the library's name: "" gives Sprache.DLL, "E" gives SpracheE.DLL.
    for (const char* language : {"", "E", "I"})
    {
        // Loaded before the frame opens and released at the end of the round, after CloseFrame, so
        // the frame lives wholly within one language.
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        ASSERT_TRUE(library.IsLoaded()) << language;
        CMainFrame* pFrame = OpenFrame();
        ASSERT_NE(pFrame, nullptr);
        for (const Sheet& sheet : sheets)
        {
            CString entry;
            // The length is 0 when the menu has no such entry, which tells a missing entry from a
            // sheet that fails to open.
            EXPECT_GT(pFrame->GetMenu()->GetMenuString(sheet.nCommand, entry, MF_BYCOMMAND), 0) << sheet.name;
            int nPages = 0;
            CModalCloser closer(
                [&](CWnd& wnd)
                {
                    auto* pShown = dynamic_cast<CPropertySheet*>(&wnd);
                    if (!pShown)
                        return false;
                    CPropertySheet& shown = *pShown;
                    nPages = shown.GetPageCount();
                    // The empty suffix is written as D, for example
                    // ui-settings-command-general-D.png.
                    const CString file = CString("ui-settings-command-") + sheet.name + "-" +
                                         (*language ? language : "D") + ".png";
                    // The picture has to be taken before the button ends the sheet.
                    EXPECT_TRUE(SaveWindowPicture(&shown, file)) << static_cast<LPCTSTR>(file);
                    shown.PressButton(IDCANCEL);
                    return true;
                });
            closer.Arm();
            pFrame->SendMessage(WM_COMMAND, sheet.nCommand);
            EXPECT_EQ(closer.m_nClosed, 1) << sheet.name << " " << language;
            // Still 0 if no property sheet came up.
            EXPECT_EQ(nPages, sheet.nPages) << sheet.name;
            closer.DestroyWindow();
        }
        CloseFrame();
    }
}

TEST_F(UiSettingsCommands, LeavingThePensPageWithOKMakesTheSheetTakeItsTexturesAnew)
{
    CMainFrame* pFrame = OpenFrame();
    ASSERT_NE(pFrame, nullptr);
    FakeSheet blatt("CBlatt3DAnsicht");
    pFrame->RegisterBlatt(&blatt);
    for (const auto& [nKnopf, nNeu] : {std::pair{IDCANCEL, 0}, std::pair{IDOK, 1}})
    {
        // The init capture copies the button, since C++17 lambdas cannot capture a structured
        // binding by name.
        CModalCloser closer(
            [&, nKnopf = nKnopf](CWnd& wnd)
            {
                auto* pSheet = dynamic_cast<CPropertySheet*>(&wnd);
                if (!pSheet)
                    return false;
                // The pens page, left when the sheet closes.
                pSheet->SetActivePage(3);
                pSheet->PressButton(nKnopf);
                return true;
            });
        closer.Arm();
        // One fake sheet serves both rounds, so each starts counting from 0.
        blatt.m_nDiscarded = 0;
        pFrame->SendMessage(WM_COMMAND, ID_SETTINGS_GENERAL);
        EXPECT_EQ(closer.m_nClosed, 1);
        closer.DestroyWindow();
        EXPECT_EQ(blatt.m_nDiscarded, nNeu) << nKnopf;
    }
    // The fake sheet is a local object, so the frame must let go of its pointer before it goes out
    // of scope.
    pFrame->UnregisterBlatt(&blatt);
    CloseFrame();
}
