// CSchmidlerUebergabe: the writer of the BTL file "BTL V1.0" of the Schmidler and Integra 3000
// machines (writer type 6; the two machines read the same file). Each piece of a member pass keeps
// its processings SchmidlerDaten: the key (group, processing number, reference side) and eight
// values Wert1 … Wert8 in the file's units, lengths in tenths of a millimetre and angles in tenths
// of a degree, each rounded half away from zero; Wert1 is the position along the piece, measured
// from its far end, by which the processings are written. The conversion of the machine records
// is SchmidlerKonvertierung.cpp. After the pass equal pieces are merged (CZusammenFassenSchmidler)
// and written into the conversion file; the finish puts it in the data folder as "<first 8 of the
// title>.BTL" in one step, with the report "<first 8>.TXT" beside it. No program is started.
//
// The file layout, every line ending in CR LF:
//   "BTL V1.0", "Bauvorhaben: <title>" cut to 30 characters, "Bearbeiter:", the reference plane
//   "9-001-0        Bezugsebene" with "P01:00000000 P02:00000000 P03:00000000";
//   per piece its key "6-001-1        <name>", its values "A:%03d P01:%08d P02:%08d P03:%08d
//   P09:%08d" (count, length, height, width, number; two blanks before P09), each processing as
//   its key "%01d-%03d-%01d        <processing name>" and its parameter line of "Pnn:%08d" fields
//   in the order of its table (SchmidlerUebergabe.cpp), and an empty line.
// A value that does not fit its field refuses its piece with a report line: the fields never widen.
#pragma once

#include "cnc/writers/MaschinenSchreiber.h"

class CMaschinenBearbeitung;
class CMaschinenBlatt;
class CMaschinenKerve;
class CPunkt;

class CSchmidlerUebergabe : public TStueckSchreiber<SchmidlerHolzDaten>
{
public:
    // The places of the key and of Wert1 in a processing's fields.
    static constexpr std::size_t kGruppe = 0;
    static constexpr std::size_t kNummer = 1;
    static constexpr std::size_t kSeite = 2;
    static constexpr std::size_t kWert1 = 3;

    CSchmidlerUebergabe() : TStueckSchreiber(kFamilieSchmidler, "Schmidler", ".BTL") {}

    BOOL IstSchmidler() const override { return TRUE; }
    // The base's settings, then the two switches of the gated notches.
    BOOL LeseEinstellungen() override;
    // Every kind but 2, 17, 18, 29, 33, 37 to 40 and 46, which are reported ("Bearbeitung  <k>  auf
    // der Maschine nicht möglich.").
    BOOL BearbeitungMoeglich(int nCode) override;
    // The pass's pieces merged and written (the file's head before the first); the pieces go.
    void Schreiben() override;
    // The machine file in its place and "No errors" into a report the run did not make; FALSE,
    // told, when the file was not written.
    BOOL Abschliessen() override;
    // The current piece's records turned into its processings (rafters end for end first, when the
    // settings ask for it), with a 90-degree saw cut at each end no cut or joint makes.
    void HolzAbschliessen() override { KonvertiereHolz(); }
    void KonvertiereHolz();

    // A processing at the end of the last piece, its values in the file's units.
    void NeueSchmidlerDaten(int nGruppe, int nNummer, int nSeite, int nWert1, int nWert2 = 0, int nWert3 = 0,
                            int nWert4 = 0, int nWert5 = 0, int nWert6 = 0, int nWert7 = 0, int nWert8 = 0);

    // ---- The writer's settings ----
    int m_bGratKehlkerve = 0;
    int m_bSteigendeKerve = 0;

protected:
    // The files are named by the title's first 8 characters.
    CString Dateistamm(const CString& titel) const override { return titel.Left(8); }

private:
    // The rows by record family (SchmidlerKonvertierung.cpp); a record they cannot carry is reported.
    void Schnitt(const CMaschinenBearbeitung& satz);
    void Abgratung(const CMaschinenBearbeitung& satz);
    void Kerve(const CMaschinenKerve& kerve);
    void KerveZweiPunkte(const CMaschinenKerve& kerve);
    void Blatt(const CMaschinenBlatt& blatt);
    void GerberHaken(const CMaschinenBlatt& blatt);
    void Zapfen(const CMaschinenBearbeitung& satz);
    void Zapfenloch(const CMaschinenBearbeitung& satz);
    void Schwalbenloch(const CMaschinenBearbeitung& satz);
    void Markierung(const CMaschinenBearbeitung& satz);
    void Bohrung(const CMaschinenBearbeitung& satz);
    void Hobeln(const CMaschinenBearbeitung& satz);
    void Versatz(const CMaschinenBearbeitung& satz);
    // The distance of a point across a long face from the face's reference edge: F1 W − y, F2 H − z,
    // F3 y, F4 z; FALSE for a face outside 1 to 4.
    BOOL QuerAufSeite(int nFlaeche, const CPunkt& p, double& dQuer) const;
    // How deep a point lies below a long face 1 to 4: F1 H − z, F2 y, F3 z, F4 W − y.
    double TiefeUnterSeite(int nFlaeche, const CPunkt& p) const;
    // The report lines of the records the file cannot carry: a switch of the settings off, a face
    // outside 1 to 4, a shape the file has no processing for.
    void MeldeAbgeschaltet(int nArt, const char* pszEinstellung);
    void MeldeSeite(int nArt, int nFlaeche);
    void MeldeForm(int nArt);

    // Metres in tenths of a millimetre, degrees in tenths of a degree, halves away from zero.
    static int Laenge(double dMeter);
    static int Winkel(double dGrad);
    // The piece's lines, or FALSE and a report line when a value does not fit its field.
    BOOL FormeStueck(const SchmidlerHolzDaten& stueck, CString& block);

    BOOL m_bRechtsGeschnitten = FALSE;
    BOOL m_bLinksGeschnitten = FALSE;
    BOOL m_bKopfGeschrieben = FALSE;
};
