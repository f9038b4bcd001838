/*
 * Turns Windows-style paths into names the Linux file system knows and offers the platform's path
 * calls on top of that. AfxResolvePath does the central work, walking a path component by
 * component and correcting letter case. AfxFullPath first makes a path absolute and removes its
 * dots, then hands it on; GetFullPathNameA and FolderExists build on these two. Splitting and
 * joining work on the text alone. The functions that create a file answer a name that already
 * exists on disk.
 */
#include "platform/base/Path.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// lstat does not follow a link in the last place, so a link whose target is gone still counts as
// existing.
bool Exists(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// The entry of the folder whose name equals the given one but for letter case; of several, the
// first in byte order, so the answer does not depend on the folder's order.
std::string FindIgnoringCase(const std::string& folder, const std::string& name)
{
    // The folder is empty while the first component of a relative path is looked up, hence the
    // current folder; one that cannot be opened gives no match.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.empty() ? "." : folder.c_str()), ::closedir);
    if (!dir)
        return {};
    std::string best;
    while (const dirent* entry = ::readdir(dir.get()))
        if (CString(entry->d_name).CompareNoCase(name.c_str()) == 0 && (best.empty() || best > entry->d_name))
            best = entry->d_name;
    return best;
}

std::string CurrentFolder()
{
    std::string folder(256, '\0');
    // getcwd reports ERANGE while the buffer is too small, so it doubles from 256 bytes; any other
    // failure falls back to the root.
    while (!::getcwd(folder.data(), folder.size()))
    {
        if (errno != ERANGE)
            return "/";
        folder.resize(folder.size() * 2);
    }
    folder.resize(std::strlen(folder.c_str()));
    return folder;
}

// nSize counts the NUL and must be at least 1, since nSize - 1 would wrap at 0: with 3, at most
// two characters and the NUL are written.
void CopyCut(LPTSTR lpszOut, std::size_t nSize, const std::string& s)
{
    if (!lpszOut)
        return;
    const std::size_t n = std::min(s.size(), nSize - 1);
    std::memcpy(lpszOut, s.data(), n);
    lpszOut[n] = '\0';
}

bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}
} // namespace

CString AfxResolvePath(LPCTSTR lpszPath)
{
    std::string path = lpszPath ? lpszPath : "";
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.empty() || Exists(path))
        return CString(path);

    std::string resolved;
    std::size_t pos = 0;
    if (path.front() == '/')
    {
        resolved += '/';
        pos = 1;
    }
    // With data/Maps on disk, "DATA\maps\New" gives "data/", then "data/Maps/", and New, which
    // matches nothing there, is appended as given.
    while (pos <= path.size())
    {
        const std::size_t next = std::min(path.find('/', pos), path.size());
        const std::string component = path.substr(pos, next - pos);
        if (!component.empty())
        {
            if (Exists(resolved + component))
                resolved += component;
            else if (const std::string match = FindIgnoringCase(resolved, component); !match.empty())
                resolved += match;
            else
                return CString(resolved + path.substr(pos));
        }
        if (next < path.size())
            resolved += '/';
        pos = next + 1;
    }
    return CString(resolved);
}

CString AfxFullPath(LPCTSTR lpszPath)
{
    std::string path = lpszPath ? lpszPath : "";
    if (path.empty())
        return {};
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.front() != '/')
        path = CurrentFolder() + '/' + path;

    std::string normal;
    std::size_t pos = 0;
    while (pos < path.size())
    {
        const std::size_t next = std::min(path.find('/', pos), path.size());
        const std::string component = path.substr(pos, next - pos);
        // ".." cuts the last component from the text, without asking whether it is a link:
        // "/a/b/../c" becomes "/a/c". At the root there is no slash to find, and the clamp to
        // size() makes the erase do nothing.
        if (component == "..")
            normal.erase(std::min(normal.rfind('/'), normal.size()));
        else if (!component.empty() && component != ".")
            normal += '/' + component;
        pos = next + 1;
    }
    // The root, or a folder named with its trailing slash, ends with one.
    if (normal.empty() || path.back() == '/')
        normal += '/';
    return AfxResolvePath(normal.c_str());
}

DWORD GetFullPathNameA(LPCTSTR lpFileName, DWORD nBufferLength, LPTSTR lpBuffer, LPTSTR* lpFilePart)
{
    const CString full = AfxFullPath(lpFileName);
    if (full.IsEmpty())
        return 0;
    const DWORD nLength = static_cast<DWORD>(full.GetLength());
    // For "/a/b" a buffer of 4 gives 5, the size needed, and a buffer of 5 gives 4, the length
    // written.
    if (!lpBuffer || nBufferLength <= nLength)
        return nLength + 1;
    std::memcpy(lpBuffer, full.GetString(), nLength + 1);
    if (lpFilePart)
    {
        LPTSTR name = lpBuffer + full.ReverseFind('/') + 1;
        *lpFilePart = *name ? name : nullptr;
    }
    return nLength;
}

void _splitpath(LPCTSTR lpszPath, LPTSTR lpszDrive, LPTSTR lpszDir, LPTSTR lpszName, LPTSTR lpszExt)
{
    const std::string path = lpszPath ? lpszPath : "";
    const auto lastSeparator = std::find_if(path.rbegin(), path.rend(), IsSeparator);
    // The distance to the end of the reversed range is the index just after the last separator, or
    // 0 when there is none.
    const std::size_t nameStart = static_cast<std::size_t>(path.rend() - lastSeparator);
    std::size_t extStart = path.rfind('.');
    // A dot in a folder name starts no extension: "a.b/c" has none, while "x.tar.gz" splits into
    // "x.tar" and ".gz".
    if (extStart == std::string::npos || extStart < nameStart)
        extStart = path.size();
    CopyCut(lpszDrive, _MAX_DRIVE, "");
    CopyCut(lpszDir, _MAX_DIR, path.substr(0, nameStart));
    CopyCut(lpszName, _MAX_FNAME, path.substr(nameStart, extStart - nameStart));
    CopyCut(lpszExt, _MAX_EXT, path.substr(extStart));
}

void _makepath(LPTSTR lpszPath, LPCTSTR lpszDrive, LPCTSTR lpszDir, LPCTSTR lpszName, LPCTSTR lpszExt)
{
    std::string path;
    if (lpszDrive && *lpszDrive)
    {
        path = lpszDrive;
        if (path.back() != ':')
            path += ':';
    }
    if (lpszDir && *lpszDir)
    {
        path += lpszDir;
        if (!IsSeparator(path.back()))
            path += '/';
    }
    if (lpszName)
        path += lpszName;
    if (lpszExt && *lpszExt)
    {
        if (*lpszExt != '.')
            path += '.';
        path += lpszExt;
    }
    CopyCut(lpszPath, _MAX_PATH, path);
}

CString AfxCreateTempFile(LPCTSTR lpszPrefix)
{
    const char* folder = std::getenv("TMPDIR");
    return AfxCreateUniqueFile(folder && *folder ? folder : "/tmp", lpszPrefix, "");
}

CString AfxCreateUniqueFile(const CString& strFolder, LPCTSTR lpszPrefix, LPCTSTR lpszSuffix)
{
    std::string pattern = strFolder.GetString();
    if (pattern.empty() || pattern.back() != '/')
        pattern += '/';
    pattern += lpszPrefix ? lpszPrefix : "";
    // mkstemps overwrites these six characters in place, so pattern holds the real name
    // afterwards; the suffix length tells it where they end.
    pattern += "XXXXXX";
    const std::string suffix = lpszSuffix ? lpszSuffix : "";
    pattern += suffix;
    // mkstemps opens with O_CREAT | O_EXCL, which refuses any name that exists, a link among them.
    const int fd = ::mkstemps(pattern.data(), static_cast<int>(suffix.size()));
    if (fd < 0)
        return {};
    ::close(fd);
    return CString(pattern.c_str());
}

bool FolderExists(const CString& path)
{
    if (path.IsEmpty())
        return false;
    // The trailing separator makes the resolution treat the path as a folder.
    CString folder = path;
    if (!IsSeparator(folder[folder.GetLength() - 1]))
        folder += '\\';
    const CString resolved = AfxResolvePath(folder);
    struct stat info
    {
    };
    // stat follows links, so a link to a folder counts, and X_OK asks for the right to enter it.
    return ::stat(resolved, &info) == 0 && S_ISDIR(info.st_mode) && ::access(resolved, X_OK) == 0;
}
