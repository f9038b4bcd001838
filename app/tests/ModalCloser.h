// Waits, message by message, until a window that runs modally over the main window is shown, lets
// the test look at it and close it. Armed before the command that opens the window is sent (or
// before the program's start, which makes the main window).
#pragma once

#include "platform/ui/Wnd.h"

#include <functional>

class CModalCloser : public CWnd
{
public:
    // look answers whether the window is the one waited for; when it is, it has closed it.
    explicit CModalCloser(std::function<bool(CWnd&)> look);
    void Arm();
    int m_nClosed = 0;

protected:
    LRESULT OnLook(WPARAM, LPARAM);
    void OnTimer(UINT_PTR nId);
    DECLARE_MESSAGE_MAP()

private:
    // Whether the window was found among those of the parent, at any depth, and closed.
    bool LookAmong(CWnd& parent);

    std::function<bool(CWnd&)> m_Look;
};
