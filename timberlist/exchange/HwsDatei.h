// The HWS calculation file (.h2-), one value a line, each in double quotes, lines ending in CR LF:
// the project's name, the list date and the count of all rows (comments and sums among them), then
// eleven lines per timber row: its index among all rows, pieces, the text (description, item
// number and profile: "description item prefix/profile", or the profile alone without a prefix),
// the cutting class, width and height in centimetres, the effective length of a piece in metres,
// an empty value, volume, total length and surface. Numbers and the cutting class stand after a
// blank; reals are printed with "%lf".
//
// Reading takes a record's pieces, its text as timber type and its three measures; the rest is
// skipped. Lengths come back in metres, as they were written. A file that ends inside a record, or
// a line longer than 254 characters, ends the reading: the records read whole stay.
#pragma once

#include "platform/base/String.h"

#include <string>

class CQvDoc;

// The file's bytes for the list (SchreibeExportDatei writes them).
std::string HwsText(const CQvDoc& liste);

// What reading a file gave.
enum class HwsLesen
{
    kGelesen,
    kNichtGeoeffnet,
    // Cut short or damaged: the records read whole were appended.
    kBeschaedigt
};
// Appends the file's records as new timber rows (the timber settings' description and classes,
// the master data told of their classes); the project's name and list date are the file's. The
// sums are not rebuilt.
HwsLesen LeseHws(CQvDoc& liste, const CString& strPfad);
