// CPropertyMassenermittlung: the quantity take-off's page of the project settings, always its last
// page: the anchors' counts and distances and the unit of five items. Leaving the page stores
// section "Massenermittlung", so a later Cancel of the sheet keeps what was stored.
#pragma once

#include "dialogs/controls/DblEdit.h"
#include "dialogs/controls/IntEdit.h"
#include "dialogs/settings/PropTamrol.h"

class CGlobalSettings;

class CPropertyMassenermittlung : public CPropTamrol
{
public:
    explicit CPropertyMassenermittlung(CGlobalSettings& settings);

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

private:
    CGlobalSettings& m_Settings;
    CIntEdit m_AnkerProZange;
    CDblEdit m_Betonanker;
    CIntEdit m_SparrenProAnker;
    CDblEdit m_Schwellenverankerung;
};
