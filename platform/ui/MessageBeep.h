// The system's warning sound.
#pragma once

#include "platform/base/Types.h"

// Sounds the warning; the icon type of a message box (MB_ICONEXCLAMATION, ...) chooses the sound
// where the system has several. Answers whether it could.
BOOL MessageBeep(UINT uType);
