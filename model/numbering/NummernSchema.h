// The name scheme every numbering pass shares: a plane label (a storey part of four characters,
// "/", a plane part of two, "/"), a prefix of the pass and a zero-padded counter, and "/" with the
// piece index where a position holds several pieces.
#pragma once

#include "platform/base/String.h"

class CTraegerFlaeche;

// The storey's name followed by four blanks and cut to four characters.
CString GeschossTeil(const CString& strName);
// The plane's storey part and plane part, each "/"-ended; without a plane the defaults stand in
// their place: four and two blanks, or the given one for both.
CString EbenenLabel(const CTraegerFlaeche* pFlaeche);
CString EbenenLabel(const CTraegerFlaeche* pFlaeche, const CString& strVorgabe);
// The counter as a decimal text zero-padded on the left to the width; a counter that needs more
// digits keeps them all (123 stays 123 in a two-digit pass).
CString NummernText(int nZaehler, int nStellen);
// The bracket letters of a purlin from the index 0 on: "A" to "Z", then "AA", "AB" and on.
CString KonsolenBuchstaben(int nIndex);
