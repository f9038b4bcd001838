// Texts of the language library by id, with and without a library loaded.
#include "values/text/LanguageStrings.h"
#include "core/ProgramExceptions.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/MessageIds.h"

#include <gtest/gtest.h>

namespace
{
constexpr UINT kMissingId = 64999;
} // namespace

TEST(LanguageStringsTest, MissingStringsAndNullTargets)
{
    EXPECT_TRUE(LoadStr2(nullptr, 5, nullptr, 6));
    CString kept("unchanged");
    EXPECT_FALSE(LoadStr(&kept, 64999));
    EXPECT_STREQ(kept, "unchanged");
    EXPECT_FALSE(LoadStr3(nullptr, 1, &kept, 64999, nullptr, 2));
    EXPECT_STREQ(LoadLanguageString(64999), "");
    EXPECT_STREQ(WindowTextOfId(64999), "Error LoadLanguageString");
}

TEST(LanguageStringsTest, TextsOfTheLanguageLibrary)
{
    ScopedLanguageLibrary german("Sprache.DLL");
    ASSERT_TRUE(german.IsLoaded());

    CString text;
    EXPECT_TRUE(LoadStr(&text, IDS_ERROR));
    EXPECT_STREQ(text, "Fehler!");
    EXPECT_STREQ(LoadLanguageString(IDS_FATAL_ERROR), "Schwerer Fehler!");
    EXPECT_STREQ(WindowTextOfId(IDS_ERROR), "Fehler!");

    // A gap in the library: the present texts still load, the missing one keeps its target.
    CString first, second("kept"), third;
    EXPECT_FALSE(LoadStr3(&first, IDS_FATAL_ERROR, &second, kMissingId, &third, IDS_ERROR));
    EXPECT_STREQ(first, "Schwerer Fehler!");
    EXPECT_STREQ(second, "kept");
    EXPECT_STREQ(third, "Fehler!");
    EXPECT_TRUE(LoadStr2(&first, IDS_ERROR, nullptr, kMissingId));
    EXPECT_STREQ(WindowTextOfId(kMissingId), "Error LoadLanguageString");
    EXPECT_STREQ(LoadLanguageString(kMissingId), "");

    // A failure told by a language text has that text as its message, none for a missing one.
    char message[64];
    EXPECT_TRUE(CLanguageTextException(IDS_ERROR).GetErrorMessage(message, sizeof message));
    EXPECT_STREQ(message, "Fehler!");
    EXPECT_FALSE(CLanguageTextException(kMissingId).GetErrorMessage(message, sizeof message));
}
