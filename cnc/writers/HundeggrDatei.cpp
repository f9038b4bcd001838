/*
 * Formats the header, member and machining records as fixed-column text and hands each finished
 * one to Ausgeben, which the derived class supplies. SetzeHolz has to come before a member's
 * records, because they open with the number it stores. Both machining forms run through Schreibe
 * and differ in their table of factors. A value that does not fit drops its whole record and is
 * reported through Melde.
 */
#include "cnc/writers/HundeggrDatei.h"

#include "cnc/writers/P10Beschreibung.h"
#include "sprache/common/ids/CncIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
// The scale of each value F1 … F9 in the two forms of a line.
constexpr double kFaktoren[10] = {0, 10000, 10000, 10, 10, 10000, 10000, 10000, 1000, 10000};
// Differs from the first form in F5 and F6, which are scaled by 10 instead of 10000: a 12 there
// goes out as 120. Index 0 is unused in both tables.
constexpr double kFaktorenZweiteForm[10] = {0, 10000, 10000, 10, 10, 10, 10, 10000, 1000, 10000};

// A scaled value cut towards zero; the values come from whole tenths of a millimetre through
// metres, so a product a rounding error short of a whole number is that number.
double Abgeschnitten(double dWert)
{
    // A product of 22.9999999999 becomes 23 and not 22, while 22.9 is still cut to 22.
    return std::trunc(dWert + (dWert >= 0.0 ? 1e-7 : -1e-7));
}

// What nine characters hold.
constexpr double kKleinsterWert = -99999999.0;
// The minus sign takes one of the nine characters, so the negative limit has a digit less.
constexpr double kGroessterWert = 999999999.0;
} // namespace

void CHundeggrDatei::SchreibeKopf(const CString& ersteZeile)
{
    const CString zeile = "001" + ersteZeile + " KormoTamrol Version  xxx \n";
    Ausgeben(std::string_view(zeile.GetString(), static_cast<std::size_t>(zeile.GetLength())));
}

void CHundeggrDatei::SchreibeHolzkopf(const CString& text)
{
    CString zeile;
    zeile.Format("%3.3d %s\n", m_nHolzNummer, text.GetString());
    Ausgeben(std::string_view(zeile.GetString(), static_cast<std::size_t>(zeile.GetLength())));
}

BOOL CHundeggrDatei::SchreibeHolzdaten(int nAnzahl, double dHoehe, double dBreite, double dLaenge)
{
    const double werte[] = {Abgeschnitten(dHoehe * 10000), Abgeschnitten(dBreite * 10000),
                            Abgeschnitten(dLaenge * 10000)};
    const bool bPasst = nAnzahl >= -99 && nAnzahl <= 999 &&
                        std::all_of(std::begin(werte), std::end(werte),
                                    [](double d) { return d >= kKleinsterWert && d <= kGroessterWert; });
    if (!bPasst)
    {
        // This record has no machining code, so the report carries 0 for code and variant.
        MeldeUngueltig(0, 0);
        return FALSE;
    }
    char szZeile[64];
    const int nLaenge =
        std::snprintf(szZeile, sizeof szZeile, "%3.3d   %3d%9d%9d%9d%9d\n", m_nHolzNummer, nAnzahl,
                      static_cast<int>(werte[0]), static_cast<int>(werte[1]), 0, static_cast<int>(werte[2]));
    Ausgeben(std::string_view(szZeile, static_cast<std::size_t>(nLaenge)));
    return TRUE;
}

void CHundeggrDatei::SetzeHolz(int nNummer, double dHoehe, double dBreite, double dLaenge)
{
    m_nHolzNummer = nNummer;
    m_dHoehe = dHoehe;
    m_dBreite = dBreite;
    m_dLaenge = dLaenge;
}

BOOL CHundeggrDatei::SchreibeZeile(int nCode, int nVariante, const Werte& f)
{
    return Schreibe(nCode, nVariante, f, kFaktoren);
}

BOOL CHundeggrDatei::SchreibeZeileZweiteForm(int nCode, int nVariante, const Werte& f)
{
    return Schreibe(nCode, nVariante, f, kFaktorenZweiteForm);
}

BOOL CHundeggrDatei::Schreibe(int nCode, int nVariante, const Werte& f, const double (&faktoren)[10])
{
    std::int32_t n[10] = {};
    for (int i = 1; i <= 9; ++i)
    {
        const double d = Abgeschnitten(f[i] * faktoren[i]);
        // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
        // The loop ends before anything is given out, so no partial record appears.
        if (!(d >= kKleinsterWert && d <= kGroessterWert))
        {
            MeldeUngueltig(nCode, nVariante);
            return FALSE;
        }
        n[i] = static_cast<std::int32_t>(d);
    }
    // Even with eleven characters each for number, code and variant the line has 115 characters,
    // which fits with its terminator.
    char szZeile[128];
    const int nLaenge =
        std::snprintf(szZeile, sizeof szZeile, "%3.3d%3d%3d%9d%9d%9d%9d%9d%9d%9d%9d%9d\n", m_nHolzNummer,
                      nCode, nVariante, n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8], n[9]);
    Ausgeben(std::string_view(szZeile, static_cast<std::size_t>(nLaenge)));
    return TRUE;
}

void CHundeggrDatei::MeldeUngueltig(int nCode, int nVariante)
{
    CString text;
    text.Format(LoadLanguageString(IDS_P10_ZEILE_UNGUELTIG), m_nHolzNummer, nCode, nVariante);
    Melde(text);
}
