/*
 * Builds the architecture settings sheet from a wall page, an optional roof build-up page and a
 * terrain page. Each page fills its controls from the shared settings in OnInitDialog and writes
 * them back in Speichern, which the common base class calls from OnApply. The build-up page also
 * works on member copies of its four values and can notify its creator after saving.
 */
#include "dialogs/settings/PropArchitektur.h"

#include "model/settings/GlobalSettings.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "values/target/DialogTarget.h"
#include "values/text/LanguageStrings.h"

namespace
{
// The section cuts: value and entry text.
constexpr std::pair<int, UINT> kSchnitte[] = {
    {0, IDS_ARCH_SCHNITT_LOT}, {1, IDS_ARCH_SCHNITT_WAAGERECHT}, {2, IDS_ARCH_SCHNITT_SENKRECHT}};
// The controls of each terrain form: the line's width and the block's lower edge.
constexpr int kLinie[] = {IDC_ARCH_GELAENDE_BREITE_TEXT, IDC_ARCH_GELAENDE_BREITE_EINHEIT};
// These are just the texts beside the edit; ZeigeForm switches the edit itself through EnableEdit.
constexpr int kRechteck[] = {IDC_ARCH_GELAENDE_UK_TEXT, IDC_ARCH_GELAENDE_UK_EINHEIT};
} // namespace

BOOL CPropArchitekturSeite::OnInitDialog()
{
    CPropTamrol::OnInitDialog();
    // A page that was shown applies when the sheet is closed with OK.
    SetModified(TRUE);
    return TRUE;
}

// Answers TRUE in every case, so no page can hold up closing the sheet.
BOOL CPropArchitekturSeite::OnApply()
{
    Speichern();
    return TRUE;
}

BEGIN_MESSAGE_MAP(CPropArchitektur1, CPropTamrol)
ON_BN_CLICKED(IDC_ARCH_AUSSENKANTEN, &CPropArchitektur1::OnAussenkanten)
ON_BN_CLICKED(IDC_ARCH_SCHICHTEN, &CPropArchitektur1::OnSchichten)
END_MESSAGE_MAP()

CPropArchitektur1::CPropArchitektur1(CGlobalSettings& settings)
    : CPropArchitekturSeite(IDD_PROP_ARCH_WAENDE, settings)
{
}

BOOL CPropArchitektur1::OnInitDialog()
{
    CPropArchitekturSeite::OnInitDialog();
    // The checks are set first, because the enabling below reads the outer-edge check back from
    // the control.
    SetCheck(IDC_ARCH_AUSSENKANTEN, m_Settings.GetEntryInt("ArchitekturAussenwand"));
    SetCheck(IDC_ARCH_FUELLEN, m_Settings.GetEntryInt("ArchitekturFuellen"));
    SetCheck(IDC_ARCH_SCHICHTEN, m_Settings.GetEntryInt("ArchitekturSchichten"));
    // Outer edges have nothing to hatch; the check keeps its state.
    EnableItem(IDC_ARCH_FUELLEN, !IsChecked(IDC_ARCH_AUSSENKANTEN));
    return TRUE;
}

void CPropArchitektur1::OnAussenkanten()
{
    EnableItem(IDC_ARCH_FUELLEN, FALSE);
}

void CPropArchitektur1::OnSchichten()
{
    EnableItem(IDC_ARCH_FUELLEN, TRUE);
}

void CPropArchitektur1::Speichern()
{
    m_Settings.SetEntryLong("ArchitekturAussenwand", IsChecked(IDC_ARCH_AUSSENKANTEN) ? 1 : 0);
    // A disabled check box still reports its state, so the fill setting survives while outer edges
    // are chosen.
    m_Settings.SetEntryLong("ArchitekturFuellen", IsChecked(IDC_ARCH_FUELLEN) ? 1 : 0);
    m_Settings.SetEntryLong("ArchitekturSchichten", IsChecked(IDC_ARCH_SCHICHTEN) ? 1 : 0);
}

// The four values are copied here; the settings themselves stay as they are until Speichern.
CPropertyDachaufbau::CPropertyDachaufbau(CGlobalSettings& settings, std::function<void()> nachSpeichern)
    : CPropArchitekturSeite(IDD_PROP_ARCH_DACHAUFBAU, settings), m_UnterbauStaerke(settings.m_Arch_Dachaufbau_1),
      m_AufbauStaerke(settings.m_Arch_Dachaufbau_2), m_nUnterbauSchnitt(settings.m_Arch_Dachaufbau_3),
      m_nAufbauSchnitt(settings.m_Arch_Dachaufbau_4), m_NachSpeichern(std::move(nachSpeichern))
{
}

void CPropertyDachaufbau::FuelleSchnitte(CComboBox& combo, int nWert)
{
    combo.ResetContent();
    for (const auto& [nSchnitt, nText] : kSchnitte)
    {
        // In a sorted combo box AddString answers the place where the entry landed, so the value
        // must be attached to that index and not to the loop's position.
        const int nIndex = combo.AddString(LoadLanguageString(nText));
        combo.SetItemData(nIndex, static_cast<DWORD_PTR>(nSchnitt));
    }
    // By value: the entries are sorted by their texts, which differ with the language.
    for (int i = 0; i < combo.GetCount(); ++i)
        if (static_cast<int>(combo.GetItemData(i)) == nWert)
            combo.SetCurSel(i);
}

// Without a selection GetCurSel answers -1 and the previous value is kept. A stored 5, which
// FuelleSchnitte cannot select, is therefore saved as 5 again unless the user picks an entry.
int CPropertyDachaufbau::GewaehlterSchnitt(const CComboBox& combo, int nBisher)
{
    const int nIndex = combo.GetCurSel();
    return nIndex < 0 ? nBisher : static_cast<int>(combo.GetItemData(nIndex));
}

BOOL CPropertyDachaufbau::OnInitDialog()
{
    CPropArchitekturSeite::OnInitDialog();
    m_UnterbauEdit.AttachToDlgItem(IDC_ARCH_UNTERBAU, this, m_UnterbauStaerke, nullptr);
    m_AufbauEdit.AttachToDlgItem(IDC_ARCH_AUFBAU, this, m_AufbauStaerke, nullptr);
    // The combo objects must be bound to their controls before FuelleSchnitte can fill them.
    m_UnterbauSchnitt.SubclassDlgItem(IDC_ARCH_UNTERBAU_SCHNITT, this);
    m_AufbauSchnitt.SubclassDlgItem(IDC_ARCH_AUFBAU_SCHNITT, this);
    FuelleSchnitte(m_UnterbauSchnitt, m_nUnterbauSchnitt);
    FuelleSchnitte(m_AufbauSchnitt, m_nAufbauSchnitt);
    return TRUE;
}

void CPropertyDachaufbau::Speichern()
{
    m_UnterbauEdit.GetWert(&m_UnterbauStaerke);
    m_AufbauEdit.GetWert(&m_AufbauStaerke);
    // The member serves as the fallback and takes the result, so a second Apply starts from the
    // value saved last.
    m_nUnterbauSchnitt = GewaehlterSchnitt(m_UnterbauSchnitt, m_nUnterbauSchnitt);
    m_nAufbauSchnitt = GewaehlterSchnitt(m_AufbauSchnitt, m_nAufbauSchnitt);
    m_Settings.m_Arch_Dachaufbau_1 = m_UnterbauStaerke.m_Value;
    m_Settings.m_Arch_Dachaufbau_2 = m_AufbauStaerke.m_Value;
    m_Settings.m_Arch_Dachaufbau_3 = m_nUnterbauSchnitt;
    m_Settings.m_Arch_Dachaufbau_4 = m_nAufbauSchnitt;
    m_Settings.WriteArchDachaufbau();
    // Runs after the settings are updated and written, so the callback finds the new values. It is
    // optional, and calling an empty std::function would throw.
    if (m_NachSpeichern)
        m_NachSpeichern();
}

BEGIN_MESSAGE_MAP(CPropArchitektur3, CPropTamrol)
ON_BN_CLICKED(IDC_ARCH_GELAENDE_LINIE, &CPropArchitektur3::OnLinie)
ON_BN_CLICKED(IDC_ARCH_GELAENDE_RECHTECK, &CPropArchitektur3::OnRechteck)
END_MESSAGE_MAP()

CPropArchitektur3::CPropArchitektur3(CGlobalSettings& settings)
    : CPropArchitekturSeite(IDD_PROP_ARCH_GELAENDE, settings)
{
}

BOOL CPropArchitektur3::OnInitDialog()
{
    CPropArchitekturSeite::OnInitDialog();
    // Both edits are bound before ZeigeForm, which enables one and disables the other.
    BindNumberEdit(IDC_ARCH_GELAENDE_UK, m_UnterkanteEdit, m_Settings.GetEntryDouble("GelaendeUnterkante"));
    BindNumberEdit(IDC_ARCH_GELAENDE_BREITE, m_BreiteEdit, m_Settings.GetEntryDouble("GelaendeBreite"));
    // Every stored value except 1 counts as the line form.
    const int nForm = m_Settings.GetEntryInt("GelaendeForm") == 1 ? 1 : 0;
    CheckRadioButton(IDC_ARCH_GELAENDE_LINIE, IDC_ARCH_GELAENDE_RECHTECK,
                     nForm == 1 ? IDC_ARCH_GELAENDE_RECHTECK : IDC_ARCH_GELAENDE_LINIE);
    ZeigeForm(nForm);
    m_Schraffur.SubclassDlgItem(IDC_ARCH_GELAENDE_SCHRAFFUR, this);
    m_Schraffur.Fill(m_Settings.GetEntryInt("GelaendeHatch"));
    return TRUE;
}

// Exactly one of the two groups is enabled: form 0 opens the width, form 1 the lower edge. The
// hatch choice is not touched and stays available for both forms.
void CPropArchitektur3::ZeigeForm(int nForm)
{
    for (int nId : kLinie)
        EnableItem(nId, nForm == 0);
    m_BreiteEdit.EnableEdit(nForm == 0);
    for (int nId : kRechteck)
        EnableItem(nId, nForm == 1);
    m_UnterkanteEdit.EnableEdit(nForm == 1);
}

void CPropArchitektur3::OnLinie()
{
    ZeigeForm(0);
}

void CPropArchitektur3::OnRechteck()
{
    ZeigeForm(1);
}

void CPropArchitektur3::Speichern()
{
    // Both numbers are saved whichever form is chosen, so the disabled one is still there when the
    // user switches back.
    m_Settings.SetEntryDouble("GelaendeUnterkante", GetNumberFromEdit(m_UnterkanteEdit));
    m_Settings.SetEntryDouble("GelaendeBreite", GetNumberFromEdit(m_BreiteEdit));
    m_Settings.SetEntryLong("GelaendeHatch", m_Schraffur.GetSelCode());
    m_Settings.SetEntryLong("GelaendeForm", IsChecked(IDC_ARCH_GELAENDE_LINIE) ? 0 : 1);
}

CArchitekturPropertySheet::CArchitekturPropertySheet(CWnd* pParent, CGlobalSettings& settings, bool bMitDachaufbau,
                                                     std::function<void()> nachDachaufbau)
    : CPropertySheet(IDS_ARCHITEKTUR_TITEL, pParent), m_Waende(settings),
      m_Dachaufbau(settings, std::move(nachDachaufbau)), m_Gelaende(settings)
{
    AddPage(&m_Waende);
    // The build-up page is constructed in either case, but without being added it is neither shown
    // nor applied, and its callback does not run. The terrain page is then at index 1 instead of
    // 2.
    if (bMitDachaufbau)
        AddPage(&m_Dachaufbau);
    AddPage(&m_Gelaende);
}
