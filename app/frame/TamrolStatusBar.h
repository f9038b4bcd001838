// CTamrolStatusBar: the main frame's status bar. During long computations it turns into a progress
// display, a red bar with the percentage and a text, driven by a start, progress values and an end.
#pragma once

#include "platform/ui/ControlBar.h"

class CTamrolStatusBar : public CStatusBar
{
    DECLARE_DYNAMIC(CTamrolStatusBar)
public:
    CTamrolStatusBar() = default;

    // Equal ends switch the display off; otherwise the range is [min, max] at 0 %.
    void StartProgress(double a, double b);
    // A value inside a non-empty range sets the percentage; others are ignored.
    void SetProgress(double v);
    // Ignored outside 0..100, on an empty range or when the percentage is already shown.
    void SetPercent(double p);
    void EndProgress();
    void SetText(const CString& text) { m_strText = text; }
    void SetTextId(UINT nStringId);

    BOOL IsProgressActive() const { return m_nActive != 0; }
    double GetPercent() const { return m_dPercent; }
    const CString& GetProgressText() const { return m_strText; }
    // The right edge of the red bar in the bar's pixels: 9 at 0 %, 201 at 100 %.
    int GetProgressBarRight() const;

private:
    double m_dStart = 0.0;
    double m_dEnd = 0.0;
    double m_dPercent = 0.0;
    int m_nActive = 0;
    CString m_strText;
};
