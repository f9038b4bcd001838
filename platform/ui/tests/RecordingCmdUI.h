// A command's entry in a test: it remembers what the command-UI update set (enabling, check, item
// text), and nothing while the update set nothing. A radio state is kept as its check, as a menu
// item keeps it.
#pragma once

#include "platform/ui/CmdTarget.h"

#include <optional>

class CRecordingCmdUI : public CCmdUI
{
public:
    explicit CRecordingCmdUI(UINT nID = 0) { m_nID = nID; }
    void Enable(BOOL bOn) override
    {
        enabled = bOn != FALSE;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int nCheck) override { checked = nCheck; }
    void SetText(LPCTSTR lpszText) override { text = lpszText; }

    std::optional<bool> enabled;
    std::optional<int> checked;
    std::optional<CString> text;
};
