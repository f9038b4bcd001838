// CP10Konverter: the conversion of a P8/P10 transfer's conversion file (the K1 lines the writer
// wrote, HundeggerK1.h) into the machine data file HUNDEGGR.DAT (HundeggrDatei.h). The file is read
// member by member: the member line (its six-digit key, the member's number), the size line (count,
// height, width, length) and the record lines of the same key, each made a description of its K1
// code (P10Beschreibung.h). The member's descriptions are rewritten for the machine's tools
// (P10Umschreiben.cpp), planned over the four positions the machine feeds a member in
// (P10Planer.h), and written in the planned order.
//
// Every column is read by the boundaries the K1 writer writes it in (key 0-5, code 7-10, side
// 11-13, the values 14-22 and eight characters each from 23 on; the size line's count 7-22, height
// 31-38, width 39-46, length 47-54) and must hold a number or blanks. A member with a line that is
// not whole (cut off, longer than 130 characters or a column that holds no number) or whose number
// has more than three digits is refused whole with a report line: its neighbours are converted, and
// no record of it is written with a shifted or half-read value.
#pragma once

#include "cnc/writers/P10Beschreibung.h"
#include "platform/base/String.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CHundeggrDatei;
struct P10Einstellung;
struct SP10Werkzeuge;

// One member of the conversion file with its descriptions.
struct SP10Stab
{
    int nNummer = 0;
    // The member line from column 7 on.
    CString strKopf;
    int nAnzahl = 0;
    SP10Holz holz;
    std::vector<std::unique_ptr<Beschreibung>> beschreibungen;

    // Whether the header text holds the word after its first character, case aside ("Pfette",
    // "Zange", "Kehlbohle").
    BOOL Enthaelt(const char* pszWort) const;
};

class CP10Konverter
{
public:
    // The settings and the data file are the caller's and outlive the converter.
    CP10Konverter(const P10Einstellung& einstellung, CHundeggrDatei& datei);

    // The conversion file's text into the data file. FALSE, told through the data file, when it
    // holds no pass header; refused members are told and left out.
    BOOL Konvertiere(std::string_view text);

    // One member read from the lines from nZeile on (the index moves past its lines; the last line
    // is cut off when bLetzteOhneEnde): TRUE with the member, or FALSE with the report line when
    // one of its lines is not whole.
    static BOOL LiesStab(const std::vector<std::string_view>& zeilen, std::size_t& nZeile,
                         bool bLetzteOhneEnde, const P10Einstellung& einstellung, SP10Stab& stab,
                         CString& strBericht);

private:
    // One read member rewritten, planned and written.
    void SchreibeStab(SP10Stab& stab);
    // A description left out, told with the text's reason.
    void MeldeVerworfen(UINT nId, const Beschreibung& b);

    const P10Einstellung& m_Einstellung;
    CHundeggrDatei& m_Datei;
};

// What the data file's records need of the settings.
SP10Werkzeuge P10Werkzeuge(const P10Einstellung& einstellung);

// The lines of a text, each without its end ("\r\n" or "\n"); a last line without an end is kept
// with bOhneEnde set.
std::vector<std::string_view> TeileZeilen(std::string_view text, bool& bOhneEnde);
