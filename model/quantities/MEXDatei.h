// The files the take-off's outputs write (the layout, the text list, the HTML page, the HWS file):
// each written whole beside its target, which it replaces only once it is complete, and what the
// user is told when one could not be written.
#pragma once

#include "platform/base/String.h"

#include <functional>
#include <string>

class CException;
class CFile;

// The file filled by schreibe, which gets it open for writing; a CFileException, the target as it
// was, when it cannot be written.
void SchreibeMEXDatei(const CString& datei, const std::function<void(const CString& pfad)>& schreibe);
// A text file with each line feed written as carriage return and line feed, as the programs that
// read them expect.
void SchreibeMEXTextDatei(const CString& datei, const CString& text);

// The user's message of a file that could not be written: its path and the cause.
CString DateiNichtGeschrieben(const CString& datei, const CException& fehler);
