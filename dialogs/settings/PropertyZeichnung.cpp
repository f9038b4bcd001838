/*
 * Copies the drawing settings into members when the page is made, shows them in the controls and
 * writes them back when the page is left. Values reach the controls in three ways: the radio group
 * and most check boxes through DoDataExchange, the three numbers through bound edits, and the font
 * sizes and hidden-line boxes by hand in OnInitDialog and OnKillActive. OnKillActive first reads
 * the controls, then compares with the settings, then overwrites and writes them, and announces
 * the changes last. That order matters, because the comparison needs the old settings.
 */
#include "dialogs/settings/PropertyZeichnung.h"

#include "dialogs/settings/DataChangedParam.h"
#include "model/settings/GlobalSettings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "sprache/common/ids/SettingsIds.h"

namespace
{
// Entry i is the check box of m_Draufmass[i], which in turn is stored as m_Draufmass_1 to
// m_Draufmass_5. DoDataExchange loops over the size of the array, not of this table, so both must
// keep the same length and order.
constexpr int kDraufmassIds[] = {IDC_ZEICH_DRAUF_ZEIGEN, IDC_ZEICH_DRAUF_GAUPEN, IDC_ZEICH_DRAUF_FENSTER,
                                 IDC_ZEICH_DRAUF_KAMINE, IDC_ZEICH_DRAUF_INNENWAENDE};
constexpr int kSchriftgroessen = 3;
} // namespace

// The page edits copies, so the settings keep their old values until OnKillActive. The reference
// is kept, so the settings must outlive the page. A stored grid of 0.005 starts as 0.01, while
// 0.25 is taken as it is.
CPropertyZeichnung::CPropertyZeichnung(CGlobalSettings& settings)
    : CPropTamrol(IDD_PROP_ZEICHNUNG), m_Settings(settings), m_nVerdecktFarbe(settings.m_HiddenLine_1),
      m_nVerdecktGebrochen(settings.m_HiddenLine_2),
      // Also a grid that is no number is raised to the smallest.
      m_dKehlbohlen(settings.m_Kehlbohlenrasterung >= kMinKehlbohlen ? settings.m_Kehlbohlenrasterung
                                                                     : kMinKehlbohlen),
      m_nKervenDetail(settings.m_KERVENDETAIL), m_nKervenImmer(settings.m_KERVEN),
      m_nPfettenMessung(settings.m_Obholzvermassung), m_dMaxHoehe(settings.m_Balkenlagen_Schnitt_1),
      m_dMinHoehe(settings.m_Balkenlagen_Schnitt_2), m_Draufmass{settings.m_Draufmass_1,
                                                                 settings.m_Draufmass_2,
                                                                 settings.m_Draufmass_3,
                                                                 settings.m_Draufmass_4,
                                                                 settings.m_Draufmass_5},
      m_nSchriftMasslinien(settings.m_Schriftgroessen_1), m_nSchriftHolztext(settings.m_Schriftgroessen_2),
      m_nRasterDrucken(settings.GetEntryInt("PrintGrid"))
{
}

void CPropertyZeichnung::DoDataExchange(CDataExchange* pDX)
{
    CPropTamrol::DoDataExchange(pDX);
    // Holds the zero-based position of the checked button in the group that starts at
    // IDC_ZEICH_LOT, or -1 when none is checked.
    DDX_Radio(pDX, IDC_ZEICH_LOT, m_nPfettenMessung);
    DDX_Check(pDX, IDC_ZEICH_KERVENDETAIL, m_nKervenDetail);
    DDX_Check(pDX, IDC_ZEICH_KERVEN_IMMER, m_nKervenImmer);
    for (std::size_t i = 0; i < m_Draufmass.size(); ++i)
        DDX_Check(pDX, kDraufmassIds[i], m_Draufmass[i]);
    DDX_Check(pDX, IDC_ZEICH_RASTER_DRUCKEN, m_nRasterDrucken);
}

void CPropertyZeichnung::ShowSchriftgroesse(CWnd& page, int nErster, int nGroesse)
{
    // The buttons run opposite to the sizes: size 2 checks nErster, size 1 checks nErster + 1 and
    // size 0 checks nErster + 2. The three control IDs must therefore be consecutive. The other
    // buttons of the group are cleared in the same pass.
    for (int i = 0; i < kSchriftgroessen; ++i)
        page.CheckDlgButton(nErster + i, nGroesse == kSchriftgroessen - 1 - i);
}

int CPropertyZeichnung::ReadSchriftgroesse(const CWnd& page, int nErster)
{
    // The last button is not asked, because its size 0 is also the answer when nothing is checked.
    // With nErster + 1 checked, i is 1 and the result is 3 - 1 - 1 = 1.
    for (int i = 0; i < kSchriftgroessen - 1; ++i)
        if (page.IsDlgButtonChecked(nErster + i))
            return kSchriftgroessen - 1 - i;
    return 0;
}

BOOL CPropertyZeichnung::OnInitDialog()
{
    CPropTamrol::OnInitDialog();
    BindNumberEdit(IDC_ZEICH_KEHLBOHLEN, m_KehlbohlenEdit, m_dKehlbohlen);
    BindNumberEdit(IDC_ZEICH_MAX_HOEHE, m_MaxHoeheEdit, m_dMaxHoehe);
    BindNumberEdit(IDC_ZEICH_MIN_HOEHE, m_MinHoeheEdit, m_dMinHoehe);
    ShowSchriftgroesse(*this, IDC_ZEICH_MASS_25, m_nSchriftMasslinien);
    ShowSchriftgroesse(*this, IDC_ZEICH_HOLZ_25, m_nSchriftHolztext);
    // The two hidden-line boxes are not part of DoDataExchange, so they are set here and read back
    // in OnKillActive. A non-zero setting shows as checked and comes back as 1.
    SetCheck(IDC_ZEICH_VERDECKT_FARBE, m_nVerdecktFarbe ? BST_CHECKED : BST_UNCHECKED);
    SetCheck(IDC_ZEICH_VERDECKT_GEBROCHEN, m_nVerdecktGebrochen ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

BOOL CPropertyZeichnung::OnKillActive()
{
    m_dKehlbohlen = GetNumberFromEdit(m_KehlbohlenEdit);
    m_dMaxHoehe = GetNumberFromEdit(m_MaxHoeheEdit);
    m_dMinHoehe = GetNumberFromEdit(m_MinHoeheEdit);
    m_nVerdecktGebrochen = IsChecked(IDC_ZEICH_VERDECKT_GEBROCHEN) ? 1 : 0;
    m_nVerdecktFarbe = IsChecked(IDC_ZEICH_VERDECKT_FARBE) ? 1 : 0;
    // When the base refuses, the page stays active and no setting has been touched yet; only the
    // members above hold the new input.
    if (!CPropTamrol::OnKillActive())
        return FALSE;
    m_Settings.SetEntryLong("PrintGrid", m_nRasterDrucken);

    using P = CDataChangedParam;
    // Has to run before the assignments below, after which page and settings would be equal and no
    // change could be found. Only these five values feed the flags; a new grid, height, user
    // measure, font size or grid printing is stored without one.
    const int nFlags = P::IfChanged(m_nPfettenMessung, m_Settings.m_Obholzvermassung, P::kPfettenMessung) |
                       P::IfChanged(m_nKervenDetail, m_Settings.m_KERVENDETAIL, P::kKervenDetails) |
                       P::IfChanged(m_nKervenImmer, m_Settings.m_KERVEN, P::kKervenImmer) |
                       P::IfChanged(m_nVerdecktFarbe, m_Settings.m_HiddenLine_1, P::kVerdeckteFarbe) |
                       P::IfChanged(m_nVerdecktGebrochen, m_Settings.m_HiddenLine_2, P::kVerdecktGebrochen);

    m_Settings.m_HiddenLine_1 = m_nVerdecktFarbe;
    m_Settings.m_HiddenLine_2 = m_nVerdecktGebrochen;
    m_Settings.m_Kehlbohlenrasterung = m_dKehlbohlen;
    m_Settings.m_KERVENDETAIL = m_nKervenDetail;
    m_Settings.m_KERVEN = m_nKervenImmer;
    m_Settings.m_Obholzvermassung = m_nPfettenMessung;
    m_Settings.m_Balkenlagen_Schnitt_1 = m_dMaxHoehe;
    m_Settings.m_Balkenlagen_Schnitt_2 = m_dMinHoehe;
    m_Settings.m_Draufmass_1 = m_Draufmass[0];
    m_Settings.m_Draufmass_2 = m_Draufmass[1];
    m_Settings.m_Draufmass_3 = m_Draufmass[2];
    m_Settings.m_Draufmass_4 = m_Draufmass[3];
    m_Settings.m_Draufmass_5 = m_Draufmass[4];
    // The font sizes come straight from the buttons; their two members only serve to fill the
    // groups in OnInitDialog.
    m_Settings.m_Schriftgroessen_1 = ReadSchriftgroesse(*this, IDC_ZEICH_MASS_25);
    m_Settings.m_Schriftgroessen_2 = ReadSchriftgroesse(*this, IDC_ZEICH_HOLZ_25);
    // The write calls follow all assignments, so they find the new values in the settings.
    m_Settings.WriteZeichnung();
    m_Settings.WriteDraufmass();
    m_Settings.WriteAllgemein();
    // Comes last so that whoever is told finds the settings already updated. It is also called
    // when nFlags is 0.
    AnnounceChanges(nFlags);
    return TRUE;
}
