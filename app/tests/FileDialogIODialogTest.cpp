/*
 * Drives the file chooser with scripted answers and checks what the dialog asks for, refuses and
 * returns. Each test queues file names with m_User.Choose, runs the dialog, then reads back the
 * recorded requests and messages. A refused name uses up one queued answer and makes the dialog
 * ask again; an empty queue counts as Cancel. The later tests take the same path through the
 * application object's PromptSaveFile, which picks the start folder, the proposed name and the
 * name checks from the file type.
 */
#include "app/shell/TamrolApp.h"
#include "app/tests/DocumentTestSupport.h"
#include "shell/filedialog/IODialog.h"

#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{
// The file chooser answered from a queue, with the requests it got and the messages shown.
class IODialogTest : public ::testing::Test
{
protected:
    // Built before the other members and destroyed after them, so the language library is loaded
    // for the whole life of the scripted user.
    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    ScratchFolder m_Folder;
    ScriptedUser m_User;
};

// The first argument FALSE asks for a save dialog, and type 260 supplies the extension tam.
// Without All Files the type list holds that one entry, so the preselected index is 0.
TEST_F(IODialogTest, SavingWithoutExtensionGetsTheTypesExtension)
{
    CIODialog dialog(FALSE, 0, 260, m_Folder.Path().c_str());
    m_User.Choose(m_Folder / "Haus");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetFileName(), CString("Haus.tam"));
    EXPECT_EQ(dialog.GetFileExt(), CString("tam"));
    ASSERT_EQ(m_User.m_Requests.size(), 1u);
    ASSERT_EQ(m_User.m_Requests[0].types.size(), 1u) << "no All Files without string 265";
    EXPECT_EQ(m_User.m_Requests[0].nTypeIndex, 0);
}

// One DoModal call consumes both answers: "Haus.dxf" brings a message that quotes the extension,
// then the chooser is shown a second time. That gives two requests but one message.
TEST_F(IODialogTest, AnotherTypesExtensionIsRefusedAndTheDialogStaysOpen)
{
    CIODialog dialog(FALSE, 0, 260, m_Folder.Path().c_str());
    m_User.Choose(m_Folder / "Haus.dxf");
    m_User.Choose(m_Folder / "Haus.tam");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(m_User.m_Messages.size(), 1u);
    EXPECT_NE(m_User.m_Messages[0].strText.Find("\"dxf\""), -1) << m_User.m_Messages[0].strText;
    EXPECT_EQ(m_User.m_Requests.size(), 2u);
    EXPECT_EQ(dialog.GetFileName(), CString("Haus.tam"));
}

// "entwurf" is not taken for another type's extension as "dxf" is, but for a part of the name, so
// tam is appended and no second answer is needed.
TEST_F(IODialogTest, ALongExtensionGetsTheDefaultAfterAFurtherDot)
{
    CIODialog dialog(FALSE, 0, 260, m_Folder.Path().c_str());
    m_User.Choose(m_Folder / "Haus.entwurf");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetFileName(), CString("Haus.entwurf.tam"));
}

TEST_F(IODialogTest, ASecondOpeningStartsInTheFolderOfTheFirstChoice)
{
    const CString file = m_Folder.Put("Projekte/Haus.tam", "x");
    CIODialog dialog(TRUE, 0, 260, "/");
    // TRUE puts All Files in front of the listed types, which makes two entries and moves type 260
    // to index 1.
    dialog.SetFileTypes(TRUE, {260});
    m_User.Choose(file, 1);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(m_User.m_Requests[0].nTypeIndex, 1) << "the first real type is preselected after All Files";
    EXPECT_EQ(m_User.m_Requests[0].types.size(), 2u);
    // The queue is empty now, so this opening ends in Cancel, yet its request is still recorded
    // and shows the start folder: no longer "/", but the folder of the file chosen before.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(m_User.m_Requests.size(), 2u);
    EXPECT_EQ(m_User.m_Requests[1].strFolder, CString(m_Folder.Path() + "/Projekte"));
}

TEST_F(IODialogTest, ShortNamesAreRequiredWhenAskedFor)
{
    CIODialog dialog(FALSE, 0, 263, m_Folder.Path().c_str());
    // With these options "Mein Haus.tam", which has a space and nine characters before the dot, is
    // refused although its extension fits; "HAUS1.tam" passes.
    dialog.SetCheckOptions(TRUE, TRUE);
    m_User.Choose(m_Folder / "Mein Haus.tam");
    m_User.Choose(m_Folder / "HAUS1.tam");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(m_User.m_Messages.size(), 1u);
    EXPECT_NE(m_User.m_Messages[0].strText.Find("Mein Haus.tam"), -1) << m_User.m_Messages[0].strText;
    EXPECT_EQ(dialog.GetFileName(), CString("HAUS1.tam"));
}

// The path goes in as the proposed file name and comes back unchanged after Cancel, unlike
// PromptSaveFile, which empties it.
TEST_F(IODialogTest, FolderKindStartsTheDialogAndCancelKeepsThePath)
{
    CString path = "Vorschlag.tam";
    EXPECT_FALSE(FileDialogInFolder(FALSE, 0, 260, nullptr, 99, path));
    EXPECT_EQ(path, CString("Vorschlag.tam"));
    ASSERT_EQ(m_User.m_Requests.size(), 1u);
    EXPECT_EQ(m_User.m_Requests[0].strFileName, CString("Vorschlag.tam"));
}

// The export Save dialog of the application object, whose current data folder is the scratch folder.
class FileDialogPromptSaveTest : public IODialogTest
{
protected:
    // One application object serves the whole suite, while every test has its own scratch folder.
    static void SetUpTestSuite() { s_pApp = new CTamrolApp; }
    static void TearDownTestSuite()
    {
        delete s_pApp;
        s_pApp = nullptr;
    }
    // The base class members already exist here, so the shared application is pointed at this
    // test's folder before the test body runs.
    FileDialogPromptSaveTest() { SetCurrentDataFolder(m_Folder.Path().c_str()); }

    static CTamrolApp* s_pApp;
};
CTamrolApp* FileDialogPromptSaveTest::s_pApp = nullptr;

TEST_F(FileDialogPromptSaveTest, StartFolderAndProposedNameFollowTheFileType)
{
    struct Case
    {
        UINT nFileTypeId;
        const char* expectedFolder; // null: the current data folder
        const char* expectedName;
    };
    // Each case passes in "Liste.hlz", but only type 43003 hands it on to the chooser; the other
    // types start with an empty name.
    const Case cases[] = {
        {43003, nullptr, "Liste.hlz"}, // the timber list proposes its current name
        {267, "C:/DDS/APL", ""},       // the DDS transfer starts in the DDS folder
        {262, nullptr, ""},            // any other export: neither
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.nFileTypeId);
        // The scripted user outlives the loop pass, so old requests must go or the count of one
        // would fail from the second case on.
        m_User.m_Requests.clear();
        CString path = "Liste.hlz";
        EXPECT_FALSE(s_pApp->PromptSaveFile(path, c.nFileTypeId));
        EXPECT_TRUE(path.IsEmpty()) << "Cancel leaves the path empty";
        ASSERT_EQ(m_User.m_Requests.size(), 1u);
        EXPECT_EQ(m_User.m_Requests[0].strFolder,
                  CString(c.expectedFolder ? c.expectedFolder : m_Folder.Path().c_str()));
        EXPECT_EQ(m_User.m_Requests[0].strFileName, CString(c.expectedName));
        EXPECT_FALSE(m_User.m_Requests[0].bOpen);
    }
}

TEST_F(FileDialogPromptSaveTest, OkAnswersTheCheckedPath)
{
    m_User.Choose(m_Folder / "Haus.txt"); // another type's extension: refused
    m_User.Choose(m_Folder / "Haus");
    CString path;
    ASSERT_TRUE(s_pApp->PromptSaveFile(path, 262));
    ASSERT_EQ(m_User.m_Messages.size(), 1u);
    EXPECT_NE(m_User.m_Messages[0].strText.Find("\"txt\""), -1) << m_User.m_Messages[0].strText;
    CString expected = m_Folder / "Haus.dxf";
    // The scratch folder joins with forward slashes, while PromptSaveFile answers with backslashes
    // throughout.
    expected.Replace('/', '\\');
    EXPECT_EQ(path, expected);
}

// Both names are refused, each for its own reason: "Langer_Name" has eleven characters, "KURZ" is
// short but carries the wrong extension. The third showing finds no answer left and cancels, hence
// FALSE with two messages.
TEST_F(FileDialogPromptSaveTest, TamrolOrDdsExportsRequireShortNames)
{
    m_User.Choose(m_Folder / "Langer_Name.tam");
    m_User.Choose(m_Folder / "KURZ.rif");
    CString path;
    EXPECT_FALSE(s_pApp->PromptSaveFile(path, 263)) << "a .rif name is not the type's default extension";
    ASSERT_EQ(m_User.m_Messages.size(), 2u);
    EXPECT_NE(m_User.m_Messages[0].strText.Find("Langer_Name.tam"), -1) << m_User.m_Messages[0].strText;
}
} // namespace
