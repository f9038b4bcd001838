// The building computation's progress and messages in the main frame's status bar.
#pragma once

#include "model/services/FortschrittsAnzeige.h"
#include "shell/bars/TamrolStatusBar.h"

// Passes the computation's calls on to the status bar. It keeps only a reference, so the bar must
// outlive it.
class CStatusBarFortschritt : public CFortschrittsAnzeige
{
public:
    explicit CStatusBarFortschritt(CTamrolStatusBar& bar) : m_Bar(bar) {}

    void StartProgress(double dVon, double dBis) override { m_Bar.StartProgress(dVon, dBis); }
    void SetProgress(double dWert) override { m_Bar.SetProgress(dWert); }
    void EndProgress() override { m_Bar.EndProgress(); }
    void SetText(const CString& strText) override { m_Bar.SetText(strText); }
    void Melde(const CString& strText) override
    {
        // Unlike SetText, this writes to pane 0, and a message that comes before the bar has a
        // window is dropped.
        if (m_Bar.GetSafeHwnd())
            m_Bar.SetPaneText(0, strText);
    }

private:
    CTamrolStatusBar& m_Bar;
};
