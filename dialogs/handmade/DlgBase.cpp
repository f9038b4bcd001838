/*
 * Reaches dialog items by their id, finds combo box entries by their text and compares names
 * without regard to letter case.
 */
#include "dialogs/handmade/DlgBase.h"

#include "dialogs/general/DialogItems.h"
#include "platform/ui/Controls.h"

CDlgBase::CDlgBase(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd) {}

void CDlgBase::EnableItem(int nId, BOOL bEnable)
{
    EnableDlgItem(this, nId, bEnable);
}

BOOL CDlgBase::IsChecked(int nId) const
{
    return IsDlgChecked(const_cast<CDlgBase*>(this), nId) ? 1 : 0;
}

void CDlgBase::SetItemText(int nId, const CString& text)
{
    SetDlgItemTextStr(this, nId, text);
}

CString CDlgBase::GetItemText(int nId, CString* pOut) const
{
    // Stays empty when the item is missing, and pOut then receives the empty text too.
    CString text;
    if (const CWnd* pItem = GetDlgItem(nId))
        pItem->GetWindowText(text);
    if (pOut)
        *pOut = text;
    return text;
}

int CDlgBase::SelectComboString(CComboBox* pCombo, const CString& text)
{
    if (!pCombo)
        return -1;
    // Compares entry by entry because the combo box's own string search ignores letter case.
    for (int i = 0; i < pCombo->GetCount(); ++i)
    {
        CString entry;
        pCombo->GetLBText(i, entry);
        if (entry == text)
        {
            pCombo->SetCurSel(i);
            return i;
        }
    }
    return -1;
}

int CDlgBase::SelectComboItemString(int nId, const CString& text)
{
    // An item that is missing or is no combo box becomes a null pointer, which SelectComboString
    // answers with -1.
    return SelectComboString(dynamic_cast<CComboBox*>(GetDlgItem(nId)), text);
}

bool NamesEqual(const CString& a, const CString& b)
{
    // MakeUpper changes a string in place, so it works on copies.
    CString upperA(a);
    CString upperB(b);
    upperA.MakeUpper();
    upperB.MakeUpper();
    return upperA == upperB;
}
