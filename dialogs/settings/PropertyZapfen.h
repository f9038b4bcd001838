// CPropertyZapfen: the default measures of member connections on the project settings: tenons
// with their drill holes, dove tail, notches, ridge joint, drill-hole diameters and comb. Leaving
// the page stores the seven profile values of the connections; no value is range-checked.
#pragma once

#include "dialogs/controls/AngleEdit.h"
#include "dialogs/controls/DblEdit.h"
#include "dialogs/settings/PropTamrol.h"

#include <array>

class CGlobalSettings;

class CPropertyZapfen : public CPropTamrol
{
public:
    // A number of the page: its edit and its setting.
    struct SMass
    {
        int nId;
        double CGlobalSettings::*pMember;
    };
    static const std::array<SMass, 18> kMasse;

    explicit CPropertyZapfen(CGlobalSettings& settings);

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CGlobalSettings& m_Settings;
    std::array<double, 18> m_Masse{};
    Winkel m_Konus;
    int m_nZapfenLage;
    int m_nKerve;
    int m_nFirstblattSeite;
    std::array<CDblEdit, 18> m_Edits;
    CAngleEdit m_KonusEdit;
};
