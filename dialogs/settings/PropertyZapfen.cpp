/*
 * Edits the default measures of member connections. One table ties each number edit to its setting
 * and serves loading, binding and saving, while the cone angle, two button groups and one check
 * box are handled singly. The page works on copies and assigns them to the settings only after the
 * base class has agreed to leave.
 */
#include "dialogs/settings/PropertyZapfen.h"

#include "model/settings/GlobalSettings.h"
#include "platform/ui/DataExchange.h"
#include "sprache/common/ids/SettingsIds.h"

using S = CGlobalSettings;

// The row index also selects the entry in m_Masse and m_Edits, so a new row means enlarging those
// arrays too. m_Zapfen_3, m_Zapfen_7 and m_Schwalbenschwanz_5 are absent because they are button
// positions and an angle, not plain numbers.
const std::array<CPropertyZapfen::SMass, 18> CPropertyZapfen::kMasse = {{
    {IDC_ZAP_POSITION, &S::m_Zapfen_4},
    {IDC_ZAP_BREITE, &S::m_Zapfen_1},
    {IDC_ZAP_LAENGE, &S::m_Zapfen_2},
    {IDC_ZAP_BOHR_DURCHMESSER, &S::m_Zapfen3_1},
    {IDC_ZAP_BOHR_ABSTAND, &S::m_Zapfen3_2},
    {IDC_ZAP_EINLASS, &S::m_Zapfen3_3},
    {IDC_ZAP_SS_BREITE, &S::m_Schwalbenschwanz_1},
    {IDC_ZAP_SS_STAERKE, &S::m_Schwalbenschwanz_2},
    {IDC_ZAP_SS_EINLASS, &S::m_Schwalbenschwanz_3},
    {IDC_ZAP_SS_MASS, &S::m_Schwalbenschwanz_4},
    {IDC_ZAP_SS_EINLASS2, &S::m_Schwalbenschwanz_6},
    {IDC_ZAP_FIRSTSPALT, &S::m_Zapfen2_1},
    {IDC_ZAP_BD_PFETTE, &S::m_Bohrdurchmesser_1},
    {IDC_ZAP_BD_SPARREN, &S::m_Bohrdurchmesser_2},
    {IDC_ZAP_BD_FIRSTBLATT, &S::m_Bohrdurchmesser_3},
    {IDC_ZAP_KAMMTIEFE, &S::m_Kammtiefe},
    {IDC_ZAP_STIRNTIEFE, &S::m_Zapfen_5},
    {IDC_ZAP_FERSENTIEFE, &S::m_Zapfen_6},
}};

CPropertyZapfen::CPropertyZapfen(CGlobalSettings& settings)
    : CPropTamrol(IDD_PROP_ZAPFEN), m_Settings(settings), m_Konus(settings.m_Schwalbenschwanz_5),
      m_nZapfenLage(settings.m_Zapfen_3), m_nKerve(settings.m_Zapfen_7),
      m_nFirstblattSeite(settings.m_Firstblattseite)
{
    for (std::size_t i = 0; i < kMasse.size(); ++i)
        m_Masse[i] = settings.*kMasse[i].pMember;
}

void CPropertyZapfen::DoDataExchange(CDataExchange* pDX)
{
    CPropTamrol::DoDataExchange(pDX);
    // The named button must be the first of its group: it stands for 0, the next for 1, and so on.
    DDX_Radio(pDX, IDC_ZAP_MITTE, m_nZapfenLage);
    DDX_Radio(pDX, IDC_ZAP_KERVE_0, m_nKerve);
    DDX_Check(pDX, IDC_ZAP_FIRSTBLATT_SEITE, m_nFirstblattSeite);
}

BOOL CPropertyZapfen::OnInitDialog()
{
    CPropTamrol::OnInitDialog();
    for (std::size_t i = 0; i < kMasse.size(); ++i)
        BindNumberEdit(kMasse[i].nId, m_Edits[i], m_Masse[i]);
    // No callback is passed here, so the page takes no part in judging the angle while it is
    // edited.
    m_KonusEdit.AttachToDlgItem(IDC_ZAP_SS_KONUS, this, m_Konus, nullptr);
    return TRUE;
}

BOOL CPropertyZapfen::OnKillActive()
{
    if (!CPropTamrol::OnKillActive())
        return FALSE;
    for (std::size_t i = 0; i < kMasse.size(); ++i)
    {
        // Read only after the base call, so a refused page leaves both the copies and the settings
        // of these numbers as they were.
        m_Masse[i] = GetNumberFromEdit(m_Edits[i]);
        m_Settings.*kMasse[i].pMember = m_Masse[i];
    }
    m_KonusEdit.GetWert(&m_Konus);
    // The setting is rebuilt from the numeric value alone.
    m_Settings.m_Schwalbenschwanz_5 = Winkel(m_Konus.m_Value);
    m_Settings.m_Zapfen_3 = m_nZapfenLage;
    m_Settings.m_Zapfen_7 = m_nKerve;
    m_Settings.m_Firstblattseite = m_nFirstblattSeite;
    // Stores the whole group at once and therefore comes after the last assignment.
    m_Settings.WriteZapfen();
    return TRUE;
}
