/*
 * Lets the user pick one column type. The direction given at construction only chooses the
 * caption; OK copies the selected entry's type to m_nTyp, for the caller to read through GetTyp.
 */
#include "timberlist/sorting/DlgSortSpalte.h"

#include "platform/ui/Controls.h"
#include "timberlist/sorting/SortKriterien.h"
#include "values/text/LanguageStrings.h"

CDlgSortSpalte::CDlgSortSpalte(bool bAufsteigend, CWnd* pParentWnd)
    : CDlgBase(IDD, pParentWnd), m_bAufsteigend(bAufsteigend)
{
}

BOOL CDlgSortSpalte::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    CString strTitel = LoadLanguageString(m_bAufsteigend ? ID_QV_SORT_ASCENDING : ID_QV_SORT_DESCENDING);
    // The command's prompt: its tip follows the line break.
    if (const int nUmbruch = strTitel.Find('\n'); nUmbruch >= 0)
        strTitel = strTitel.Mid(nUmbruch + 1);
    SetWindowText(strTitel);
    if (auto* pListe = static_cast<CComboBox*>(GetDlgItem(IDC_QV_SORT_COLUMN)))
    {
        FuelleKriterien(*pListe, false);
        // With "None" left out, OK yields a column type even when the user touches nothing.
        pListe->SetCurSel(0);
    }
    return TRUE;
}

void CDlgSortSpalte::OnOK()
{
    if (const auto* pListe = static_cast<const CComboBox*>(GetDlgItem(IDC_QV_SORT_COLUMN)))
        m_nTyp = GewaehltesKriterium(*pListe);
    CDlgBase::OnOK();
}
