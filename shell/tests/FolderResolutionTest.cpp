/*
 * Checks how the program finds its folders, first in an installation alone, then with folders of
 * the user's own. GetPfad takes a configured path from Pfade.ini if that folder exists, reports
 * and resets one that is gone, and otherwise answers the default below the program folder. With
 * user folders switched on, SeedUserFolders first copies the installation's files into the
 * settings and data homes, and GetPfad then prefers those. The fixtures build both places in
 * scratch folders and collect the messages, so a test can count what the user would be told.
 */
#include "shell/start/ProgramFolders.h"

#include "platform/base/Profile.h"
#include "platform/tests/ScratchFolder.h"
#include "sprache/common/ids/SettingsIds.h"
#include "sprache/common/ids/ShellIds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

namespace
{
CString FolderString(UINT nId)
{
    // Folder names begin with their backslash, so they are joined to a root as they are. An
    // unknown id gives an empty string.
    static const std::map<UINT, const char*> kStrings = {
        {IDS_FOLDER_INITS, "\\INITS"},
        {IDS_DATA_FOLDER, "\\DATEN"},
        {IDS_FOLDER_WINDOW_MACROS, "\\FENSTER"},
        {IDS_FOLDER_DOOR_MACROS, "\\TUEREN"},
        {IDS_FOLDER_DORMER_MACROS, "\\GAUPEN"},
        {IDS_FOLDER_PROFILE_HEADS, "\\KOEPFE"},
        {IDS_FOLDER_CORNER_MACROS, "\\ECKMAKROS"},
        {IDS_FOLDER_DATABASES, "\\DB"},
        {IDS_FOLDER_SYMBOLS, "\\Symbole"},
        {IDS_FOLDER_TEXTURES, "\\Texturen"},
        {IDS_FOLDER_OPEN_IN, "\\OpenIn"},
        {IDS_PFAD_NICHT_GEFUNDEN, "Path >>>%s<<< cannot be found."},
        {IDS_FOLDER_NOT_MADE, "Folder >>>%s<<< not made: %s"},
        {IDS_APP_TITLE, "Kormo Tamrol Software"}};
    const auto found = kStrings.find(nId);
    return found != kStrings.end() ? CString(found->second) : CString();
}

// An installation in a scratch folder, with the messages it shows collected.
class FolderResolution : public ::testing::Test
{
protected:
    // "inits" is in small letters on purpose: the string says "\INITS", so it is found only if
    // letter case is ignored. No "Texturen" is made, which gives the tests a kind whose default is
    // missing.
    FolderResolution()
    {
        for (const char* folder : {"inits", "DATEN", "GAUPEN"})
            std::filesystem::create_directories(std::filesystem::path(m_Install.Path()) / folder);
    }

    // The callback holds this fixture's address, so the returned object must not outlive the test.
    CProgramFolders Folders()
    {
        return CProgramFolders(m_Install.Path().c_str(), FolderString,
                               [this](const CString& text, const CString& caption)
                               {
                                   m_Messages.push_back(text);
                                   m_Captions.push_back(caption);
                               });
    }
    void SetKey(const char* key, const CString& value)
    {
        WritePrivateProfileString("Pfade", key, value, m_Install / "inits/Pfade.ini");
    }
    // The "<missing>" default tells an absent key from an empty one, which the tests on resetting
    // rely on.
    std::string Key(const char* key)
    {
        char buffer[1000];
        GetPrivateProfileString("Pfade", key, "<missing>", buffer, sizeof buffer,
                                m_Install / "inits/Pfade.ini");
        return buffer;
    }
    // The folder as the program names it: below the program folder with the string's backslash.
    CString Below(const char* sub) const { return CString(m_Install.Path().c_str()) + sub; }

    ScratchFolder m_Install;
    std::vector<CString> m_Messages;
    std::vector<CString> m_Captions;
};

TEST_F(FolderResolution, WithoutPfadeIniEveryKindAnswersItsDefault)
{
    const CProgramFolders folders = Folders();
    EXPECT_EQ(folders.GetPfad(PFAD_PROGRAMM, FALSE), CString(m_Install.Path().c_str()));
    // TRUE asks for a closing backslash, FALSE for the bare folder.
    EXPECT_EQ(folders.GetPfad(PFAD_PROGRAMM, TRUE), Below("\\"));
    EXPECT_EQ(folders.GetPfad(PFAD_INITS, TRUE), Below("\\INITS\\")) << "found whatever its letter case";
    EXPECT_EQ(folders.GetPfad(PFAD_USERDATEN, FALSE), Below("\\DATEN"));
    EXPECT_EQ(folders.GetPfad(PFAD_QORVINDATEN, TRUE), Below("\\DATEN\\"));
    EXPECT_EQ(folders.GetPfad(PFAD_GAUPEN, FALSE), Below("\\GAUPEN"));
    // With no key set, a missing default gives an empty path and no message; only a configured
    // folder is worth a report.
    EXPECT_EQ(folders.GetPfad(PFAD_TEXTUREN, FALSE), CString()) << "default folder missing";
    EXPECT_EQ(folders.GetPfad(PFAD_TEXTUREN_FEST, TRUE), CString());
    // Numbers that are no folder kind give an empty path, even when a closing backslash is asked
    // for.
    EXPECT_EQ(folders.GetPfad(17, TRUE), CString());
    EXPECT_EQ(folders.GetPfad(-1, TRUE), CString());
    EXPECT_TRUE(m_Messages.empty());
    // Asking for folders must not create the ini file.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(m_Install.Path()) / "inits/Pfade.ini"));
}

TEST_F(FolderResolution, AConfiguredFolderThatExistsIsAnswered)
{
    const std::filesystem::path own = std::filesystem::path(m_Install.Path()) / "Eigene Daten";
    std::filesystem::create_directories(own);
    SetKey("UserDaten", own.string().c_str());
    // The word "default" is not taken as a path: it leads to the default folder, without a
    // message.
    SetKey("Gaupen", "default");
    const CProgramFolders folders = Folders();
    EXPECT_EQ(folders.GetPfad(PFAD_USERDATEN, FALSE), CString(own.string()));
    EXPECT_EQ(folders.GetPfad(PFAD_USERDATEN, TRUE), CString(own.string()) + "\\");
    EXPECT_EQ(folders.GetPfad(PFAD_GAUPEN, FALSE), Below("\\GAUPEN"));
    EXPECT_TRUE(m_Messages.empty());
}

TEST_F(FolderResolution, AMissingConfiguredFolderIsReportedOnceAndReset)
{
    const CString gone = m_Install / "weg/Gaupen";
    SetKey("Gaupen", gone);
    const CProgramFolders folders = Folders();
    // The first call does all the work: it finds the configured folder gone, reports it, writes
    // the default into the key and answers that default.
    EXPECT_EQ(folders.GetPfad(PFAD_GAUPEN, TRUE), Below("\\GAUPEN\\"));
    ASSERT_EQ(m_Messages.size(), 1u);
    EXPECT_EQ(m_Messages[0], "Path >>>" + gone + "<<< cannot be found.");
    EXPECT_EQ(m_Captions[0], CString("Kormo Tamrol Software"));
    EXPECT_EQ(Key("Gaupen"), std::string(Below("\\GAUPEN")));
    // The key now names an existing folder, so a second call has nothing to report.
    EXPECT_EQ(folders.GetPfad(PFAD_GAUPEN, FALSE), Below("\\GAUPEN"));
    EXPECT_EQ(m_Messages.size(), 1u) << "the reset is written back";
}

TEST_F(FolderResolution, AMissingFolderWhoseDefaultIsMissingTooLeavesAnEmptyKey)
{
    SetKey("Texturen", "/nirgends/Texturen");
    const CProgramFolders folders = Folders();
    EXPECT_EQ(folders.GetPfad(PFAD_TEXTUREN, FALSE), CString());
    // With no default to write, the reset leaves the key there but empty.
    EXPECT_EQ(Key("Texturen"), "");
    // An empty key, unlike an absent one, still counts as configured, so each call reports again,
    // now with nothing between the arrows.
    EXPECT_EQ(folders.GetPfad(PFAD_TEXTUREN, FALSE), CString());
    ASSERT_EQ(m_Messages.size(), 2u) << "an empty key names no folder";
    EXPECT_EQ(m_Messages[1], CString("Path >>><<< cannot be found."));
}

// The running program's folders: an installation and a user's home of their own (the home's
// scratch folder is the user's settings, data and state home).
class UserFolders : public FolderResolution
{
protected:
    // The settings file goes into the lower-case "inits", and the marker texts in both files let a
    // test see whether they were copied. "Texturen" exists here, so its kind has a folder to
    // answer.
    UserFolders()
    {
        namespace fs = std::filesystem;
        m_Install.Put("inits/TAMROL.INI", "[SPRACHE]\nSPRACHE=E\n");
        m_Install.Put("GAUPEN/Schlepp.gau", "dormer");
        fs::create_directories(fs::path(m_Install.Path()) / "Texturen");
    }

    // The underscore is needed, since a member named like its class would be a constructor. TRUE
    // switches the user's folders on; captions are dropped.
    CProgramFolders UserFolders_()
    {
        return CProgramFolders(
            m_Install.Path().c_str(), FolderString,
            [this](const CString& text, const CString&) { m_Messages.push_back(text); }, TRUE);
    }
    // The user's folder as the program names it: the settings or data home, the program's name and
    // the string's sub-folder.
    CString Settings(const char* sub) const { return AfxGetProgramConfigFolder() + sub; }
    CString Data(const char* sub) const { return AfxGetProgramDataFolder() + sub; }
    // A file below the program's folders in the scratch home, which they share.
    static CString Own(const char* path)
    {
        // The program's folder name is taken from the settings path instead of being written out,
        // so the tests hold whatever the test program is called.
        const std::filesystem::path program = static_cast<LPCTSTR>(AfxGetProgramConfigFolder());
        return CString(program.filename().string().c_str()) + "/" + path;
    }

    ScratchFolder m_Home; // made after the installation, so its homes are in force
};

TEST_F(UserFolders, TheFirstStartSeedsThemFromTheInstallationAndTheyAreReadEverAfter)
{
    const CProgramFolders folders = UserFolders_();
    // Until the user's folder exists, the installation's is answered, so asking before seeding
    // works too.
    EXPECT_EQ(folders.GetPfad(PFAD_INITS, FALSE), Below("\\INITS")) << "nothing seeded yet";

    folders.SeedUserFolders();
    EXPECT_TRUE(m_Messages.empty());
    EXPECT_EQ(folders.GetPfad(PFAD_INITS, TRUE), Settings("\\INITS\\"));
    EXPECT_EQ(folders.GetPfad(PFAD_USERDATEN, FALSE), Data("\\DATEN"));
    // Both data kinds lead to the same folder of the user.
    EXPECT_EQ(folders.GetPfad(PFAD_DATEN, FALSE), Data("\\DATEN"));
    EXPECT_EQ(folders.GetPfad(PFAD_GAUPEN, FALSE), Data("\\GAUPEN"));
    EXPECT_EQ(folders.GetPfad(PFAD_TEXTUREN_FEST, FALSE), Below("\\Texturen"))
        << "read from the installation";
    EXPECT_EQ(folders.GetPfad(PFAD_PROGRAMM, FALSE), CString(m_Install.Path().c_str()));
    // The copy lands in "INITS", spelled as in the string, although its source is "inits".
    EXPECT_EQ(m_Home.Get(Own("INITS/TAMROL.INI")), "[SPRACHE]\nSPRACHE=E\n");
    EXPECT_EQ(m_Home.Get(Own("GAUPEN/Schlepp.gau")), "dormer");

    // What the user changed stays: a second start seeds nothing again, and the user's Pfade.ini wins.
    m_Home.Put(Own("INITS/TAMROL.INI"), "[SPRACHE]\nSPRACHE=I\n");
    const std::filesystem::path own = std::filesystem::path(m_Home.Path()) / "Projekte";
    std::filesystem::create_directories(own);
    // After seeding, PfadeIni names the file in the user's settings folder; the last check of this
    // test proves that the installation got none.
    WritePrivateProfileString("Pfade", "UserDaten", own.string().c_str(), folders.PfadeIni());
    // Seeding again must leave the changed language "I" alone; a fresh copy would bring back "E".
    folders.SeedUserFolders();
    EXPECT_EQ(m_Home.Get(Own("INITS/TAMROL.INI")), "[SPRACHE]\nSPRACHE=I\n");
    EXPECT_EQ(folders.GetPfad(PFAD_USERDATEN, FALSE), CString(own.string()));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(m_Install.Path()) / "inits/Pfade.ini"))
        << "the installation is only read";
}

TEST_F(UserFolders, AFolderMadeButNeverFilledIsSeededLikeAMissingOne)
{
    // An interrupted first start, or a folder the user made ahead: empty, it holds none of the tables
    // the program reads at its start. A folder with anything in it is the user's and stays as it is.
    const std::filesystem::path home = std::filesystem::path(m_Home.Path()) / Own("INITS").GetString();
    // Existing but empty, so it must be filled as if it were missing.
    std::filesystem::create_directories(home);
    // One file of the user's is enough to keep the whole folder from being seeded.
    m_Home.Put(Own("GAUPEN/Eigene.gau"), "the user's dormer");
    const CProgramFolders folders = UserFolders_();
    folders.SeedUserFolders();
    EXPECT_TRUE(m_Messages.empty());
    EXPECT_EQ(m_Home.Get(Own("INITS/TAMROL.INI")), "[SPRACHE]\nSPRACHE=E\n");
    EXPECT_EQ(folders.GetPfad(PFAD_INITS, TRUE), Settings("\\INITS\\"));
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::path(m_Home.Path()) / Own("GAUPEN/Schlepp.gau").GetString()))
        << "a folder with the user's files is not filled up";
    EXPECT_EQ(m_Home.Get(Own("GAUPEN/Eigene.gau")), "the user's dormer");
}

TEST_F(UserFolders, AFolderThatCannotBeMadeIsToldOnceAndTheInstallationsIsRead)
{
    // A file where the data home should be: no data folder can be made, the settings folder can.
    ::setenv("XDG_DATA_HOME", m_Home.Put("data", "a file in the folder's place"), 1);
    const CProgramFolders folders = UserFolders_();
    folders.SeedUserFolders();
    // INITS is not among the nine, because it lies below the settings home, where folders can
    // still be made.
    ASSERT_EQ(m_Messages.size(), 9u) << "each data folder once: the five macro folders, DB, Symbole, "
                                        "DATEN and OpenIn";
    // Find answering 0 means the message begins with this text. What follows is the reason, which
    // the test leaves open.
    EXPECT_EQ(m_Messages[0].Find(CString("Folder >>>") + Data("\\ECKMAKROS") + "<<< not made: "), 0);
    EXPECT_EQ(folders.GetPfad(PFAD_INITS, FALSE), Settings("\\INITS")) << "the settings home was free";
    // The fallback goes kind by kind: data kinds read the installation while INITS already uses
    // the user's copy.
    EXPECT_EQ(folders.GetPfad(PFAD_GAUPEN, FALSE), Below("\\GAUPEN"));
    EXPECT_EQ(folders.GetPfad(PFAD_USERDATEN, FALSE), Below("\\DATEN"));
}

TEST_F(UserFolders, ACompanionProgramSharesTheMainProgramsFolders)
{
    // The last argument replaces the program's own name in the user paths, so both programs read
    // one set of folders.
    const CProgramFolders companion(m_Install.Path().c_str(), FolderString, {}, TRUE, kMainProgramName);
    companion.SeedUserFolders();
    EXPECT_EQ(m_Home.Get((std::string(kMainProgramName) + "/INITS/TAMROL.INI").c_str()),
              "[SPRACHE]\nSPRACHE=E\n");
    const CString own = AfxGetProgramConfigFolder();
    // The settings path is cut behind its last slash and the main program's name put there, which
    // gives the neighbouring folder.
    const CString shared = own.Left(own.ReverseFind('/') + 1) + kMainProgramName;
    EXPECT_EQ(companion.GetPfad(PFAD_INITS, TRUE), shared + "\\INITS\\");
    // The check works because the test program's own name differs from kMainProgramName.
    EXPECT_FALSE(std::filesystem::exists(static_cast<LPCTSTR>(own)))
        << "the companion made no folders of its own";
}
} // namespace
