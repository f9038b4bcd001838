// The shown name of a quantity item's text: the item's text holds its name, a line feed and its
// HWS part (number, unit and short text separated by semicolons).
#pragma once

#include "platform/base/String.h"

// The part of text nId before its first line feed; without one the part before the first ";";
// without either its first five characters.
CString GetListenName(UINT nId);
