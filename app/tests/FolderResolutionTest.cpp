/*
 * Checks how CProgramFolders turns a folder kind into a path, using a real directory tree in a
 * scratch folder. The fixture hands it the installation root, FolderString as its string table and
 * a callback that stores each message with its caption, so a lookup needs no resources and opens
 * no message box. Overrides live in section Pfade of inits/Pfade.ini: a test writes them with
 * SetKey, asks GetPfad, then reads the file again with Key to see what the lookup wrote back.
 */
#include "app/start/ProgramFolders.h"

#include "platform/base/Profile.h"
#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

namespace
{
CString FolderString(UINT nId)
{
    // The folder names begin with a backslash because they are appended directly to the
    // installation root, which has none at its end.
    static const std::map<UINT, const char*> kStrings = {{48301, "\\INITS"},
                                                         {48302, "\\DATEN"},
                                                         {48322, "\\GAUPEN"},
                                                         {48327, "\\Texturen"},
                                                         {8088, "Path >>>%s<<< cannot be found."},
                                                         {57344, "Kormo Tamrol Software"}};
    const auto found = kStrings.find(nId);
    // An id outside the map gives an empty string.
    return found != kStrings.end() ? CString(found->second) : CString();
}

// An installation in a scratch folder, with the messages it shows collected.
class FolderResolution : public ::testing::Test
{
protected:
    FolderResolution()
    {
        // The first folder is made as "inits" while its string says "\INITS", so finding it must
        // not depend on letter case. No Texturen folder is made; the tests of a missing default
        // rely on that.
        for (const char* folder : {"inits", "DATEN", "GAUPEN"})
            std::filesystem::create_directories(std::filesystem::path(m_Install.Path()) / folder);
    }

    // The callback captures this fixture, so the returned object must not outlive it.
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
    std::string Key(const char* key)
    {
        char buffer[1000];
        // The default "<missing>" keeps an absent key apart from one that is present but empty.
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
    EXPECT_EQ(folders.GetPfad(PFAD_PROGRAMM, TRUE), Below("\\"));
    EXPECT_EQ(folders.GetPfad(PFAD_INITS, TRUE), Below("\\INITS\\")) << "found whatever its letter case";
    EXPECT_EQ(folders.GetPfad(PFAD_USERDATEN, FALSE), Below("\\DATEN"));
    EXPECT_EQ(folders.GetPfad(PFAD_QORVINDATEN, TRUE), Below("\\DATEN\\"));
    EXPECT_EQ(folders.GetPfad(PFAD_GAUPEN, FALSE), Below("\\GAUPEN"));
    EXPECT_EQ(folders.GetPfad(PFAD_TEXTUREN, FALSE), CString()) << "default folder missing";
    EXPECT_EQ(folders.GetPfad(PFAD_TEXTUREN_FEST, TRUE), CString());
    // An unknown kind gives an empty path even when the closing backslash is asked for; a lone
    // backslash would name the root of the drive.
    EXPECT_EQ(folders.GetPfad(17, TRUE), CString());
    EXPECT_EQ(folders.GetPfad(-1, TRUE), CString());
    EXPECT_TRUE(m_Messages.empty());
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(m_Install.Path()) / "inits/Pfade.ini"));
}

TEST_F(FolderResolution, AConfiguredFolderThatExistsIsAnswered)
{
    const std::filesystem::path own = std::filesystem::path(m_Install.Path()) / "Eigene Daten";
    std::filesystem::create_directories(own);
    SetKey("UserDaten", own.string().c_str());
    // The word "default" selects the built-in folder and is not taken as a path, so nothing is
    // reported.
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
    EXPECT_EQ(folders.GetPfad(PFAD_GAUPEN, TRUE), Below("\\GAUPEN\\"));
    ASSERT_EQ(m_Messages.size(), 1u);
    EXPECT_EQ(m_Messages[0], "Path >>>" + gone + "<<< cannot be found.");
    EXPECT_EQ(m_Captions[0], CString("Kormo Tamrol Software"));
    EXPECT_EQ(Key("Gaupen"), std::string(Below("\\GAUPEN")));
    // The key now holds the full path of the existing default, so this second lookup finds it and
    // has nothing to report.
    EXPECT_EQ(folders.GetPfad(PFAD_GAUPEN, FALSE), Below("\\GAUPEN"));
    EXPECT_EQ(m_Messages.size(), 1u) << "the reset is written back";
}

TEST_F(FolderResolution, AMissingFolderWhoseDefaultIsMissingTooLeavesAnEmptyKey)
{
    SetKey("Texturen", "/nirgends/Texturen");
    const CProgramFolders folders = Folders();
    EXPECT_EQ(folders.GetPfad(PFAD_TEXTUREN, FALSE), CString());
    EXPECT_EQ(Key("Texturen"), "");
    // The reset stored an empty value, so the second lookup reports again, this time with nothing
    // between the arrows. A key that is absent altogether stays silent.
    EXPECT_EQ(folders.GetPfad(PFAD_TEXTUREN, FALSE), CString());
    ASSERT_EQ(m_Messages.size(), 2u) << "an empty key names no folder";
    EXPECT_EQ(m_Messages[1], CString("Path >>><<< cannot be found."));
}
} // namespace
