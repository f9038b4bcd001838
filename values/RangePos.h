// CRangePos: a position within a range, moved with a slider (a transparency, for example). The
// slider counts in whole steps of 1/scale; the range, its steps and the name can come from a
// range text. Files keep only the typed value's attributes, never the range or the position.
#pragma once

#include "values/BasisWert.h"

class CDialogTarget;

class CRangePos : public CBasisWert
{
    DECLARE_DYNCREATE(CRangePos)
public:
    // The longest name kept and the longest range text read.
    static constexpr int kMaxName = 64;
    static constexpr int kMaxRangeText = 259;

    CRangePos() = default;
    CRangePos(const CRangePos& other) = default;
    CRangePos& operator=(const CRangePos& other) = default;

    BOOL IsRangePos() const override { return TRUE; }

    // The position, kept within the range.
    void SetPos(double dPos);
    // Reads "minimum;maximum;line step;page step[;name]" with "," as a decimal point; the scale
    // grows to 10^n for a number with n decimals. The name is taken only beside a page step of two
    // or more characters. FALSE, changing nothing, for fewer than four fields.
    bool Parse(const CString& text);

    double m_dMin = 0.0;
    double m_dMax = 100.0;
    double m_dLine = 1.0;
    double m_dPage = 20.0;
    double m_dPos = 0.0;
    int m_nScale = 1;
    CString m_Name = "Transparenz";
    // Told of a moved slider in place of the owner; not owned.
    CDialogTarget* m_pNotifyTarget = nullptr;
    int m_nFlag = 1;
};
