/*
 * Keeps one file-local pointer to the installed settings record and routes the free settings
 * functions through it. The key functions test the pointer on each call, so they can run before a
 * record is installed. The record is not owned here: replacing the pointer deletes nothing.
 */
#include "model/settings/SettingFunctions.h"

#include "model/settings/GlobalSettings.h"

#include <algorithm>
#include <utility>

namespace
{
CGlobalSettings* s_pSettings = nullptr;
}

CGlobalSettings* InstallGlobalSettings(CGlobalSettings* pSettings)
{
    // Sets the new pointer and returns the old one in a single step, so that the caller can put
    // the old one back later.
    return std::exchange(s_pSettings, pSettings);
}

CGlobalSettings* GetGlobalSettings()
{
    return s_pSettings;
}

template <class TGruppe> TGruppe* GetEinstellungen()
{
    // An implicit conversion to a base class: it compiles only for groups CGlobalSettings derives
    // from, and null stays null.
    return s_pSettings;
}
// The template body is visible only in this source file, so each group needs its instantiation
// here; a group without one fails at link time.
template CAllgemeineEinstellungen* GetEinstellungen();
template CZeichnungsEinstellungen* GetEinstellungen();
template CBauvorhabenEinstellungen* GetEinstellungen();
template CDachEinstellungen* GetEinstellungen();
template CMassenEinstellungen* GetEinstellungen();
template CVerbindungsEinstellungen* GetEinstellungen();
template CHolzmakroEinstellungen* GetEinstellungen();
template CHolzrahmenEinstellungen* GetEinstellungen();
template COeffnungsEinstellungen* GetEinstellungen();
template CStrebenbockEinstellungen* GetEinstellungen();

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

int GetRasterFaktor()
{
    return GetSettingInt("RasterFaktor");
}

void SetRasterFaktor(int nFaktor)
{
    // The lower bound is applied on writing: 0 or -3 is stored as 1, 4 stays 4.
    SetSettingLong("RasterFaktor", std::max(nFaktor, 1));
}
