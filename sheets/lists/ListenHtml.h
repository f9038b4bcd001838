// A list as an HTML page that a word processor or a spreadsheet opens: one table row per line, the
// cells split at tabs and opened by the column's format letter ("c" centred, "r" right, else left),
// the text escaped and its letters beyond ASCII written as entities. A line that stands for a
// picture closes the table, shows the picture and opens a new table; the pictures lie beside the
// page in a folder "<name>_files", each made anew, and the page names them relative to itself.
#pragma once

#include "platform/base/String.h"
#include "platform/base/StringArray.h"

#include <functional>
#include <vector>

namespace ListenHtml
{
// The line that stands for a picture.
inline constexpr const char* kIconZeile = "Hier ist ein ICON";

// The picture of icon k (counted from 0) as the bytes of a JPEG file; empty when none is made.
using IconBild = std::function<std::vector<BYTE>(int k)>;

// Text of a cell or title for the page: & < > " escaped, the letters beyond ASCII as entities and
// every other byte beyond ASCII as a numeric reference: the page is ASCII.
CString Maskiere(const CString& text);
// One row: every cell the line has up to the format's length, each closed, and the row closed.
CString Zeile(const CString& strFormat, const CString& zeile);
// Writes the page (CR LF line ends) to the path (the program's or the system's form), the pictures of icon
// lines as
// "<name>_files/N.jpg" with N = (k + 1) x nBereicheProIcon; a picture that cannot be made keeps its
// reference in the page. FALSE with nothing promised when the page cannot be written.
BOOL Schreibe(const CString& strPfad, const CString& strFormat, const CStringArray& zeilen,
              int nBereicheProIcon, const IconBild& bild);
// Opens the page in the word processor (target 1) or the spreadsheet (2) the registry names, else
// in the desktop's program for HTML; FALSE when nothing could be started.
BOOL Oeffne(const CString& strPfad, int nZiel);
} // namespace ListenHtml
