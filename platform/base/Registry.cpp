#include "platform/base/Registry.h"

#include "platform/base/IniDocument.h"
#include "platform/base/Profile.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace
{
struct OpenKey
{
    CString strPath;
    REGSAM access;
};

struct Value
{
    DWORD dwType = REG_NONE;
    std::string data; // a string without its closing NUL, or the four bytes of a number
};

// Guards the table of open keys and every read-modify-write of the file.
std::mutex g_registryMutex;
std::map<UINT_PTR, OpenKey> g_openKeys;
UINT_PTR g_nextHandle = 1; // far below the predefined keys' values

constexpr LPCTSTR kDefaultValueName = "@";
constexpr LPCTSTR kDwordPrefix = "dword:";

LPCTSTR RootName(HKEY hKey)
{
    if (hKey == HKEY_CLASSES_ROOT)
        return "HKEY_CLASSES_ROOT";
    if (hKey == HKEY_CURRENT_USER)
        return "HKEY_CURRENT_USER";
    if (hKey == HKEY_LOCAL_MACHINE)
        return "HKEY_LOCAL_MACHINE";
    return nullptr;
}

const OpenKey* FindKey(HKEY hKey, OpenKey& root)
{
    if (LPCTSTR lpszRoot = RootName(hKey))
    {
        root = {lpszRoot, KEY_ALL_ACCESS};
        return &root;
    }
    const auto it = g_openKeys.find(reinterpret_cast<UINT_PTR>(hKey));
    return it == g_openKeys.end() ? nullptr : &it->second;
}

HKEY AddOpenKey(const CString& strPath, REGSAM access)
{
    const UINT_PTR nHandle = g_nextHandle++;
    g_openKeys[nHandle] = {strPath, access};
    return reinterpret_cast<HKEY>(nHandle);
}

bool HoldsLineBreak(LPCTSTR lpsz)
{
    return lpsz && std::strpbrk(lpsz, "\r\n") != nullptr;
}

CString SubKeyPath(const CString& strBase, LPCSTR lpSubKey)
{
    CString strSub(lpSubKey);
    strSub.Trim('\\');
    return strSub.IsEmpty() ? strBase : strBase + "\\" + strSub;
}

// Whether strSection is the key strPath or a key below it.
bool IsWithin(const CString& strSection, const CString& strPath)
{
    const int n = strPath.GetLength();
    return strSection.GetLength() >= n && strSection.Left(n).CompareNoCase(strPath) == 0 &&
           (strSection.GetLength() == n || strSection[n] == '\\');
}

bool KeyExists(const CIniDocument& doc, const CString& strPath)
{
    if (strPath.Find('\\') < 0)
        return true; // a predefined key
    for (const CString& strSection : doc.GetSectionNames())
        if (IsWithin(strSection, strPath))
            return true;
    return false;
}

CString ValueName(LPCSTR lpValueName)
{
    return lpValueName && *lpValueName ? CString(lpValueName) : CString(kDefaultValueName);
}

// A name that reads back as itself from a line "name=value".
bool IsStorableName(const CString& strName)
{
    CString strTrimmed = strName;
    strTrimmed.Trim(" \t");
    return strTrimmed == strName && strName.FindOneOf("=\r\n") < 0 && strName[0] != '[' && strName[0] != ';';
}

Value ParseValue(const CString& strRaw)
{
    const int nPrefix = static_cast<int>(std::strlen(kDwordPrefix));
    const CString strDigits = strRaw.Mid(nPrefix);
    if (strRaw.Left(nPrefix).CompareNoCase(kDwordPrefix) == 0 && !strDigits.IsEmpty() &&
        strDigits.GetLength() <= 8 && strDigits.SpanIncluding("0123456789abcdefABCDEF") == strDigits)
    {
        const DWORD dw = static_cast<DWORD>(std::stoul(strDigits.str(), nullptr, 16));
        return {REG_DWORD, std::string(reinterpret_cast<const char*>(&dw), sizeof dw)};
    }
    return {REG_SZ, CIniDocument::Unquote(strRaw).str()};
}

CString FormatValue(const Value& value)
{
    if (value.dwType == REG_DWORD)
    {
        DWORD dw;
        std::memcpy(&dw, value.data.data(), sizeof dw);
        CString strText;
        strText.Format("%s%08x", kDwordPrefix, dw);
        return strText;
    }
    return CString("\"" + value.data + "\"");
}

CString RegistryFile(BOOL bCreateFolder)
{
    return AfxGetProgramConfigFolder(bCreateFolder) + "/registry.ini";
}

LONG Load(CIniDocument& doc)
{
    return doc.Load(RegistryFile(FALSE)) == CIniDocument::LoadResult::unreadable ? ERROR_CANTREAD
                                                                                 : ERROR_SUCCESS;
}

LONG Save(const CIniDocument& doc)
{
    return doc.Save(RegistryFile(TRUE)) ? ERROR_SUCCESS : ERROR_CANTWRITE;
}
// An edit of the registry file through a key opened for writing: the handle and access checks, one
// load and one save under the lock. The edit answers an error code, or ERROR_SUCCESS to save.
template <class Edit> LONG EditThroughWritableKey(HKEY hKey, Edit edit)
{
    std::lock_guard lock(g_registryMutex);
    OpenKey root;
    const OpenKey* pKey = FindKey(hKey, root);
    if (!pKey)
        return ERROR_INVALID_HANDLE;
    if (!(pKey->access & KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    CIniDocument doc;
    if (const LONG nError = Load(doc))
        return nError;
    if (const LONG nError = edit(*pKey, doc))
        return nError;
    return Save(doc);
}
} // namespace

LONG RegOpenKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD, REGSAM samDesired, PHKEY phkResult)
{
    if (!phkResult)
        return ERROR_INVALID_PARAMETER;
    std::lock_guard lock(g_registryMutex);
    OpenKey root;
    const OpenKey* pBase = FindKey(hKey, root);
    if (!pBase)
        return ERROR_INVALID_HANDLE;
    const CString strPath = SubKeyPath(pBase->strPath, lpSubKey);
    CIniDocument doc;
    if (const LONG nError = Load(doc))
        return nError;
    if (!KeyExists(doc, strPath))
        return ERROR_FILE_NOT_FOUND;
    *phkResult = AddOpenKey(strPath, samDesired);
    return ERROR_SUCCESS;
}

LONG RegCreateKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD, LPSTR, DWORD, REGSAM samDesired, void*,
                     PHKEY phkResult, LPDWORD lpdwDisposition)
{
    if (!phkResult || HoldsLineBreak(lpSubKey))
        return ERROR_INVALID_PARAMETER;
    std::lock_guard lock(g_registryMutex);
    OpenKey root;
    const OpenKey* pBase = FindKey(hKey, root);
    if (!pBase)
        return ERROR_INVALID_HANDLE;
    const CString strPath = SubKeyPath(pBase->strPath, lpSubKey);
    CIniDocument doc;
    if (const LONG nError = Load(doc))
        return nError;
    const bool bExists = KeyExists(doc, strPath);
    if (!bExists)
    {
        if (!(pBase->access & KEY_CREATE_SUB_KEY))
            return ERROR_ACCESS_DENIED;
        doc.AddSection(strPath);
        if (const LONG nError = Save(doc))
            return nError;
    }
    if (lpdwDisposition)
        *lpdwDisposition = bExists ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    *phkResult = AddOpenKey(strPath, samDesired);
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY hKey)
{
    if (RootName(hKey))
        return ERROR_SUCCESS;
    std::lock_guard lock(g_registryMutex);
    return g_openKeys.erase(reinterpret_cast<UINT_PTR>(hKey)) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG RegQueryValueExA(HKEY hKey, LPCSTR lpValueName, LPDWORD, LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData)
{
    if (lpData && !lpcbData)
        return ERROR_INVALID_PARAMETER;
    std::lock_guard lock(g_registryMutex);
    OpenKey root;
    const OpenKey* pKey = FindKey(hKey, root);
    if (!pKey)
        return ERROR_INVALID_HANDLE;
    if (!(pKey->access & KEY_QUERY_VALUE))
        return ERROR_ACCESS_DENIED;
    CIniDocument doc;
    if (const LONG nError = Load(doc))
        return nError;
    const CString* pRaw = doc.FindValue(pKey->strPath, ValueName(lpValueName));
    if (!pRaw)
        return ERROR_FILE_NOT_FOUND;

    Value value = ParseValue(*pRaw);
    if (value.dwType == REG_SZ)
        value.data += '\0';
    if (lpType)
        *lpType = value.dwType;
    if (!lpcbData)
        return ERROR_SUCCESS;
    const DWORD cbNeeded = static_cast<DWORD>(value.data.size());
    const bool bFits = *lpcbData >= cbNeeded;
    if (lpData && bFits)
        std::memcpy(lpData, value.data.data(), cbNeeded);
    *lpcbData = cbNeeded;
    return lpData && !bFits ? ERROR_MORE_DATA : ERROR_SUCCESS;
}

LONG RegSetValueExA(HKEY hKey, LPCSTR lpValueName, DWORD, DWORD dwType, const BYTE* lpData, DWORD cbData)
{
    const CString strName = ValueName(lpValueName);
    if (!IsStorableName(strName) || (!lpData && cbData > 0))
        return ERROR_INVALID_PARAMETER;
    const char* pBytes = reinterpret_cast<const char*>(lpData);
    Value value{dwType, {}};
    if (dwType == REG_SZ)
    {
        value.data.assign(pBytes ? pBytes : "", cbData);
        value.data.resize(std::strlen(value.data.c_str())); // the closing NUL and anything after it
        if (value.data.find_first_of("\r\n") != std::string::npos)
            return ERROR_INVALID_PARAMETER;
    }
    else if (dwType == REG_DWORD && cbData == sizeof(DWORD))
        value.data.assign(pBytes, cbData);
    else
        return ERROR_INVALID_PARAMETER;

    return EditThroughWritableKey(hKey,
                                  [&](const OpenKey& key, CIniDocument& doc) -> LONG
                                  {
                                      doc.SetValue(key.strPath, strName, FormatValue(value));
                                      return ERROR_SUCCESS;
                                  });
}

LONG RegDeleteValueA(HKEY hKey, LPCSTR lpValueName)
{
    return EditThroughWritableKey(hKey,
                                  [&](const OpenKey& key, CIniDocument& doc) -> LONG {
                                      return doc.DeleteKey(key.strPath, ValueName(lpValueName))
                                                 ? ERROR_SUCCESS
                                                 : ERROR_FILE_NOT_FOUND;
                                  });
}

LONG RegDeleteTreeA(HKEY hKey, LPCSTR lpSubKey)
{
    return EditThroughWritableKey(hKey,
                                  [&](const OpenKey& base, CIniDocument& doc) -> LONG
                                  {
                                      const CString strPath = SubKeyPath(base.strPath, lpSubKey);
                                      if (strPath.Find('\\') < 0)
                                          return ERROR_ACCESS_DENIED; // the predefined keys stay
                                      if (!KeyExists(doc, strPath))
                                          return ERROR_FILE_NOT_FOUND;
                                      for (const CString& strSection : doc.GetSectionNames())
                                          if (IsWithin(strSection, strPath))
                                              while (doc.DeleteSection(strSection))
                                                  continue; // a name may stand twice in a hand-edited file
                                      if (strPath == base.strPath)
                                          doc.AddSection(strPath); // emptied, but still there
                                      return ERROR_SUCCESS;
                                  });
}
