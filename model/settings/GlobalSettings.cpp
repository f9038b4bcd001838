/*
 * Builds the key table from the fixed definitions and gives access to its entries by key, as text
 * or as numbers. The lookups all go through FindEntry; the numeric variants convert from or to
 * text around GetEntry and SetEntry, and SetEntry changes the table and the profile together.
 */
#include "model/settings/GlobalSettings.h"

#include "platform/base/Profile.h"

#include <cstdio>
#include <cstdlib>

IMPLEMENT_SERIAL(CGlobalSettings, CObject, VERSIONABLE_SCHEMA | CGlobalSettings::kVersion)

CGlobalSettings::CGlobalSettings(const CString& profile) : m_strProfile(profile)
{
    for (const SProgInitsDefinition& d : ProgInitsDefinitions())
        m_ProgInits.push_back(
            std::make_unique<CProgInits>(d.m_pszKey, d.m_pszSection, d.m_pszDefault, d.m_InProject));
}

CGlobalSettings::~CGlobalSettings() = default;

CProgInits* CGlobalSettings::FindEntry(const CString& key) const
{
    for (const auto& pEntry : m_ProgInits)
    {
        // Upper and lower case count as different, and the first match wins.
        if (pEntry->m_Key.Compare(key) == 0)
            return pEntry.get();
    }
    return nullptr;
}

CString CGlobalSettings::GetEntry(const CString& key) const
{
    const CProgInits* pEntry = FindEntry(key);
    // An unknown key gives an empty text, which the numeric getters turn into 0.
    return pEntry ? pEntry->m_Value : CString();
}

double CGlobalSettings::GetEntryDouble(const CString& key) const
{
    return std::atof(GetEntry(key));
}

int CGlobalSettings::GetEntryInt(const CString& key) const
{
    return std::atoi(GetEntry(key));
}

void CGlobalSettings::SetEntry(const CString& key, const CString& text)
{
    CProgInits* pEntry = FindEntry(key);
    // An unknown key changes neither the table nor the profile.
    if (!pEntry)
        return;
    pEntry->m_Value = text;
    WritePrivateProfileString(pEntry->m_Section, pEntry->m_Key, text, m_strProfile);
}

void CGlobalSettings::SetEntryDouble(const CString& key, double dValue)
{
    char buffer[64];
    // Six decimals are kept: 0.12345678 is stored as 0.123457.
    std::snprintf(buffer, sizeof buffer, "%f", dValue);
    SetEntry(key, buffer);
}

void CGlobalSettings::SetEntryLong(const CString& key, long nValue)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%ld", nValue);
    SetEntry(key, buffer);
}
