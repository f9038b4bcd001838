#include "dialogs/settings/PropertyGrundEinstellung.h"

#include "model/settings/GlobalSettings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "sprache/common/ids/SettingsIds.h"

const std::array<CPropertyGrundEinstellung::SSchalter, 6> CPropertyGrundEinstellung::kSchalter = {{
    {IDC_GRUND_STANDARDLEISTE, &CGlobalSettings::m_Arbeitsumgebung_1},
    {IDC_GRUND_STATUSLEISTE, &CGlobalSettings::m_Arbeitsumgebung_2},
    {IDC_GRUND_SCROLLBALKEN, &CGlobalSettings::m_Arbeitsumgebung_3},
    {IDC_GRUND_SCROLL_TOOLTIPS, &CGlobalSettings::m_Arbeitsumgebung_4},
    {IDC_GRUND_90_GRAD, &CGlobalSettings::m_Arbeitsumgebung_6},
    {IDC_GRUND_GRAUE_MASSE, &CGlobalSettings::m_Arbeitsumgebung_7},
}};

CPropertyGrundEinstellung::CPropertyGrundEinstellung(CGlobalSettings& settings)
    : CPropTamrol(IDD_PROP_GRUNDEINSTELLUNG), m_Settings(settings)
{
    for (std::size_t i = 0; i < kSchalter.size(); ++i)
        m_Schalter[i] = settings.*kSchalter[i].pMember ? 1 : 0;
}

void CPropertyGrundEinstellung::DoDataExchange(CDataExchange* pDX)
{
    CPropTamrol::DoDataExchange(pDX);
    for (std::size_t i = 0; i < kSchalter.size(); ++i)
        DDX_Check(pDX, kSchalter[i].nId, m_Schalter[i]);
}

BOOL CPropertyGrundEinstellung::OnInitDialog()
{
    const bool bDynamisch = m_Settings.GetEntryInt("DynaToolbars") != 0;
    const bool bGross = m_Settings.GetEntryInt("SymbSiz") != 0;
    CheckRadioButton(IDC_GRUND_KLASSISCH, IDC_GRUND_DYNAMISCH,
                     bDynamisch ? IDC_GRUND_DYNAMISCH : IDC_GRUND_KLASSISCH);
    CheckRadioButton(IDC_GRUND_KLEIN, IDC_GRUND_GROSS, bGross ? IDC_GRUND_GROSS : IDC_GRUND_KLEIN);
    return CPropTamrol::OnInitDialog();
}

BOOL CPropertyGrundEinstellung::OnKillActive()
{
    if (!CPropTamrol::OnKillActive())
        return FALSE;
    for (std::size_t i = 0; i < kSchalter.size(); ++i)
        m_Settings.*kSchalter[i].pMember = m_Schalter[i];
    m_Settings.WriteArbeitsumgebung();
    m_Settings.SetEntryLong("DynaToolbars", IsChecked(IDC_GRUND_DYNAMISCH) ? 1 : 0);
    m_Settings.SetEntryLong("SymbSiz", IsChecked(IDC_GRUND_GROSS) ? 1 : 0);
    AnnounceChanges(0);
    return TRUE;
}
