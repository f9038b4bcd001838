// The program-wide access to the application's one settings record, its key table by key and its
// groups.
#pragma once

#include "platform/base/String.h"

class CGlobalSettings;

// The application installs its record at start-up and removes it (null) at shut-down; answers the
// record it replaces. Installed through CScopedInstall<CGlobalSettings, InstallGlobalSettings>
// (core/ScopedInstall.h).
CGlobalSettings* InstallGlobalSettings(CGlobalSettings* pSettings);
// The installed record; null before start-up and after shut-down.
CGlobalSettings* GetGlobalSettings();
// One group of the installed record (CHolzmakroEinstellungen, CZeichnungsEinstellungen, ...), for the
// code that needs only that group's header; null without a record.
template <class TGruppe> TGruppe* GetEinstellungen();

// The key-table operations on the installed record; without one they read empty texts and 0 and
// write nothing.
CString GetSettingString(const CString& key);
int GetSettingInt(const CString& key);
double GetSettingDouble(const CString& key);
void SetSettingString(const CString& key, const CString& text);
void SetSettingLong(const CString& key, long nValue);
void SetSettingDouble(const CString& key, double dValue);

// The multiplier of both grid distances; it never falls below 1.
int GetRasterFaktor();
void SetRasterFaktor(int nFaktor);
