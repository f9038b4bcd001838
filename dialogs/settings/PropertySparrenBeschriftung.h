// CPropertySparrenBeschriftung: which texts are written on rafters and where, once for the view
// from above and once for machine drawings. Leaving the page stores "Sparrenbeschriftung" and
// "Maschinenbeschriftung" and tells the active sheet with hint 7.
#pragma once

#include "dialogs/settings/PropTamrol.h"

#include <array>

class CGlobalSettings;

class CPropertySparrenBeschriftung : public CPropTamrol
{
public:
    static constexpr int kWerte = 8;
    // The item of the text position among the values; the others are check boxes.
    static constexpr std::size_t kLage = 6;
    static constexpr int kLagen = 4;

    // One set of texts: its check boxes (none at the position), its position buttons in the order
    // of the values and its settings.
    struct SSatz
    {
        std::array<int, kWerte> nCheckIds;
        std::array<int, kLagen> nLageIds;
        std::array<int CGlobalSettings::*, kWerte> pMembers;
    };
    static const std::array<SSatz, 2> kSaetze;

    explicit CPropertySparrenBeschriftung(CGlobalSettings& settings);

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnLage(UINT nId);
    DECLARE_MESSAGE_MAP()

private:
    CGlobalSettings& m_Settings;
    std::array<std::array<int, kWerte>, 2> m_Werte{};
    // The toolkit always checks a button of a group, so a stored position outside the four is kept
    // until the user chooses one of the group.
    std::array<bool, 2> m_bLageGewaehlt{};
};
