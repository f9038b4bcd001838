// The system's error of the calling thread (errno) shown to the user in a box with the system's
// own text, in the user's language.
#pragma once

#include "platform/base/String.h"

// Box caption "GetLastError", information icon, no owner window.
void ShowLastError();
// When bOk is 0 the same box with the caption "Error"; nothing otherwise.
void ReportLastError(BOOL bOk);

// The system's text for errno value nErrno in the language of the user's environment, as
// Windows-1252; the untranslated text when the user's text cannot be converted.
CString SystemErrorText(int nErrno);
