// Small conveniences for the controls of a dialog and the texts of windows. A missing control, a
// null dialog and a null window are never errors: the call does nothing and answers as for an
// unchecked, untouched control.
#pragma once

#include "platform/base/String.h"

class CWnd;

// Enables or disables control nId; answers what enabling the window answers (whether it was
// disabled before), 0 when the control is missing.
BOOL EnableDlgItem(CWnd* pDlg, int nId, BOOL bEnable);
// Shows the control when bShow is not 0, else hides it.
void ShowDlgItem(CWnd* pDlg, int nId, BOOL bShow);

// Button check states: 0 unchecked, 1 checked, 2 indeterminate.
void SetDlgCheck(CWnd* pDlg, int nId, UINT nState);
void SetDlgCheckBool(CWnd* pDlg, int nId, BOOL bFlag);
// 0 when the control is missing.
UINT GetDlgCheck(CWnd* pDlg, int nId);
BOOL IsDlgChecked(CWnd* pDlg, int nId);

// The number with three decimals ("%.3lf").
void SetWindowTextDouble(CWnd* pWnd, double x);
void SetWindowTextStr(CWnd* pWnd, LPCTSTR lpszText);
void SetDlgItemTextStr(CWnd* pDlg, int nId, LPCTSTR lpszText);
// The language string nStringId, or "Error LoadLanguageString" when the language library lacks it.
void SetWindowTextId(CWnd* pWnd, UINT nStringId);
void SetDlgItemTextId(CWnd* pDlg, int nId, UINT nStringId);
