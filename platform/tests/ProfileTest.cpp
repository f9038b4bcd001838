/*
 * Checks reading and writing of INI files through the Windows profile calls, and the application
 * profile built on top of them. Most tests put a file into a scratch folder or let the first write
 * make it, change it through the calls, and then compare both what is read back and the exact
 * bytes on disk. Outside a CProfileReadScope a read takes the file as it is now; inside one, reads
 * and writes share a copy kept until the outermost scope ends. CAppProfile uses an INI file until
 * a registry key is set, after which its values go to the registry file.
 */
#include "platform/base/Profile.h"
#include "platform/base/AppProfile.h"
#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

using namespace std::string_literals;

namespace
{
// Returns the text up to the first NUL or to the returned count, whichever comes first, so a count
// that is too small shows as a shortened text. Tests that care about the count itself pass
// pResult.
std::string ReadString(LPCSTR lpSection, LPCSTR lpKey, LPCSTR lpDefault, const CString& strFile,
                       DWORD nSize = 256, DWORD* pResult = nullptr)
{
    std::string buffer(nSize, '#');
    const DWORD nResult =
        GetPrivateProfileStringA(lpSection, lpKey, lpDefault, buffer.data(), nSize, strFile);
    if (pResult)
        *pResult = nResult;
    return buffer.substr(0, std::min<std::size_t>(buffer.find('\0'), nResult));
}

// The whole buffer up to its size, NULs included.
std::string ReadList(LPCSTR lpSection, const CString& strFile, DWORD nSize, DWORD& nResult)
{
    // Bytes the call leaves alone stay '#', so a comparison of the whole buffer also shows a
    // missing NUL.
    std::string buffer(nSize, '#');
    // A null key asks for names instead of a value: the keys of the section, or the sections of
    // the file when the section is null too. The default must not turn up in such a list.
    nResult = GetPrivateProfileStringA(lpSection, nullptr, "default", buffer.data(), nSize, strFile);
    return buffer;
}
} // namespace

TEST(ProfileTest, WritesAndReadsBackByteForByteWhateverTheLetterCase)
{
    ScratchFolder folder;
    const CString strFile = (folder / "Tamrol.ini"); // not there yet: the first write makes it
    struct Case
    {
        const char* section;
        const char* key;
        const char* value;
        const char* readSection;
        const char* readKey;
    } cases[] = {
        {"allgemein", "WINKEL", "3", "aLLgemein", "wInkel"}, // replaces the value, keeps the stored spelling
        {"Größe", "Länge", "Fußpfette äöü ÄÖÜ ß", "GRÖßE", "LÄNGE"},
        {"USERADRESS", "Straße", "Hauptstraße 1", "useradress", "STRAßE"},
    };
    // The first case below writes the same key in other letters. It must find this line and change
    // only the value, or the file would hold two keys.
    ASSERT_TRUE(WritePrivateProfileStringA("Allgemein", "Winkel", "2", strFile));
    for (const Case& c : cases)
        EXPECT_TRUE(WritePrivateProfileStringA(c.section, c.key, c.value, strFile));
    // Read only after the last write, so that a write that harmed an earlier entry shows.
    for (const Case& c : cases)
        EXPECT_EQ(ReadString(c.readSection, c.readKey, "", strFile), c.value) << c.key;
    // Sections stand in the order of their first write, with CR LF line ends and no blank line
    // between them.
    EXPECT_EQ(folder.Get("Tamrol.ini"), "[Allgemein]\r\nWinkel=3\r\n"
                                        "[Größe]\r\nLänge=Fußpfette äöü ÄÖÜ ß\r\n"
                                        "[USERADRESS]\r\nStraße=Hauptstraße 1\r\n");
}

TEST(ProfileTest, ReadsAProfileWrittenByAWindowsProgram)
{
    ScratchFolder folder;
    // The file holds the odd lines a reader must cope with. Blanks around names and values go, and
    // so does one matching pair of quotes, while the blanks inside it stay. A semicolon opens a
    // comment only at the start of a line. Of a key or section that stands twice the first counts,
    // so neither "second" nor "third" is ever read.
    folder.Put("Pfade.ini", "; written by hand\r\n"
                            "orphan=before any section\r\n"
                            "[Pfade]\r\n"
                            "  Daten  =  C:\\Tamrol\\Daten  \r\n"
                            "Quoted=\"  padded  \"\r\n"
                            "Single='x'\r\n"
                            "Half=\"open\r\n"
                            "Empty=\r\n"
                            "; Comment=no\r\n"
                            "NoEquals\r\n"
                            "Semi=a;b\r\n"
                            "daten=second\r\n"
                            "\r\n"
                            "[Öffnungen]\r\n"
                            "[pfade]\r\n"
                            "Daten=third\r\n"
                            "[öFFNUNGEN]\r\n"
                            "[ Leer ]\r\n"
                            "Last=no line end");
    const CString strFile = (folder / "Pfade.ini");
    struct Case
    {
        const char* section;
        const char* key;
        const char* def;
        // "Empty" gives an empty text and not the default, because the key is there; a line
        // without an equals sign is no key, so "NoEquals" gives the default.
        const char* want;
    } cases[] = {
        {"pfade", "DATEN", "d", "C:\\Tamrol\\Daten"},
        {"Pfade", "Quoted", "d", "  padded  "},
        {"Pfade", "Single", "d", "x"},
        {"Pfade", "Half", "d", "\"open"},
        {"Pfade", "Empty", "d", ""},
        {"Pfade", "Semi", "d", "a;b"},
        {"Pfade", "Comment", "d", "d"},
        {"Pfade", "NoEquals", "d", "d"},
        {"Pfade", "orphan", "dflt  ", "dflt"}, // trailing blanks of the default are dropped
        {"Leer", "Last", "d", "no line end"},
        {"Pfade", "Missing", nullptr, ""},
    };
    for (const Case& c : cases)
    {
        DWORD nResult = 0;
        EXPECT_EQ(ReadString(c.section, c.key, c.def, strFile, 256, &nResult), c.want) << c.key;
        // The count is the length without the closing NUL.
        EXPECT_EQ(nResult, std::string(c.want).size()) << c.key;
    }
    EXPECT_EQ(ReadString("Pfade", "Daten", "default", (folder / "Missing.ini")), "default");

    DWORD nResult = 0;
    // A name that stands twice, in any letter case, is listed once where it first stands.
    EXPECT_EQ(ReadList(nullptr, strFile, 32, nResult).substr(0, 22), "Pfade\0Öffnungen\0Leer\0\0"s);
    // One byte a character: 6 for "Pfade", 10 for "Öffnungen" and 5 for "Leer", each with its NUL,
    // make 21. The NUL that closes the list is not counted.
    EXPECT_EQ(nResult, 21u);
    // Left out are the comment, the line without an equals sign and the second spelling of
    // "Daten".
    const std::string keys = "Daten\0Quoted\0Single\0Half\0Empty\0Semi\0\0"s;
    EXPECT_EQ(ReadList("PFADE", strFile, 64, nResult).substr(0, keys.size()), keys);
    EXPECT_EQ(nResult, keys.size() - 1);
    // A section that is not there gives an empty list, two NULs, rather than the default.
    EXPECT_EQ(ReadList("Nowhere", strFile, 8, nResult).substr(0, 2), "\0\0"s);
    EXPECT_EQ(nResult, 0u);
}

TEST(ProfileTest, CutsWhatDoesNotFitTheBuffer)
{
    ScratchFolder folder;
    const CString strFile = (folder / "cut.ini");
    ASSERT_TRUE(WritePrivateProfileStringA("Allgemein", "Holz", "Fußpfette", strFile));
    ASSERT_TRUE(WritePrivateProfileStringA("Pfade", "Daten", "x", strFile));
    // Section names "Allgemein\0Pfade\0" take 16 characters and the closing NUL.
    struct Case
    {
        // A list that does not fit is cut to the size less two, as two NULs must close it: with 16
        // bytes, 14 characters stay and "Pfade" loses its last letter. With a single byte there is
        // room for one NUL only.
        DWORD nSize;
        std::string want;
        DWORD nResult;
    } cases[] = {
        {17, "Allgemein\0Pfade\0\0"s, 16},
        {16, "Allgemein\0Pfad\0\0"s, 14},
        {2, "\0\0"s, 0},
        {1, "\0"s, 0},
    };
    for (const Case& c : cases)
    {
        DWORD nResult = 0;
        EXPECT_EQ(ReadList(nullptr, strFile, c.nSize, nResult), c.want) << c.nSize;
        EXPECT_EQ(nResult, c.nResult) << c.nSize;
    }
    DWORD nResult = 0;
    // A single value needs just one NUL, so 5 bytes hold 4 characters; the default is cut in the
    // same way.
    EXPECT_EQ(ReadString("Allgemein", "Holz", "", strFile, 5, &nResult), "Fußp");
    EXPECT_EQ(nResult, 4u);
    EXPECT_EQ(ReadString("Allgemein", "Fehlt", "Vorgabe", strFile, 4, &nResult), "Vor");
    EXPECT_EQ(nResult, 3u);
}

TEST(ProfileTest, DeletesKeysAndSectionsAndKeepsEveryOtherLine)
{
    ScratchFolder folder;
    const CString strFile = (folder / "keep.ini");
    // Section B has bare LF line ends and blanks around its key, and a blank line stands before
    // it. That line belongs to A: it outlives the deletion of B, and the new key goes in front of
    // it, right after y.
    folder.Put("keep.ini", "; Kopf\r\n[A]\r\nx=1\r\n; über y\r\ny=2\r\n\r\n[B]\n z = 3\n[C]\r\nw=4\r\n");
    EXPECT_TRUE(WritePrivateProfileStringA("a", "X", nullptr, strFile));
    EXPECT_TRUE(WritePrivateProfileStringA("b", nullptr, nullptr, strFile));
    EXPECT_TRUE(WritePrivateProfileStringA("A", "neu", "5", strFile)); // after the section's last key
    EXPECT_TRUE(WritePrivateProfileStringA("D", "v", "6", strFile));
    const std::string want = "; Kopf\r\n[A]\r\n; über y\r\ny=2\r\nneu=5\r\n\r\n[C]\r\nw=4\r\n[D]\r\nv=6\r\n";
    EXPECT_EQ(folder.Get("keep.ini"), want);

    // Deleting what is not there succeeds and leaves the bytes alone.
    EXPECT_TRUE(WritePrivateProfileStringA("A", "fehlt", nullptr, strFile));
    EXPECT_TRUE(WritePrivateProfileStringA("fehlt", nullptr, nullptr, strFile));
    EXPECT_EQ(folder.Get("keep.ini"), want);
    // A deletion has nothing to store, so it must not make the file.
    EXPECT_TRUE(WritePrivateProfileStringA("A", nullptr, nullptr, (folder / "none.ini")));
    EXPECT_FALSE(std::filesystem::exists((folder / "none.ini").GetString()));
}

TEST(ProfileTest, FindsEachSectionAgainAfterLinesBeforeItWereAddedOrRemoved)
{
    ScratchFolder folder;
    const CString strFile =
        folder.Put("lines.ini", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n[C]\r\nz=3\r\n[b]\r\ny=9\r\n");
    // In a read scope one copy of the file takes every write and every read.
    const CProfileReadScope scope;
    EXPECT_EQ(ReadString("b", "y", "", strFile), "2") << "the first of two spellings";
    // The new line pushes B, C and the second b down by one, so a line position remembered from
    // the read before would now be wrong.
    ASSERT_TRUE(WritePrivateProfileStringA("A", "neu", "5", strFile));
    EXPECT_EQ(ReadString("C", "z", "", strFile), "3");
    EXPECT_EQ(ReadString("A", "neu", "", strFile), "5");
    // Removes only the first of the two spellings; the other one, until now hidden behind it, then
    // answers.
    ASSERT_TRUE(WritePrivateProfileStringA("B", nullptr, nullptr, strFile));
    EXPECT_EQ(ReadString("B", "y", "", strFile), "9") << "the second one now";
    ASSERT_TRUE(WritePrivateProfileStringA("A", "x", nullptr, strFile));
    EXPECT_EQ(ReadString("C", "z", "", strFile), "3");
    ASSERT_TRUE(WritePrivateProfileStringA("D", "v", "6", strFile));
    EXPECT_EQ(ReadString("D", "v", "", strFile), "6");
    EXPECT_EQ(ReadString("A", "x", "none", strFile), "none");
}

TEST(ProfileTest, FindsEverySectionWhileKeysAreAddedAndRemovedAllOverTheFile)
{
    // Seeded writes and deletions into sections before and after one another, each read back in the
    // scope's copy and then from the file read anew, against a plain map of what was written.
    ScratchFolder folder;
    std::string text;
    // The model of the file: section, then key, then value. A key missing here must read as
    // "none", which no value can be, since the values are numbers.
    std::map<std::string, std::map<std::string, std::string>> want;
    for (int i = 0; i < 12; ++i)
    {
        const std::string section = "S" + std::to_string(i);
        text += "[" + section + "]\r\nk0=" + std::to_string(i) + "\r\n";
        want[section]["k0"] = std::to_string(i);
    }
    // The map does not know this line. Once k0 is deleted from S3, a read that fell through to
    // this section would give "second" where "none" is expected.
    text += "[s3]\r\nk0=second\r\n"; // the first of two spellings counts
    const CString strFile = folder.Put("many.ini", text);
    const auto readsAsWritten = [&](const char* pszWhen)
    {
        for (const auto& [section, keys] : want)
            for (int k = 0; k < 6; ++k)
            {
                const std::string key = "k" + std::to_string(k);
                const auto found = keys.find(key);
                EXPECT_EQ(ReadString(section.c_str(), key.c_str(), "none", strFile),
                          found == keys.end() ? "none" : found->second)
                    << pszWhen << ": [" << section << "] " << key;
            }
    };
    // The standard fixes the sequence of this generator, so a fixed seed repeats the same steps in
    // each run.
    std::mt19937 random(141);
    {
        const CProfileReadScope scope;
        for (int nStep = 0; nStep < 300; ++nStep)
        {
            // S0 to S11 are in the file from the start; S12 and S13 come into being with their
            // first write, at the end of the file.
            const int nSection = static_cast<int>(random() % 14); // two sections that are new
            const std::string section = "S" + std::to_string(nSection);
            const std::string key = "k" + std::to_string(random() % 6);
            if (random() % 3 == 0)
            {
                WritePrivateProfileStringA(section.c_str(), key.c_str(), nullptr, strFile);
                // For a section not written yet this also makes an empty entry, so the check then
                // expects its six keys to be absent.
                want[section].erase(key);
            }
            else
            {
                // The step number differs from write to write, so a value left over from an
                // earlier step is noticed.
                const std::string value = std::to_string(nStep);
                ASSERT_TRUE(WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), strFile));
                want[section][key] = value;
            }
        }
        readsAsWritten("in the scope");
    }
    // The scope has ended, so these reads go to the file and prove that the writes reached the
    // disk and not just the copy.
    readsAsWritten("read anew");
}

TEST(ProfileTest, RefusesWritesThatWouldDamageTheFile)
{
    ScratchFolder folder;
    const CString strFile = (folder / "safe.ini");
    ASSERT_TRUE(WritePrivateProfileStringA("A", "k", "v", strFile));
    // With its line breaks written as they are, this value would open a section B of its own.
    EXPECT_FALSE(WritePrivateProfileStringA("A", "k", "v\r\n[B]\r\nx=y", strFile));
    EXPECT_FALSE(WritePrivateProfileStringA("A", "k\n", "v", strFile));
    EXPECT_FALSE(WritePrivateProfileStringA(nullptr, "k", "v", strFile));
    EXPECT_EQ(folder.Get("safe.ini"), "[A]\r\nk=v\r\n");
    // With section, key and value all null there is nothing to change, and the call reports
    // success.
    EXPECT_TRUE(WritePrivateProfileStringA(nullptr, nullptr, nullptr, strFile));

    // A folder in place of the file can be neither written nor read: the write fails and the read
    // gives the default. Folders missing on the way are not made either.
    std::filesystem::create_directory((folder / "folder.ini").GetString());
    EXPECT_FALSE(WritePrivateProfileStringA("A", "k", "v", (folder / "folder.ini")));
    EXPECT_FALSE(WritePrivateProfileStringA("A", "k", "v", (folder / "no/such/folder.ini")));
    EXPECT_EQ(ReadString("A", "k", "default", (folder / "folder.ini")), "default");
}

TEST(ProfileTest, ReadsNumbers)
{
    ScratchFolder folder;
    const CString strFile = (folder / "numbers.ini");
    struct Case
    {
        // Digits are read up to the first character that does not fit, so "12abc" is 12. Text
        // without a number gives 0 and not the default of 99. Quotes are taken off before the
        // number is read.
        const char* value;
        UINT want;
    } cases[] = {
        {"42", 42},    {"  -7", static_cast<UINT>(-7)},
        {"+8", 8},     {"0x1F", 31},
        {"12abc", 12}, {"abc", 0},
        {"\"5\"", 5},  {"", 99}, // an empty value gives the default
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(WritePrivateProfileStringA("Zahlen", "n", c.value, strFile));
        EXPECT_EQ(GetPrivateProfileIntA("Zahlen", "n", 99, strFile), c.want) << c.value;
    }
    // The result is unsigned, so a default of -1 comes back as 4294967295.
    EXPECT_EQ(GetPrivateProfileIntA("Zahlen", "fehlt", -1, strFile), static_cast<UINT>(-1));
}

TEST(ProfileTest, FindsFilesByWindowsNames)
{
    ScratchFolder folder;
    // A bare name lies in the program's configuration folder, where WIN.INI is.
    ASSERT_TRUE(WritePrivateProfileStringA("POV-Ray v3.0 for Windows", "Home", "/opt/povray", "win.ini"));
    EXPECT_TRUE(std::filesystem::exists((AfxGetProgramConfigFolder() + "/win.ini").GetString()));
    char szHome[512];
    // GetProfileString names no file and reads WIN.INI, here the one written above; 11 is the
    // length of "/opt/povray".
    EXPECT_EQ(GetProfileStringA("pov-ray V3.0 FOR windows", "home", "", szHome, sizeof szHome), 11u);
    EXPECT_STREQ(szHome, "/opt/povray");

    // The backslash must act as a separator; otherwise it would become part of the file's name.
    ASSERT_TRUE(WritePrivateProfileStringA("Pfade", "Daten", "x", (folder / "") + "\\Pfade.ini"));
    EXPECT_EQ(folder.Get("Pfade.ini"), "[Pfade]\r\nDaten=x\r\n");
}

TEST(ProfileTest, AReadScopeReadsEachFileOnceAndSeesItsOwnWritesAtOnce)
{
    ScratchFolder folder;
    const CString strFile = folder.Put("Tamrol.ini", "[Allgemein]\r\nWinkel=2\r\n");
    // The same file by another spelling of its name, as callers name it.
    const CString strOtherName = folder / "TAMROL.INI";
    {
        const CProfileReadScope scope;
        EXPECT_EQ(ReadString("Allgemein", "Winkel", "", strFile), "2");
        // Changes the file behind the scope's back, so that the copy says 2 and the disk says 5.
        // The reads below tell by the value which of the two they were given.
        folder.Put("Tamrol.ini", "[Allgemein]\r\nWinkel=5\r\n"); // another program's change
        EXPECT_EQ(ReadString("Allgemein", "Winkel", "", strFile), "2") << "read once in the scope";
        {
            // Copies are kept by the name as spelled, so the other spelling reads the disk and
            // gets 5. The end of this inner scope must not drop the copies of the outer one.
            const CProfileReadScope nested;
            EXPECT_EQ(ReadString("Allgemein", "Winkel", "", strOtherName), "5") << "first read by this name";
        }
        EXPECT_EQ(ReadString("Allgemein", "Winkel", "", strFile), "2") << "kept until the last scope ends";

        // The write starts from the file with 5 in it. Afterwards both spellings must give that
        // content, so the older copy under the first name may not live on with its 2.
        ASSERT_TRUE(WritePrivateProfileStringA("Allgemein", "Laenge", "7", strOtherName));
        for (const CString& name : {strFile, strOtherName})
        {
            EXPECT_EQ(ReadString("Allgemein", "Laenge", "", name), "7") << "a write is read back at once";
            EXPECT_EQ(ReadString("Allgemein", "Winkel", "", name), "5")
                << "with the file it was written into";
        }
        ASSERT_TRUE(WritePrivateProfileStringA("Allgemein", nullptr, nullptr, strFile));
        EXPECT_EQ(ReadString("Allgemein", "Laenge", "none", strOtherName), "none") << "a deleted section";
    }
    // No scope is open any more, so this change is seen by the very next read.
    folder.Put("Tamrol.ini", "[Allgemein]\r\nWinkel=9\r\n");
    EXPECT_EQ(ReadString("Allgemein", "Winkel", "", strFile), "9") << "every call reads afresh again";
}

TEST(CAppProfileTest, KeepsTheProfileInTheIniFile)
{
    ScratchFolder folder;
    CAppProfile profile;
    // As no registry key is set, the name is taken as the path of an INI file.
    profile.SetProfileName((folder / "TAMROL.INI"));
    EXPECT_TRUE(profile.WriteProfileInt("Settings", "ToolbarAnzahl", 9));
    EXPECT_TRUE(profile.WriteProfileString("SPRACHE", "Sprache", "Französisch"));
    EXPECT_EQ(profile.GetProfileInt("settings", "toolbaranzahl", 0), 9u);
    // The number lies in the file as text, so it can be read as a string too.
    EXPECT_STREQ(profile.GetProfileString("Settings", "ToolbarAnzahl"), "9");
    EXPECT_STREQ(profile.GetProfileString("Sprache", "SPRACHE", "Deutsch"), "Französisch");
    EXPECT_STREQ(profile.GetProfileString("Sprache", "Fehlt", "Deutsch"), "Deutsch");

    // A null key deletes the whole section, as in the plain profile calls.
    EXPECT_TRUE(profile.WriteProfileString("Settings", nullptr, nullptr));
    EXPECT_EQ(profile.GetProfileInt("Settings", "ToolbarAnzahl", 0), 0u);
    EXPECT_EQ(folder.Get("TAMROL.INI"), "[SPRACHE]\r\nSprache=Französisch\r\n");
}

TEST(CAppProfileTest, KeepsTheProfileInTheRegistryOnceAKeyIsSet)
{
    ScratchFolder folder;
    CAppProfile profile;
    profile.SetProfileName("Brisol");
    // From here on values go below Software, this key, the profile name and the section, as the
    // path in the expected registry file shows.
    profile.SetRegistryKey("Local AppWizard-Generated Applications");
    // Stored as a dword: -3 is 4294967293 unsigned, or fffffffd in hexadecimal.
    EXPECT_TRUE(profile.WriteProfileInt("Farben", "Anzahl", -3));
    // Holds quotes and a trailing blank, both of which must come back unchanged.
    EXPECT_TRUE(profile.WriteProfileString("Farben", "Name", "Rot \"hell\" "));
    EXPECT_TRUE(profile.WriteProfileString("Stifte", "Breite", "0,25"));
    EXPECT_EQ(profile.GetProfileInt("FARBEN", "anzahl", 7), static_cast<UINT>(-3));
    EXPECT_STREQ(profile.GetProfileString("farben", "NAME"), "Rot \"hell\" ");
    // The registry keeps the kind of a value, unlike the INI file: reading a string as a number,
    // or a number as a string, gives the default.
    EXPECT_EQ(profile.GetProfileInt("Farben", "Name", 7), 7u); // a string is no number
    EXPECT_STREQ(profile.GetProfileString("Farben", "Anzahl", "kein Text"), "kein Text");

    EXPECT_TRUE(profile.WriteProfileString("Farben", "Name", nullptr));
    EXPECT_STREQ(profile.GetProfileString("Farben", "Name", "weg"), "weg");
    EXPECT_TRUE(profile.WriteProfileString("Stifte", nullptr, nullptr));
    EXPECT_TRUE(profile.WriteProfileString("Stifte", nullptr, nullptr)); // already gone
    // Only the number is left: the deleted string and the deleted section leave no line behind.
    EXPECT_EQ(folder.Get("platform_tests/registry.ini"),
              "[HKEY_CURRENT_USER\\Software\\Local AppWizard-Generated Applications\\Brisol\\Farben]\r\n"
              "Anzahl=dword:fffffffd\r\n");
    // The profile name must not have been used as a file name as well.
    EXPECT_FALSE(std::filesystem::exists((folder / "Brisol").GetString()));
}
