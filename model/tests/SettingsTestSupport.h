// A settings record over a TAMROL.INI in a scratch folder, and the profile helpers the tests share.
#pragma once

#include "model/settings/GlobalSettings.h"

#include "platform/base/Profile.h"
#include "platform/tests/ScratchFolder.h"

#include <string>

class SettingsFixture
{
public:
    SettingsFixture() : m_Settings(m_Folder / "TAMROL.INI") {}

    // Puts one key into the profile before the settings read it.
    void Put(const char* section, const char* key, const char* value)
    {
        WritePrivateProfileString(section, key, value, m_Folder / "TAMROL.INI");
    }
    std::string Get(const char* section, const char* key)
    {
        char buffer[4096];
        GetPrivateProfileString(section, key, "<missing>", buffer, sizeof buffer, m_Folder / "TAMROL.INI");
        return buffer;
    }
    std::string File() const { return m_Folder.Get("TAMROL.INI"); }

    ScratchFolder m_Folder;
    CGlobalSettings m_Settings;
};
