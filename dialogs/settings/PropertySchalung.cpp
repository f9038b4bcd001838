/*
 * Edits the boarding and planing options on copies taken in the constructor. When the page is
 * left, the copies are compared with the settings before they overwrite them, because that
 * difference decides whether existing boarding is discarded. The two planing flags appear on the
 * page as one group of three buttons and are split into flags again on saving.
 */
#include "dialogs/settings/PropertySchalung.h"

#include "dialogs/general/DialogFrame.h"
#include "model/settings/GlobalSettings.h"
#include "platform/ui/DataExchange.h"
#include "sprache/common/ids/SettingsIds.h"

namespace
{
using S = CGlobalSettings;
// The number edits and their settings: the boarding's three, then the planing's two.
constexpr int kSchalungEditIds[] = {IDC_SCH_ZUGABE_GIEBEL, IDC_SCH_ZUGABE_TRAUFE, IDC_SCH_SCHALBRETT_BREITE,
                                    IDC_SCH_HOBELN_PFETTEN, IDC_SCH_HOBELN_SPARREN};
// Runs parallel to kSchalungEditIds, m_Werte and m_Edits. The boarding values must stay in front,
// because the change test tells them from the planing values by index alone.
constexpr double S::*kSchalungMembers[] = {&S::m_Schalung_4, &S::m_Schalung_5, &S::m_Schalbrett_2,
                                           &S::m_Hobeln_1, &S::m_Hobeln_2};
constexpr std::size_t kSchalungsWerte = 3;
} // namespace

// The whole roof takes precedence if both flags are set: (1, 1) gives kHobelnGanz, which is saved
// as (1, 0). Flags (0, 0) give kNichtHobeln and are saved unchanged.
int CPropertySchalung::HobelModus(int nGanzesDach, int nUeberstand)
{
    if (nGanzesDach)
        return kHobelnGanz;
    return nUeberstand ? kHobelnUeberstand : kNichtHobeln;
}

CPropertySchalung::CPropertySchalung(CGlobalSettings& settings)
    : CPropTamrol(IDD_PROP_SCHALUNG), m_Settings(settings), m_nBezugInnen(settings.m_Schalung_3),
      m_nSchalbretter(settings.m_Schalbrett_1), m_nHobeln(HobelModus(settings.m_Schalung_1, settings.m_Schalung_2))
{
    for (std::size_t i = 0; i < m_Werte.size(); ++i)
        m_Werte[i] = settings.*kSchalungMembers[i];
}

void CPropertySchalung::DoDataExchange(CDataExchange* pDX)
{
    CPropTamrol::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_SCH_BEZUG_INNEN, m_nBezugInnen);
    DDX_Check(pDX, IDC_SCH_SCHALBRETTER, m_nSchalbretter);
    // DDX_Radio counts from the named button, starting at 0, so the button order in the dialog
    // must match EHobeln.
    DDX_Radio(pDX, IDC_SCH_HOBELN_UEBERSTAND, m_nHobeln);
}

BOOL CPropertySchalung::OnInitDialog()
{
    CPropTamrol::OnInitDialog();
    for (std::size_t i = 0; i < m_Werte.size(); ++i)
        BindNumberEdit(kSchalungEditIds[i], m_Edits[i], m_Werte[i]);
    return TRUE;
}

BOOL CPropertySchalung::OnKillActive()
{
    for (std::size_t i = 0; i < m_Werte.size(); ++i)
        m_Werte[i] = GetNumberFromEdit(m_Edits[i]);
    // The check boxes and the planing group reach their members only through DoDataExchange, so
    // these are compared after the base call and not before.
    if (!CPropTamrol::OnKillActive())
        return FALSE;
    // Must run before the assignments below, otherwise old and new values would already be equal.
    bool bSchalungGeaendert = m_nBezugInnen != m_Settings.m_Schalung_3 || m_nSchalbretter != m_Settings.m_Schalbrett_1;
    for (std::size_t i = 0; i < m_Werte.size(); ++i)
    {
        // Compares each value before storing it. A change at index 1 sets the flag; one at index 3
        // or 4 is planing, so it is stored without setting it.
        bSchalungGeaendert =
            bSchalungGeaendert || (i < kSchalungsWerte && m_Werte[i] != m_Settings.*kSchalungMembers[i]);
        m_Settings.*kSchalungMembers[i] = m_Werte[i];
    }
    m_Settings.m_Schalung_1 = GanzesDachFlag(m_nHobeln);
    m_Settings.m_Schalung_2 = UeberstandFlag(m_nHobeln);
    m_Settings.m_Schalung_3 = m_nBezugInnen;
    m_Settings.m_Schalbrett_1 = m_nSchalbretter;
    m_Settings.WriteSchalung();
    // Comes last, so that the settings already hold the new values when the old boarding is
    // dropped.
    if (bSchalungGeaendert)
        CDialogFrame::Get().VerwirfSchalungen();
    return TRUE;
}
