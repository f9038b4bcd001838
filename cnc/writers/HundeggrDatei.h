// CHundeggrDatei: the machine data file HUNDEGGR.DAT of the P8 and P10 machines, as far as its
// machining lines go. The converter hands it each member's number and measures and then the
// member's machining descriptions (P10Beschreibung.h); KonvertiereBeschreibung turns one
// description into its lines: the machine's code and variant by the description's type, side and
// reference end, its columns converted into the nine values, positions corrected for tilted cuts
// and wide cuts split into passes of the machine's tools (HundeggrKonvertierung.cpp).
//
// A machining line is the member number ("%3.3d"), the code and the variant ("%3d" each) and nine
// values in nine characters each, then "\n": F1 and F2 lengths × 10000, F3 and F4 angles × 10,
// F5 to F7 lengths × 10000, F8 × 1000, F9 × 10000, each cut towards zero; the second form takes F3
// to F6 × 10. A value that does not fit its nine characters, or one computed through a division by
// a sine, cosine or tangent of 0, is no machining: the line is left out and the error file told.
// Where the file goes and how refusals are told is the owner's (Ausgeben, Melde).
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

    // The member whose descriptions follow: its number and its height, width and length.
    void SetzeHolz(int nNummer, double dHoehe, double dBreite, double dLaenge);
    // The lines of one description; a null description makes none.
    void KonvertiereBeschreibung(const Beschreibung* pBeschreibung);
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

protected:
    // A finished line with its "\n", for the file.
    virtual void Ausgeben(std::string_view zeile) = 0;
    // A line of the error file.
    virtual void Melde(const CString& text) = 0;

private:
    BOOL Schreibe(int nCode, int nVariante, const Werte& f, const double (&faktoren)[10]);

    SP10Werkzeuge m_Werkzeuge;
    int m_nHolzNummer = 0;
    double m_dHoehe = 0.0;
    double m_dBreite = 0.0;
    double m_dLaenge = 0.0;
};
