// The collision report: a text file listing the colliding pairs by the members' names.
#pragma once

#include "model/members/Kollisionskoerper.h"
#include "platform/base/String.h"

// The report's name in the user's own folder of the program (never a folder that others may write
// in, where a link of theirs could send the report onto a file of the user's).
inline constexpr LPCTSTR kKollisionsBericht = "Kollision.txt";
// Its full path; the folder is made when it is missing.
CString KollisionsBerichtPfad();

// The header line with the count and two empty lines, then one line "first  /  second" per pair,
// with "\r\n" line ends. Written anew beside the file and put in its place in one step, so that a
// link standing under the name is replaced and never followed. FALSE when the file
// cannot be written.
BOOL SchreibeKollisionsBericht(LPCTSTR lpszDatei, const CKollisionsArray& kollisionen);
