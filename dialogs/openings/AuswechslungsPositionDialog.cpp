/*
 * Shows and reads back the position of a macro opening. OnInitDialog puts the members into the
 * controls, and OnOK takes them back once the number fields have passed their check.
 */
#include "dialogs/openings/AuswechslungsPositionDialog.h"

#include "values/text/LanguageStrings.h"

namespace
{
// The order matters: index i stands for reference point i + 1, so index 1 is kMitte.
constexpr int kBezugKnoepfe[] = {IDC_AUSWPOS_LINKS, IDC_AUSWPOS_MITTE, IDC_AUSWPOS_RECHTS};
} // namespace

CDlgAuswechsPos::CDlgAuswechsPos(BOOL bStaerken, BOOL bObereHoehe, CWnd* pParentWnd)
    : CDlgTamrol(IDD, pParentWnd), m_bStaerken(bStaerken), m_bObereHoehe(bObereHoehe)
{
}

BOOL CDlgAuswechsPos::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    const int nBezug = m_nBezug >= kLinks && m_nBezug <= kRechts ? m_nBezug : kLinks;
    for (int i = 0; i < 3; ++i)
        SetCheck(kBezugKnoepfe[i], i + 1 == nBezug ? 1 : 0);
    m_AbstandEdit.AttachToDlgItem(IDC_AUSWPOS_LAENGSMASS, this, m_Abstand, nullptr);
    m_HoeheEdit.AttachToDlgItem(IDC_AUSWPOS_HOEHE, this, m_Hoehe, nullptr);
    m_SturzEdit.AttachToDlgItem(IDC_AUSWPOS_STURZ, this, m_Sturz, nullptr);
    m_BruestungEdit.AttachToDlgItem(IDC_AUSWPOS_BRUESTUNG, this, m_Bruestung, nullptr);
    m_SturzEdit.EnableWindow(m_bStaerken);
    m_BruestungEdit.EnableWindow(m_bStaerken);
    if (m_bObereHoehe)
        SetDlgItemText(IDC_AUSWPOS_HOEHE_TEXT, LoadLanguageString(IDS_AUSWPOS_OBERE_HOEHE));
    m_AbstandEdit.SetFocus();
    // FALSE tells the dialog manager that the focus was set here and must stay.
    return FALSE;
}

void CDlgAuswechsPos::OnOK()
{
    // Checked before the first write, so a refused OK leaves all members untouched.
    if (!CheckNumberFieldsOf(*this))
        return;
    m_nBezug = kKeiner;
    for (int i = 0; i < 3; ++i)
        if (IsDlgButtonChecked(kBezugKnoepfe[i]))
            m_nBezug = i + 1;
    m_AbstandEdit.GetWert(&m_Abstand);
    m_HoeheEdit.GetWert(&m_Hoehe);
    // Without bStaerken the two fields are disabled, and the caller's values stay.
    if (m_bStaerken)
    {
        m_SturzEdit.GetWert(&m_Sturz);
        m_BruestungEdit.GetWert(&m_Bruestung);
    }
    CDlgTamrol::OnOK();
}
