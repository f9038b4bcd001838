// CSwListe: a saw-mill list: which class pairs go to one saw mill, with its address and the
// options its printed list follows. Kept in "swListe.ASC" in the transfer file's line form.
#pragma once

#include "model/lists/TransferAdresse.h"
#include "platform/base/String.h"
#include "timberlist/stock/Lagerholz.h"

#include <vector>

class CTransferFile;

// A pair of a cutting class and a quality class.
class CSkGkKombination
{
public:
    // The cutting class, " / " and the quality class.
    CString GetText() const { return m_strSchnittKlasse + " / " + m_strQualitaetsKlasse; }

    CString m_strSchnittKlasse;
    CString m_strQualitaetsKlasse;
};

class CSwListe
{
public:
    // "New saw mill list".
    CSwListe();

    // The list's lines: 5, the version 4, print address, the address, saw tooth strength, name,
    // collect mode, optimise, minimum and maximum length, print timber information, item-number
    // kind, the pairs' count and each pair's cutting and quality class.
    void Write(CTransferFile& datei) const;
    // Reads versions 1 to 4, the newer fields keeping their defaults in an older one; another
    // marker or version throws CTransferFileError, and so does a pair count the file cannot hold.
    void Read(CTransferFile& datei);

    bool HasKombination(const CString& strSchnittKlasse, const CString& strQualitaetsKlasse) const;
    // Adds the bars of a group of like rows, those of the rows this list's name stands in: with
    // optimise on the pieces shorter than the minimum length are cut from bars of the maximum
    // length, each longer piece a bar of its own; with it off each piece is a bar. Every new bar
    // goes before the first bar that is not smaller (CLagerholz::IstKleiner).
    void VerteileZeilen(std::vector<CRowHolz*> zeilen);

    CString m_strName;
    int m_nSammelModus = 1;
    bool m_bOptimieren = false;
    double m_dMinLaenge = 3.0;
    double m_dMaxLaenge = 8.0;
    bool m_bHolzInfo = true;
    // 0 the item number, 1 the machine number, 2 the position number.
    int m_nArtikelNummer = 0;
    std::vector<CSkGkKombination> m_Kombinationen;
    // Metres.
    double m_dSaegeblatt = 0.0;
    CTransferAdresse m_Adresse;
    bool m_bAdresseDrucken = false;
    // Built for printing; not stored.
    std::vector<CLagerholz> m_Lagerholz;
};
