#include "app/shell/MainFrame.h"

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // The class makes the window findable by a second start of the program.
    cs.lpszClass = kTamrolWindowClass;
    return CMDIFrameWnd::PreCreateWindow(cs);
}
