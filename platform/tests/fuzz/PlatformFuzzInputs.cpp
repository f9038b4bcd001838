#include "platform/tests/fuzz/PlatformFuzzInputs.h"

#include "platform/base/IniDocument.h"
#include "platform/base/Profile.h"
#include "platform/base/Registry.h"
#include "platform/res/AcceleratorTable.h"
#include "platform/res/DialogInitData.h"
#include "platform/res/DialogTemplate.h"
#include "platform/res/Library.h"
#include "platform/res/MenuTemplate.h"
#include "platform/res/ToolBarResource.h"
#include "platform/tests/fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{
struct CIniEntry
{
    CString strSection;
    CString strKey;
    CString strValue;
    bool operator==(const CIniEntry&) const = default;
};

// Every section and key in the order the document lists them, with its value.
std::vector<CIniEntry> EntriesOf(const CIniDocument& doc)
{
    std::vector<CIniEntry> entries;
    for (const CString& strSection : doc.GetSectionNames())
        for (const CString& strKey : doc.GetKeyNames(strSection))
        {
            const CString* pValue = doc.FindValue(strSection, strKey);
            entries.push_back({strSection, strKey, pValue ? *pValue : CString("<missing>")});
        }
    return entries;
}

// The profile functions answer what the document holds, within their buffer.
bool ProfileAnswersAsTheDocument(const std::string& path, const std::vector<CIniEntry>& entries)
{
    char buffer[64];
    const auto HoldsZero = [](const CString& str)
    { return std::strlen(str.GetString()) != static_cast<std::size_t>(str.GetLength()); };
    for (const CIniEntry& entry : entries)
    {
        // A name with a byte 0 cannot be handed over as the C string the functions take.
        if (HoldsZero(entry.strSection) || HoldsZero(entry.strKey))
            continue;
        GetPrivateProfileString(entry.strSection, entry.strKey, "", buffer, sizeof buffer, path.c_str());
        // Compared as the C strings the caller sees, up to a byte 0 in the value.
        if (CString(CIniDocument::Unquote(entry.strValue).Left(sizeof buffer - 1).GetString()) != buffer)
            return false;
        GetPrivateProfileInt(entry.strSection, entry.strKey, 0, path.c_str());
    }
    GetPrivateProfileString(nullptr, nullptr, "", buffer, sizeof buffer, path.c_str());
    return true;
}

// The bytes as the registry file (a new file, as every write of the registry makes one), queried
// under each of its keys of the current user.
void QueryRegistry(std::span<const std::uint8_t> data, const std::vector<CIniEntry>& entries)
{
    static const bool bConfigured = ::setenv("XDG_CONFIG_HOME", FuzzFolder().c_str(), 1) == 0;
    (void)bConfigured;
    const CString strFile = AfxGetProgramConfigFolder(TRUE) + "/registry.ini";
    const std::string strTemporary = PutFuzzFile("registry.new", data);
    std::rename(strTemporary.c_str(), strFile);
    const CString strRoot = "HKEY_CURRENT_USER\\";
    for (const CIniEntry& entry : entries)
    {
        if (entry.strSection.Left(strRoot.GetLength()).CompareNoCase(strRoot) != 0)
            continue;
        HKEY hKey = nullptr;
        if (RegOpenKeyEx(HKEY_CURRENT_USER, entry.strSection.Mid(strRoot.GetLength()), 0, KEY_READ, &hKey) !=
            ERROR_SUCCESS)
            continue;
        BYTE value[64];
        DWORD cbValue = sizeof value;
        DWORD dwType = 0;
        RegQueryValueEx(hKey, entry.strKey, nullptr, &dwType, value, &cbValue);
        RegCloseKey(hKey);
    }
}

void Parse(std::uint8_t nChoice, std::span<const std::uint8_t> data)
{
    switch (nChoice % 6)
    {
    case 5:
        AfxIsWholeSharedObject(PutFuzzFile("Sprache.so", data));
        break;
    case 0:
        CMenuTemplate::Parse(data);
        break;
    case 1:
        CDialogTemplate::Parse(data);
        break;
    case 2:
        CAcceleratorTable::Parse(data);
        break;
    case 3:
        CToolBarResource::Parse(data);
        break;
    default:
        CDialogInitData::Parse(data);
        break;
    }
}
} // namespace

bool FuzzIni(std::span<const std::uint8_t> data)
{
    const std::string path = PutFuzzFile("Profil.ini", data);
    CIniDocument doc;
    if (doc.Load(path.c_str()) != CIniDocument::LoadResult::read)
        return false;
    const std::vector<CIniEntry> entries = EntriesOf(doc);
    if (!ProfileAnswersAsTheDocument(path, entries))
        return false;
    QueryRegistry(data, entries);

    // Written back, the file reads the same; an edit changes what it names and nothing else.
    const std::string back = FuzzFolder() + "/Zurueck.ini";
    CIniDocument reread;
    if (!doc.Save(back.c_str()) || reread.Load(back.c_str()) != CIniDocument::LoadResult::read ||
        EntriesOf(reread) != entries)
        return false;
    doc.SetValue("Neu", "Schluessel", "Wert");
    if (!doc.Save(back.c_str()) || reread.Load(back.c_str()) != CIniDocument::LoadResult::read)
        return false;
    const CString* pValue = reread.FindValue("Neu", "Schluessel");
    return pValue && *pValue == "Wert";
}

bool FuzzResources(std::span<const std::uint8_t> data)
{
    if (!data.empty())
        Parse(data[0], data.subspan(1));
    return true;
}
