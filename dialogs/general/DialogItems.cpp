/*
 * Wraps the access to dialog controls and window texts so that callers need no null checks. The
 * calls by control id look the window up through DlgItem or ask the dialog itself, and the text
 * setters end in the window variants.
 */
#include "dialogs/general/DialogItems.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Wnd.h"
#include "values/text/LanguageStrings.h"

namespace
{
// Folds a null dialog and a missing control into one null result, so callers test once.
CWnd* DlgItem(CWnd* pDlg, int nId)
{
    return pDlg ? pDlg->GetDlgItem(nId) : nullptr;
}
} // namespace

BOOL EnableDlgItem(CWnd* pDlg, int nId, BOOL bEnable)
{
    CWnd* pItem = DlgItem(pDlg, nId);
    return pItem ? pItem->EnableWindow(bEnable) : FALSE;
}

void ShowDlgItem(CWnd* pDlg, int nId, BOOL bShow)
{
    if (CWnd* pItem = DlgItem(pDlg, nId))
        pItem->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void SetDlgCheck(CWnd* pDlg, int nId, UINT nState)
{
    if (pDlg)
        pDlg->CheckDlgButton(nId, nState);
}

void SetDlgCheckBool(CWnd* pDlg, int nId, BOOL bFlag)
{
    SetDlgCheck(pDlg, nId, bFlag ? BST_CHECKED : BST_UNCHECKED);
}

UINT GetDlgCheck(CWnd* pDlg, int nId)
{
    return pDlg ? pDlg->IsDlgButtonChecked(nId) : BST_UNCHECKED;
}

BOOL IsDlgChecked(CWnd* pDlg, int nId)
{
    // Only state 1 counts; an indeterminate button (2) answers FALSE here, though GetDlgCheck
    // reports it as nonzero.
    return GetDlgCheck(pDlg, nId) == BST_CHECKED;
}

void SetWindowTextDouble(CWnd* pWnd, double x)
{
    CString text;
    // 2.5 becomes "2.500".
    text.Format("%.3lf", x);
    SetWindowTextStr(pWnd, text);
}

void SetWindowTextStr(CWnd* pWnd, LPCTSTR lpszText)
{
    if (pWnd)
        pWnd->SetWindowText(lpszText);
}

void SetDlgItemTextStr(CWnd* pDlg, int nId, LPCTSTR lpszText)
{
    SetWindowTextStr(DlgItem(pDlg, nId), lpszText);
}

void SetWindowTextId(CWnd* pWnd, UINT nStringId)
{
    if (pWnd)
        pWnd->SetWindowText(WindowTextOfId(nStringId));
}

void SetDlgItemTextId(CWnd* pDlg, int nId, UINT nStringId)
{
    SetWindowTextId(DlgItem(pDlg, nId), nStringId);
}
