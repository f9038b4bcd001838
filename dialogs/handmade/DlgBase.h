// CDlgBase: the plain modal dialog of the program with helpers for its items and combo boxes.
#pragma once

#include "platform/ui/Dialog.h"

class CComboBox;

class CDlgBase : public CDialog
{
public:
    CDlgBase() = default;
    CDlgBase(UINT nIDTemplate, CWnd* pParentWnd);

    // A missing item is skipped, read as empty or unchecked.
    void EnableItem(int nId, BOOL bEnable);
    BOOL IsChecked(int nId) const;
    void SetItemText(int nId, const CString& text);
    CString GetItemText(int nId, CString* pOut = nullptr) const;
    // Selects the first entry whose text is the text, letter case included; answers its index, -1
    // (the selection left as it was) when none is.
    static int SelectComboString(CComboBox* pCombo, const CString& text);
    int SelectComboItemString(int nId, const CString& text);
};

// Whether two names are the same whatever their letter case.
bool NamesEqual(const CString& a, const CString& b);
