// CPropertySchwelle: where bottom plates and levelling plates are joined with lap joints (90°,
// oblique and T-corners), a page of the timber-frame settings. Leaving the page stores
// "HRB-Schwellen Blatten" and "HRB-Nivellierschwelle Blatten".
#pragma once

#include "dialogs/settings/PropTamrol.h"

#include <array>

class CGlobalSettings;

class CPropertySchwelle : public CPropTamrol
{
public:
    explicit CPropertySchwelle(CGlobalSettings& settings);

    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CGlobalSettings& m_Settings;
    // The bottom plate's three corners, then the levelling plate's.
    std::array<int, 6> m_Blatten{};
};
