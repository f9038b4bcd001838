// The registry under the platform's names. It is kept as an ini file per program
// (AfxGetProgramConfigFolder()/registry.ini): each key is a section named by its full path
// ("[HKEY_LOCAL_MACHINE\SOFTWARE\...]"), each value a line of that section: strings in double quotes,
// numbers as "dword:" and eight hexadecimal digits, the key's default value under the name "@".
// Key paths and value names ignore letter case. The file is read again whenever it changed since it was
// last read, and each change replaces it at once, so a user may edit the file between calls.
#pragma once

#include "platform/base/ErrorCodes.h"
#include "platform/base/Types.h"

using HKEY = struct HKEY__*;
using PHKEY = HKEY*;
using REGSAM = DWORD;
using LPBYTE = BYTE*;
using LPDWORD = DWORD*;

inline const HKEY HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(static_cast<UINT_PTR>(0x80000000u));
inline const HKEY HKEY_CURRENT_USER = reinterpret_cast<HKEY>(static_cast<UINT_PTR>(0x80000001u));
inline const HKEY HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(static_cast<UINT_PTR>(0x80000002u));

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_DWORD = 4;

constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_NOTIFY = 0x0010;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// ERROR_FILE_NOT_FOUND when the key does not exist.
LONG RegOpenKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD ulOptions, REGSAM samDesired, PHKEY phkResult);
// Opens the key, making it (and the keys above it) when missing; *lpdwDisposition tells which.
LONG RegCreateKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD Reserved, LPSTR lpClass, DWORD dwOptions,
                     REGSAM samDesired, void* lpSecurityAttributes, PHKEY phkResult, LPDWORD lpdwDisposition);
LONG RegCloseKey(HKEY hKey);
// With lpData null only the size is answered. A string's size counts its closing NUL; a buffer too small
// for the value gives ERROR_MORE_DATA with the size needed in *lpcbData.
LONG RegQueryValueExA(HKEY hKey, LPCSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData,
                      LPDWORD lpcbData);
// REG_SZ and REG_DWORD values only.
LONG RegSetValueExA(HKEY hKey, LPCSTR lpValueName, DWORD Reserved, DWORD dwType, const BYTE* lpData,
                    DWORD cbData);
LONG RegDeleteValueA(HKEY hKey, LPCSTR lpValueName);
// Deletes the subkey with all its values and keys below it; a null lpSubKey empties hKey itself.
LONG RegDeleteTreeA(HKEY hKey, LPCSTR lpSubKey);

inline constexpr auto& RegOpenKeyEx = RegOpenKeyExA;
inline constexpr auto& RegCreateKeyEx = RegCreateKeyExA;
inline constexpr auto& RegQueryValueEx = RegQueryValueExA;
inline constexpr auto& RegSetValueEx = RegSetValueExA;
inline constexpr auto& RegDeleteValue = RegDeleteValueA;
inline constexpr auto& RegDeleteTree = RegDeleteTreeA;
