// CLagerholz: one record of stock timber: a bar cross-section with its classes and up to three bar
// lengths. The floor-batten stock of the master data holds such records (CLagerholzBestand); the
// cutting optimisation answers one per bar it cuts, listing the timber rows cut from it, which the
// record does not own.
//
// Its line in the stock file is "%10d%10d%10d%10d%10d%10s%10s%1d": width, height and the three
// lengths in whole millimetres, quality and cutting class right-aligned in ten characters, the
// availability as one digit; 71 characters while the class texts fit their fields.
#pragma once

#include "platform/base/String.h"
#include "timberlist/rows/RowHolz.h"

#include <array>
#include <vector>

class CLagerholz
{
public:
    static constexpr int kLaengen = 3;
    // The characters of a line whose class texts fit their fields, and of each class field.
    static constexpr int kZeilenLaenge = 71;
    static constexpr int kKlassenFeld = 10;

    // No sizes, no lengths, both classes "-", not available.
    CLagerholz();
    CLagerholz(double dBreite, double dHoehe, const CString& strQualitaetsKlasse,
               const CString& strSchnittKlasse, const std::array<double, kLaengen>& laengen, bool bVorhanden);
    // The row's cross-section and classes, its effective length as the one length, available.
    explicit CLagerholz(const CRowHolz& holz);

    // The one length; the others 0.
    void SetLaenge(double dLaenge);
    // The row is cut from this bar: it takes the saw-mill assignment (and keeps its list's name).
    void AddRow(CRowHolz* pHolz, CRowHolz::SaegeListe zuordnung);
    // The length its rows use: their effective lengths and a kerf between neighbours, at most the
    // first length; rounded up to millimetres (bFein) or centimetres after dropping an excess of
    // less than a tenth of the last place.
    double GetVerbrauch(double dSchnitt, bool bFein) const;
    // The order of cut bars: narrower first, then lower, then the one using more (in centimetres).
    bool IstKleiner(const CLagerholz& anderes, double dSchnitt) const;

    // The record's line in the stock file; lengths to the nearest millimetre.
    CString Zeile() const;
    // The record of a line: numbers read as atof does (a letter reads 0), then made metres. A line
    // shorter than kZeilenLaenge is refused (false, the record unchanged): it was cut.
    bool LiesZeile(const CString& strZeile);

    // Whether both class texts fit the line's fields, so that the record reads back as written.
    bool PasstInZeile() const;

    double m_dBreite = 0.0;
    double m_dHoehe = 0.0;
    CString m_strQualitaetsKlasse;
    CString m_strSchnittKlasse;
    // Metres; 0 where none is given.
    std::array<double, kLaengen> m_Laengen{};
    bool m_bVorhanden = false;
    // The rows cut from the bar, one entry per piece.
    std::vector<CRowHolz*> m_Zeilen;
};
