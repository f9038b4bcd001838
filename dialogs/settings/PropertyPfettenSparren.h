// CPropertyPfettenSparren: the purlin and rafter page of the project settings: fixed rafters at
// exterior and interior walls, the first verge rafter, purlins at hips, valleys and gables with the
// gables' reference. Leaving the page stores section "FSWAND" and tells the active sheet with hint 9
// which of the values changed.
#pragma once

#include "dialogs/controls/DblEdit.h"
#include "dialogs/settings/PropTamrol.h"

#include <array>

class CGlobalSettings;

class CPropertyPfettenSparren : public CPropTamrol
{
public:
    // The hint of the update that tells the active sheet the mask of the changed values.
    static constexpr LPARAM kHint = 9;

    // A number of the page: its edit, its setting and its bit of the change mask.
    struct SWert
    {
        int nId;
        double CGlobalSettings::*pMember;
        int nMask;
    };
    // A switch of the page: its check box, its setting (a bit of the apply word, or a flag of its
    // own) and its bit of the change mask.
    struct SSchalter
    {
        int nId;
        UINT nApplyBit;
        int CGlobalSettings::*pFlag;
        int nMask;
    };
    static const std::array<SWert, 8> kWerte;
    static const std::array<SSchalter, 7> kSchalter;
    static constexpr int kMaskBezug = 0x8000;
    // The gables' reference when none of its first three buttons is checked: no adjustment.
    static constexpr int kKeineAnpassung = 3;

    explicit CPropertyPfettenSparren(CGlobalSettings& settings);

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnBezug(UINT nId);
    DECLARE_MESSAGE_MAP()

private:
    bool SchalterIn(const SSchalter& schalter) const;

    CGlobalSettings& m_Settings;
    std::array<double, 8> m_Werte{};
    std::array<int, 7> m_Schalter{};
    int m_nBezug;
    std::array<CDblEdit, 8> m_Edits;
};
