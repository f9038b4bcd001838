// The collision report: a text file listing the colliding pairs by the members' names, shown in the
// text editor that the settings name.
#pragma once

#include "model/members/Kollisionskoerper.h"
#include "platform/base/String.h"

// Written into the current folder.
inline constexpr LPCTSTR kKollisionsBericht = "Kollision.txt";

// The header line with the count and two empty lines, then one line "first  /  second" per pair,
// written anew in text mode. FALSE, with the user told, when the file cannot be written.
BOOL SchreibeKollisionsBericht(LPCTSTR lpszDatei, const CKollisionsArray& kollisionen);

// The editor command of the profile (section "Allgemein", key "TextEditor"): a program and its
// arguments, split as a command line and never handed to a shell; "xdg-open" when none is set.
CString GetTextEditor();
// Starts the editor with the file as one more argument; FALSE, with the user told, when it cannot
// be started.
BOOL OeffneImTextEditor(const CString& strEditor, LPCTSTR lpszDatei);
