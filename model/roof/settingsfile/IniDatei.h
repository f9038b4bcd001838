// Single keys of a settings file (section, key and value lines) named by its full path. Every call
// reads or writes the file afresh; nothing is cached and no file is held open.
#pragma once

#include "platform/base/String.h"

// Writes the value under the key of the section; makes the file, the section or the key when they
// are missing. FALSE when the file cannot be written or a text holds a line break, which would
// otherwise smuggle further keys into the file.
BOOL SchreibeIniText(LPCSTR pszDatei, LPCSTR pszAbschnitt, LPCSTR pszSchluessel, LPCSTR pszWert);
// A missing key, section or file reads as the text "default" (callers compare with it). Values are
// cut to 999 characters. 1 with the text read; 0 for a key stored empty, the text left as it was.
int LeseIniText(LPCSTR pszDatei, LPCSTR pszAbschnitt, LPCSTR pszSchluessel, CString& strWert);
// LeseIniText, then the decimal number at the start of the text (blanks skipped, an optional sign,
// the digits up to the first other character; 0 without digits). A missing key therefore reads
// as 1 with 0. 0 for a key stored empty, the number left as it was.
int LeseIniZahl(LPCSTR pszDatei, LPCSTR pszAbschnitt, LPCSTR pszSchluessel, int& nWert);
