// A window test that needs a window manager, or real input that no other program may take, runs
// again on an X server of its own with Openbox: the window tests share one display without a
// manager, and the test programs run side by side on it.
#pragma once

// Whether this run is the one on the display of its own.
bool RunsOnItsOwnDisplay();

// Starts a display of its own with Openbox and runs the current test there, which must pass;
// skips the test where Xvfb or Openbox is missing.
void RunTheTestOnItsOwnDisplay();
