// CAngleEdit: the edit of angles (Winkel values). It shows and reads degrees, with the label "° ",
// and hands the angle out in radians.
#pragma once

#include "dialogs/controls/NumberEdit.h"
#include "values/Winkel.h"

class CAngleEdit : public CNumberEdit
{
public:
    CAngleEdit();

    // Angle kind, error mode silent, not modified.
    void Reset() override;
    // Takes over dialog item nId (once) with the callback, shows the angle and makes the degree
    // label (id nId + 9999) unless the field has one.
    BOOL AttachToDlgItem(UINT nId, CWnd* pDialog, const Winkel& value, CEditCallback* pCallback);
    // Only with a window: the angle (in radians) and the angle shown by Restore.
    void SetWert(const Winkel& value, BOOL bShow);
    // Empty for an unset angle, else the degree number of an angle held in degrees with the
    // configured angle decimals.
    void FormatWert(const Winkel& value, CString* pOut) const;
    // The angle in radians, with what was typed read in; answers whether it changed.
    BOOL GetWert(Winkel* pOut);
    // The same in degrees (the degree number in the radian field).
    BOOL GetWertDegrees(Winkel* pOut);
    BOOL ReadWert(Winkel* pOut);
    BOOL ShowTypedValue(const CBasisWert& value) override;
    BOOL ReadTypedValue(CBasisWert* pValue) override;

protected:
    // Angles stand left, as texts do.
    DWORD GetAlignmentStyle() const override { return CStringEdit::GetAlignmentStyle(); }
    CBasisWert& Wert() override { return m_Wert; }
    bool ParseNumber(CString& text, double* pNumber) const override;
    CString FormatCurrent() const override;
    void TakeNumber(double dNumber) override;
    void RestoreInitial() override { SetWert(FromDegreeValue(m_InitialWert), TRUE); }

private:
    // Both in degrees.
    Winkel m_Wert;
    Winkel m_InitialWert;
};
