// The layout file of offer positions (".mee"), in the binary form of the program's file of numbers
// and texts (values/text/TamrolFile.h): the text "meeFile", the version 1, the number of positions,
// and per position 1 for a quantity entry or 0 for a text, its key and its text, each text at most
// 255 bytes. The key brings a catalogue entry back; a text comes back as a free text of that text.
#pragma once

#include "platform/base/String.h"

#include <vector>

class CMEXEintrag;

struct SMEEPosition
{
    bool bMenge = false;
    CString kennung;
    CString text;
};

// FALSE, and nothing written, when a key or text is longer than the file holds; a CFileException
// when the file cannot be written (it then stays as it was).
bool SchreibeMEELayout(const CString& datei, const std::vector<const CMEXEintrag*>& positionen);
// The positions of the file. A CFileException for a file that cannot be read, does not begin with
// "meeFile", counts more positions than it holds, or ends inside a record or holds one outside the
// format.
std::vector<SMEEPosition> LeseMEELayout(const CString& datei);
