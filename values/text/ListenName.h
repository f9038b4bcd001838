// The shown name of a quantity item's text: the item's text holds its name, a line feed and its
// HWS part (number, unit and short text separated by semicolons).
#pragma once

#include "platform/base/String.h"

// The part of text nId before its first line feed; without one the part before the first ";";
// without either its first five characters.
CString GetListenName(UINT nId);
// The HWS part of text nId: everything after its first line feed (after the first ";" without one,
// from the seventh character on without either), cut to at most 13 characters after its last ";"
// (its first 13 when it holds none).
CString GetHWSTeil(UINT nId);
