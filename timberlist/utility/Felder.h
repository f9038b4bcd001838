// The fields of the timber list's import and stock lines. Fixed-width fields are cut from a line by
// position; quoted-line fields stand one to a line, optionally in double quotes. Both lose the
// blanks around them, and their numbers read as atoi and atof do in the C locale.
#pragma once

#include "platform/base/String.h"

#include <span>

class CStdioFile;

// Comma-separated integers into the fields in their order, each read as atoi does from where the
// comma before it left; the fields after the text's end keep their values. Answers where the text
// after the comma behind the last field starts, -1 when no comma follows it.
int LeseKommaZahlen(const CString& strText, std::span<int* const> felder);

// The nAnzahl characters from nAnfang on, as far as the line reaches, blanks removed on both
// sides; empty past the line's end or for a negative start or count.
CString GetFeld(const CString& strZeile, int nAnfang, int nAnzahl);
int GetFeldInt(const CString& strZeile, int nAnfang, int nAnzahl);
double GetFeldDouble(const CString& strZeile, int nAnfang, int nAnzahl);

// The next line's value: a line of at most 254 characters (a longer one raises a CFileException
// with the cause invalidFile, never splitting into values), a double quote at its start made a blank, the
// text cut before a double quote that stands just before the line feed, the line feed removed,
// blanks removed on both sides. A closing quote without a line feed after it stays. At the end of
// the file a CFileException with the cause endOfFile is raised.
CString LeseFeld(CStdioFile& datei);
// LeseFeld's number as a 16-bit integer, stopping at its ends.
short LeseFeldInt(CStdioFile& datei);
double LeseFeldDouble(CStdioFile& datei);
