/*
 * Checks three helpers of project opening by plain calls, without an open document: the project
 * name a backup gets, the version number cut from a header's text, and the notice about another
 * major version, whose wording needs the English language library.
 */
#include "app/document/ProjectOpening.h"
#include "app/document/ProjectVersion.h"

#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace
{
TEST(DocumentOpening, ABackupMovesToTheFirstFreeProjectName)
{
    struct Case
    {
        std::vector<const char*> existing;
        const char* expected;
    };
    // The first gap counts, not the number after the highest: with Hausbak.tam and Hausbak2.tam
    // there, the result is Hausbak1.tam.
    for (const Case& test : {Case{{}, "Hausbak.tam"}, Case{{"Hausbak.tam"}, "Hausbak1.tam"},
                             Case{{"Hausbak.tam", "Hausbak1.tam"}, "Hausbak2.tam"},
                             Case{{"Hausbak.tam", "Hausbak2.tam"}, "Hausbak1.tam"}})
    {
        ScratchFolder folder;
        for (const char* name : test.existing)
            std::ofstream(folder.Path() + "/" + name) << "x";
        EXPECT_EQ(FreeBackupName(folder / "Haus.bak"), folder / test.expected) << test.expected;
    }
}

TEST(DocumentOpening, TheVersionNumberIsTakenFromTheHeadersText)
{
    struct Case
    {
        const char* header;
        const char* version;
    };
    // The result begins two characters before the first dot, so "V 7.4.1" keeps its blank as "
    // 7.4.1". A text with no dot, or with nothing before it, comes back whole.
    for (const Case& test : {Case{"Version 20.1.512 ", "20.1.512 "}, Case{"Version 19.0.3", "19.0.3"},
                             Case{"V 17.4.1", "17.4.1"}, Case{"V 7.4.1", " 7.4.1"}, Case{".1.5", ".1.5"},
                             Case{"Ohne Nummer", "Ohne Nummer"}, Case{"", ""}})
        EXPECT_EQ(ExtractVersion(test.header), CString(test.version)) << test.header;
}

TEST(DocumentOpening, OnlyAnotherMajorVersionIsNoted)
{
    ScopedLanguageLibrary library("SpracheE.DLL");
    ASSERT_TRUE(library.IsLoaded());
    // Against the running 20.1.512 only the minor number differs.
    EXPECT_FALSE(IsOtherVersion("20.0.1"));
    EXPECT_TRUE(IsOtherVersion("19.1.512"));
    EXPECT_TRUE(IsOtherVersion("")) << "an unreadable header is noted as well";
    const CString notice = VersionNoticeText("19.1.7 ");
    EXPECT_EQ(notice.Left(39), CString("The version of the project to be opened"));
    EXPECT_NE(notice.Find("Project:\n19.1.7 \n\nCurrent version:\n20.1.512"), -1) << notice;
}
} // namespace
