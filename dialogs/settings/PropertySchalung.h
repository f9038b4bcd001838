// CPropertySchalung: the boarding and planing options of roofs on the project settings. Leaving
// the page stores "Schalung", "Schalbrett" and "Hobeln"; a change of the boarding values (not of
// the planing) makes the carrier body drop its boarding faces so that they are built anew.
#pragma once

#include "dialogs/controls/DblEdit.h"
#include "dialogs/settings/PropTamrol.h"

#include <array>

class CGlobalSettings;

class CPropertySchalung : public CPropTamrol
{
public:
    // The planing modes in the order of their buttons.
    enum EHobeln
    {
        kHobelnUeberstand = 0,
        kHobelnGanz = 1,
        kNichtHobeln = 2
    };
    // The mode of the two stored flags, and the flags of a mode.
    static int HobelModus(int nGanzesDach, int nUeberstand);
    static int GanzesDachFlag(int nModus) { return nModus == kHobelnGanz ? 1 : 0; }
    static int UeberstandFlag(int nModus) { return nModus == kHobelnUeberstand ? 1 : 0; }

    explicit CPropertySchalung(CGlobalSettings& settings);

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CGlobalSettings& m_Settings;
    int m_nBezugInnen;
    int m_nSchalbretter;
    int m_nHobeln;
    std::array<double, 5> m_Werte{};
    std::array<CDblEdit, 5> m_Edits;
};
