#include "dialogs/handmade/DlgListBox.h"

CDlgListBox::CDlgListBox(UINT nIDTemplate, CWnd* pParentWnd, const CString& title, const CString& column,
                         BOOL bMultiple)
    : CDlgTamrol(nIDTemplate, pParentWnd), m_Title(title), m_Column(column), m_bMultiple(bMultiple)
{
}

void CDlgListBox::AddEntry(const CString& text, BOOL bSelected)
{
    m_Entries.push_back({text, static_cast<int>(m_Entries.size()), bSelected});
}

BOOL CDlgListBox::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    SetWindowText(m_Title);
    SetItemText(kColumnTitle, m_Column);
    if (m_List.SubclassDlgItem(m_bMultiple ? kMultipleList : kSingleList, this))
        for (const SListEntry& entry : m_Entries)
            m_List.AddItem(entry, -1);
    return TRUE;
}

void CDlgListBox::OnOK()
{
    m_Selection.clear();
    for (int i = 0; m_List.m_hWnd && i < m_List.GetCount(); ++i)
        if (m_bMultiple ? m_List.GetSel(i) > 0 : m_List.GetCurSel() == i)
            m_Selection.push_back(m_List.GetKey(i));
    CDlgTamrol::OnOK();
}
