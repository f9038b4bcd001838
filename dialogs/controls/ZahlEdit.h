// CZahlEdit: the edit of plain numbers (Zahl values), shown with the decimals it is bound with and
// read as an expression.
#pragma once

#include "dialogs/controls/NumberEdit.h"
#include "values/Zahl.h"

class CZahlEdit : public CNumberEdit
{
public:
    CZahlEdit();

    void Reset() override;
    // Takes over dialog item nId (once) with the callback and shows the value with nDecimals
    // decimals (0: three).
    BOOL AttachToDlgItem(UINT nId, CWnd* pDialog, const Zahl& value, int nDecimals, CEditCallback* pCallback);
    // Only with a window: the value and the value shown by Restore become the value.
    void SetWert(const Zahl& value, BOOL bShow);
    // The value, with what was typed read in; answers whether it changed.
    BOOL GetWert(Zahl* pOut);

    BOOL ShowTypedValue(const CBasisWert& value) override;
    BOOL ReadTypedValue(CBasisWert* pValue) override;

protected:
    CBasisWert& Wert() override { return m_Wert; }
    bool ParseNumber(CString& text, double* pNumber) const override;
    CString FormatCurrent() const override;
    void TakeNumber(double dNumber) override;
    void RestoreInitial() override { SetWert(m_InitialWert, TRUE); }

private:
    Zahl m_Wert;
    Zahl m_InitialWert;
};
