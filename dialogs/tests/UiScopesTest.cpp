// The scopes of lengthy operations: a cursor and a status text for as long as they live, the ones
// before coming back in reverse order, also when the operation ends by an exception.
#include "dialogs/general/Cursor.h"
#include "dialogs/general/DialogFrame.h"
#include "dialogs/general/StatusText.h"
#include "platform/res/Resource.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/ShellIds.h"
#include "sprache/common/ids/ViewIds.h"

#include <stdexcept>

namespace
{
// The fixture adds nothing to UiTest but a suite name of its own. Both tests rely on C++
// destroying nested objects in reverse order, and check the global cursor or the frame's idle text
// inside and after the scopes.
class UiScopes : public UiTest
{
};
} // namespace

TEST_F(UiScopes, CursorsComeBackInReverseOrder)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    // SetCursor returns the cursor shown before, which the last line puts back. The arrow gives
    // the test a known start.
    const HCURSOR hBefore = SetCursor(LoadStandardCursor(IDC_ARROW));
    {
        CCursor wait(reinterpret_cast<UINT_PTR>(IDC_WAIT), TRUE);
        EXPECT_EQ(GetCursor(), LoadStandardCursor(IDC_WAIT));
        {
            CCursor main(IDC_CURSOR_MAIN, FALSE);
            EXPECT_EQ(GetCursor(), LoadCursor(nullptr, MAKEINTRESOURCE(IDC_CURSOR_MAIN)));
            // Needed beside the comparison above, which would also hold if both sides were null
            // because the resource was not found.
            EXPECT_NE(GetCursor(), nullptr);
            EXPECT_TRUE(main.SetCursorId(IDC_CURSOR_MAIN));
        }
        EXPECT_EQ(GetCursor(), LoadStandardCursor(IDC_WAIT));
    }
    EXPECT_EQ(GetCursor(), LoadStandardCursor(IDC_ARROW));
    SetCursor(hBefore);
}

TEST_F(UiScopes, StatusTextsComeBackAlsoAfterAnException)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    CDialogFrame& frame = CDialogFrame::Get();
    frame.SetIdleText("Ready");
    try
    {
        CStatusText floor(IDS_STOREY_CHOICE_TITLE);
        EXPECT_STREQ(frame.GetIdleText(), "Select active floor");
        CStatusText saving(CString("Saving"));
        EXPECT_STREQ(frame.GetIdleText(), "Saving");
        // The outer scope can show its text again while the inner one lives. The throw then ends
        // saving first and floor second, so "Ready" is what remains.
        floor.Show();
        EXPECT_STREQ(frame.GetIdleText(), "Select active floor");
        throw std::runtime_error("cancelled");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_STREQ(frame.GetIdleText(), "Ready");
    // An id that has no text shows an empty text and does not leave "Ready" standing.
    CStatusText missing(64999u);
    EXPECT_STREQ(frame.GetIdleText(), "");
}
