// The application's profile, as the framework's application object keeps it: an ini file named by the
// profile name, or, once a registry key is set, the registry below
// HKEY_CURRENT_USER\Software\<registry key>\<profile name>\<section>.
#pragma once

#include "platform/base/String.h"

class CAppProfile
{
public:
    // The ini file; the framework sets it to the application's name when the registry key is set.
    void SetProfileName(LPCTSTR lpszProfileName) { m_strProfileName = lpszProfileName; }
    const CString& GetProfileName() const { return m_strProfileName; }
    void SetRegistryKey(LPCTSTR lpszRegistryKey) { m_strRegistryKey = lpszRegistryKey; }
    const CString& GetRegistryKey() const { return m_strRegistryKey; }

    // nDefault when the entry is missing (or, in the registry, not a number).
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) const;
    // lpszDefault (null: empty) when the entry is missing.
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr) const;
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    // A null lpszEntry deletes the section, a null lpszValue the entry.
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);

private:
    BOOL UsesRegistry() const { return !m_strRegistryKey.IsEmpty(); }
    CString SectionKey(LPCTSTR lpszSection) const;

    CString m_strProfileName;
    CString m_strRegistryKey;
};
