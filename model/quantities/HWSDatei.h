// The HWS quantity file (".mas") for a craftsman's estimating program: one record a line of nine
// fields and eight semicolons, every line ended by a carriage return and a line feed.
#pragma once

#include "platform/base/StringArray.h"

// The header record every HWS file begins with.
constexpr const char* kHWSKopfsatz = "01;;;;;;;;";

// The records, each a line (a record holding line feeds gives several), replacing the file only
// once it is written whole; a CFileException, with the file and its cause, when it cannot be.
void SchreibeHWSDatei(const CString& datei, const CStringArray& saetze);
