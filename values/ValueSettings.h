// What the typed values and number texts need of the application's settings: the input format,
// the configured decimals and the data folder. The application installs its profile-backed
// settings at start-up; until then (and in tools without a profile) the defaults below apply. Get
// answers the settings in force; its users only read them.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/String.h"

class CValueSettings : public CInstallierbar<const CValueSettings>
{
public:
    virtual ~CValueSettings() = default;

    // "Eingabeformat" of section "Allgemein": 0 m, 1 cm, 2 mm, 3 feet and inches, 4 inches.
    virtual int GetEingabeformat() const { return 0; }
    // "Winkel_Nachkomma" of section "Allgemein": decimals of angles and plain numbers.
    virtual int GetWinkelNachkomma() const { return kDefaultWinkelNachkomma; }
    // The configured decimals of lengths, before the input format's cap.
    virtual int GetZahlNachkomma() const { return kDefaultZahlNachkomma; }
    // The folder of the program's ini files, ending with a path separator or empty.
    virtual CString GetDataFolder() const { return CString(); }

    static constexpr int kDefaultWinkelNachkomma = 3;
    static constexpr int kDefaultZahlNachkomma = 4;
};

inline int GetEingabeformat()
{
    return CValueSettings::Get().GetEingabeformat();
}
inline int GetWinkelNachkomma()
{
    return CValueSettings::Get().GetWinkelNachkomma();
}
