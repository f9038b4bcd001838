// CPropertyFensterMakro: the trimmer defaults of door, wall-window and roof-window openings on the
// project settings, one tab per kind over the same controls. Switching tabs keeps what the last tab
// showed; leaving the page stores "Türmakro", "Wandfenstermakro" and "Dachfenstermakro".
#pragma once

#include "dialogs/controls/DblEdit.h"
#include "dialogs/settings/PropTamrol.h"
#include "model/settings/AuswechslungsWerte.h"
#include "platform/ui/CommonControls.h"

#include <array>
#include <vector>

class CGlobalSettings;

class CPropertyFensterMakro : public CPropTamrol
{
public:
    enum EArt
    {
        kTuer = 0,
        kWandfenster = 1,
        kDachfenster = 2,
        kArten = 3
    };
    static constexpr int kEdits = 12;

    explicit CPropertyFensterMakro(CGlobalSettings& settings);

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    // Shows the values of a tab after storing those of the tab on screen.
    void SelectKind(int nArt);
    const CAuswechslungsWerte& GetWerte(int nArt) const { return m_Werte[static_cast<std::size_t>(nArt)]; }

protected:
    void OnArtGewechselt(NMHDR* pHeader, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void ValuesToControls(const CAuswechslungsWerte& werte, int nArt);
    void ControlsToValues(CAuswechslungsWerte& werte, int nArt);
    // The value item (from 0) of each edit on a tab; -1 where the tab does not show the edit.
    static int EditItem(int nEdit, int nArt);

    CGlobalSettings& m_Settings;
    std::array<CAuswechslungsWerte, kArten> m_Werte;
    std::array<CDblEdit, kEdits> m_Edits;
    CTabCtrl m_Arten;
    bool m_bErstesMal = true;
    int m_nArt = kTuer;
};
