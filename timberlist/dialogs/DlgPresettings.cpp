/*
 * Copies the timber settings of the master data into the controls and, on OK, back again. The list
 * of quality classes depends on the cutting class, so FuelleGKlassen runs once during set-up and
 * again when that class changes. OnOK reads both numbers before it writes anything, so a refused
 * number leaves the settings as they were.
 */
#include "timberlist/dialogs/DlgPresettings.h"

#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "timberlist/dialogs/DialogZahlen.h"
#include "timberlist/masterdata/Klassen.h"
#include "timberlist/masterdata/Stammdaten.h"

#include <algorithm>

namespace
{
// The collect modes by their radio buttons, in mode order.
constexpr int kSammelKnoepfe[] = {IDC_QV_COLLECT_NONE, IDC_QV_COLLECT_PROFILE, IDC_QV_COLLECT_ALL,
                                  IDC_QV_COLLECT_MACHINE};
} // namespace

CDlgPresettings::CDlgPresettings(CQvStammdaten& daten, CWnd* pParentWnd)
    : CDlgBase(IDD, pParentWnd), m_Daten(daten)
{
}

BOOL CDlgPresettings::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    const CHolzVorgaben& vorgaben = m_Daten.m_Vorgaben;
    auto* pSchnitt = static_cast<CComboBox*>(GetDlgItem(IDC_QV_PRESET_CUT_CLASS));
    for (const CString& strKlasse : m_Daten.m_SchnittKlassen)
        pSchnitt->AddString(strKlasse);
    auto* pHobel = static_cast<CComboBox*>(GetDlgItem(IDC_QV_PRESET_PLANING));
    for (const CHobelseite& seite : m_Daten.m_HobelSeiten)
        pHobel->AddString(seite.GetText());
    SelectComboItemString(IDC_QV_PRESET_CUT_CLASS, vorgaben.m_strSchnittKlasse);
    SelectComboItemString(IDC_QV_PRESET_PLANING, vorgaben.m_strHobelSeiten);
    // Needs the cutting class selected above, as it reads it from the combo box; the stored
    // quality class is selected afterwards, because this call refills the list.
    FuelleGKlassen();
    SelectComboItemString(
        IDC_QV_PRESET_QUALITY_CLASS,
        m_Daten.IsKombinationGueltig(&vorgaben.m_strSchnittKlasse, &vorgaben.m_strQualitaetsKlasse)
            ? vorgaben.m_strQualitaetsKlasse
            : CString(kKeineKlasse));
    SetItemText(IDC_QV_PRESET_ROUNDING, ZahlText(vorgaben.m_dRundung, kZentimeter));
    SetItemText(IDC_QV_PRESET_ALLOWANCE, ZahlText(vorgaben.m_dZugabe, kZentimeter));
    // The mode indexes the four entries of kSammelKnoepfe, so a stored value outside 0 to 3, such
    // as 4, falls back to not collecting.
    const int nModus = vorgaben.m_nSammelModus >= 0 && vorgaben.m_nSammelModus <= 3
                           ? vorgaben.m_nSammelModus
                           : CHolzVorgaben::kNichtSammeln;
    CheckRadioButton(IDC_QV_COLLECT_NONE, IDC_QV_COLLECT_MACHINE, kSammelKnoepfe[nModus]);
    CheckDlgButton(IDC_QV_CONSIDER_PLANING, vorgaben.m_bHobelLaengen ? 1 : 0);
    return TRUE;
}

void CDlgPresettings::FuelleGKlassen()
{
    const CString strSchnitt = GetItemText(IDC_QV_PRESET_CUT_CLASS);
    // Read before ResetContent, which empties the box and its selection with it.
    const CString strVorher = GetItemText(IDC_QV_PRESET_QUALITY_CLASS);
    auto* pQualitaet = static_cast<CComboBox*>(GetDlgItem(IDC_QV_PRESET_QUALITY_CLASS));
    pQualitaet->ResetContent();
    const std::vector<CString> klassen = m_Daten.GetGKlassen(strSchnitt);
    for (const CString& strKlasse : klassen)
        pQualitaet->AddString(strKlasse);
    // If "A" was chosen and the new cutting class offers "-" and "A", it stays; if it offers "-"
    // and "B", the choice drops to "-".
    const bool bGueltig = std::find(klassen.begin(), klassen.end(), strVorher) != klassen.end();
    SelectComboItemString(IDC_QV_PRESET_QUALITY_CLASS, bGueltig ? strVorher : CString(kKeineKlasse));
}

BOOL CDlgPresettings::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_QV_PRESET_CUT_CLASS && HIWORD(wParam) == CBN_SELCHANGE)
    {
        FuelleGKlassen();
        return TRUE;
    }
    return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgPresettings::OnOK()
{
    // GetZahl reports a refusal itself, so the allowance is read only after the rounding has
    // passed: one message at a time, and the one test below covers both. A typed 0,5 is stored as
    // 0.005.
    const std::optional<double> dRundung = GetZahl(*this, IDC_QV_PRESET_ROUNDING, 0.0, kZentimeter);
    const std::optional<double> dZugabe =
        dRundung ? GetZahl(*this, IDC_QV_PRESET_ALLOWANCE, 0.0, kZentimeter) : std::nullopt;
    if (!dZugabe)
        return;
    CHolzVorgaben& vorgaben = m_Daten.m_Vorgaben;
    vorgaben.m_strSchnittKlasse = GetItemText(IDC_QV_PRESET_CUT_CLASS);
    vorgaben.m_strQualitaetsKlasse = GetItemText(IDC_QV_PRESET_QUALITY_CLASS);
    vorgaben.m_strHobelSeiten = GetItemText(IDC_QV_PRESET_PLANING);
    vorgaben.m_dRundung = *dRundung;
    vorgaben.m_dZugabe = *dZugabe;
    const int nKnopf = GetCheckedRadioButton(IDC_QV_COLLECT_NONE, IDC_QV_COLLECT_MACHINE);
    // Turns the button back into its place in the array, the third one into mode 2. With no button
    // checked the search finds nothing and the mode becomes not collecting.
    const auto stelle = std::find(std::begin(kSammelKnoepfe), std::end(kSammelKnoepfe), nKnopf);
    vorgaben.m_nSammelModus = stelle == std::end(kSammelKnoepfe) ? CHolzVorgaben::kNichtSammeln
                                                                 : static_cast<int>(stelle - kSammelKnoepfe);
    vorgaben.m_bHobelLaengen = IsDlgButtonChecked(IDC_QV_CONSIDER_PLANING) != 0;
    CDlgBase::OnOK();
}
