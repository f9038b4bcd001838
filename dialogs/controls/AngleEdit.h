// CAngleEdit: the edit of angles (Winkel values). It shows and reads degrees, with the label "° ",
// and hands the angle out in radians.
#pragma once

#include "dialogs/controls/NumberEdit.h"
#include "values/Winkel.h"

class CAngleEdit : public TNumberEdit<Winkel>
{
public:
    CAngleEdit();

    // Angle kind, error mode silent, not modified.
    void Reset() override;
    // Empty for an unset angle, else the degree number of an angle held in degrees with the
    // configured angle decimals.
    void FormatWert(const Winkel& value, CString* pOut) const override;
    // The angle in degrees (the degree number in the radian field), with what was typed read in;
    // GetWert hands it out in radians.
    BOOL GetWertDegrees(Winkel* pOut);
    BOOL ReadWert(Winkel* pOut);

protected:
    // Angles stand left, as texts do.
    DWORD GetAlignmentStyle() const override { return CStringEdit::GetAlignmentStyle(); }
    bool ParseNumber(CString& text, double* pNumber) const override;
    void TakeNumber(double dNumber) override;
    Winkel Stored(const Winkel& value) const override { return ToDegreeValue(value); }
    Winkel Handed(const Winkel& value) const override { return FromDegreeValue(value); }
    CString UnitLabel(const Winkel&) const override { return kDegreeLabel; }
};
