// Paths of the layer: the one place where the program's Windows-style paths meet the Linux file
// system. Every file opening in the layer passes its name through AfxResolvePath.
#pragma once

#include "platform/base/String.h"

// Backslashes become slashes, and each component that exists under another letter case is answered
// with its existing name. Components from the first one that exists under no case stay as given.
CString AfxResolvePath(LPCTSTR lpszPath);

// The absolute, resolved form of a path: relative to the current folder, "." and ".." removed,
// a trailing slash kept.
CString AfxFullPath(LPCTSTR lpszPath);

// The full path into lpBuffer; the length without the NUL, or the size needed (with the NUL) when
// the buffer is too small, or 0 for an empty name. *lpFilePart points at the name part, or is null
// when the path ends with a slash.
DWORD GetFullPathNameA(LPCTSTR lpFileName, DWORD nBufferLength, LPTSTR lpBuffer, LPTSTR* lpFilePart);
inline DWORD GetFullPathName(LPCTSTR lpFileName, DWORD nBufferLength, LPTSTR lpBuffer, LPTSTR* lpFilePart)
{
    return GetFullPathNameA(lpFileName, nBufferLength, lpBuffer, lpFilePart);
}

constexpr std::size_t _MAX_DRIVE = 3;
constexpr std::size_t _MAX_DIR = 256;
constexpr std::size_t _MAX_FNAME = 256;
constexpr std::size_t _MAX_EXT = 256;

// Splits a path into drive (always empty here), folder with its trailing separator, name, and
// extension with its dot. Slash and backslash both separate; any output may be null; outputs are cut
// to the buffer sizes above.
void _splitpath(LPCTSTR lpszPath, LPTSTR lpszDrive, LPTSTR lpszDir, LPTSTR lpszName, LPTSTR lpszExt);
// The reverse: adds the folder's separator and the extension's dot where they are missing; the
// result is cut to _MAX_PATH bytes with its NUL.
void _makepath(LPTSTR lpszPath, LPCTSTR lpszDrive, LPCTSTR lpszDir, LPCTSTR lpszName, LPCTSTR lpszExt);

// Whether the path names an accessible folder (one that can be entered); the empty text never does.
bool FolderExists(const CString& path);

// Creates a new empty file with a unique name starting with the prefix in the temporary folder
// ($TMPDIR, else /tmp) and answers its path; an empty string when it cannot be created.
CString AfxCreateTempFile(LPCTSTR lpszPrefix);
// The same in the given folder, the name ending in the suffix: made exclusively, so that neither a
// file nor a link under that name is ever taken over. Empty when it cannot be made.
CString AfxCreateUniqueFile(const CString& strFolder, LPCTSTR lpszPrefix, LPCTSTR lpszSuffix);
