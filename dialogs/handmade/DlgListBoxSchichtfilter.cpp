/*
 * Lists the layers as entries of a multiple-choice list and writes the selection back into their
 * m_Filter values, where 0 means shown and 1 hidden. Rows and layer numbers differ by the first
 * number, which both directions rely on.
 */
#include "dialogs/handmade/DlgListBoxSchichtfilter.h"

#include "values/numbers/NumberText.h"

namespace
{
// Layer 0 of a set counted from 0 is no layer of its own; it is listed as this line.
constexpr const char* kSeparator = "---------------------------------------";
} // namespace

CDlg_ListBox_Schichtfilter::CDlg_ListBox_Schichtfilter(CWnd* pParentWnd, const CString& title,
                                                       const CString& column, CSchichten* pSchichten)
    : CDlgListBox(IDD, pParentWnd, title, column), m_pSchichten(pSchichten)
{
    SetMultiSelect(TRUE);
}

BOOL CDlg_ListBox_Schichtfilter::OnInitDialog()
{
    // Starting the dialog again would otherwise append the layers a second time.
    Clear();
    for (int i = m_pSchichten->GetErsteNr(); i <= m_pSchichten->GetLetzteNr(); ++i)
    {
        const CSchicht* pSchicht = m_pSchichten->GetSchicht(i);
        CString text(kSeparator);
        if (i != 0)
        {
            IntWertToText(text, Int(i));
            text += "- " + pSchicht->GetName();
        }
        AddEntry(text, pSchicht->m_Filter.m_Value == 0);
    }
    CDlgListBox::OnInitDialog();
    ShowItem(kHelpButton, SW_HIDE);
    return TRUE;
}

void CDlg_ListBox_Schichtfilter::OnOK()
{
    // The base collects the chosen rows, which the second loop needs.
    CDlgListBox::OnOK();
    for (int i = m_pSchichten->GetErsteNr(); i <= m_pSchichten->GetLetzteNr(); ++i)
        m_pSchichten->GetSchicht(i)->m_Filter = Int(1);
    // With first number 1, row 2 is layer 3. All layers were hidden just before, so only chosen
    // ones end up shown.
    for (int j : GetChosenRows())
        if (const int n = m_pSchichten->GetErsteNr() + j; m_pSchichten->HatSchicht(n))
            m_pSchichten->GetSchicht(n)->m_Filter = Int(0);
}
