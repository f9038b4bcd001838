// CDblEdit: the edit of lengths, areas and volumes (Double values). It shows the value in the
// user's input unit with a unit label ("cm", "m² ", ...) and reads an expression typed in that
// unit; the value keeps its kind.
#pragma once

#include "dialogs/controls/NumberEdit.h"
#include "values/Double.h"

class CDblEdit : public TNumberEdit<Double>
{
public:
    CDblEdit();

    // Both values 0.0 (state 2), number kind, error mode silent, not modified.
    void Reset() override;
    // Empty for an unset field's 0.0, else the value in the field's unit system.
    void FormatWert(const Double& value, CString* pOut) const override;
    virtual BOOL GetDouble(double* pOut);
    virtual BOOL ReadWert(Double* pOut) { return GetWert(pOut); }

protected:
    bool ParseNumber(CString& text, double* pNumber) const override;
    CString UnitLabel(const Double& value) const override;
};
