// Small services of the application object that many parts of the program ask for: the pen
// closest to a colour, window placements and integers in the profile, the database names.
#pragma once

#include "graphics/pens/PenTable.h"
#include "platform/ui/Wnd.h"

// The pen whose colour is closest to rgb (squared distance of the three channels, the lower
// number on a tie); pen 18 is answered as 0 and pen 27 as 25.
int FindNearestPen(const CStiftTabelle& pens, DWORD rgb);

// A placement as the profile keeps it: ten numbers separated by commas.
CString FormatPlacement(const WINDOWPLACEMENT& placement);
// False unless the text holds exactly the ten numbers.
bool ParsePlacement(const CString& text, WINDOWPLACEMENT& placement);
// The placement in the application profile.
void WritePlacement(const WINDOWPLACEMENT& placement, LPCTSTR lpszSection, LPCTSTR lpszKey);
BOOL ReadPlacement(WINDOWPLACEMENT& placement, LPCTSTR lpszSection, LPCTSTR lpszKey);

// The integer at the start of a profile text; 0 when it does not begin with one.
int ProfileTextToInt(const CString& text);
