/*
 * Edits two sets of rafter texts with the same code, one pass per entry of kSaetze. Seven values
 * of a set are check boxes that go through DoDataExchange; the eighth is a position shown by four
 * buttons, which the page sets and reads itself. OnLage records that the user chose a position,
 * and OnKillActive reads the buttons only for groups marked in this way or valid from the start.
 * After saving, the active sheet is told to update.
 */
#include "dialogs/settings/PropertySparrenBeschriftung.h"

#include "dialogs/general/DialogFrame.h"
#include "dialogs/settings/DataChangedParam.h"
#include "model/settings/GlobalSettings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "sprache/common/ids/SettingsIds.h"

using S = CGlobalSettings;

// The 0 among the check boxes fills index kLage, so that the three lists of a set keep their
// indexes. The member at that index holds the position, not a switch.
const std::array<CPropertySparrenBeschriftung::SSatz, 2> CPropertySparrenBeschriftung::kSaetze = {{
    {{IDC_SB_OBEN_NUMMER, IDC_SB_OBEN_BREITE, IDC_SB_OBEN_STAERKE, IDC_SB_OBEN_LAENGE, IDC_SB_OBEN_ANRISS_UNTEN,
      IDC_SB_OBEN_ANRISS_OBEN, 0, IDC_SB_OBEN_ROHLAENGE},
     {IDC_SB_OBEN_NEBEN_ANFANG, IDC_SB_OBEN_NEBEN_MITTE, IDC_SB_OBEN_AUF_ANFANG, IDC_SB_OBEN_AUF_MITTE},
     {&S::m_Sparrenbeschriftung_1, &S::m_Sparrenbeschriftung_2, &S::m_Sparrenbeschriftung_3,
      &S::m_Sparrenbeschriftung_4, &S::m_Sparrenbeschriftung_5, &S::m_Sparrenbeschriftung_6,
      &S::m_Sparrenbeschriftung_7, &S::m_Sparrenbeschriftung_8}},
    {{IDC_SB_MASCH_NUMMER, IDC_SB_MASCH_BREITE, IDC_SB_MASCH_STAERKE, IDC_SB_MASCH_LAENGE,
      IDC_SB_MASCH_ANRISS_UNTEN, IDC_SB_MASCH_ANRISS_OBEN, 0, IDC_SB_MASCH_ROHLAENGE},
     {IDC_SB_MASCH_NEBEN_ANFANG, IDC_SB_MASCH_NEBEN_MITTE, IDC_SB_MASCH_AUF_ANFANG, IDC_SB_MASCH_AUF_MITTE},
     {&S::m_Maschinenbeschriftung_1, &S::m_Maschinenbeschriftung_2, &S::m_Maschinenbeschriftung_3,
      &S::m_Maschinenbeschriftung_4, &S::m_Maschinenbeschriftung_5, &S::m_Maschinenbeschriftung_6,
      &S::m_Maschinenbeschriftung_7, &S::m_Maschinenbeschriftung_8}},
}};

// The range has to enclose the position buttons of both sets. Other controls whose ids fall inside
// it do no harm, because OnLage looks the id up in the tables.
BEGIN_MESSAGE_MAP(CPropertySparrenBeschriftung, CPropTamrol)
ON_COMMAND_RANGE(IDC_SB_OBEN_NEBEN_ANFANG, IDC_SB_MASCH_AUF_MITTE, &CPropertySparrenBeschriftung::OnLage)
END_MESSAGE_MAP()

CPropertySparrenBeschriftung::CPropertySparrenBeschriftung(CGlobalSettings& settings)
    : CPropTamrol(IDD_PROP_SPARRENBESCHRIFTUNG), m_Settings(settings)
{
    for (std::size_t s = 0; s < kSaetze.size(); ++s)
    {
        for (std::size_t i = 0; i < kWerte; ++i)
            m_Werte[s][i] = settings.*kSaetze[s].pMembers[i];
        // A stored position from 0 to 3 counts as chosen at once. A stored 5 does not, so it
        // survives until a button of that group is clicked.
        m_bLageGewaehlt[s] = m_Werte[s][kLage] >= 0 && m_Werte[s][kLage] < kLagen;
    }
}

// Marks only the set that owns the clicked button; the other set keeps its stored position.
void CPropertySparrenBeschriftung::OnLage(UINT nId)
{
    for (std::size_t s = 0; s < kSaetze.size(); ++s)
        for (int nLageId : kSaetze[s].nLageIds)
            if (nLageId == static_cast<int>(nId))
                m_bLageGewaehlt[s] = true;
}

void CPropertySparrenBeschriftung::DoDataExchange(CDataExchange* pDX)
{
    CPropTamrol::DoDataExchange(pDX);
    for (std::size_t s = 0; s < kSaetze.size(); ++s)
        for (std::size_t i = 0; i < kWerte; ++i)
            if (i != kLage)
                DDX_Check(pDX, kSaetze[s].nCheckIds[i], m_Werte[s][i]);
}

BOOL CPropertySparrenBeschriftung::OnInitDialog()
{
    // The position buttons are set after the base call because they take no part in the data
    // exchange.
    CPropTamrol::OnInitDialog();
    // A position outside the four leaves its group without a checked button.
    for (std::size_t s = 0; s < kSaetze.size(); ++s)
        for (int nLage = 0; nLage < kLagen; ++nLage)
            SetCheck(kSaetze[s].nLageIds[nLage], m_Werte[s][kLage] == nLage ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

BOOL CPropertySparrenBeschriftung::OnKillActive()
{
    // With none of its buttons checked (or chosen) a group keeps the stored position.
    for (std::size_t s = 0; s < kSaetze.size(); ++s)
        for (int nLage = 0; nLage < kLagen && m_bLageGewaehlt[s]; ++nLage)
            if (IsChecked(kSaetze[s].nLageIds[nLage]))
            {
                // The index of the button is the value stored, so nLageIds must keep the order of
                // the position values.
                m_Werte[s][kLage] = nLage;
                break;
            }
    if (!CPropTamrol::OnKillActive())
        return FALSE;
    for (std::size_t s = 0; s < kSaetze.size(); ++s)
        for (std::size_t i = 0; i < kWerte; ++i)
            m_Settings.*kSaetze[s].pMembers[i] = m_Werte[s][i];
    m_Settings.WriteBeschriftung();
    // Follows the assignments, so a sheet that reads the settings while updating finds the new
    // values.
    CDialogFrame::Get().UpdateAktivesBlatt(CDataChangedParam::kHintBeschriftung, nullptr);
    return TRUE;
}
