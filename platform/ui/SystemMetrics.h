// Sizes of the system's window parts.
#pragma once

#include "platform/base/Types.h"

// The width and height of a dialog frame (the border of a WS_POPUP | WS_DLGFRAME window).
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;

// The size asked for; 0 for an index the layer does not know.
int GetSystemMetrics(int nIndex);
