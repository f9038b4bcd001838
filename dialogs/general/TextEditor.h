// The user's text editor, in which reports are shown.
#pragma once

#include "platform/base/String.h"

// The editor command of the application profile (section "Allgemein", key "TextEditor"): a program
// and its arguments, split as a command line and never handed to a shell; "xdg-open" when none is set.
CString GetTextEditor();
// Starts the editor with the file as one more argument; FALSE, with the user told, when it cannot
// be started.
BOOL OeffneImTextEditor(const CString& strEditor, LPCTSTR lpszDatei);
