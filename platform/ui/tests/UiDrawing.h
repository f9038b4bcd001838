// For the platform's own window tests, which see the toolkit: waiting until a window is on the
// display.
#pragma once

#include "platform/ui/tests/UiTestSupport.h"

// Has the window's top-level window drawn again and waits until the toolkit has drawn it: the
// toolkit draws a top-level window with all its children in one pass.
bool WaitUntilDrawn(CWnd& wnd);
