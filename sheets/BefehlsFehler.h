// Where a sheet tells the user that the work one of its commands or tools started has failed: at the
// end of that command, once, with the failure's own text.
#pragma once

#include "platform/base/Types.h"

// Inside a catch (...) handler of a sheet's command or tool end: tells the user of the failure being
// handled and frees it. A failure with a text of the language library shows that text's numbered
// error box; every other failure is told as at the top of the message loop. With lpszWo the place is
// shown first in catch mode (/CATCH).
void MeldeBefehlsFehler(LPCTSTR lpszWo = nullptr);
