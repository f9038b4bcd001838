// The folders of the installation that the dialogs read: a sub-folder of the program folder named
// by a language string, and the data folder "\DATEN". A missing folder is told to the user and
// answers FALSE, so that the command that needed it stops; nothing else is lost.
#pragma once

#include "platform/base/String.h"

// The program folder followed by the language string; with bWithBackslash a backslash is added.
BOOL GetInstallFolder(CString* pOut, BOOL bWithBackslash, UINT nStringId);
BOOL GetDataFolder(CString* pOut, BOOL bWithBackslash);
