// The system's error boxes: the text of errno in the user's language as Windows-1252, the caption
// and icon of each box.
#include "dialogs/general/LastError.h"
#include "platform/base/MessageBox.h"
#include "platform/tests/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

namespace window_helpers_last_error_test
{
namespace
{
struct ShownBox
{
    HWND owner = nullptr;
    CString text, caption;
    UINT type = 0;
};
std::optional<ShownBox> s_shown;

int RecordBox(HWND hWnd, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType)
{
    s_shown = ShownBox{hWnd, lpText, lpCaption, uType};
    return IDOK;
}

class LastErrorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_shown.reset();
        AfxSetMessageBoxHandler(RecordBox);
    }
    void TearDown() override { AfxSetMessageBoxHandler(nullptr); }

    // English messages whatever the environment of the test run.
    ScopedEnvironment m_all{"LC_ALL", "C"};
};
} // namespace

TEST_F(LastErrorTest, BoxesShowTheSystemTextOfErrno)
{
    const struct
    {
        void (*show)();
        LPCTSTR caption;
    } cases[] = {{[] { ShowLastError(); }, "GetLastError"}, {[] { ReportLastError(FALSE); }, "Error"}};
    for (const auto& c : cases)
    {
        s_shown.reset();
        errno = ENOENT;
        c.show();
        ASSERT_TRUE(s_shown) << c.caption;
        EXPECT_EQ(s_shown->owner, nullptr);
        EXPECT_STREQ(s_shown->text, "No such file or directory");
        EXPECT_STREQ(s_shown->caption, c.caption);
        EXPECT_EQ(s_shown->type, MB_OK | MB_ICONINFORMATION);
    }
}

TEST_F(LastErrorTest, NoBoxWhenTheCallSucceeded)
{
    errno = EACCES;
    ReportLastError(TRUE);
    ReportLastError(7);
    EXPECT_FALSE(s_shown.has_value());
}

TEST_F(LastErrorTest, TextsInTheUsersLanguage)
{
    EXPECT_STREQ(SystemErrorText(99999), "Unknown error 99999");
    {
        // A language the system does not know falls back to the untranslated text.
        ScopedEnvironment unknown{"LC_ALL", "xx_YY.UTF-8"};
        EXPECT_STREQ(SystemErrorText(ENOSPC), "No space left on device");
    }

    // A German user with a Unicode locale: the text arrives in Windows-1252.
    ScopedEnvironment unicode{"LC_ALL", "C.UTF-8"};
    ScopedEnvironment german{"LANGUAGE", "de"};
    const CString text = SystemErrorText(ENOSPC);
    if (text == "No space left on device")
        GTEST_SKIP() << "the system's German messages are not installed";
    EXPECT_STREQ(text, "Auf dem Gerät ist kein Speicherplatz mehr verfügbar");
}
} // namespace window_helpers_last_error_test
