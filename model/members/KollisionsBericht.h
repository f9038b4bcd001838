// The collision report: a text file listing the colliding pairs by the members' names, shown in the
// text editor that the settings name.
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
// link standing under the name is replaced and never followed. FALSE, with the user told, when the
// file cannot be written.
BOOL SchreibeKollisionsBericht(LPCTSTR lpszDatei, const CKollisionsArray& kollisionen);

// The editor command of the profile (section "Allgemein", key "TextEditor"): a program and its
// arguments, split as a command line and never handed to a shell; "xdg-open" when none is set.
CString GetTextEditor();
// Starts the editor with the file as one more argument; FALSE, with the user told, when it cannot
// be started.
BOOL OeffneImTextEditor(const CString& strEditor, LPCTSTR lpszDatei);
