// Column layout files (*.lay): the 25 column records of CSpalte::WriteLayout, types 0 to 24 in this
// order, without fonts. A layout file may come from elsewhere: it is read into a copy, and the copy
// takes the place of the columns only when all 25 records are valid and their positions are 0 to
// 24, each once.
#pragma once

#include "platform/base/String.h"

class CQvSpalten;

// False when the file could not be written; an existing file is replaced only by a whole one.
bool SchreibeLayout(const CString& strPfad, const CQvSpalten& spalten);
// A record with an empty title takes the record of its type in the profile's columns, font
// included; the others keep their fonts. False, the columns left as they were, when the file cannot
// be opened or read, or a record or the positions are not valid.
bool LeseLayout(const CString& strPfad, const CQvSpalten& profil, CQvSpalten& spalten);
