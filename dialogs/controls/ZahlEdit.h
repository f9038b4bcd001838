// CZahlEdit: the edit of plain numbers (Zahl values), shown with the decimals it is bound with and
// read as an expression.
#pragma once

#include "dialogs/controls/NumberEdit.h"
#include "values/Zahl.h"

class CZahlEdit : public TNumberEdit<Zahl>
{
public:
    CZahlEdit();

    void Reset() override;
    using TNumberEdit::AttachToDlgItem;
    // As the other binding, the value shown with nDecimals decimals (0: three).
    BOOL AttachToDlgItem(UINT nId, CWnd* pDialog, const Zahl& value, int nDecimals, CEditCallback* pCallback);
    // Empty for an unset field's 0, else the number with the field's decimals.
    void FormatWert(const Zahl& value, CString* pOut) const override;

protected:
    bool ParseNumber(CString& text, double* pNumber) const override;
};
