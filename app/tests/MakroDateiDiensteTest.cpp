/*
 * Tests the services macros use for file names, warnings and pen colours, with a scripted user in
 * place of real dialogs. The fixture installs its service object as the global one and puts the
 * former back afterwards. Answers are queued with Choose before a dialog is asked for, and
 * requests and messages are read from the user's records.
 */
#include "app/shell/MakroDateiDienste.h"

#include "app/tests/DocumentTestSupport.h"
#include "graphics/pens/PenTable.h"
#include "model/macros/Makro.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Path.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/FileDialog.h"
#include "shell/start/ProgramFolders.h"
#include "sprache/common/ids/FileDialogIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>


namespace
{
// The user answered by the test; the program's services installed.
class MakroDateiDiensteTest : public ::testing::Test
{
protected:
    // Members are built in the order of their declaration: the language library is loaded before
    // the pen table gets its text loader, and the table exists before the services that take it.
    MakroDateiDiensteTest() : m_Stifte(LoadLanguageString), m_Dienste(m_Stifte)
    {
        // The services are the main program's: its boxes carry its name.
        AfxSetAppName(kMainProgramName);
        m_pVorher = CMakroDienste::Install(&m_Dienste);
    }
    // Runs before the members are destroyed, so the global entry does not point to a dead service
    // object.
    ~MakroDateiDiensteTest() override { CMakroDienste::Install(m_pVorher); }

    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    ScratchFolder m_Folder;
    ScriptedUser m_User;
    CStiftTabelle m_Stifte;
    CTamrolMakroDienste m_Dienste;
    CMakroDienste* m_pVorher = nullptr;
};
} // namespace

TEST_F(MakroDateiDiensteTest, TheSaveDialogOffersAllFilesAndSelectsTheMacroFilter)
{
    m_User.Choose(m_Folder / "Dachfenster", 1);
    CString strPfad;
    ASSERT_TRUE(FrageDateiName(strPfad, FALSE, 0, 0, CMakro::kFilterFenster, m_Folder.Path().c_str()));
    // The chosen name had no extension; the macro filter's .taf is appended.
    EXPECT_EQ(AfxResolvePath(strPfad), m_Folder / "Dachfenster.taf");
    ASSERT_EQ(m_User.m_Requests.size(), 1u);
    const CFileChooserRequest& request = m_User.m_Requests[0];
    EXPECT_FALSE(request.bOpen);
    EXPECT_EQ(request.strFolder, CString(m_Folder.Path()));
    ASSERT_EQ(request.types.size(), 2u);
    // The index counts from 0, so 1 is the second of the two types.
    EXPECT_EQ(request.nTypeIndex, 1) << "the macro filter is selected, behind All Files";

    // A name with another extension is refused, a cancelled dialog gives no name.
    m_User.Choose(m_Folder / "Dachfenster.tae", 1);
    EXPECT_FALSE(FrageDateiName(strPfad, FALSE, 0, 0, CMakro::kFilterFenster, ""));
    // The path from the first dialog is cleared, so a caller cannot go on with an old name.
    EXPECT_TRUE(strPfad.IsEmpty());
    ASSERT_EQ(m_User.m_Messages.size(), 1u);
    EXPECT_NE(m_User.m_Messages[0].strText.Find("\"tae\""), -1) << m_User.m_Messages[0].strText;
}

TEST_F(MakroDateiDiensteTest, TheWarningAndThePenColour)
{
    // Two texts of the file dialog stand in for the caller's failure and title texts.
    m_Dienste.ZeigeWarnung(IDS_TYPE_MACRO_WINDOWS, IDS_TYPE_ALL_FILES);
    m_Dienste.ZeigeWarnung(IDS_TYPE_MACRO_WINDOWS, 0);
    ASSERT_EQ(m_User.m_Messages.size(), 2u);
    EXPECT_EQ(m_User.m_Messages[0].strText, LoadLanguageString(IDS_TYPE_MACRO_WINDOWS));
    EXPECT_EQ(m_User.m_Messages[0].strCaption, LoadLanguageString(IDS_TYPE_ALL_FILES));
    // A title id of 0 falls back to the application name set by the fixture.
    EXPECT_EQ(m_User.m_Messages[1].strCaption, "Tamrol");
    for (const ShownMessage& box : m_User.m_Messages)
    {
        // The whole icon field is compared because MB_ICONWARNING is 0x30, the bits of the stop
        // and question icons together.
        EXPECT_EQ(box.nType & MB_ICONMASK, MB_ICONWARNING);
        EXPECT_NE(box.nType & 0x4000, 0u) << "with Help";
    }
    StiftDaten stift = m_Stifte.GetStiftDaten(15);
    stift.Farbe = 0x00123456;
    // GetStiftDaten filled a local copy, so the colour has to be written back; the services then
    // read it from the same table.
    m_Stifte.SetStiftDaten(15, stift);
    EXPECT_EQ(CMakroDienste::Get().GetStiftFarbe(15), 0x00123456u);
}
