// CMainFrame: the main window of Tamrol, a multiple-document frame of the registered window class
// "TamrolClass" with the menu, accelerators and title of resource 8.
#pragma once

#include "platform/ui/MDIWnd.h"

inline constexpr const char* kTamrolWindowClass = "TamrolClass";

class CMainFrame : public CMDIFrameWnd
{
    DECLARE_DYNAMIC(CMainFrame)
public:
    CMainFrame() = default;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
};
