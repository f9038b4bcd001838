// The records of the timber-list transfer file besides the address (TransferAdresse.h): the
// project block with its three dates, the timber record and the comment record. Plain values; the
// file form of each is CTransferFile's. The main program and the timber list fill the same lines
// with their own meanings: each field names the timber list's, with the main program's where it
// differs.
#pragma once

#include "platform/base/String.h"

#include <array>

// A date of the project block: free text, as the user entered it (new lists write "%d.%d.%d").
class CTransferDate
{
public:
    CString m_strText;
};

// The project block. Read in versions 1 to 3, written in 3: version 1 has neither name nor short
// text, version 3 is followed by three addresses, the others by two.
class CTransferInfo
{
public:
    // The dates in file order.
    enum Datum
    {
        kProjektDatum,
        kLieferDatum,
        kListenDatum,
        kDaten
    };
    // The project's name; a version-1 block leaves it to the reader (the file's title).
    CString m_strName;
    CString m_strKurztext;
    // May hold line breaks.
    CString m_strLangtext;
    std::array<CTransferDate, kDaten> m_Daten;
};

// One timber row of the list, one member part as the main program writes it. Lengths in metres.
// Read in versions 1 and 2, written in 2; version 1 has neither position number, comment nor
// position list.
class CTransferHolz
{
public:
    // The timber list's position number, read as an integer; the main program leaves it empty.
    CString m_strPositionsNummer;
    CString m_strKommentar;
    // Numbers separated by ", ".
    CString m_strPositionsListe;
    // The main program: the text of the member's kind.
    CString m_strHolzart;
    // The main program: the member's name. Read empty, the timber type.
    CString m_strBezeichnung;
    // The main program: the member's designation, cut to 8 characters, "/" and the part's number for
    // a member of several parts.
    CString m_strArtikelNummer;
    // The main program: the four characters of the member's construction element.
    CString m_strProfilPraefix;
    // The main program: the two characters of the element's number.
    CString m_strProfil;
    int m_nStueck = 0;
    // The main program's position class (4 dormer, 1 bound to an edge, 2 wall, 3 joist layer,
    // 0 other); the timber list writes 0 and ignores it.
    int m_nPositionsKlasse = 0;
    // The main program: the part's position number.
    int m_nMaschinenNummer = 0;
    // Read, these four are rounded to four decimals.
    double m_dLaenge = 0.0;
    double m_dBreite = 0.0;
    double m_dHoehe = 0.0;
    // The planed length of one piece; the main program: the member's planing allowance.
    double m_dHobelLaenge = 0.0;
    // Code 0-8: none, B, H, BH, BB, HH, BBH, BHH, BBHH (B a width face, H a height face).
    int m_nHobelSeiten = 0;
    // The main program: the first material text of the member's cross-section.
    CString m_strQualitaetsKlasse;
    // The main program: the second material text.
    CString m_strSchnittKlasse;
    // 1 when an intermediate sum follows the row.
    int m_nZwischensumme = 0;
    double m_dZugabe = 0.0;
    // The effective length is rounded up to a multiple of it; 0 for none.
    double m_dSchrittweite = 0.0;
    // Written by the timber list; not read.
    double m_dGewicht = 0.0;
    double m_dPreis = 0.0;
};

// A comment row of the timber list.
class CTransferKommentar
{
public:
    CString m_strText;
};
