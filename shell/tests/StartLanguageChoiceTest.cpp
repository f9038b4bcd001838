#include "shell/start/LanguageChoice.h"

#include "platform/base/Profile.h"
#include "platform/res/Library.h"
#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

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
    bool bFromOneShot = true;
    EXPECT_EQ(ReadLanguageSuffix(Profile(), SpracheIni(), bFromOneShot), CString("E"));
    EXPECT_FALSE(bFromOneShot);

    WritePrivateProfileString("Sprache", "Sprache", "I", SpracheIni());
    EXPECT_EQ(ReadLanguageSuffix(Profile(), SpracheIni(), bFromOneShot), CString("I"));
    EXPECT_TRUE(bFromOneShot);
    EXPECT_FALSE(std::filesystem::exists(SpracheIni().GetString()));
}

TEST_F(LanguageChoice, OnlyLettersMakeALanguage)
{
    EXPECT_TRUE(IsLanguageSuffix(""));
    EXPECT_TRUE(IsLanguageSuffix("E"));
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
    for (const char* suffix : {"X", "/../../tmp/E"})
    {
        bool bFellBack = false;
        EXPECT_TRUE(Loads(suffix, bFellBack)) << "the German library takes its place";
        EXPECT_TRUE(bFellBack) << suffix;
    }
    EXPECT_EQ(LanguageFallbackMessage("X"), CString("SpracheX.DLL fehlt. Deutsche Version wird geladen."));
    EXPECT_EQ(LanguageMissingMessage(), CString("Sprache.DLL fehlt. Das Programm wird beendet."));
}

// A library under a language's name that holds no resources, or is cut off, counts as missing: it
// would give every message and menu of the program an empty text, or end it while it loads.
TEST_F(LanguageChoice, ALibraryWithoutResourcesFallsBackToGerman)
{
    const std::string folder = AfxGetProgramFolder();
    const auto Bytes = [&](const char* name)
    {
        std::ifstream in(folder + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // A language of its own, so that tests running beside this one never meet it.
    std::string suffix = "Q";
    for (int n = static_cast<int>(::getpid()); n > 0 && suffix.size() < 8; n /= 26)
        suffix += static_cast<char>('a' + n % 26);
    const std::string path = folder + "/Sprache" + suffix + ".so";
    const std::string german = Bytes("Sprache.so");
    for (const std::string& bytes : {Bytes("libsprache.so"), german.substr(0, german.size() / 2)})
    {
        std::ofstream(path, std::ios::binary) << bytes;
        bool bFellBack = false;
        EXPECT_TRUE(Loads(suffix.c_str(), bFellBack));
        EXPECT_TRUE(bFellBack);
    }
    std::filesystem::remove(path);
}

} // namespace
