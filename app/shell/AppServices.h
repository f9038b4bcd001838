// Small services of the application object that many parts of the program ask for: the pen
// closest to a colour, integers in the profile.
#pragma once

#include "graphics/pens/PenTable.h"

// The pen whose colour is closest to rgb (squared distance of the three channels, the lower
// number on a tie); pen 18 is answered as 0 and pen 27 as 25.
int FindNearestPen(const CStiftTabelle& pens, DWORD rgb);

// The integer at the start of a profile text; 0 when it does not begin with one.
int ProfileTextToInt(const CString& text);
