// CTamrolStatusBar: the main frame's status bar. During long computations it turns into a progress
// display, a red bar with the percentage and a text, driven by a start, progress values and an end.
// The panes of the lock keys, where it has them, show which keys are locked.
#pragma once

#include "platform/ui/ControlBar.h"

class CDC;

// The progress display: a window over the status bar's panes while a computation runs. It paints
// through its bar.
class CProgressDisplay : public CWnd
{
    DECLARE_DYNAMIC(CProgressDisplay)
public:
    explicit CProgressDisplay(class CTamrolStatusBar& bar) : m_Bar(bar) {}

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CTamrolStatusBar& m_Bar;
};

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
    // Draws the progress display: the sunken frame, the red bar and the percentage with the text.
    void PaintProgress(CDC& dc) const;

    // The panes of the lock keys among its indicators (ID_INDICATOR_CAPS, _NUM, _SCRL) show their
    // texts while the key is locked.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

private:
    // Shows or hides the progress display over the panes and paints it at once.
    void UpdateDisplay();

    CProgressDisplay m_wndProgress{*this};
    double m_dStart = 0.0;
    double m_dEnd = 0.0;
    double m_dPercent = 0.0;
    int m_nActive = 0;
    CString m_strText;
};
