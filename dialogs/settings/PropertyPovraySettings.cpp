/*
 * Keeps the choice of a roof picture, a wall picture and a background as text in one section of
 * the profile. The two picture tables drive the page: a combo box row is used as the index into
 * its table when the box is filled, previewed and saved. OnInitDialog fills the boxes and then
 * draws the previews, and a new selection only redraws them. The profile is written in
 * OnKillActive, once the base class has agreed to leave the page.
 */
#include "dialogs/settings/PropertyPovraySettings.h"

#include "model/settings/GlobalSettings.h"
#include "platform/base/Profile.h"
#include "platform/ui/Controls.h"
#include "sprache/common/ids/SettingsIds.h"
#include "values/text/LanguageStrings.h"

#include <cstdlib>

// The order here is the order of the rows, so the combo box must not sort its strings. The first
// entry is both the default and the fallback for an unknown name. The profile holds the file name
// and not the row, so moving an entry keeps a stored choice, while renaming its file sends that
// choice back to row 0.
const std::array<CPropertyPovraySettings::SBild, 5> CPropertyPovraySettings::kDachbilder = {{
    {IDS_POV_PFANNE_ROT, IDB_POV_PFANNE_ROT, "d_rot1.tga"},
    {IDS_POV_PFANNE_SCHWARZ, IDB_POV_PFANNE_SCHWARZ, "d_schwa1.tga"},
    {IDS_POV_PFANNE_GRUEN, IDB_POV_PFANNE_GRUEN, "d_gruen1.tga"},
    {IDS_POV_PFANNE_BLAU, IDB_POV_PFANNE_BLAU, "d_blau1.tga"},
    {IDS_POV_BIBER_ROT, IDB_POV_BIBER_ROT, "d_rot2.tga"},
}};

const std::array<CPropertyPovraySettings::SBild, 5> CPropertyPovraySettings::kWandbilder = {{
    {IDS_POV_KLINKER, IDB_POV_KLINKER, "1klink.tga"},
    {IDS_POV_PUTZ, IDB_POV_PUTZ, "1putz.tga"},
    {IDS_POV_FACHWERK_KLINKER, IDB_POV_FACHWERK_KLINKER, "2klink.tga"},
    {IDS_POV_FACHWERK_PUTZ, IDB_POV_FACHWERK_PUTZ, "2putz.tga"},
    {IDS_POV_BRETTER, IDB_POV_BRETTER, "3brett.tga"},
}};

namespace
{
// These keys are used for reading and for writing alike. A changed spelling makes values that are
// already stored unreachable, and the defaults apply again.
constexpr const char* kHintergrund = "Hintergrundfarbe";
constexpr const char* kPfannenbild = "Pfannenbild";
constexpr const char* kWandbild = "Wandbild";
// The background buttons in the order of their values (0 white, 1 colour).
constexpr int kHintergrundIds[] = {IDC_POV_WEISS, IDC_POV_FARBE};
} // namespace

// Both boxes share one handler, which redraws both previews, so it need not find out which box
// changed.
BEGIN_MESSAGE_MAP(CPropertyPovraySettings, CPropTamrol)
ON_CBN_SELCHANGE(IDC_POV_DACH, &CPropertyPovraySettings::OnBildGewechselt)
ON_CBN_SELCHANGE(IDC_POV_WAND, &CPropertyPovraySettings::OnBildGewechselt)
END_MESSAGE_MAP()

CPropertyPovraySettings::CPropertyPovraySettings(CGlobalSettings& settings)
    : CPropTamrol(IDD_PROP_POVRAY), m_Settings(settings)
{
}

// Returns the default when the key is missing from the profile. Text longer than 255 characters is
// cut, because the buffer also has to hold the terminator.
CString CPropertyPovraySettings::Lese(const char* pszKey, const char* pszDefault) const
{
    char buffer[256] = {};
    GetPrivateProfileString(kSection, pszKey, pszDefault, buffer, sizeof buffer, m_Settings.GetProfilePath());
    return buffer;
}

void CPropertyPovraySettings::ZeigeBilder(int nCombo, const std::array<SBild, 5>& bilder, const char* pszKey,
                                          const char* pszDefault)
{
    // The cast yields null both for a missing control and for one of another class, and the box is
    // then left alone.
    auto* pCombo = dynamic_cast<CComboBox*>(GetDlgItem(nCombo));
    if (!pCombo)
        return;
    for (const SBild& bild : bilder)
        pCombo->AddString(LoadLanguageString(bild.nName));
    // The file name must match exactly; anything else shows the first picture.
    const CString datei = Lese(pszKey, pszDefault);
    // Starting at 0 makes the first picture the result when no name matches. The roof value
    // "d_blau1.tga", for example, gives row 3, while "D_BLAU1.TGA" gives row 0 because the
    // comparison respects case.
    int nZeile = 0;
    for (std::size_t i = 0; i < bilder.size(); ++i)
        if (datei == bilder[i].pszDatei)
            nZeile = static_cast<int>(i);
    pCombo->SetCurSel(nZeile);
}

BOOL CPropertyPovraySettings::OnInitDialog()
{
    CPropTamrol::OnInitDialog();
    m_DachVorschau.SubclassDlgItem(IDC_POV_DACH_BILD, this);
    m_WandVorschau.SubclassDlgItem(IDC_POV_WAND_BILD, this);
    ZeigeBilder(IDC_POV_DACH, kDachbilder, kPfannenbild, kDachbilder[0].pszDatei);
    ZeigeBilder(IDC_POV_WAND, kWandbilder, kWandbild, kWandbilder[0].pszDatei);
    // The default names the blue colour but reads as 50: neither value, so white.
    const int nHintergrund = std::atoi(Lese(kHintergrund, "50,153,204"));
    // Only the number 1 selects colour. A stored "0" and the 50 read from the default both end at
    // white.
    const int nCheck = nHintergrund == 1 ? IDC_POV_FARBE : IDC_POV_WEISS;
    CheckRadioButton(IDC_POV_FARBE, IDC_POV_WEISS, nCheck);
    // SetCurSel sends no selection message, so the first previews have to be drawn by this direct
    // call, after both boxes are filled and both preview controls are attached.
    OnBildGewechselt();
    return TRUE;
}

void CPropertyPovraySettings::OnBildGewechselt()
{
    ZeigeVorschau(IDC_POV_DACH, m_DachVorschau, kDachbilder);
    ZeigeVorschau(IDC_POV_WAND, m_WandVorschau, kWandbilder);
}

void CPropertyPovraySettings::ZeigeVorschau(int nCombo, CBildVorschau& vorschau, const std::array<SBild, 5>& bilder)
{
    const auto* pCombo = dynamic_cast<CComboBox*>(GetDlgItem(nCombo));
    // GetCurSel gives -1 when no row is selected, the same value as for a missing box. Both cases
    // fail the range check below and pass bitmap 0 to the preview.
    const int nZeile = pCombo ? pCombo->GetCurSel() : -1;
    vorschau.SetBild(nZeile >= 0 && nZeile < static_cast<int>(bilder.size())
                         ? bilder[static_cast<std::size_t>(nZeile)].nBitmap
                         : 0);
}

BOOL CPropertyPovraySettings::OnKillActive()
{
    // The base class decides first; if it refuses, the profile stays as it was.
    if (!CPropTamrol::OnKillActive())
        return FALSE;
    const CString profile = m_Settings.GetProfilePath();
    // The index of the checked button is the stored value: white writes "0" and colour writes "1",
    // which is what OnInitDialog compares with. If neither is checked, the key is not written.
    for (std::size_t i = 0; i < std::size(kHintergrundIds); ++i)
        if (IsChecked(kHintergrundIds[i]))
        {
            CString text;
            text.Format("%d", static_cast<int>(i));
            WritePrivateProfileString(kSection, kHintergrund, text, profile);
            break;
        }
    // Writes the file name of the selected row. Without a valid selection the key keeps its old
    // content.
    const auto schreibe = [&](int nCombo, const std::array<SBild, 5>& bilder, const char* pszKey)
    {
        const auto* pCombo = dynamic_cast<CComboBox*>(GetDlgItem(nCombo));
        const int nZeile = pCombo ? pCombo->GetCurSel() : -1;
        if (nZeile >= 0 && nZeile < static_cast<int>(bilder.size()))
            WritePrivateProfileString(kSection, pszKey, bilder[static_cast<std::size_t>(nZeile)].pszDatei, profile);
    };
    schreibe(IDC_POV_DACH, kDachbilder, kPfannenbild);
    schreibe(IDC_POV_WAND, kWandbilder, kWandbild);
    return TRUE;
}
