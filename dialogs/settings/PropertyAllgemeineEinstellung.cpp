/*
 * Edits a copy of the general options and writes it back in one go when the page is left. The
 * constructor fills the copy, OnInitDialog binds the edits and lets DoDataExchange fill further
 * controls, and OnKillActive collects the input, compares it with the old settings, stores it and
 * announces the difference. Two check boxes have no copy in the page: their state goes straight
 * between the settings entries and the controls.
 */
#include "dialogs/settings/PropertyAllgemeineEinstellung.h"

#include "dialogs/settings/DataChangedParam.h"
#include "model/settings/GlobalSettings.h"
#include "platform/base/Profile.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "sprache/common/ids/SettingsIds.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr LPCTSTR kSpracheSection = "SPRACHE";
constexpr LPCTSTR kSpracheKey = "SPRACHE";
// A reminder needs at least a minute: 0 would ask at every tick of the clock.
constexpr int kMinuten = 1;
constexpr int kMinutenMax = 24 * 60;

Int Gesetzt(int nValue)
{
    Int value(nValue);
    value.m_Status = CBasisWert::kEntered;
    return value;
}
} // namespace

CPropertyAllgemeineEinstellung::CPropertyAllgemeineEinstellung(CGlobalSettings& settings)
    : CPropTamrol(IDD_PROP_ALLGEMEIN), m_Settings(settings), m_nZwischenmass(settings.m_Grundeinstellung2_1),
      m_nSchifterAbbund(settings.m_Grundeinstellung2_2), m_nKoordinaten(settings.m_Grundeinstellung2_3),
      m_nDxfExport(settings.m_DXF_EXPORT), m_nErinnern(settings.m_ErinnernSpeichern_1),
      m_nErinnernMinuten(settings.m_ErinnernSpeichern_2),
      m_nEingabeformat(settings.GetEntryInt("Eingabeformat")),
      m_LaengenNachkomma(Gesetzt(settings.GetEntryInt("Zahl_Nachkomma"))),
      m_WinkelNachkomma(Gesetzt(settings.GetEntryInt("Winkel_Nachkomma")))
{
    char letter[16] = {};
    // The language is read straight from the profile file, and OnKillActive writes it back the
    // same way under the same section and key.
    GetPrivateProfileString(kSpracheSection, kSpracheKey, "", letter, sizeof letter,
                            settings.GetProfilePath());
    m_nSprache = SprachIndex(letter);
}

int CPropertyAllgemeineEinstellung::SprachIndex(const CString& letter)
{
    // Starts at 1 because index 0 is also the answer when nothing matches. The comparison is
    // case-sensitive: "F" gives 2, while "f" gives 0.
    for (int i = 1; i < static_cast<int>(std::size(kSprachen)); ++i)
        if (letter == kSprachen[i])
            return i;
    return 0;
}

void CPropertyAllgemeineEinstellung::DoDataExchange(CDataExchange* pDX)
{
    CPropTamrol::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_ALLG_ZWISCHENMASS, m_nZwischenmass);
    DDX_Radio(pDX, IDC_ALLG_SCHIFTER_SCHRAEGE, m_nSchifterAbbund);
    DDX_Radio(pDX, IDC_ALLG_ABSOLUT, m_nKoordinaten);
    DDX_Check(pDX, IDC_ALLG_DXF_LINIEN, m_nDxfExport);
    DDX_Check(pDX, IDC_ALLG_ERINNERN, m_nErinnern);
    DDX_Text(pDX, IDC_ALLG_ERINNERN_MINUTEN, m_nErinnernMinuten);
    // Has to follow the exchange of the same control directly, because a failed check puts the
    // focus on the control exchanged last. Accepted are 1 to 1440 minutes, that is up to one day.
    DDV_MinMaxInt(pDX, m_nErinnernMinuten, kMinuten, kMinutenMax);
    DDX_Radio(pDX, IDC_ALLG_DEUTSCH, m_nSprache);
}

BOOL CPropertyAllgemeineEinstellung::OnInitDialog()
{
    // A stored interval below a minute is shown as the shortest one.
    m_nErinnernMinuten = std::max(m_nErinnernMinuten, kMinuten);
    m_LaengenEdit.BindIntEdit(IDC_ALLG_NACHKOMMA_LAENGE, this, m_LaengenNachkomma, nullptr);
    m_WinkelEdit.BindIntEdit(IDC_ALLG_NACHKOMMA_WINKEL, this, m_WinkelNachkomma, nullptr);
    SetCheck(IDC_ALLG_DRUCKERNAME,
             m_Settings.GetEntryInt("OriginalDruckerName") ? BST_CHECKED : BST_UNCHECKED);
    SetCheck(IDC_ALLG_OPENGL_LINIEN, m_Settings.GetEntryInt("OpenGL_mit_Line") ? BST_CHECKED : BST_UNCHECKED);
    if (auto* pFormat = dynamic_cast<CComboBox*>(GetDlgItem(IDC_ALLG_EINGABEFORMAT)))
        pFormat->SetCurSel(m_nEingabeformat);
    // Comes last because the base call runs DoDataExchange towards the controls, and the raised
    // interval must be in its member by then.
    return CPropTamrol::OnInitDialog();
}

int CPropertyAllgemeineEinstellung::ChangeFlags() const
{
    using P = CDataChangedParam;
    return P::IfChanged(m_nSchifterAbbund, m_Settings.m_Grundeinstellung2_2, P::kSchifterAbbund) |
           P::IfChanged(m_nZwischenmass, m_Settings.m_Grundeinstellung2_1, P::kZwischenmass) |
           P::IfChanged(m_nKoordinaten, m_Settings.m_Grundeinstellung2_3, P::kKoordinaten) |
           P::IfChanged(m_nDxfExport, m_Settings.m_DXF_EXPORT, P::kDxfMehrflaechen);
}

BOOL CPropertyAllgemeineEinstellung::OnKillActive()
{
    // The base call runs DoDataExchange towards the members, so they hold the new input only from
    // here on. A refused value ends the method before anything is stored.
    if (!CPropTamrol::OnKillActive())
        return FALSE;
    // Must be computed before the assignments below: if the stored m_Grundeinstellung2_3 is 0 and
    // the page holds 1, kKoordinaten is set now, but after the assignment both sides would be 1
    // and the change would go unnoticed.
    const int nFlags = ChangeFlags();

    const int nLaengen = GetIntFromEdit(m_LaengenEdit);
    const int nWinkel = GetIntFromEdit(m_WinkelEdit);
    // GetCurSel gives -1 when no entry is selected; the format read by the constructor is then
    // kept.
    if (const auto* pFormat = dynamic_cast<const CComboBox*>(GetDlgItem(IDC_ALLG_EINGABEFORMAT));
        pFormat && pFormat->GetCurSel() >= 0)
        m_nEingabeformat = pFormat->GetCurSel();
    // The number formats are held twice, as named entries, from which the constructor reads, and
    // as members set further down. Both have to change together.
    m_Settings.SetEntryLong("Zahl_Nachkomma", nLaengen);
    m_Settings.SetEntryLong("Winkel_Nachkomma", nWinkel);
    m_Settings.SetEntryLong("Eingabeformat", m_nEingabeformat);
    m_Settings.SetEntryLong("OriginalDruckerName", IsChecked(IDC_ALLG_DRUCKERNAME) ? 1 : 0);
    m_Settings.SetEntryLong("OpenGL_mit_Line", IsChecked(IDC_ALLG_OPENGL_LINIEN) ? 1 : 0);

    m_Settings.m_Grundeinstellung2_1 = m_nZwischenmass;
    m_Settings.m_Grundeinstellung2_2 = m_nSchifterAbbund;
    m_Settings.m_Grundeinstellung2_3 = m_nKoordinaten;
    m_Settings.m_DXF_EXPORT = m_nDxfExport;
    m_Settings.m_Zahl_Nachkomma = nLaengen;
    m_Settings.m_Winkel_Nachkomma = nWinkel;
    m_Settings.m_Eingabeformat = m_nEingabeformat;
    m_Settings.m_ErinnernSpeichern_1 = m_nErinnern;
    m_Settings.m_ErinnernSpeichern_2 = m_nErinnernMinuten;

    WritePrivateProfileString(kSpracheSection, kSpracheKey, kSprachen[m_nSprache],
                              m_Settings.GetProfilePath());
    m_Settings.WriteAllgemein();
    AnnounceChanges(nFlags);
    return TRUE;
}
