/*
 * Edits the defaults of the profile macro: a pitch that is checked, six plain numbers and the
 * state of the extended view. OnInitDialog loads the edits and then shows or hides the extended
 * part to suit the stored state. OnChange and OnKillActive apply the same pitch test, one to the
 * edit and the other to leaving the page. The settings object is filled before it is told to write
 * itself.
 */
#include "dialogs/settings/PropertyProfilMacro.h"

#include "geometry/NumberFunctions.h"
#include "model/settings/GlobalSettings.h"
#include "sprache/common/ids/HelpIds.h"
#include "sprache/common/ids/SettingsIds.h"
#include "values/text/LanguageStrings.h"

namespace
{
// The number edits in the order of their settings.
constexpr int kEditIds[] = {IDC_PM_UEBERSTAND, IDC_PM_TRAUFHOEHE, IDC_PM_MINDESTBREITE,
                            IDC_PM_PFETTE_BREITE, IDC_PM_PFETTE_STAERKE, IDC_PM_PFETTE_EINLASS};
// Runs parallel to kEditIds and m_Edits, so an entry must be added or moved in all of them
// together. Members 1 and 2, the view state and the pitch, are handled separately.
constexpr double CGlobalSettings::*kMembers[] = {
    &CGlobalSettings::m_Profilmakro_3, &CGlobalSettings::m_Profilmakro_4, &CGlobalSettings::m_Profilmakro_5,
    &CGlobalSettings::m_Profilmakro_6, &CGlobalSettings::m_Profilmakro_7, &CGlobalSettings::m_Profilmakro_8};
// The right-hand column, shown only in the extended view: its labels and, from kErsteErweiterte on,
// the edits.
constexpr int kErweitertTexte[] = {IDC_PM_MINDESTBREITE_TEXT, IDC_PM_PFETTE_GRUPPE, IDC_PM_PFETTE_BREITE_TEXT,
                                   IDC_PM_PFETTE_STAERKE_TEXT, IDC_PM_PFETTE_EINLASS_TEXT};
// Index 2 is the minimum width, so overhang and eaves height at 0 and 1 stay visible in both
// views.
constexpr std::size_t kErsteErweiterte = 2;
} // namespace

BEGIN_MESSAGE_MAP(CPropertyProfilMacro, CPropTamrol)
ON_BN_CLICKED(IDC_PM_ERWEITERT, &CPropertyProfilMacro::OnErweitert)
END_MESSAGE_MAP()

CPropertyProfilMacro::CPropertyProfilMacro(CGlobalSettings& settings)
    : CPropTamrol(IDD_PROP_PROFILMAKRO), m_Settings(settings), m_nErweitert(settings.m_Profilmakro_1)
{
    m_nIDHelp = IDH_PROFILMAKRO;
}

BOOL CPropertyProfilMacro::OnInitDialog()
{
    CPropTamrol::OnInitDialog();
    // The setting is kept in degrees, whereas Winkel is built here from radians: 45 becomes about
    // 0.785. OnKillActive reads degrees back, so that direction needs no conversion.
    m_Neigung = Winkel(m_Settings.m_Profilmakro_2 * kPi / 180.0);
    // The page is passed both as the parent and as the callback whose OnChange judges the pitch.
    m_NeigungEdit.AttachToDlgItem(IDC_PM_NEIGUNG, this, m_Neigung, this);
    for (std::size_t i = 0; i < m_Edits.size(); ++i)
        BindNumberEdit(kEditIds[i], m_Edits[i], m_Settings.*kMembers[i]);
    ShowErweitert();
    return TRUE;
}

// Brings the button text and the right-hand column in line with m_nErweitert. It changes no state,
// so it serves both the first display and each toggle.
void CPropertyProfilMacro::ShowErweitert()
{
    const CString text = LoadLanguageString(IDS_PM_ERWEITERT);
    SetDlgItemText(IDC_PM_ERWEITERT, m_nErweitert ? "<< " + text : text + " >>");
    const int nShow = m_nErweitert ? SW_SHOW : SW_HIDE;
    for (int nId : kErweitertTexte)
        if (CWnd* pItem = GetDlgItem(nId))
            pItem->ShowWindow(nShow);
    for (std::size_t i = kErsteErweiterte; i < m_Edits.size(); ++i)
        m_Edits[i].ShowEdit(nShow);
}

void CPropertyProfilMacro::OnErweitert()
{
    // Only the page's own copy is toggled; the setting follows when the page is left.
    m_nErweitert = m_nErweitert ? 0 : 1;
    ShowErweitert();
}

// Returns 1 to accept and 0 to reject. Edits other than the pitch are accepted unseen; for the
// pitch, 89.9 gives 1, while 0 and 90 give 0.
int CPropertyProfilMacro::OnChange(UINT nId)
{
    if (nId != IDC_PM_NEIGUNG)
        return 1;
    Winkel degrees;
    m_NeigungEdit.GetWertDegrees(&degrees);
    return IsNeigungZulaessig(degrees.m_Value) ? 1 : 0;
}

BOOL CPropertyProfilMacro::OnKillActive()
{
    Winkel degrees;
    m_NeigungEdit.GetWertDegrees(&degrees);
    // Both tests come before the first assignment, so a refused page leaves the settings
    // unassigned.
    if (!CPropTamrol::OnKillActive() || !IsNeigungZulaessig(degrees.m_Value))
        return FALSE;
    m_Settings.m_Profilmakro_1 = m_nErweitert;
    m_Settings.m_Profilmakro_2 = degrees.m_Value;
    for (std::size_t i = 0; i < m_Edits.size(); ++i)
        m_Settings.*kMembers[i] = GetNumberFromEdit(m_Edits[i]);
    // Has to follow the assignments, since it takes no arguments and can only store what the
    // settings object holds.
    m_Settings.WriteProfilmakro();
    return TRUE;
}
