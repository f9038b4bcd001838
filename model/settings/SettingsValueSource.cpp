/*
 * Both getters look in the section Allgemein of the profile and fall back on a default when the
 * key is missing, 0 for the input format.
 */
#include "model/settings/SettingsValueSource.h"

#include "platform/base/Profile.h"

int CSettingsValueSource::GetEingabeformat() const
{
    return static_cast<int>(
        GetPrivateProfileInt("Allgemein", "Eingabeformat", 0, m_Settings.GetProfilePath()));
}

int CSettingsValueSource::GetWinkelNachkomma() const
{
    return static_cast<int>(GetPrivateProfileInt("Allgemein", "Winkel_Nachkomma", kDefaultWinkelNachkomma,
                                                 m_Settings.GetProfilePath()));
}
