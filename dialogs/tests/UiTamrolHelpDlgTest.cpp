// The help-entry dialog: the help file's path from the language value, showing an entry, the Save
// button only for help authors, and the entry written back in one step.
#include "dialogs/handmade/TamrolHelpDlg.h"

#include "platform/base/MessageBox.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "sprache/common/ids/DialogIds.h"

namespace
{
TEST(TamrolHelpDlg, OnlyTheProgramsLanguagesMakeAHelpPath)
{
    EXPECT_STREQ(CTamrolHelpDlg::HelpFilePath("/opt/tamrol/", ""), "/opt/tamrol/TamrolHelp.txt");
    EXPECT_STREQ(CTamrolHelpDlg::HelpFilePath("/opt/tamrol/", "E"), "/opt/tamrol/TamrolHelpE.txt");
    // Two letters, a small letter, path parts and a valid letter with something after it all give
    // an empty path. There is no falling back to another language's file.
    for (const char* value : {"../../etc/passwd", "/x", "EN", "e", "I/..", ".."})
        EXPECT_TRUE(CTamrolHelpDlg::HelpFilePath("/opt/tamrol/", value).IsEmpty()) << value;
}

TEST(TamrolHelpDlg, AnEntryIsReplacedOrPutInFront)
{
    ScratchFolder scratch;
    const CString path = scratch.Put("TamrolHelp.txt", "#3#Dach#4#Wand#");
    // An entry is its number between two # signs and the text up to the next one. Replacing entry
    // 4 leaves entry 3 and the closing # as they were.
    EXPECT_TRUE(CTamrolHelpDlg::WriteEntry(path, 4, "Decke"));
    EXPECT_EQ(scratch.Get("TamrolHelp.txt"), "#3#Dach#4#Decke#");
    EXPECT_TRUE(CTamrolHelpDlg::WriteEntry(path, 7, "Neu"));
    // rfind from position 0 finds a match only at the very start, so this tests what the file
    // begins with and not what follows.
    EXPECT_EQ(scratch.Get("TamrolHelp.txt").rfind("#7#Neu", 0), 0u) << "a missing entry goes in front";
    EXPECT_FALSE(CTamrolHelpDlg::WriteEntry(scratch / "fehlt.txt", 1, "x")) << "no file is made";
    EXPECT_FALSE(CTamrolHelpDlg::WriteEntry("", 1, "x"));
}

class UiTamrolHelpDlg : public UiTest
{
};

TEST_F(UiTamrolHelpDlg, ShowsTheEntryAndSavesOnlyForAuthors)
{
    ScopedLanguageLibrary english("SpracheE.DLL");
    ScratchFolder scratch;
    const CString path = scratch.Put("TamrolHelp.txt", "#3#Dach#4#Wand#");
    // Both rounds read the same file, so the first one must leave it untouched for the second.
    for (bool bAuthor : {false, true})
    {
        CTamrolHelpDlg dialog(4, path, bAuthor, nullptr);
        ASSERT_TRUE(dialog.Create(CTamrolHelpDlg::IDD));
        CString text;
        dialog.GetDlgItemText(IDC_HELP_ENTRY_TEXT, text);
        EXPECT_STREQ(text, "Wand");
        dialog.GetDlgItemText(IDC_HELP_ENTRY_NUMBER, text);
        EXPECT_STREQ(text, "4");
        // IsWindowVisible is true only if the dialog itself is shown too, so Create has to leave
        // the dialog visible. The button exists in both rounds and is merely hidden for a reader
        // who is no author.
        EXPECT_EQ(dialog.GetDlgItem(CTamrolHelpDlg::kSaveButton)->IsWindowVisible() != FALSE, bAuthor);
        // Escape closes without saving whatever was typed.
        dialog.SetDlgItemText(IDC_HELP_ENTRY_TEXT, "anders");
        dialog.SendMessage(WM_COMMAND, IDCANCEL);
        EXPECT_EQ(scratch.Get("TamrolHelp.txt"), "#3#Dach#4#Wand#");
        dialog.DestroyWindow();
    }
}
} // namespace
