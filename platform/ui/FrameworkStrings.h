// Ids of the framework's own texts in the language library's string table. Each text has a
// fallback for a library that lacks it.
#pragma once

#include "platform/base/String.h"

constexpr UINT AFX_IDS_IDLEMESSAGE = 0xE001; // the status bar's text when nothing else is shown
constexpr UINT AFX_IDS_UNTITLED = 0xF000;    // the name of a new document before it is saved
constexpr UINT AFX_IDP_ASK_TO_SAVE = 0xF103; // "%1" is the document's title

// The text of that id, or the fallback when the library has none.
CString AfxLoadFrameworkString(UINT nID, LPCTSTR lpszFallback);
