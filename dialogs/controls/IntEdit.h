// CIntEdit: the edit of integers (Int values), shown as a blank and the digits and read with the
// locale's thousands separators.
#pragma once

#include "dialogs/controls/NumberEdit.h"
#include "values/Int.h"

class CIntEdit : public CNumberEdit
{
public:
    CIntEdit();

    // Integer kind, error mode silent, not modified.
    void Reset() override;
    // Takes over dialog item nId with the callback, unset as the value is, and shows the value.
    void BindIntEdit(UINT nId, CWnd* pDialog, const Int& value, CEditCallback* pCallback);
    // The value and the value shown by Restore become the value, shown with bShow.
    void SetWert(const Int& value, BOOL bShow);
    // Empty for an unset field's 0, else a blank and the digits.
    void FormatWert(const Int& value, CString* pOut) const;
    // The value, with what was typed read in; answers whether it changed.
    BOOL GetWert(Int* pOut);
    BOOL ReadWert(Int* pOut) { return GetWert(pOut); }

    BOOL ShowTypedValue(const CBasisWert& value) override;
    BOOL ReadTypedValue(CBasisWert* pValue) override;

protected:
    CBasisWert& Wert() override { return m_Wert; }
    bool ParseNumber(CString& text, double* pNumber) const override;
    CString FormatCurrent() const override;
    void TakeNumber(double dNumber) override;
    void RestoreInitial() override { SetWert(m_InitialWert, TRUE); }
    bool KeepsTypedTextWhenRefused() const override { return true; }

private:
    Int m_Wert;
    Int m_InitialWert;
};
