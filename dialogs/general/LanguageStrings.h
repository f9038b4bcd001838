// Texts of the language library by numeric id.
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
