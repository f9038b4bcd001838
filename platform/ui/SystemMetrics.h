// Sizes of the system's window parts and of the screen.
#pragma once

// The width and height of the primary screen in pixels.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
// The width and height of a dialog frame (the border of a WS_POPUP | WS_DLGFRAME window).
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;

// The size asked for; 0 for an index the layer does not know. Pop-up windows of the layer have no
// frame of their own: a dialog frame is 0 wide, and a window that wants one draws it.
int GetSystemMetrics(int nIndex);
