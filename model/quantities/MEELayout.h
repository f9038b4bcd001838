// The layout file of offer positions (".mee"), in the take-off's record format (MEXDatei.h): the
// text "meeFile", the version 1, the number of positions, and per position 1 for a quantity entry
// or 0 for a text, its key and its text. The key brings a catalogue entry back; a text comes back
// as a free text of that text.
#pragma once

#include "platform/base/String.h"

#include <string>
#include <vector>

class CMEXEintrag;

struct SMEEPosition
{
    bool bMenge = false;
    CString kennung;
    CString text;
};

// The file's bytes of the positions; FALSE when a key or text is longer than a record holds.
bool SchreibeMEELayout(const std::vector<const CMEXEintrag*>& positionen, std::string& bytes);
// The positions of a file's bytes. A CFileException (invalidFile) for a file that does not begin
// with "meeFile", ends inside a record or holds a record outside the format.
std::vector<SMEEPosition> LeseMEELayout(const std::string& bytes, const CString& datei);
