// For the window tests: waiting until a window is on the display, and the user's click on it.
#pragma once

#include "platform/ui/tests/UiTestSupport.h"

// Has the window's top-level window drawn again and waits until the toolkit has drawn it: the
// toolkit draws a top-level window with all its children in one pass.
bool WaitUntilDrawn(CWnd& wnd);

// The user's click of the left button at a point of the screen, through the X server: the test runs
// on a display of its own (WindowManagerDisplay.h), where no other program takes it.
void ClickAsTheUser(CPoint screenPoint);
