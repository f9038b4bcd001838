/*
 * Implements the registry calls on one ini file per program. Except for closing a key, a call goes
 * through ThroughKey, which takes the lock, turns the handle into a path and rights, checks them
 * and gets the document from Load. Writers edit a copy of that document, which Save puts on the
 * disk and then into the cache. The table of open keys, the handle counter and the cache are
 * shared by all threads and touched only under g_registryMutex.
 */
#include "platform/base/Registry.h"

#include "platform/base/IniDocument.h"
#include "platform/base/Profile.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <sys/stat.h>

namespace
{
// strPath begins with a root's name and has no backslash at its end; access is what the caller
// asked for when opening, tested on later calls.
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
// A map leaves its elements in place when others are added, so a use can keep its reference to one
// key while AddOpenKey inserts another.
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

// Points into g_openKeys or, for a predefined key, at the caller's root. The pointer is good only
// under the lock, since RegCloseKey erases entries; null means an unknown or closed handle.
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

// "\SOFTWARE\App\" under HKEY_CURRENT_USER gives "HKEY_CURRENT_USER\SOFTWARE\App". A subkey that
// is empty once trimmed names the base key itself, which RegDeleteTreeA relies on.
CString SubKeyPath(const CString& strBase, LPCSTR lpSubKey)
{
    CString strSub(lpSubKey);
    strSub.Trim('\\');
    return strSub.IsEmpty() ? strBase : strBase + "\\" + strSub;
}

// Whether strSection is the key strPath or a key below it.
bool IsWithin(const CString& strSection, const CString& strPath)
{
    // For the path "HKEY_CURRENT_USER\App" the section "HKEY_CURRENT_USER\App\Window" is within,
    // but "HKEY_CURRENT_USER\Application" is not: the character after the first n is 'l', not a
    // backslash.
    const int n = strPath.GetLength();
    return strSection.GetLength() >= n && strSection.Left(n).CompareNoCase(strPath) == 0 &&
           (strSection.GetLength() == n || strSection[n] == '\\');
}

// A key needs no section of its own when a deeper key has one: "[HKEY_CURRENT_USER\A\B]" alone
// makes HKEY_CURRENT_USER\A exist. So creating a key adds one section and none for its parents.
bool KeyExists(const CIniDocument& doc, const CString& strPath)
{
    if (strPath.Find('\\') < 0)
        return true; // a predefined key
    if (doc.HasSection(strPath))
        return true;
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
    // Outer blanks would be lost, '=' would end the name early, a line break would split the line,
    // and a leading '[' or ';' would turn it into a section header or a comment. ValueName answers
    // no empty name, so there is a first character to test.
    return strTrimmed == strName && strName.FindOneOf("=\r\n") < 0 && strName[0] != '[' && strName[0] != ';';
}

// "dword:0000000a" gives REG_DWORD with the four bytes of 10 in the machine's own order. Text that
// fails a test, such as "dword:" or "dword:123456789", is read as a string instead of being
// refused.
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

// A REG_DWORD must hold four bytes here; the number 10 becomes "dword:0000000a". Any other type is
// written as a quoted string.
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

// The registry file as last read or written, kept until the file changes: another process or the
// user may edit it between two calls, and an edit shows in the file's identity, size or times.
struct CRegistryCache
{
    CString strPath;
    bool bValid = false;
    // A missing file is cached too; st has a meaning only when this is true.
    bool bExisted = false;
    struct stat st = {};
    CIniDocument doc;
};
CRegistryCache g_cache;

// The inode differs once another file is renamed over this one, and the change time moves even if
// an edit keeps the size and restores the modification time. Access time is left out because mere
// reading can move it.
bool SameFileState(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// Notes the state of the file that the cached document now stands for.
void NoteFileState(const CString& strPath)
{
    g_cache.strPath = strPath;
    g_cache.bExisted = ::stat(strPath, &g_cache.st) == 0;
    g_cache.bValid = true;
}

// The registry, read again only when its file changed; null (with the error) when it cannot be read.
const CIniDocument* Load(LONG& nError)
{
    const CString strPath = RegistryFile(FALSE);
    struct stat st = {};
    const bool bExists = ::stat(strPath, &st) == 0;
    if (g_cache.bValid && g_cache.strPath == strPath && g_cache.bExisted == bExists &&
        (!bExists || SameFileState(st, g_cache.st)))
        return &g_cache.doc;
    // Cleared before reading, so that after a failed read the next call does not take a partly
    // filled document for the current one.
    g_cache.bValid = false;
    if (g_cache.doc.Load(strPath) == CIniDocument::LoadResult::unreadable)
    {
        nError = ERROR_CANTREAD;
        return nullptr;
    }
    // The state seen before reading: a change while it was read makes the next call read again.
    g_cache.strPath = strPath;
    g_cache.bExisted = bExists;
    g_cache.st = st;
    g_cache.bValid = true;
    return &g_cache.doc;
}

LONG Save(const CIniDocument& doc)
{
    const CString strPath = RegistryFile(TRUE);
    // Stays false when the write fails, so that the next call reads what is really in the file.
    g_cache.bValid = false;
    if (!doc.Save(strPath))
        return ERROR_CANTWRITE;
    g_cache.doc = doc;
    NoteFileState(strPath);
    return ERROR_SUCCESS;
}
// A use of the registry file through an open key, under the lock: the handle and access checks (the
// rights the use requires), then the file's content loaded once. The use answers an error code.
template <class Use> LONG ThroughKey(HKEY hKey, REGSAM required, Use use)
{
    // The mutex is not recursive: a use must not call the public Reg functions, which lock it
    // again, but calls Save and AddOpenKey, which expect it to be held.
    std::lock_guard lock(g_registryMutex);
    OpenKey root;
    const OpenKey* pKey = FindKey(hKey, root);
    if (!pKey)
        return ERROR_INVALID_HANDLE;
    // Every required bit must be there: KEY_READ (0x20019) lacks KEY_SET_VALUE (0x0002) and is
    // refused for writing. A requirement of 0 lets any open key pass.
    if ((pKey->access & required) != required)
        return ERROR_ACCESS_DENIED;
    LONG nError = ERROR_SUCCESS;
    const CIniDocument* pRegistry = Load(nError);
    if (!pRegistry)
        return nError;
    return use(*pKey, *pRegistry);
}

// An edit of the registry file through a key opened for writing, saved once. The edit answers an
// error code, or ERROR_SUCCESS to save.
template <class Edit> LONG EditThroughWritableKey(HKEY hKey, Edit edit)
{
    return ThroughKey(hKey, KEY_SET_VALUE,
                      [&](const OpenKey& key, const CIniDocument& registry) -> LONG
                      {
                          // registry is the cached document itself; working on a copy keeps a
                          // failed edit or save from leaving changes in it.
                          CIniDocument doc = registry;
                          if (const LONG nEditError = edit(key, doc))
                              return nEditError;
                          return Save(doc);
                      });
}
} // namespace

LONG RegOpenKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD, REGSAM samDesired, PHKEY phkResult)
{
    if (!phkResult)
        return ERROR_INVALID_PARAMETER;
    return ThroughKey(hKey, 0,
                      [&](const OpenKey& base, const CIniDocument& registry) -> LONG
                      {
                          const CString strPath = SubKeyPath(base.strPath, lpSubKey);
                          if (!KeyExists(registry, strPath))
                              return ERROR_FILE_NOT_FOUND;
                          *phkResult = AddOpenKey(strPath, samDesired);
                          return ERROR_SUCCESS;
                      });
}

// The right to create is tested inside the use because only a missing key needs it; an existing
// one opens without it. Class, options and security attributes are ignored.
LONG RegCreateKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD, LPSTR, DWORD, REGSAM samDesired, void*,
                     PHKEY phkResult, LPDWORD lpdwDisposition)
{
    if (!phkResult || HoldsLineBreak(lpSubKey))
        return ERROR_INVALID_PARAMETER;
    return ThroughKey(hKey, 0,
                      [&](const OpenKey& base, const CIniDocument& registry) -> LONG
                      {
                          const CString strPath = SubKeyPath(base.strPath, lpSubKey);
                          // Remembered before saving, because registry refers to the cached
                          // document, and Save overwrites that with the new key included.
                          const bool bExists = KeyExists(registry, strPath);
                          if (!bExists)
                          {
                              if (!(base.access & KEY_CREATE_SUB_KEY))
                                  return ERROR_ACCESS_DENIED;
                              CIniDocument doc = registry;
                              doc.AddSection(strPath);
                              if (const LONG nSaveError = Save(doc))
                                  return nSaveError;
                          }
                          if (lpdwDisposition)
                              *lpdwDisposition = bExists ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
                          *phkResult = AddOpenKey(strPath, samDesired);
                          return ERROR_SUCCESS;
                      });
}

// Predefined keys have no table entry, so closing one succeeds without effect. Closing another
// handle twice gives ERROR_INVALID_HANDLE the second time.
LONG RegCloseKey(HKEY hKey)
{
    if (RootName(hKey))
        return ERROR_SUCCESS;
    std::lock_guard lock(g_registryMutex);
    return g_openKeys.erase(reinterpret_cast<UINT_PTR>(hKey)) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

// The string "abc" needs 4 bytes: with a buffer of 3, nothing is copied, *lpcbData becomes 4 and
// the answer is ERROR_MORE_DATA, with *lpType set all the same. A null lpcbData asks for the type
// alone.
LONG RegQueryValueExA(HKEY hKey, LPCSTR lpValueName, LPDWORD, LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData)
{
    if (lpData && !lpcbData)
        return ERROR_INVALID_PARAMETER;
    return ThroughKey(hKey, KEY_QUERY_VALUE,
                      [&](const OpenKey& key, const CIniDocument& registry) -> LONG
                      {
                          const CString* pRaw = registry.FindValue(key.strPath, ValueName(lpValueName));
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
                      });
}

LONG RegSetValueExA(HKEY hKey, LPCSTR lpValueName, DWORD, DWORD dwType, const BYTE* lpData, DWORD cbData)
{
    const CString strName = ValueName(lpValueName);
    // Null data passes only with a size of 0, so the branches below may read cbData bytes.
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

// The error for a missing value makes EditThroughWritableKey return before Save, so the file is
// not written.
LONG RegDeleteValueA(HKEY hKey, LPCSTR lpValueName)
{
    return EditThroughWritableKey(hKey,
                                  [&](const OpenKey& key, CIniDocument& doc) -> LONG {
                                      return doc.DeleteKey(key.strPath, ValueName(lpValueName))
                                                 ? ERROR_SUCCESS
                                                 : ERROR_FILE_NOT_FOUND;
                                  });
}

// Keys below the deleted one are separate sections, so each section name is tested with IsWithin;
// all removals reach the file in one save.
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
                                      // Equal only when lpSubKey names no key below hKey. Without
                                      // a section of its own the emptied key would no longer exist
                                      // for KeyExists.
                                      if (strPath == base.strPath)
                                          doc.AddSection(strPath); // emptied, but still there
                                      return ERROR_SUCCESS;
                                  });
}
