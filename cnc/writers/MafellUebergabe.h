// CMafellUebergabe: the writer of the Mafell joinery machines (writer type 3). Each piece of a
// member pass keeps its operation lines MafellDaten: the position in millimetres from the piece's
// far end, the operation (1 cut, 2 notch or lap, 3 drilling from above or below, 4 drilling from
// the side, 5 marking), two angles in degrees and three values in millimetres, all rounded half
// away from zero. After the pass equal pieces are merged (CZusammenFassenMafell) and written into
// the conversion file; the finish puts it in the data folder as "<title>.TXT" in one step, with the
// report "<title>Err.TXT" beside it, and starts the Mafell program "ABA" on it when the settings
// ask for it.
//
// The file layout, every line ending in CR LF: an empty line, "Bauvorhaben: <title>" cut to 60
// characters, an empty line, "Ersteller:", "Datum:", "Kunde:", "Auftragsnummer:", an empty line;
// then per piece "$Bauteilanfang$", "Bauteilnummer:<n>", the lines "Bezeichnung:", "Breite:",
// "Stärke/Höhe:", "Länge:" (millimetres), "Stückzahl:" and "Gesendet:0", "$Daten$", the operation
// lines ";%+06d ;%02d ;%+03d ;%+03d ;%+06d ;%+06d ;%+06d" sorted by position, the closing line
// ";-00050 ;01 ;+00 ;+00 ;+00000 ;+00000 ;+00000", "$Bauteilende$" and an empty line. A value that
// does not fit its field refuses its piece with a report line: the fields never widen.
#pragma once

#include "cnc/writers/MaschinenSchreiber.h"

class CMaschinenBearbeitung;

class CMafellUebergabe : public TStueckSchreiber<MafellHolzDaten>
{
public:
    // The operations of the lines.
    enum EOperation
    {
        kSchnitt = 1,
        kKerve = 2,
        kBohrungSenkrecht = 3,
        kBohrungSeitlich = 4,
        kMarkierung = 5
    };

    CMafellUebergabe() : TStueckSchreiber(kFamilieMafell, "Mafell", ".TXT") {}

    BOOL IstMafell() const override { return TRUE; }
    // The base's settings, then the four of the Mafell's own.
    BOOL LeseEinstellungen() override;
    // Kinds below 2 and above 46, and 5, 11, 13, 16, 28, 30 to 32, 41 to 45; any other is reported
    // as not possible on the machine.
    BOOL BearbeitungMoeglich(int nCode) override;
    // The pass's pieces merged and written (the file's head before the first); the pieces go.
    void Schreiben() override;
    // The machine file in its place, "No errors" into a report the run did not make, "ABA"
    // started when the settings ask for it; FALSE, told, when the file was not written.
    BOOL Abschliessen() override;
    // The current piece turned as the machine takes it and its records turned into its lines, with
    // a 90-degree cut at each end no cut record makes.
    void HolzAbschliessen() override { KonvertiereHolz(); }
    void KonvertiereHolz();

    // ---- The writer's settings ----
    int m_bSparrennagelbohrung = 0;
    double m_dSparrennagelbohrungsversatz = 0.0;
    int m_bNullpunktkerve = 0;
    double m_dKervenAnschnittmass = 0.0;

protected:
    CString Berichtname(const CString& stamm) const override { return stamm + "Err.TXT"; }

private:
    // A line of the current piece.
    void Zeile(int nPosition, int nOperation, int nWinkel1 = 0, int nWinkel2 = 0, int nWert5 = 0,
               int nWert6 = 0, int nWert7 = 0);
    // The rows by record kind; a record they cannot carry is reported.
    void Schnitt(const CMaschinenBearbeitung& satz);
    void Kerve(const CMaschinenBearbeitung& satz);
    void Blatt(const CMaschinenBearbeitung& satz);
    void Markierung(const CMaschinenBearbeitung& satz);
    void Bohrung(const CMaschinenBearbeitung& satz);
    // Millimetres and degrees rounded half away from zero.
    static int Mm(double dMeter);
    static int Grad(double dGrad);
    // The distance of the point from the far end in millimetres.
    int Position(double x) const { return Mm(m_dLaenge - x); }
    // The piece's lines, or FALSE and a report line when a value does not fit its field.
    BOOL FormeStueck(const MafellHolzDaten& stueck, CString& block);

    BOOL m_bRechtsGeschnitten = FALSE;
    BOOL m_bLinksGeschnitten = FALSE;
    BOOL m_bKopfGeschrieben = FALSE;
};
