// The collision report: a text file listing the colliding pairs by the members' names.
#pragma once

#include "model/members/Kollisionskoerper.h"
#include "platform/base/String.h"

// Written into the current folder.
inline constexpr LPCTSTR kKollisionsBericht = "Kollision.txt";

// The header line with the count and two empty lines, then one line "first  /  second" per pair,
// written anew in text mode. FALSE when the file cannot be written.
BOOL SchreibeKollisionsBericht(LPCTSTR lpszDatei, const CKollisionsArray& kollisionen);
