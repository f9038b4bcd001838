// Small text functions on the program's strings: trimming, fields, splitting, tabbed list lines,
// a line reader for text files and the numbered fields of tagged help texts (#1#first#2#second#).
#pragma once

#include "platform/base/String.h"
#include "platform/base/StringArray.h"

#include <cstdio>

void TrimLeft(CString& text);
void TrimRight(CString& text);
void Trim(CString& text);
CString& AssignText(CString& target, const CString& text);

// Field n (from 1) of the text split at the separator; empty outside 1 .. separators + 1.
CString GetField(const CString& text, int n, TCHAR chSeparator);
// Removes the character at nIndex; outside the text nothing changes.
void DeleteChar(CString& text, int nIndex);
// Removes every occurrence; answers how many there were.
int RemoveChar(CString& text, TCHAR ch);
void FillChar(CString& text, TCHAR ch, int nCount);
// The first index at or after nStart where the pattern occurs (case-sensitive), or -1.
int FindText(const CString& text, int nStart, const CString& pattern);

// Whether a path ends with a backslash (names a folder), and the path without that one backslash.
bool EndsWithBackslash(const CString& path);
CString WithoutClosingBackslash(const CString& path);

// Language string nId, a tab and the value or text.
CString LabelTabInt(UINT nId, int nValue);
CString LabelTabText(UINT nId, const CString& text);

// Appends a copy; answers its index.
int AppendString(CStringArray& array, const CString& text);
// The non-empty lines between line feeds and carriage returns; answers whether there was one.
BOOL SplitLines(const CString& text, CStringArray& array);
// Every element between separators, empty ones too; a separator at the end starts no element.
BOOL SplitText(const CString& text, CStringArray& array, TCHAR chSeparator);

// printf-style formatting into the emptied target; answers the number of characters.
template <class... Args> int FormatText(CString& target, LPCTSTR lpszFormat, const Args&... args)
{
    target.Format(lpszFormat, args...);
    return target.GetLength();
}

// Reads one line of a text file; CR LF, LF CR, CR and LF each end one line. At the end of the file
// the target is what was read, possibly empty.
void ReadLine(CString& target, std::FILE* pStream);

// The text of field n of a tagged text; empty when the marker or the closing "#" is missing.
CString GetTaggedField(const CString& text, unsigned int n);
// Replaces field n's text; a missing marker puts the field in front of the whole text.
void SetTaggedField(CString& text, unsigned int n, const CString& value);
