// The format texts of the printed lists come from the language library. A text is used only when
// its conversions are exactly those the call passes, in order; any other text gives way to the
// English one built in, so that a wrong translation never reaches the formatting.
#pragma once

#include "platform/base/String.h"

class CRowHolz;

// The conversions of a printf format in order, each as its length modifier and its conversion
// ("ld", "d", "f", "s"), separated by commas; doubles' "l" dropped, "%%" skipped. A conversion this
// program never passes (an asterisk, "n", a pointer) makes the answer "?".
CString FormatSignatur(const char* pszFormat);

// The language text of the id when its signature is pszSignatur, else pszEingebaut.
CString DruckFormat(UINT nId, const char* pszSignatur, const char* pszEingebaut);

// A real by a format of one real conversion the program's own code gives; an int as "%d".
CString DruckZahl(const char* pszFormat, double dWert);
CString DruckGanz(int nWert);
// The row's profile as the lists print it: the prefix, "/" and the profile, or the profile alone.
CString DruckProfil(const CRowHolz& holz);
