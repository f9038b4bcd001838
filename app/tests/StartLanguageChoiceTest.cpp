/*
 * Covers the choice of the interface language from reading the suffix, through checking its form,
 * to loading the library with German as the fallback. Each test has its own scratch folder for the
 * two ini files, so no settings carry over from one test to another.
 */
#include "app/start/LanguageChoice.h"

#include "platform/base/Profile.h"
#include "platform/res/Library.h"
#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
class LanguageChoice : public ::testing::Test
{
protected:
    CString Profile() const { return m_Folder / "TAMROL.INI"; }
    CString SpracheIni() const { return m_Folder / "Sprache.ini"; }

    // Whether the suffix's library, or the German one in its place, loads; it is released again.
    static bool Loads(const CString& suffix, bool& bFellBack)
    {
        // The handle belongs to the caller, so it is released here and only the fact of loading is
        // passed on.
        HMODULE hLibrary = LoadLanguageLibrary(suffix, bFellBack);
        if (hLibrary)
            FreeLibrary(hLibrary);
        return hLibrary != nullptr;
    }

    ScratchFolder m_Folder;
};

TEST_F(LanguageChoice, TheOneShotFileOverridesTheProfileAndGoes)
{
    WritePrivateProfileString("SPRACHE", "SPRACHE", "E", Profile());
    // Starts at the opposite of the expected result, so the check fails if the call leaves the
    // flag untouched.
    bool bFromOneShot = true;
    EXPECT_EQ(ReadLanguageSuffix(Profile(), SpracheIni(), bFromOneShot), CString("E"));
    EXPECT_FALSE(bFromOneShot);

    WritePrivateProfileString("Sprache", "Sprache", "I", SpracheIni());
    EXPECT_EQ(ReadLanguageSuffix(Profile(), SpracheIni(), bFromOneShot), CString("I"));
    EXPECT_TRUE(bFromOneShot);
    // The override counts for one reading only: with the file gone, the next reading finds the
    // profile's "E" again.
    EXPECT_FALSE(std::filesystem::exists(SpracheIni().GetString()));
}

TEST_F(LanguageChoice, OnlyLettersMakeALanguage)
{
    EXPECT_TRUE(IsLanguageSuffix(""));
    EXPECT_TRUE(IsLanguageSuffix("E"));
    // The last entry consists of letters only, so its nine characters are what rules it out; the
    // others each contain a character that is not a letter.
    for (const char* suffix : {"../E", "E/..", "E.so", "E E", "\\E", "ABCDEFGHI"})
        EXPECT_FALSE(IsLanguageSuffix(suffix)) << suffix;
}

TEST_F(LanguageChoice, AnInstalledLanguageLoadsItself)
{
    bool bFellBack = true;
    EXPECT_TRUE(Loads("E", bFellBack));
    EXPECT_FALSE(bFellBack);
    EXPECT_TRUE(Loads("", bFellBack));
    EXPECT_FALSE(bFellBack);
}

TEST_F(LanguageChoice, AMissingOrForeignLanguageFallsBackToGerman)
{
    // One suffix is well formed but has no library, the other is a path. Both must end in the
    // fallback rather than in a failed load or a library from elsewhere.
    for (const char* suffix : {"X", "/../../tmp/E"})
    {
        bool bFellBack = false;
        EXPECT_TRUE(Loads(suffix, bFellBack)) << "the German library takes its place";
        EXPECT_TRUE(bFellBack) << suffix;
    }
    EXPECT_EQ(LanguageFallbackMessage("X"), CString("SpracheX.DLL fehlt. Deutsche Version wird geladen."));
}

} // namespace
