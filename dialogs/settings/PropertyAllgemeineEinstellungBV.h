// CPropertyAllgemeineEinstellung_BV: the first page of the project settings: minimum opening
// areas, the allowance of double ties, the DDS export, the roof-wall distance, the preferred wall
// widths, the construction mode of the current project and its version information. The values
// come from the settings when the page is made and go back into the settings and TAMROL.INI when
// it is left; the construction mode is chosen once per project.
#pragma once

#include "dialogs/controls/DblEdit.h"
#include "dialogs/settings/PropTamrol.h"

#include <array>

class CGlobalSettings;

class CPropertyAllgemeineEinstellung_BV : public CPropTamrol
{
public:
    explicit CPropertyAllgemeineEinstellung_BV(CGlobalSettings& settings);

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

    // A value of the page: its control, its settings member and whether it is an area.
    struct SWert
    {
        int nId;
        double CGlobalSettings::*pMember;
        bool bFlaeche;
    };
    static const std::array<SWert, 7> kWerte;

private:
    CGlobalSettings& m_Settings;
    std::array<double, 7> m_Werte{};
    std::array<CDblEdit, 7> m_Edits;
};
