// Window placements in the application profile, as the main frame and the modeless dialogs keep
// them between sessions.
#pragma once

#include "platform/base/String.h"
#include "platform/ui/Wnd.h"

// A placement as the profile keeps it: ten numbers separated by commas.
CString FormatPlacement(const WINDOWPLACEMENT& placement);
// False unless the text holds exactly the ten numbers.
bool ParsePlacement(const CString& text, WINDOWPLACEMENT& placement);
// The placement in the application profile.
void WritePlacement(const WINDOWPLACEMENT& placement, LPCTSTR lpszSection, LPCTSTR lpszKey);
BOOL ReadPlacement(WINDOWPLACEMENT& placement, LPCTSTR lpszSection, LPCTSTR lpszKey);
