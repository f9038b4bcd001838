/*
 * Runs the registry functions against a registry kept in a text file, platform_tests/registry.ini,
 * inside a scratch folder that each test makes for itself. The tests write through the API and
 * read back, or put a file there by hand and look at what the API makes of it and leaves behind.
 * Two helpers carry the string traffic and keep the rule that a stored size counts the terminating
 * zero. Keys are opened and closed in pairs, and a handle is used after closing only where the
 * error code is the point.
 */
#include "platform/base/Registry.h"
#include "platform/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace
{
// Reads a string value and checks on the way that its type is REG_SZ and that the reported size is
// the text plus its terminating zero. On failure the error code is returned and value keeps its
// old content, so callers must look at the code first.
LONG QueryString(HKEY hKey, LPCSTR lpName, std::string& value)
{
    char buffer[260];
    // cbData goes in as the room in the buffer and comes back as the bytes of the value, so it has
    // to be set anew before each query.
    DWORD dwType = REG_NONE, cbData = sizeof buffer;
    const LONG nResult =
        RegQueryValueExA(hKey, lpName, nullptr, &dwType, reinterpret_cast<LPBYTE>(buffer), &cbData);
    if (nResult == ERROR_SUCCESS)
    {
        EXPECT_EQ(dwType, REG_SZ);
        EXPECT_EQ(cbData, std::strlen(buffer) + 1);
        value = buffer;
    }
    return nResult;
}

// Stores a string with its terminating zero counted in the size, as QueryString expects when it
// reads back. A null name addresses the default value of the key.
LONG SetString(HKEY hKey, LPCSTR lpName, LPCSTR lpValue)
{
    return RegSetValueExA(hKey, lpName, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpValue),
                          static_cast<DWORD>(std::strlen(lpValue) + 1));
}
} // namespace

TEST(RegistryTest, KeepsStringsAndNumbersUnderKeysOfAnyLetterCase)
{
    // The folder comes before the first registry call, because the calls below work on the
    // registry file in it.
    ScratchFolder folder;
    HKEY hKey = nullptr;
    DWORD dwDisposition = 0;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Kormo\\Tamrol\\Größen", 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &hKey, &dwDisposition),
              ERROR_SUCCESS);
    // The key is reported as new, which shows that the test starts without it.
    EXPECT_EQ(dwDisposition, REG_CREATED_NEW_KEY);
    // The values are ones that a text file could easily spoil: umlauts, inner quotes and
    // backslashes, blanks at both ends, and a string spelled like the file's own notation for
    // numbers. The last must come back as REG_SZ, not as a number.
    struct Case
    {
        const char* name;
        const char* value;
    } strings[] = {
        {"Länge", "Fußpfette äöü"},     {"Quoted", "\"C:\\Programme\\Browser.exe\" -url \"%1\""},
        {"Padded", "  two blanks  "},   {"Looks like a number", "dword:00000001"},
        {nullptr, "the default value"},
    };
    for (const Case& c : strings)
        EXPECT_EQ(SetString(hKey, c.name, c.value), ERROR_SUCCESS);
    const DWORD dwNumber = 0xCAFE;
    EXPECT_EQ(RegSetValueExA(hKey, "Zahl", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwNumber), 4),
              ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(hKey), ERROR_SUCCESS);

    // The handle from the creation is closed, so the key is found again by its path alone. The
    // path differs in the case of ASCII letters and of the umlaut, while ß is the same in both
    // spellings.
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\kormo\\TAMROL\\GRÖßEN", 0, KEY_READ, &hKey),
              ERROR_SUCCESS);
    for (const Case& c : strings)
    {
        std::string value;
        EXPECT_EQ(QueryString(hKey, c.name, value), ERROR_SUCCESS);
        EXPECT_EQ(value, c.value);
    }
    std::string value;
    // Value names ignore case beyond ASCII too: this finds the value stored as \"Länge\".
    EXPECT_EQ(QueryString(hKey, "LÄNGE", value), ERROR_SUCCESS);
    EXPECT_EQ(QueryString(hKey, "", value), ERROR_SUCCESS); // the default value again
    EXPECT_EQ(value, "the default value");
    // The number is asked for under another letter case as well, and the type must come back as
    // REG_DWORD.
    DWORD dwType = REG_NONE, dwRead = 0, cbData = sizeof dwRead;
    EXPECT_EQ(RegQueryValueExA(hKey, "zahl", nullptr, &dwType, reinterpret_cast<LPBYTE>(&dwRead), &cbData),
              ERROR_SUCCESS);
    EXPECT_EQ(dwType, REG_DWORD);
    EXPECT_EQ(dwRead, 0xCAFEu);
    EXPECT_EQ(RegCloseKey(hKey), ERROR_SUCCESS);

    // A key above an existing one exists too.
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Kormo", 0, KEY_READ, &hKey), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(hKey), ERROR_SUCCESS);
}

TEST(RegistryTest, AnswersThePlatformsErrorCodes)
{
    ScratchFolder folder;
    HKEY hKey = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\DLUBAL\\RSTAB", 0, KEY_READ, &hKey),
              ERROR_FILE_NOT_FOUND);
    // Creating a key works with KEY_READ, but the handle then carries only that right, so the
    // write below is refused. The last argument shows that the disposition may be left out.
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Test", 0, nullptr, 0, KEY_READ, nullptr, &hKey,
                              nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(SetString(hKey, "x", "y"), ERROR_ACCESS_DENIED); // opened for reading only
    std::string value;
    EXPECT_EQ(QueryString(hKey, "missing", value), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCloseKey(hKey), ERROR_SUCCESS);
    // Closing leaves the old number in hKey. Using it again, to close or to query, must give an
    // error and not reach the key.
    EXPECT_EQ(RegCloseKey(hKey), ERROR_INVALID_HANDLE);
    EXPECT_EQ(QueryString(hKey, "x", value), ERROR_INVALID_HANDLE);

    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Test", 0, KEY_ALL_ACCESS, &hKey), ERROR_SUCCESS);
    ASSERT_EQ(SetString(hKey, "Pfad", "C:\\Programme"), ERROR_SUCCESS);
    // A query without a buffer only asks for the size: \"C:\\Programme\" has 12 characters, and
    // the terminating zero makes 13.
    DWORD cbData = 0, dwType = REG_NONE;
    EXPECT_EQ(RegQueryValueExA(hKey, "Pfad", nullptr, &dwType, nullptr, &cbData), ERROR_SUCCESS);
    EXPECT_EQ(cbData, 13u);
    // Four bytes are too few for 13. The call reports the size needed and leaves the buffer as it
    // was, so a caller can enlarge it and ask again.
    char szSmall[4] = "abc";
    cbData = sizeof szSmall;
    EXPECT_EQ(RegQueryValueExA(hKey, "Pfad", nullptr, nullptr, reinterpret_cast<LPBYTE>(szSmall), &cbData),
              ERROR_MORE_DATA);
    EXPECT_EQ(cbData, 13u);
    EXPECT_STREQ(szSmall, "abc");
    // A REG_DWORD takes four bytes, so a size of 2 is refused.
    const DWORD dwOdd = 1;
    EXPECT_EQ(RegSetValueExA(hKey, "kurz", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwOdd), 2),
              ERROR_INVALID_PARAMETER);
    // The file holds one name=value pair per line. An equals sign in a name or a line break in a
    // value could not be read back as the same entry, so both are refused when they are set.
    EXPECT_EQ(SetString(hKey, "a=b", "c"), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(SetString(hKey, "Zeilen", "eins\r\nzwei"), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegDeleteValueA(hKey, "missing"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCloseKey(hKey), ERROR_SUCCESS);
}

TEST(RegistryTest, ReadsAndEditsAHandWrittenFile)
{
    ScratchFolder folder;
    // The entries differ on purpose from what SetString leads to: a string without quotes, a
    // number in hexadecimal after dword:, and @ as the name of the default value. The comment line
    // and the section of another root are there to be found unchanged at the end.
    folder.Put("platform_tests/registry.ini", "; install folders\r\n"
                                              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\DLUBAL\\RSTAB]\r\n"
                                              "INSTALLDIRECTORY=/opt/rstab\r\n"
                                              "Version=dword:0000000a\r\n"
                                              "[HKEY_CLASSES_ROOT\\http\\shell\\open\\command]\r\n"
                                              "@=\"\"/usr/bin/browser\" \"%1\"\"\r\n"
                                              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\DLUBAL\\RSTAB\\Sub]\r\n"
                                              "a=\"b\"\r\n");
    HKEY hKey = nullptr;
    std::string value;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\DLUBAL\\RSTAB", 0, KEY_ALL_ACCESS, &hKey),
              ERROR_SUCCESS);
    EXPECT_EQ(QueryString(hKey, "INSTALLDIRECTORY", value), ERROR_SUCCESS);
    EXPECT_EQ(value, "/opt/rstab");
    DWORD dwType = REG_NONE, dwVersion = 0, cbData = sizeof dwVersion;
    EXPECT_EQ(
        RegQueryValueExA(hKey, "Version", nullptr, &dwType, reinterpret_cast<LPBYTE>(&dwVersion), &cbData),
        ERROR_SUCCESS);
    EXPECT_EQ(dwType, REG_DWORD);
    // The digits after dword: are hexadecimal, so 0000000a is 10.
    EXPECT_EQ(dwVersion, 10u);
    // Deleting ignores letter case like reading does: this removes \"Version\".
    EXPECT_EQ(RegDeleteValueA(hKey, "version"), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(hKey), ERROR_SUCCESS);

    ASSERT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, "http\\shell\\open\\command", 0, KEY_READ, &hKey),
              ERROR_SUCCESS);
    EXPECT_EQ(QueryString(hKey, nullptr, value), ERROR_SUCCESS);
    EXPECT_EQ(value, "\"/usr/bin/browser\" \"%1\""); // one pair of quotes goes
    EXPECT_EQ(RegCloseKey(hKey), ERROR_SUCCESS);

    // Deleting the tree takes the key with all keys below it, RSTAB and Sub included, and the path
    // again ignores case. The second call finds nothing left. What remains in the file must match
    // byte for byte, so editing keeps foreign comments, spelling and line ends.
    EXPECT_EQ(RegDeleteTreeA(HKEY_LOCAL_MACHINE, "software\\dlubal"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteTreeA(HKEY_LOCAL_MACHINE, "software\\dlubal"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(folder.Get("platform_tests/registry.ini"), "; install folders\r\n"
                                                         "[HKEY_CLASSES_ROOT\\http\\shell\\open\\command]\r\n"
                                                         "@=\"\"/usr/bin/browser\" \"%1\"\"\r\n");
}

// The registry is read once and kept while its file stays as it is; a file changed or removed from
// outside between two calls is read anew.
TEST(RegistryTest, SeesTheFileChangedBetweenCalls)
{
    ScratchFolder folder;
    // Opens the key anew on each call, so the answer reflects the file at that moment. A missing
    // key and a missing value give different texts, which lets one comparison tell the cases
    // apart.
    const auto Query = []
    {
        HKEY hKey = nullptr;
        std::string value;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Kormo", 0, KEY_READ, &hKey) != ERROR_SUCCESS)
            return std::string("<no key>");
        if (QueryString(hKey, "Name", value) != ERROR_SUCCESS)
            value = "<no value>";
        RegCloseKey(hKey);
        return value;
    };
    folder.Put("platform_tests/registry.ini", "[HKEY_CURRENT_USER\\Software\\Kormo]\r\nName=\"eins\"\r\n");
    EXPECT_EQ(Query(), "eins");
    // Asking again with the file untouched must give the same answer.
    EXPECT_EQ(Query(), "eins");
    // The new value is one character longer than the old one, so the file also differs in size,
    // not just in its time of writing.
    folder.Put("platform_tests/registry.ini", "[HKEY_CURRENT_USER\\Software\\Kormo]\r\nName=\"zwei!\"\r\n");
    EXPECT_EQ(Query(), "zwei!");
    // With the file gone its content must be gone too: an answer of \"zwei!\" here would come from
    // a stale copy.
    std::filesystem::remove(folder.Path() + "/platform_tests/registry.ini");
    EXPECT_EQ(Query(), "<no key>");
    HKEY hKey = nullptr;
    // Writing after the removal has to start a new file, and it must not bring back the old
    // entries.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Kormo", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &hKey, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(SetString(hKey, "Name", "drei"), ERROR_SUCCESS);
    RegCloseKey(hKey);
    EXPECT_EQ(Query(), "drei");
    // Looks at the file itself, since the query above could also be answered from memory. Strings
    // are written in quotes.
    EXPECT_NE(folder.Get("platform_tests/registry.ini").find("Name=\"drei\""), std::string::npos);
}
