// Ini profiles under the platform's names. Each call reads the file afresh (unless a read scope lives) and
// each write replaces it at once; no file is held open. Section and key names ignore Windows-1252 letter
// case, values are kept byte for byte. A file name without any folder names a file of the program's
// configuration folder, where the platform kept its Windows folder (WIN.INI).
#pragma once

#include "platform/base/String.h"

// The copied length without the closing NUL. A missing key gives lpDefault (trailing blanks removed),
// cut to nSize - 1 characters. A null lpAppName lists the section names, a null lpKeyName the key names
// of the section: each name ends with a NUL and the list with a second one; a list that does not fit is
// cut and closed with two NULs, and the result is then nSize - 2.
DWORD GetPrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString,
                               DWORD nSize, LPCSTR lpFileName);
// The decimal (or "0x" hexadecimal) number at the start of the value, 0 when there is none; nDefault for
// a missing or empty value.
UINT GetPrivateProfileIntA(LPCSTR lpAppName, LPCSTR lpKeyName, int nDefault, LPCSTR lpFileName);
// Creates the file, section or key as needed. A null lpKeyName deletes the section, a null lpString the
// key. FALSE when the file cannot be read or written, or a name or value holds a line break.
BOOL WritePrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString, LPCSTR lpFileName);
// The user's profile of the platform (WIN.INI).
DWORD GetProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString,
                        DWORD nSize);

// A run of many reads, such as a program's settings at its start: while a scope lives, each profile file
// is read and parsed once, at its first read, instead of at every call; a write through this layer is
// read back at once. A change that another program makes meanwhile is seen once the last scope has
// ended. Scopes may nest, on any thread.
class CProfileReadScope
{
public:
    CProfileReadScope();
    ~CProfileReadScope();
    CProfileReadScope(const CProfileReadScope&) = delete;
    CProfileReadScope& operator=(const CProfileReadScope&) = delete;
};

inline constexpr auto& GetPrivateProfileString = GetPrivateProfileStringA;
inline constexpr auto& GetPrivateProfileInt = GetPrivateProfileIntA;
inline constexpr auto& WritePrivateProfileString = WritePrivateProfileStringA;
inline constexpr auto& GetProfileString = GetProfileStringA;

// The user's folders of the program by the desktop's conventions, each the base folder followed by
// the name of the program's executable, made on request: settings in $XDG_CONFIG_HOME (or
// ~/.config), data in $XDG_DATA_HOME (or ~/.local/share), logs and dumps in $XDG_STATE_HOME (or
// ~/.local/state), the files of one run in $XDG_CACHE_HOME (or ~/.cache).
CString AfxGetProgramConfigFolder(BOOL bCreate = FALSE);
CString AfxGetProgramCacheFolder(BOOL bCreate = FALSE);
CString AfxGetProgramDataFolder(BOOL bCreate = FALSE);
CString AfxGetProgramStateFolder(BOOL bCreate = FALSE);
