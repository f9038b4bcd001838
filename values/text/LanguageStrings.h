// Texts of the language library by numeric id. The language library is the program's resource
// module; a text that it does not hold (or no library loaded at all) counts as missing.
#pragma once

#include "platform/base/String.h"

// Loads string nId into *pTarget; a null target counts as success and a missing string leaves the
// target unchanged and answers FALSE.
BOOL LoadStr(CString* pTarget, UINT nId);
// LoadStr on each pair in order, skipping null targets; TRUE only when every target was loaded.
BOOL LoadStr2(CString* pTarget1, UINT nId1, CString* pTarget2, UINT nId2);
BOOL LoadStr3(CString* pTarget1, UINT nId1, CString* pTarget2, UINT nId2, CString* pTarget3, UINT nId3);
// The string, or an empty text when it is missing.
CString LoadLanguageString(UINT nId);
// The text a control labelled by string nId shows: the string, or kMissingWindowText when it is
// missing, so that a gap in a language library is visible on the dialog.
CString WindowTextOfId(UINT nId);

inline constexpr LPCTSTR kMissingWindowText = "Error LoadLanguageString";
