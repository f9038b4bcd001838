// CPropertyGrundEinstellung: the program-settings page of the general settings: the icon bars'
// behaviour and size and six switches of the work environment. Leaving the page stores them and
// has the main frame rebuild its bars at once.
#pragma once

#include "dialogs/settings/PropTamrol.h"

#include <array>

class CGlobalSettings;

class CPropertyGrundEinstellung : public CPropTamrol
{
public:
    explicit CPropertyGrundEinstellung(CGlobalSettings& settings);

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

    // A switch of the page: its check box and its item of "Arbeitsumgebung" (item 5 is not here).
    struct SSchalter
    {
        int nId;
        int CGlobalSettings::*pMember;
    };
    static const std::array<SSchalter, 6> kSchalter;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CGlobalSettings& m_Settings;
    std::array<int, 6> m_Schalter{};
};
