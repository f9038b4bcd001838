// CPropertyPovraySettings: the pictures of the rendered scene on the general settings: the one of
// (pan)tile roofs, the one of walls, each with its preview, and the background. Leaving the page
// stores section "Povray" of the profile.
#pragma once

#include "dialogs/controls/BildVorschau.h"
#include "dialogs/settings/PropTamrol.h"

#include <array>

class CGlobalSettings;

class CPropertyPovraySettings : public CPropTamrol
{
public:
    // A picture to choose: its name, its preview and the file the scene uses.
    struct SBild
    {
        UINT nName;
        UINT nBitmap;
        const char* pszDatei;
    };
    static const std::array<SBild, 5> kDachbilder;
    static const std::array<SBild, 5> kWandbilder;
    static constexpr const char* kSection = "Povray";

    explicit CPropertyPovraySettings(CGlobalSettings& settings);

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

    const CBildVorschau& GetDachVorschau() const { return m_DachVorschau; }
    const CBildVorschau& GetWandVorschau() const { return m_WandVorschau; }

protected:
    // The previews show the pictures of the rows selected.
    void OnBildGewechselt();
    DECLARE_MESSAGE_MAP()

private:
    CString Lese(const char* pszKey, const char* pszDefault) const;
    void ZeigeBilder(int nCombo, const std::array<SBild, 5>& bilder, const char* pszKey, const char* pszDefault);
    void ZeigeVorschau(int nCombo, CBildVorschau& vorschau, const std::array<SBild, 5>& bilder);

    CGlobalSettings& m_Settings;
    CBildVorschau m_DachVorschau;
    CBildVorschau m_WandVorschau;
};
