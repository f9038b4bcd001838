/*
 * Reaches a page's controls by their ids, converts between number edits and plain values, and
 * passes stored changes on to the main frame. A page binds its edits first, reads them back when
 * it is left, and calls AnnounceChanges once its values are stored.
 */
#include "dialogs/settings/PropTamrol.h"

#include "dialogs/controls/DblEdit.h"
#include "dialogs/controls/IntEdit.h"
#include "dialogs/general/DialogFrame.h"
#include "dialogs/settings/DataChangedParam.h"
#include "platform/ui/Controls.h"
#include "values/text/LanguageStrings.h"

BOOL CPropTamrol::EnableItem(int nId, BOOL bEnable)
{
    CWnd* pItem = GetDlgItem(nId);
    if (!pItem)
        return FALSE;
    pItem->EnableWindow(bEnable);
    return TRUE;
}

void CPropTamrol::SetCheck(int nId, int nState)
{
    // A missing control and one that is not a button object both give null here, and the call then
    // does nothing.
    if (auto* pButton = dynamic_cast<CButton*>(GetDlgItem(nId)))
        pButton->SetCheck(nState);
}

BOOL CPropTamrol::IsChecked(int nId) const
{
    const auto* pButton = dynamic_cast<const CButton*>(GetDlgItem(nId));
    // The third state of a three-state box, BST_INDETERMINATE, counts as not checked.
    return pButton && pButton->GetCheck() == BST_CHECKED;
}

void CPropTamrol::BindNumberEdit(int nId, CDblEdit& edit, double dValue, CEditCallback* pCallback, LONG nUnit)
{
    Double value(dValue);
    value.m_Status = CBasisWert::kEntered;
    value.m_Unit = nUnit;
    edit.AttachToDlgItem(static_cast<UINT>(nId), this, value, pCallback);
}

int CPropTamrol::GetIntFromEdit(CIntEdit& edit)
{
    Int value;
    edit.GetWert(&value);
    return value.m_Value;
}

double CPropTamrol::GetNumberFromEdit(CDblEdit& edit)
{
    Double value;
    edit.GetWert(&value);
    return value.m_Value;
}

void CPropTamrol::SetItemTextFromString(int nId, UINT nStringId)
{
    SetDlgItemText(nId, LoadLanguageString(nStringId));
}

CString CPropTamrol::GetItemText(int nId, CString* pText) const
{
    CString text;
    GetDlgItemText(nId, text);
    if (pText)
        *pText = text;
    return text;
}

void CPropTamrol::AnnounceChanges(int nFlags)
{
    CDialogFrame& frame = CDialogFrame::Get();
    frame.UpdateBars();
    if (nFlags != 0)
    {
        // The parameter lives only until this block ends, so a receiver must not keep the pointer.
        CDataChangedParam param(nFlags);
        frame.UpdateAktivesBlatt(CDataChangedParam::kHint, &param);
    }
}
