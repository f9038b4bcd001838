// CDblEdit: the edit of lengths, areas and volumes (Double values). It shows the value in the
// user's input unit with a unit label ("cm", "m² ", ...) and reads an expression typed in that
// unit; the value keeps its kind.
#pragma once

#include "dialogs/controls/NumberEdit.h"
#include "values/Double.h"

class CDblEdit : public CNumberEdit
{
public:
    CDblEdit();

    // Both values 0.0 (state 2), number kind, error mode silent, not modified.
    void Reset() override;
    // Takes over dialog item nId (once) with the callback, shows the value and makes the label of
    // its kind (id nId + 9999) unless the field has one.
    BOOL AttachToDlgItem(UINT nId, CWnd* pDialog, const Double& value, CEditCallback* pCallback);
    // Only with a window: the value and the value shown by Restore become the value.
    virtual void SetWert(const Double& value, BOOL bShow);
    // Empty for an unset field's 0.0, else the value in the field's unit system.
    virtual void FormatWert(const Double& value, CString* pOut) const;
    // The value, with what was typed read in; answers whether it changed.
    virtual BOOL GetWert(Double* pOut);
    virtual BOOL GetDouble(double* pOut);
    virtual BOOL ReadWert(Double* pOut) { return GetWert(pOut); }

    BOOL ShowTypedValue(const CBasisWert& value) override;
    BOOL ReadTypedValue(CBasisWert* pValue) override;

protected:
    CBasisWert& Wert() override { return m_Wert; }
    bool ParseNumber(CString& text, double* pNumber) const override;
    CString FormatCurrent() const override;
    void TakeNumber(double dNumber) override;
    void RestoreInitial() override { SetWert(m_InitialWert, TRUE); }

private:
    Double m_Wert;
    Double m_InitialWert;
};
