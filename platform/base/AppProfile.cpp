#include "platform/base/AppProfile.h"

#include "platform/base/Profile.h"
#include "platform/base/Registry.h"

namespace
{
// The framework's buffer for one profile string.
constexpr DWORD kProfileStringSize = 4096;

class CRegistryKey
{
public:
    ~CRegistryKey()
    {
        if (m_hKey)
            RegCloseKey(m_hKey);
    }
    BOOL Open(const CString& strPath, REGSAM access)
    {
        return RegOpenKeyExA(HKEY_CURRENT_USER, strPath, 0, access, &m_hKey) == ERROR_SUCCESS;
    }
    BOOL Create(const CString& strPath)
    {
        return RegCreateKeyExA(HKEY_CURRENT_USER, strPath, 0, nullptr, REG_OPTION_NON_VOLATILE,
                               KEY_READ | KEY_WRITE, nullptr, &m_hKey, nullptr) == ERROR_SUCCESS;
    }
    HKEY Get() const { return m_hKey; }

private:
    HKEY m_hKey = nullptr;
};
} // namespace

CString CAppProfile::SectionKey(LPCTSTR lpszSection) const
{
    return "Software\\" + m_strRegistryKey + "\\" + m_strProfileName + "\\" + lpszSection;
}

UINT CAppProfile::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) const
{
    if (!UsesRegistry())
        return GetPrivateProfileIntA(lpszSection, lpszEntry, nDefault, m_strProfileName);
    CRegistryKey key;
    DWORD dwType = REG_NONE, dwValue = 0, cbValue = sizeof dwValue;
    if (key.Open(SectionKey(lpszSection), KEY_READ) &&
        RegQueryValueExA(key.Get(), lpszEntry, nullptr, &dwType, reinterpret_cast<LPBYTE>(&dwValue),
                         &cbValue) == ERROR_SUCCESS &&
        dwType == REG_DWORD)
        return dwValue;
    return static_cast<UINT>(nDefault);
}

CString CAppProfile::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault) const
{
    if (!UsesRegistry())
    {
        CString strValue;
        const DWORD n = GetPrivateProfileStringA(lpszSection, lpszEntry, lpszDefault,
                                                 strValue.GetBuffer(kProfileStringSize), kProfileStringSize,
                                                 m_strProfileName);
        strValue.ReleaseBuffer(static_cast<int>(n));
        return strValue;
    }
    CRegistryKey key;
    DWORD dwType = REG_NONE, cbValue = 0;
    if (key.Open(SectionKey(lpszSection), KEY_READ) &&
        RegQueryValueExA(key.Get(), lpszEntry, nullptr, &dwType, nullptr, &cbValue) == ERROR_SUCCESS &&
        dwType == REG_SZ)
    {
        CString strValue;
        if (RegQueryValueExA(key.Get(), lpszEntry, nullptr, &dwType,
                             reinterpret_cast<LPBYTE>(strValue.GetBuffer(static_cast<int>(cbValue))),
                             &cbValue) == ERROR_SUCCESS)
        {
            strValue.ReleaseBuffer();
            return strValue;
        }
    }
    return CString(lpszDefault);
}

BOOL CAppProfile::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    if (!UsesRegistry())
    {
        CString strValue;
        strValue.Format("%d", nValue);
        return WritePrivateProfileStringA(lpszSection, lpszEntry, strValue, m_strProfileName);
    }
    CRegistryKey key;
    const DWORD dwValue = static_cast<DWORD>(nValue);
    return key.Create(SectionKey(lpszSection)) &&
           RegSetValueExA(key.Get(), lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwValue),
                          sizeof dwValue) == ERROR_SUCCESS;
}

BOOL CAppProfile::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    if (!UsesRegistry())
        return WritePrivateProfileStringA(lpszSection, lpszEntry, lpszValue, m_strProfileName);
    CRegistryKey key;
    if (!lpszEntry)
    {
        const LONG nResult = RegDeleteTreeA(HKEY_CURRENT_USER, SectionKey(lpszSection));
        return nResult == ERROR_SUCCESS || nResult == ERROR_FILE_NOT_FOUND;
    }
    if (!lpszValue)
    {
        const LONG nResult = key.Open(SectionKey(lpszSection), KEY_WRITE)
                                 ? RegDeleteValueA(key.Get(), lpszEntry)
                                 : ERROR_FILE_NOT_FOUND;
        return nResult == ERROR_SUCCESS || nResult == ERROR_FILE_NOT_FOUND;
    }
    return key.Create(SectionKey(lpszSection)) &&
           RegSetValueExA(key.Get(), lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                          static_cast<DWORD>(CString(lpszValue).GetLength() + 1)) == ERROR_SUCCESS;
}
