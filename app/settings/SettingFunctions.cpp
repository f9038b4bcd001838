/*
 * Gives free-function access to one process-wide settings object, held as a plain pointer that is
 * not owned here. While none is installed, reads give an empty text or zero and writes are dropped
 * without notice.
 */
#include "app/settings/SettingFunctions.h"

#include <utility>

namespace
{
CGlobalSettings* s_pSettings = nullptr;
}

CGlobalSettings* InstallGlobalSettings(CGlobalSettings* pSettings)
{
    // Handing back the previous pointer lets a caller restore it later.
    return std::exchange(s_pSettings, pSettings);
}

CGlobalSettings* GetGlobalSettings()
{
    return s_pSettings;
}

CString GetSettingString(const CString& key)
{
    return s_pSettings ? s_pSettings->GetEntry(key) : CString();
}

int GetSettingInt(const CString& key)
{
    return s_pSettings ? s_pSettings->GetEntryInt(key) : 0;
}

double GetSettingDouble(const CString& key)
{
    return s_pSettings ? s_pSettings->GetEntryDouble(key) : 0.0;
}

void SetSettingString(const CString& key, const CString& text)
{
    if (s_pSettings)
        s_pSettings->SetEntry(key, text);
}

void SetSettingLong(const CString& key, long nValue)
{
    if (s_pSettings)
        s_pSettings->SetEntryLong(key, nValue);
}

void SetSettingDouble(const CString& key, double dValue)
{
    if (s_pSettings)
        s_pSettings->SetEntryDouble(key, dValue);
}
