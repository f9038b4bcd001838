/*
 * Shows seven numbers of the settings and the construction mode of the open project. The numbers
 * run through one table, kWerte, whose index also selects the page's copy in m_Werte and the edit
 * in m_Edits, so loading, binding and storing are plain loops. Leaving the page stores the
 * numbers, then the mode if a project is open, and finally announces what changed.
 */
#include "dialogs/settings/PropertyAllgemeineEinstellungBV.h"

#include "dialogs/general/DialogFrame.h"
#include "dialogs/settings/DataChangedParam.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/settings/GlobalSettings.h"
#include "sprache/common/ids/SettingsIds.h"

namespace
{
constexpr LONG kLaenge = 1;
constexpr LONG kFlaeche = 2;
} // namespace

// The order matters: OnKillActive compares entries 0, 1 and 2 by their fixed index to find the
// change flags. A new entry belongs at the end, and the array sizes in the header must grow with
// it.
const std::array<CPropertyAllgemeineEinstellung_BV::SWert, 7> CPropertyAllgemeineEinstellung_BV::kWerte = {{
    {IDC_BV_OEFFNUNG_WAND, &CGlobalSettings::m_Grundeinstellung_1, true},
    {IDC_BV_OEFFNUNG_BODEN, &CGlobalSettings::m_AbzugsflaecheBoden, true},
    {IDC_BV_ZUGABE_DOPPELZANGE, &CGlobalSettings::m_Grundeinstellung_6, false},
    {IDC_BV_DDS_LOTMASS, &CGlobalSettings::m_DDS_EXPORT, false},
    {IDC_BV_DACH_WAND, &CGlobalSettings::m_Dachwandangleich, false},
    {IDC_BV_AUSSENWAND, &CGlobalSettings::m_Mauerbreiten_1, false},
    {IDC_BV_INNENWAND, &CGlobalSettings::m_Mauerbreiten_2, false},
}};

CPropertyAllgemeineEinstellung_BV::CPropertyAllgemeineEinstellung_BV(CGlobalSettings& settings)
    : CPropTamrol(IDD_PROP_ALLGEMEIN_BV), m_Settings(settings)
{
    for (std::size_t i = 0; i < kWerte.size(); ++i)
        m_Werte[i] = settings.*kWerte[i].pMember;
}

BOOL CPropertyAllgemeineEinstellung_BV::OnInitDialog()
{
    CPropTamrol::OnInitDialog();
    SetDlgItemText(IDC_BV_VERSION, CBauvorhaben::kVersionsText);
    const CBauvorhaben* pProjekt = CDialogFrame::Get().GetBauvorhaben();
    if (pProjekt)
    {
        SetDlgItemText(IDC_BV_ERSTELLT, pProjekt->m_strErstellVersion);
        SetDlgItemText(IDC_BV_GESPEICHERT, pProjekt->m_strSpeicherVersion);
    }
    for (std::size_t i = 0; i < kWerte.size(); ++i)
        BindNumberEdit(kWerte[i].nId, m_Edits[i], m_Werte[i], nullptr,
                       kWerte[i].bFlaeche ? kFlaeche : kLaenge);
    // The mode is chosen once: a project whose mode is not yet chosen shows one layer.
    const int nModus = pProjekt ? pProjekt->GetKonstruktionsart() : -1;
    SetCheck(IDC_BV_EINSCHICHTIG,
             nModus == CBauvorhaben::kNichtGewaehlt || nModus == CBauvorhaben::kEineSchicht);
    SetCheck(IDC_BV_MEHRSCHICHTIG, nModus == CBauvorhaben::kMehrereSchichten);
    EnableItem(IDC_BV_EINSCHICHTIG, nModus == CBauvorhaben::kNichtGewaehlt);
    EnableItem(IDC_BV_MEHRSCHICHTIG, nModus == CBauvorhaben::kNichtGewaehlt);
    return TRUE;
}

BOOL CPropertyAllgemeineEinstellung_BV::OnKillActive()
{
    // Read before the base class decides. If it refuses, only the page's copy has changed and the
    // settings keep their old values.
    for (std::size_t i = 0; i < kWerte.size(); ++i)
        m_Werte[i] = GetNumberFromEdit(m_Edits[i]);
    if (!CPropTamrol::OnKillActive())
        return FALSE;
    using P = CDataChangedParam;
    // Compared while the settings still hold the old numbers, so this has to precede the loop that
    // stores them. Both opening areas share one flag; the last four values have none, and changing
    // only those leads to AnnounceChanges(0), which updates the bars alone.
    const int nFlags = P::IfChanged(m_Werte[0], m_Settings.m_Grundeinstellung_1, P::kOeffnungsflaeche) |
                       P::IfChanged(m_Werte[1], m_Settings.m_AbzugsflaecheBoden, P::kOeffnungsflaeche) |
                       P::IfChanged(m_Werte[2], m_Settings.m_Grundeinstellung_6, P::kDoppelzangenZugabe);
    for (std::size_t i = 0; i < kWerte.size(); ++i)
        m_Settings.*kWerte[i].pMember = m_Werte[i];
    m_Settings.WriteGrundeinstellung();
    if (CBauvorhaben* pProjekt = CDialogFrame::Get().GetBauvorhaben())
    {
        // Leaving the page untouched also settles the mode: a project without a choice shows one
        // layer checked, and this is stored as kEineSchicht with the status kEntered.
        pProjekt->m_Konstruktionsart.m_Value =
            IsChecked(IDC_BV_MEHRSCHICHTIG) ? CBauvorhaben::kMehrereSchichten : CBauvorhaben::kEineSchicht;
        pProjekt->m_Konstruktionsart.m_Status = CBasisWert::kEntered;
    }
    AnnounceChanges(nFlags);
    return TRUE;
}
