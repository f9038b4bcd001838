/*
 * Shows six lap-joint switches as check boxes. They are copied from the settings in the
 * constructor and go back together once the base class lets the page go.
 */
#include "dialogs/settings/PropertySchwelle.h"

#include "model/settings/GlobalSettings.h"
#include "platform/ui/DataExchange.h"
#include "sprache/common/ids/SettingsIds.h"

namespace
{
// The order must match m_Blatten and the arguments of GetHRBBlatten and SetHRBBlatten, since only
// the index links a box to its switch.
constexpr int kCheckIds[] = {IDC_SCHW_SCHWELLE_90, IDC_SCHW_SCHWELLE_SCHRAEG, IDC_SCHW_SCHWELLE_T,
                             IDC_SCHW_NIVELLIER_90, IDC_SCHW_NIVELLIER_SCHRAEG, IDC_SCHW_NIVELLIER_T};
} // namespace

CPropertySchwelle::CPropertySchwelle(CGlobalSettings& settings)
    : CPropTamrol(IDD_PROP_SCHWELLE), m_Settings(settings)
{
    settings.GetHRBBlatten(m_Blatten[0], m_Blatten[1], m_Blatten[2], m_Blatten[3], m_Blatten[4], m_Blatten[5]);
}

void CPropertySchwelle::DoDataExchange(CDataExchange* pDX)
{
    CPropTamrol::DoDataExchange(pDX);
    for (std::size_t i = 0; i < m_Blatten.size(); ++i)
        DDX_Check(pDX, kCheckIds[i], m_Blatten[i]);
}

BOOL CPropertySchwelle::OnKillActive()
{
    if (!CPropTamrol::OnKillActive())
        return FALSE;
    m_Settings.SetHRBBlatten(m_Blatten[0], m_Blatten[1], m_Blatten[2], m_Blatten[3], m_Blatten[4], m_Blatten[5]);
    m_Settings.WriteHRBBlatten();
    return TRUE;
}
