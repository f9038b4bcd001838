// CIntEdit: the edit of integers (Int values), shown as a blank and the digits and read with the
// locale's thousands separators.
#pragma once

#include "dialogs/controls/NumberEdit.h"
#include "values/Int.h"

class CIntEdit : public TNumberEdit<Int>
{
public:
    CIntEdit();

    // Integer kind, error mode silent, not modified.
    void Reset() override;
    // Takes over dialog item nId with the callback and shows the value, unset as it is.
    void BindIntEdit(UINT nId, CWnd* pDialog, const Int& value, CEditCallback* pCallback);
    // Empty for an unset field's 0, else a blank and the digits.
    void FormatWert(const Int& value, CString* pOut) const override;
    BOOL ReadWert(Int* pOut) { return GetWert(pOut); }

protected:
    bool ParseNumber(CString& text, double* pNumber) const override;
    bool StoresWithoutWindow() const override { return true; }
    bool KeepsTypedTextWhenRefused() const override { return true; }
};
