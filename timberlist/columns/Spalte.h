// CSpalte: the record of one column type of the timber list (0 the running number, 1-24 the row's
// values): where the grid shows it, its width, whether it is active, its alignment and text colour,
// its font, the unit and decimals of its numbers and its title.
//
// Unit codes: 0 none, 1 metre, 2 centimetre, 3 millimetre, 4 inch, 5 euro, 6 the price currency,
// 7 kilogram. Dimension codes: 0 none, 1 length, 2 area, 3 volume, 4 price, 5 weight. Units 1-4
// convert lengths, areas and volumes (metres, square and cubic metres in the model); 5 divides by
// the exchange rate of the main window's price settings; 6 and 7 leave the value as it is.
#pragma once

#include "platform/base/String.h"
#include "timberlist/columns/QvSchrift.h"

#include <cstdio>
#include <optional>

class CSpalte
{
public:
    static constexpr int kTypen = 25;
    enum Einheit
    {
        kKeineEinheit = 0,
        kMeter = 1,
        kZentimeter = 2,
        kMillimeter = 3,
        kZoll = 4,
        kEuro = 5,
        kWaehrung = 6,
        kKilogramm = 7
    };
    enum Dimension
    {
        kKeineDimension = 0,
        kLaenge = 1,
        kFlaeche = 2,
        kVolumen = 3,
        kPreis = 4,
        kGewicht = 5
    };

    // Active, left-aligned, no unit, no decimals, at grid column 0, black, with no font until the
    // profile gives one.
    CSpalte() = default;

    // The model value in the column's unit; none where the unit does not convert it (no unit,
    // a length unit on no length, area or volume, an unknown unit, euro without a positive rate).
    std::optional<double> Anzeige(double dModell) const;
    std::optional<double> Modell(double dAnzeige) const;
    // Both as reals: -1 where the conversion is invalid.
    double ToDisplay(double dModell) const { return Anzeige(dModell).value_or(-1.0); }
    double ToModel(double dAnzeige) const { return Modell(dAnzeige).value_or(-1.0); }
    // "[m]" ... "[in³]", "[EUR]", "[<currency>]", "[kg]"; empty without a unit; the error label for a
    // length unit on anything else and for an unknown unit.
    CString GetUnitLabel() const;
    // The header: the title, and for every type but 0 a line break and the unit label.
    CString GetHeader(int nTyp) const;

    // The record as the profile keeps it, "position,width,active,alignment,decimals,unit,
    // dimension,title"; reading takes the seven numbers as atoi does and the title as all after the
    // seventh comma, blanks kept. The fields a shorter text lacks stay as they were.
    void FromText(const CString& strText);
    CString ToText() const;

    // One record of a layout file (little-endian): the title as a 32-bit byte count and its bytes,
    // then active, position, width, alignment, decimals, dimension and unit as 32-bit integers.
    // Reading answers false, the record left as it was, for a short record, a title beyond 255
    // bytes and for a value out of its range (active 0 or 1, position 0-24, width 0-10000, alignment
    // 0-2, decimals -1 to 9, dimension 0-5, unit 0-7).
    bool ReadLayout(std::FILE* pDatei);
    bool WriteLayout(std::FILE* pDatei) const;

    void GetFont(LOGFONT& font, int& nPunktGroesse, COLORREF& farbe) const;
    void SetFont(const LOGFONT& font, int nPunktGroesse, COLORREF farbe);
    void SetTitle(const CString& strTitel) { m_strTitel = strTitel; }

    CString m_strTitel;
    int m_nAktiv = 1;
    int m_nPosition = 0;
    int m_nBreite = 70;
    // 0 left, 1 centred, 2 right.
    int m_nAusrichtung = 0;
    // -1 for columns without numbers.
    int m_nDezimalen = -1;
    int m_nEinheit = kKeineEinheit;
    int m_nDimension = kKeineDimension;
    CQvSchrift m_Schrift;
};
