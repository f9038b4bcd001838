// A value of a machining's dialog that the machining cannot use, and the notice naming it: OK
// shows it and keeps the dialog open with nothing made.
#pragma once

#include "platform/base/Types.h"

struct SUngueltigerWert
{
    // The value's dialog id, whose text labels its input; 0 when every value can be used.
    UINT nWert = 0;
    // The notice saying why, a format with the value's label for its one %s.
    UINT nGrund = 0;
};

// Shows the notice when the value is unusable: FALSE after showing it, TRUE when there is none.
BOOL MeldeUngueltigenWert(const SUngueltigerWert& fehler);
