/*
 * Reads and edits ini profiles by parsing whole files into CIniDocument objects, and works out the
 * user's folders that belong to the program. A profile read or write takes g_profileMutex,
 * resolves the file name with ProfilePath, and then queries or changes the document; a write
 * loads, edits and saves under one lock. While g_nReadScopes is above 0, reads share the parsed
 * documents in KeptProfiles, and a write drops those of its path. The helpers that touch this
 * shared state expect the mutex to be held already, and since it is not recursive they must not
 * lock it again.
 */
#include "platform/base/Profile.h"

#include "platform/base/IniDocument.h"
#include "platform/base/Path.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// Profiles of one process are read and written one at a time, so no write is lost to another thread.
std::mutex g_profileMutex;

// The documents that the living read scopes keep, by the file name as the callers give it; guarded by
// g_profileMutex.
struct KeptProfile
{
    // The resolved path. One file may be kept under several names, so a write finds its entries by
    // this and not by the map's key.
    CString strPath;
    CIniDocument doc;
};
// Number of living CProfileReadScope objects across all threads; guarded by g_profileMutex.
int g_nReadScopes = 0;
std::map<std::string, std::unique_ptr<KeptProfile>>& KeptProfiles()
{
    // Allocated once and not deleted, so the map still exists for destructors of static objects
    // that use profiles while the process ends.
    static auto* kept = new std::map<std::string, std::unique_ptr<KeptProfile>>;
    return *kept;
}

// A backslash counts as a folder separator too, so "sub\a.ini" is not a bare name.
bool IsBareFileName(LPCTSTR lpszFileName)
{
    return std::strpbrk(lpszFileName, "/\\") == nullptr;
}

CString ProfilePath(LPCTSTR lpszFileName, BOOL bCreateFolder)
{
    // bCreateFolder matters only for a bare name; for other names no folder is made here.
    if (IsBareFileName(lpszFileName))
        return AfxGetProgramConfigFolder(bCreateFolder) + "/" + lpszFileName;
    return AfxResolvePath(lpszFileName);
}

// The file's document under g_profileMutex: read now, or as a living read scope keeps it.
const CIniDocument& ReadProfileDocument(LPCTSTR lpszFileName, CIniDocument& fresh)
{
    // The caller supplies fresh because the returned reference may point to it. A reference to a
    // kept document is good only while the mutex is held: a write or the end of the last scope
    // destroys it.
    if (g_nReadScopes == 0)
    {
        fresh.Load(ProfilePath(lpszFileName, FALSE));
        return fresh;
    }
    std::unique_ptr<KeptProfile>& pKept = KeptProfiles()[lpszFileName];
    // A name seen for the first time has just got a null entry from operator[], which is filled
    // here.
    if (!pKept)
    {
        pKept = std::make_unique<KeptProfile>();
        pKept->strPath = ProfilePath(lpszFileName, FALSE);
        pKept->doc.Load(pKept->strPath);
    }
    return pKept->doc;
}

// After a write under g_profileMutex: whatever name the file was read by, it is read afresh.
void ForgetKeptProfile(const CString& strPath)
{
    std::erase_if(KeptProfiles(), [&strPath](const auto& entry) { return entry.second->strPath == strPath; });
}

// Needs nSize >= 1, since nSize - 1 would wrap at 0; GetPrivateProfileStringA turns 0 away first.
// "hello" with nSize 4 gives "hel" and the answer 3.
DWORD CopyText(const CString& strText, LPSTR lpBuffer, DWORD nSize)
{
    const DWORD nCopied = std::min<DWORD>(static_cast<DWORD>(strText.GetLength()), nSize - 1);
    std::memcpy(lpBuffer, strText.GetString(), nCopied);
    lpBuffer[nCopied] = '\0';
    return nCopied;
}

// Names "ab" and "c" make a list of 5 bytes, their NULs included. With nSize 6 it fits, and the
// answer is 5. With nSize 5 only 3 bytes are copied, two NULs close them, and the answer is 3.
DWORD CopyNameList(const std::vector<CString>& names, LPSTR lpBuffer, DWORD nSize)
{
    std::string list;
    for (const CString& strName : names)
    {
        list += strName.str();
        list += '\0';
    }
    if (list.size() + 1 <= nSize)
    {
        std::memcpy(lpBuffer, list.data(), list.size());
        lpBuffer[list.size()] = '\0';
        if (list.empty() && nSize >= 2)
            lpBuffer[1] = '\0'; // an empty list still ends with two NULs
        return static_cast<DWORD>(list.size());
    }
    // One byte has no room for two NULs, and nSize - 2 below would wrap.
    if (nSize < 2)
    {
        lpBuffer[0] = '\0';
        return 0;
    }
    std::memcpy(lpBuffer, list.data(), nSize - 2);
    lpBuffer[nSize - 2] = '\0';
    lpBuffer[nSize - 1] = '\0';
    return nSize - 2;
}

// A base folder of the desktop's conventions: the variable's value when it is an absolute path, else
// the home folder followed by the fallback.
CString UserBaseFolder(const char* pszVariable, const char* pszBelowHome)
{
    const char* pszFolder = std::getenv(pszVariable);
    if (pszFolder && pszFolder[0] == '/')
        return pszFolder;
    const char* pszHome = std::getenv("HOME");
    if (!pszHome || !*pszHome)
    {
        // Without a usable HOME the password database gives the home folder, and /tmp stands in
        // when the user has no entry there.
        const passwd* pUser = ::getpwuid(::getuid());
        pszHome = pUser ? pUser->pw_dir : "/tmp";
    }
    return CString(pszHome) + pszBelowHome;
}

// The name of the running executable, whatever link started it, so that every way of starting the
// program finds the same folders.
CString ProgramName()
{
    // Worked out at the first call and kept for the life of the process.
    static const CString name = []
    {
        std::error_code error;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? CString(program_invocation_short_name) : CString(exe.filename().string().c_str());
    }();
    return name;
}

// Makes each folder from the top down, as mkdir makes one level at a time: "/a/b" makes "/a", then
// "/a/b". The search starts at index 1 to pass over the leading slash. A failure other than EEXIST
// ends it silently, so callers return the path whether or not the folder exists.
void MakeFolders(const CString& strFolder)
{
    for (int nSlash = strFolder.Find('/', 1);; nSlash = strFolder.Find('/', nSlash + 1))
    {
        const CString strPart = nSlash < 0 ? strFolder : strFolder.Left(nSlash);
        if (::mkdir(strPart, 0777) != 0 && errno != EEXIST)
            return;
        if (nSlash < 0)
            return;
    }
}
} // namespace

CString AfxGetProgramConfigFolder(BOOL bCreate)
{
    const CString strFolder = UserBaseFolder("XDG_CONFIG_HOME", "/.config") + "/" + ProgramName();
    if (bCreate)
        MakeFolders(strFolder);
    return strFolder;
}

CString AfxGetProgramDataFolder(BOOL bCreate)
{
    const CString strFolder = UserBaseFolder("XDG_DATA_HOME", "/.local/share") + "/" + ProgramName();
    if (bCreate)
        MakeFolders(strFolder);
    return strFolder;
}

CString AfxGetProgramCacheFolder(BOOL bCreate)
{
    const CString strFolder = UserBaseFolder("XDG_CACHE_HOME", "/.cache") + "/" + ProgramName();
    if (bCreate)
        MakeFolders(strFolder);
    return strFolder;
}

CString AfxGetProgramStateFolder(BOOL bCreate)
{
    const CString strFolder = UserBaseFolder("XDG_STATE_HOME", "/.local/state") + "/" + ProgramName();
    if (bCreate)
        MakeFolders(strFolder);
    return strFolder;
}

DWORD GetPrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString,
                               DWORD nSize, LPCSTR lpFileName)
{
    if (!lpReturnedString || nSize == 0)
        return 0;
    std::lock_guard lock(g_profileMutex);
    CIniDocument fresh;
    // Without a file name, fresh stays an empty document, so the answer is the default or an empty
    // list.
    const CIniDocument& doc = lpFileName && *lpFileName ? ReadProfileDocument(lpFileName, fresh) : fresh;
    if (!lpAppName)
        return CopyNameList(doc.GetSectionNames(), lpReturnedString, nSize);
    if (!lpKeyName)
        return CopyNameList(doc.GetKeyNames(lpAppName), lpReturnedString, nSize);
    // pValue points into the document, so the text is copied out before the lock is released.
    if (const CString* pValue = doc.FindValue(lpAppName, lpKeyName))
        return CopyText(CIniDocument::Unquote(*pValue), lpReturnedString, nSize);
    CString strDefault(lpDefault);
    strDefault.TrimRight(' ');
    return CopyText(strDefault, lpReturnedString, nSize);
}

UINT GetPrivateProfileIntA(LPCSTR lpAppName, LPCSTR lpKeyName, int nDefault, LPCSTR lpFileName)
{
    // The text is cut to 63 characters before it is parsed. No lock is taken here, because
    // GetPrivateProfileStringA takes it.
    char szValue[64];
    if (!lpAppName || !lpKeyName ||
        GetPrivateProfileStringA(lpAppName, lpKeyName, "", szValue, sizeof szValue, lpFileName) == 0)
        return static_cast<UINT>(nDefault);
    const char* p = szValue + std::strspn(szValue, " \t");
    const bool bNegative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    int nBase = 10;
    // The prefix is looked for after the sign, so "-0x10" is read as minus 16.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
    {
        nBase = 16;
        p += 2;
    }
    UINT nValue = 0;
    // Stops at the first character that is no digit of the base: "12abc" gives 12, "abc" gives 0.
    // Too large a number wraps modulo 2^32, as UINT arithmetic does.
    for (;; ++p)
    {
        const char c = *p;
        int nDigit;
        if (c >= '0' && c <= '9')
            nDigit = c - '0';
        else if (nBase == 16 && c >= 'a' && c <= 'f')
            nDigit = c - 'a' + 10;
        else if (nBase == 16 && c >= 'A' && c <= 'F')
            nDigit = c - 'A' + 10;
        else
            break;
        nValue = nValue * static_cast<UINT>(nBase) + static_cast<UINT>(nDigit);
    }
    // "-5" gives 4294967291, which a caller reads as -5 once it is cast to int.
    return bNegative ? 0u - nValue : nValue;
}

BOOL WritePrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString, LPCSTR lpFileName)
{
    if (!lpAppName)
        return !lpKeyName &&
               !lpString; // the platform's request to flush its cache: writes are never held back
    // A line break inside a name or value would split the entry over two lines of the file.
    if (!lpFileName || !*lpFileName || HoldsLineBreak(lpAppName) || HoldsLineBreak(lpKeyName) ||
        HoldsLineBreak(lpString))
        return FALSE;

    std::lock_guard lock(g_profileMutex);
    const CString strPath = ProfilePath(lpFileName, TRUE);
    CIniDocument doc;
    // Loaded from disk even while a read scope keeps a copy, so changes another program made since
    // then are not overwritten with older text.
    if (doc.Load(strPath) == CIniDocument::LoadResult::unreadable)
        return FALSE; // never replace a file whose content is unknown
    if (!lpKeyName)
    {
        // Nothing was there to delete, so the call succeeds and the file is left untouched.
        if (!doc.DeleteSection(lpAppName))
            return TRUE;
    }
    else if (!lpString)
    {
        if (!doc.DeleteKey(lpAppName, lpKeyName))
            return TRUE;
    }
    else
        doc.SetValue(lpAppName, lpKeyName, lpString);
    // Done whether or not the save succeeds; the mutex keeps other threads from reading between
    // the two steps.
    ForgetKeptProfile(strPath);
    return doc.Save(strPath);
}

CProfileReadScope::CProfileReadScope()
{
    std::lock_guard lock(g_profileMutex);
    ++g_nReadScopes;
}

CProfileReadScope::~CProfileReadScope()
{
    std::lock_guard lock(g_profileMutex);
    // Only the last scope to end drops the documents, so an inner scope leaves them to the outer
    // one.
    if (--g_nReadScopes == 0)
        KeptProfiles().clear();
}

DWORD GetProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString,
                        DWORD nSize)
{
    return GetPrivateProfileStringA(lpAppName, lpKeyName, lpDefault, lpReturnedString, nSize, "win.ini");
}
