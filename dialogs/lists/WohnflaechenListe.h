// The living-area list: a plain-text report of the rooms' living areas, storey by storey, written
// beside the project file in the 8-bit code page with CR LF line ends ("m²" is the byte 0xB2).
// Each room is a living-area label; the report reads of it its text, its living area, and for its
// 2 m and 1 m faces their summed area and their measurement lines.
#pragma once

#include "platform/base/String.h"

#include <vector>

class CBauvorhaben;
class CTamrolFile;

// One room as the report reads it.
struct SWfRaum
{
    // The label's text; its line feeds are shown as ": ".
    CString strText;
    double dWohnflaeche = 0.0;
    // A2 and A1: the summed areas of the 2 m and the 1 m faces.
    double dZweiMeter = 0.0;
    double dEinMeter = 0.0;
    // Two lines per face: a description and a line whose last word is the face's area.
    std::vector<CString> zeilenZweiMeter;
    std::vector<CString> zeilenEinMeter;
};

// A storey of the project with its rooms in store order.
struct SWfGeschoss
{
    CString strName;
    std::vector<SWfRaum> raeume;
};

// The project's storeys (height-section storeys among them) in order, each with the living-area
// labels of the store that belong to it; labels of no listed storey are left out. Computes every
// label afresh.
std::vector<SWfGeschoss> SammleWohnflaechen(const CBauvorhaben& projekt);

// The report into the open file: the head with the path, then, with a project, its storeys, a total
// per storey of two rooms or more and the project's total.
void SchreibeWohnflaechenBericht(CTamrolFile& datei, const CString& strPfad,
                                 const std::vector<SWfGeschoss>* pGeschosse);
// One face list: the lines in pairs, the area of each pair's second line moved right behind "=" to
// column 61, and, for more than one pair, the sum.
void SchreibeFlaechenZeilen(CTamrolFile& datei, const std::vector<CString>& zeilen, double dSumme);
