/*
 * Checks how names written for Windows find their files on a file system that tells letter case
 * apart. Resolving turns backslashes into slashes and takes the spelling of what lies on disk, so
 * files are put into a scratch folder first and then named differently. Splitting and joining work
 * on the text and are run as a round trip. The working directory and TMPDIR belong to the whole
 * process and are put back afterwards.
 */
#include "platform/base/Path.h"
#include "platform/base/File.h"

#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

TEST(PathTest, ResolvesBackslashesAndLetterCase)
{
    ScratchFolder folder;
    folder.Put("Dach/Träger/Sparren.TAM", "x");
    const std::string root = folder.Path();
    const struct
    {
        // Matching ends at the first part not on disk: for /DACH/neu/Datei.tam only Dach is
        // respelled and the rest stays as given.
        std::string given;
        std::string resolved;
    } cases[] = {
        {root + "/Dach/Träger/Sparren.TAM", root + "/Dach/Träger/Sparren.TAM"},
        {root + "\\dach\\TRÄGER\\sparren.tam", root + "/Dach/Träger/Sparren.TAM"},
        {root + "/DACH/träger/", root + "/Dach/Träger/"},
        {root + "/DACH/neu/Datei.tam", root + "/Dach/neu/Datei.tam"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(AfxResolvePath(c.given.c_str()), c.resolved.c_str()) << c.given;

    CFile file((root + "\\DACH\\TRÄGER\\SPARREN.tam").c_str(), CFile::modeRead);
    EXPECT_EQ(file.GetLength(), 1);
}

TEST(PathTest, FullPathName)
{
    ScratchFolder folder;
    const std::string root = folder.Path();
    folder.Put("Dach/a.tam");
    const std::string saved = std::filesystem::current_path().string();
    ASSERT_EQ(::chdir(root.c_str()), 0);
    const struct
    {
        // Neither x nor y exists, so the dots are folded in the text: ".." takes y away with it,
        // and at the root it takes nothing.
        const char* given;
        std::string full;
    } cases[] = {
        {"dach\\A.TAM", root + "/Dach/a.tam"},
        {"x/./y/../z.tam", root + "/x/z.tam"},
        {"Dach/", root + "/Dach/"},
        {"/..", "/"},
        {"\\u\\.\\v", "/u/v"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(AfxFullPath(c.given), c.full.c_str()) << c.given;

    char buffer[_MAX_PATH];
    LPTSTR name = nullptr;
    const std::string want = root + "/Dach/a.tam";
    // Too small a buffer yields the size needed with the closing NUL, one more than the length
    // returned on success.
    EXPECT_EQ(GetFullPathName("DACH/a.tam", 4, buffer, &name), want.size() + 1);
    EXPECT_EQ(GetFullPathName("DACH/a.tam", sizeof buffer, buffer, &name), want.size());
    EXPECT_STREQ(buffer, want.c_str());
    EXPECT_STREQ(name, "a.tam");
    // The 6 is "/Dach/"; nothing follows its last slash, so there is no name to point to.
    EXPECT_EQ(GetFullPathName("Dach/", sizeof buffer, buffer, &name), root.size() + 6);
    EXPECT_EQ(name, nullptr);
    EXPECT_EQ(GetFullPathName("", sizeof buffer, buffer, &name), 0u);
    ASSERT_EQ(::chdir(saved.c_str()), 0);
}

TEST(PathTest, SplitAndMake)
{
    const struct
    {
        // The extension starts at the last dot of the last part, so "a.b/c" has none and ".profil"
        // is nothing else. "C:" stays in the folder part.
        const char* path;
        const char* dir;
        const char* name;
        const char* ext;
    } cases[] = {
        {"/home/zimmerei/Haus.tam", "/home/zimmerei/", "Haus", ".tam"},
        {"Haus", "", "Haus", ""},
        {"Haus.v2.tam", "", "Haus.v2", ".tam"},
        {"a.b/c", "a.b/", "c", ""},
        {"x/.profil", "x/", "", ".profil"},
        {"C:\\Projekte\\Haus.", "C:\\Projekte\\", "Haus", "."},
        {"ordner/", "ordner/", "", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        char drive[_MAX_DRIVE] = "?", dir[_MAX_DIR], name[_MAX_FNAME], ext[_MAX_EXT];
        _splitpath(c.path, drive, dir, name, ext);
        EXPECT_STREQ(drive, "");
        EXPECT_STREQ(dir, c.dir);
        EXPECT_STREQ(name, c.name);
        EXPECT_STREQ(ext, c.ext);
        char path[_MAX_PATH];
        _makepath(path, drive, dir, name, ext);
        EXPECT_STREQ(path, c.path);
    }

    char path[_MAX_PATH];
    _makepath(path, "", "/home/zimmerei", "Haus", "tam");
    EXPECT_STREQ(path, "/home/zimmerei/Haus.tam");
    // Asks for 305 characters; the result is cut to leave room for the NUL, as is the name split
    // off it.
    const std::string longName(300, 'n');
    _makepath(path, nullptr, "/", longName.c_str(), ".tam");
    EXPECT_EQ(std::string(path).size(), _MAX_PATH - 1);
    char name[_MAX_FNAME];
    _splitpath(path, nullptr, nullptr, name, nullptr);
    EXPECT_EQ(std::string(name).size(), _MAX_FNAME - 1);
}

TEST(PathTest, TemporaryFilesAreCreatedUnique)
{
    ScratchFolder folder;
    const char* saved = std::getenv("TMPDIR");
    // Copied because setenv may invalidate the pointer that getenv gave.
    const std::string savedValue = saved ? saved : "";
    ::setenv("TMPDIR", folder.Path().c_str(), 1);
    const CString first = AfxCreateTempFile("tam");
    const CString second = AfxCreateTempFile("tam");
    ::setenv("TMPDIR", (folder.Path() + "/fehlt").c_str(), 1);
    const CString failed = AfxCreateTempFile("tam");
    // Restored before the checks, since a failing ASSERT leaves the test at once.
    if (saved)
        ::setenv("TMPDIR", savedValue.c_str(), 1);
    else
        ::unsetenv("TMPDIR");

    EXPECT_NE(first, second);
    for (const CString& name : {first, second})
    {
        EXPECT_EQ(name.Find((folder.Path() + "/tam").c_str()), 0) << name.GetString();
        struct stat st;
        ASSERT_EQ(::stat(name, &st), 0);
        EXPECT_EQ(st.st_size, 0);
    }
    EXPECT_TRUE(failed.IsEmpty());
}
