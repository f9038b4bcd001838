// The global settings as the source of the typed values' input format, decimals and data folder.
#pragma once

#include "model/settings/GlobalSettings.h"
#include "values/ValueSettings.h"

class CSettingsValueSource : public CValueSettings
{
public:
    // dataFolder: the installation's settings folder (INITS), ending with a path separator.
    CSettingsValueSource(const CGlobalSettings& settings, const CString& dataFolder)
        : m_Settings(settings), m_DataFolder(dataFolder)
    {
    }

    // The input format and the angle decimals are read from the profile each time they are asked for.
    int GetEingabeformat() const override;
    int GetWinkelNachkomma() const override;
    int GetZahlNachkomma() const override { return m_Settings.m_Zahl_Nachkomma; }
    CString GetDataFolder() const override { return m_DataFolder; }

private:
    const CGlobalSettings& m_Settings;
    CString m_DataFolder;
};
