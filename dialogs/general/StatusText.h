// CStatusText: a status-bar text for the duration of an operation; the idle text that stood there
// before comes back when the object goes, so nested texts come back in reverse order.
#pragma once

#include "platform/base/String.h"

class CStatusText
{
public:
    // The language string's prompt field (a command's string is "prompt\ntooltip"; empty when the
    // string is missing), or the text, becomes the idle text.
    explicit CStatusText(UINT nStringId);
    explicit CStatusText(const CString& text);
    virtual ~CStatusText();
    CStatusText(const CStatusText&) = delete;
    CStatusText& operator=(const CStatusText&) = delete;

    // Shows the text again.
    void Show();

private:
    CString m_PreviousText;
    CString m_Text;
};
