// How the program's controls tell bad input and failed calls that no callback has handled: by
// their error mode, nothing, a warning beep or a warning box.
#pragma once

#include "platform/base/Types.h"

enum EControlErrorMode
{
    kErrorSilent = 0,
    kErrorBeep = 1,
    kErrorBox = 2
};

// The beep, or the box with the language string and the program's title; answers the box's
// button, else 0.
int TellControlError(int nErrorMode, UINT nTextId);
