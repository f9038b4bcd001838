// CHundeggrDatei: the machine data file HUNDEGGR.DAT of the P8 and P10 machines. The converter
// (P10Konverter.h) hands it the header record's text, then per member its header line, its measures
// in the first planned orientation and its planned descriptions (P10Beschreibung.h), in the order
// they are to be machined; SchreibeBearbeitung turns one description into its records: the machine's
// code and variant by the description's type, side and end, its columns converted into the nine
// values, positions corrected for tilted cuts and wide cuts split into passes of the machine's tools
// (HundeggrKonvertierung.cpp).
//
// The records, each ending in "\n" (the owner writes CR LF):
//   header      "001", the conversion file's first line, " KormoTamrol Version  xxx "
//   member      "%3.3d" member number, a blank, the member's line of the conversion file from column 7
//   member data "%3.3d", three blanks, "%3d" count, "%9ld" × 4: height and width × 10000, 0, length × 10000
//   machining   "%3.3d%3d%3d" member number, code and variant, nine values in nine characters each:
//               V1 and V2 lengths × 10000, V3 and V4 angles × 10, V5 to V7 lengths × 10000, V8 × 1000,
//               V9 × 10000; the text record's second form takes V3 to V6 × 10.
// Every value is cut towards zero. A value that does not fit its nine characters, or one computed
// through a division by a sine, cosine or tangent of 0, is no machining: the record is left out and
// the error file told. Where the file goes and how refusals are told is the owner's (Ausgeben, Melde).
#pragma once

#include "platform/base/String.h"

#include <array>
#include <string_view>

class Beschreibung;

// The P10 settings the lines are made with (section "Einstellungen P10" of MASCH.INI); lengths in
// metres.
struct SP10Werkzeuge
{
    BOOL bP8 = FALSE;
    BOOL bInkjet = FALSE;
    BOOL bVertikalfraese = FALSE;
    BOOL bFingerfraese = FALSE;
    double dKervenfraeseDurchmesser = 0.0;
    double dBlattfraeseDurchmesser = 0.0;
    double dVertikalfraeseBreite = 0.0;
    double dVertikalfraeseEinstechtiefe = 0.0;
    double dZapfenlaenge = 0.0;
    int nTraufschalungMitStemmer = 0;
};

class CHundeggrDatei
{
public:
    // The nine values F1 … F9 of a line, index 1 to 9.
    using Werte = std::array<double, 10>;

    explicit CHundeggrDatei(const SP10Werkzeuge& werkzeuge) : m_Werkzeuge(werkzeuge) {}
    virtual ~CHundeggrDatei() = default;
    CHundeggrDatei(const CHundeggrDatei&) = delete;
    CHundeggrDatei& operator=(const CHundeggrDatei&) = delete;

    // The member numbers the three digits of a record hold.
    static constexpr int kGroessteHolzNummer = 999;

    // The header record from the conversion file's first line (without its end).
    void SchreibeKopf(const CString& ersteZeile);
    // The member whose records follow: its number and its height, width and length.
    void SetzeHolz(int nNummer, double dHoehe, double dBreite, double dLaenge);
    // The member header record from the member's line of the conversion file, from column 7.
    void SchreibeHolzkopf(const CString& text);
    // The member data record: the count, the height and width in the first planned orientation and
    // the length; FALSE, and the error file told, when a value does not fit.
    BOOL SchreibeHolzdaten(int nAnzahl, double dHoehe, double dBreite, double dLaenge);
    // The records of one description; a null description makes none.
    void SchreibeBearbeitung(const Beschreibung* pBeschreibung);
    // One machining line, in its first or its second form, given out at once; FALSE, and the error
    // file told, when a value does not fit.
    BOOL SchreibeZeile(int nCode, int nVariante, const Werte& f);
    BOOL SchreibeZeileZweiteForm(int nCode, int nVariante, const Werte& f);

    const SP10Werkzeuge& GetWerkzeuge() const { return m_Werkzeuge; }
    int GetHolzNummer() const { return m_nHolzNummer; }
    double GetHoehe() const { return m_dHoehe; }
    double GetBreite() const { return m_dBreite; }
    double GetLaenge() const { return m_dLaenge; }

    // A machining line left out, its passes beyond counting: the error file told.
    void MeldeUngueltig(int nCode, int nVariante);
    // A line of the error file, shown to the user at the end.
    virtual void Melde(const CString& text) = 0;

protected:
    // A finished record with its "\n", for the file.
    virtual void Ausgeben(std::string_view zeile) = 0;

private:
    BOOL Schreibe(int nCode, int nVariante, const Werte& f, const double (&faktoren)[10]);

    SP10Werkzeuge m_Werkzeuge;
    int m_nHolzNummer = 0;
    double m_dHoehe = 0.0;
    double m_dBreite = 0.0;
    double m_dLaenge = 0.0;
};
