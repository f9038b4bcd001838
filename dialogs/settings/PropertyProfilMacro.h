// CPropertyProfilMacro: the profile macro's defaults on the general settings: roof pitch, overhang
// and eaves height, and in the extended view the minimum width and the purlin's measures. Leaving
// the page stores "Settings"/"Profilmakro"; a pitch outside (0°, 90°) keeps the page.
#pragma once

#include "dialogs/controls/AngleEdit.h"
#include "dialogs/controls/DblEdit.h"
#include "dialogs/settings/PropTamrol.h"
#include "values/target/EditCallback.h"

#include <array>

class CGlobalSettings;

class CPropertyProfilMacro : public CPropTamrol, public CEditCallback
{
public:
    explicit CPropertyProfilMacro(CGlobalSettings& settings);

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    int OnChange(UINT nId) override;

    // Strictly between 0° and 90°.
    static bool IsNeigungZulaessig(double dDegrees) { return dDegrees > 0.0 && dDegrees < 90.0; }

protected:
    void OnErweitert();
    DECLARE_MESSAGE_MAP()

private:
    void ShowErweitert();

    CGlobalSettings& m_Settings;
    int m_nErweitert;
    Winkel m_Neigung;
    CAngleEdit m_NeigungEdit;
    std::array<CDblEdit, 6> m_Edits;
};
