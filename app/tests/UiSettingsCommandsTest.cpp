// The settings commands of the main frame's menu: each opens its sheet over the frame, in every
// language (pictures ui-settings-command-<sheet>-<language>.png).
#include "app/tests/FrameTestSupport.h"

#include "platform/base/MessageBox.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/WindowPicture.h"
#include "sprache/common/ids/CommandIds.h"

namespace
{
// Waits, message by message, until the focus is in a sheet that runs modally, lets the test look at
// it and closes it with Cancel.
class CModalSheetCloser : public CWnd
{
public:
    explicit CModalSheetCloser(std::function<void(CPropertySheet&)> look) : m_Look(std::move(look))
    {
        CWnd::Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 1, 1), AfxGetMainWnd(), 1);
    }
    void Arm() { PostMessage(kLook); }
    int m_nSheets = 0;

protected:
    LRESULT OnLook(WPARAM, LPARAM)
    {
        // The sheet is found among the main window's own windows, not through the focus: test
        // programs share one display, so another program's window may hold the focus.
        CPropertySheet* pSheet = nullptr;
        for (CWnd* pWnd = GetParent()->GetWindow(GW_CHILD); pWnd && !pSheet;
             pWnd = pWnd->GetWindow(GW_HWNDNEXT))
            pSheet = dynamic_cast<CPropertySheet*>(pWnd);
        if (!pSheet || !pSheet->IsWindowVisible())
        {
            Arm();
            return 0;
        }
        ++m_nSheets;
        m_Look(*pSheet);
        pSheet->PressButton(IDCANCEL);
        return 0;
    }
    DECLARE_MESSAGE_MAP()

private:
    static constexpr UINT kLook = WM_USER + 77;
    std::function<void(CPropertySheet&)> m_Look;
};
BEGIN_MESSAGE_MAP(CModalSheetCloser, CWnd)
ON_MESSAGE(kLook, &CModalSheetCloser::OnLook)
END_MESSAGE_MAP()

class UiSettingsCommands : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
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
    const Sheet sheets[] = {{ID_SETTINGS_GENERAL, "general", 8}, {ID_SETTINGS_PROJECT, "project", 6}};
    for (const char* language : {"", "E", "I"})
    {
        ScopedLanguageLibrary library(CString("Sprache") + language + ".DLL");
        ASSERT_TRUE(library.IsLoaded()) << language;
        CMainFrame* pFrame = OpenFrame();
        ASSERT_NE(pFrame, nullptr);
        for (const Sheet& sheet : sheets)
        {
            CString entry;
            EXPECT_GT(pFrame->GetMenu()->GetMenuString(sheet.nCommand, entry, MF_BYCOMMAND), 0) << sheet.name;
            int nPages = 0;
            CModalSheetCloser closer(
                [&](CPropertySheet& shown)
                {
                    nPages = shown.GetPageCount();
                    const CString file = CString("ui-settings-command-") + sheet.name + "-" +
                                         (*language ? language : "D") + ".png";
                    EXPECT_TRUE(SaveWindowPicture(&shown, file)) << static_cast<LPCTSTR>(file);
                });
            closer.Arm();
            pFrame->SendMessage(WM_COMMAND, sheet.nCommand);
            EXPECT_EQ(closer.m_nSheets, 1) << sheet.name << " " << language;
            EXPECT_EQ(nPages, sheet.nPages) << sheet.name;
            closer.DestroyWindow();
        }
        CloseFrame();
    }
}
