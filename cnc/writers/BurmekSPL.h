// CBurmekUebergabe: the writer of the Burmek joinery machines SPL160 (writer type 4) and SPL270
// (type 5). For every piece of a member pass it keeps one SPLHolzDaten with its activity lines
// (activity, then the seven values Wert1 to Wert7 in tenths of a millimetre or of a degree; Wert1
// the position, measured from the piece's far end), which the conversion (BurmekKonvertierung.cpp)
// makes from the piece's machine records. After the pass the pieces are merged
// (CZusammenFassenB160/B270) and written into the run's conversion file, every line ending in CR LF:
//
//   per piece "@<project>", its number "%d", the header "H%ldS%ldh%lds%ldk%ldf%lda%ldT%ldM%d#%s"
//   (width, height, the five device states, length, count, name), the lines "M<Wert1>A<activity>"
//   and the activity's values in ascending Wert1, an empty line.
//
// The SPL270 of the variant SPL 270-3 ("SPl270/3") writes instead per piece the header with "N" and
// the number in place of the name, an empty line, the lines "A<activity>M<Wert1>" and values, an
// empty line; its finish splits that into one file BL<n>.BVN per piece in the project's folder.
// Otherwise the finish puts the conversion file in place as "<project>.SPL". Every file appears in
// one step, the report "<project>.TXT" beside it, and the maker's SPL160.EXE or SPL270.EXE is
// started from the interface folder without arguments.
#pragma once

#include "cnc/writers/MaschinenSchreiber.h"
#include "cnc/writers/MaschinenStueck.h"
#include "platform/base/String.h"

#include <string>
#include <vector>

class CBurmekUebergabe : public TStueckSchreiber<SPLHolzDaten>
{
public:
    ~CBurmekUebergabe() override;

    // Kinds 2 to 46 the machine has no tool for are refused with "Bearbeitung <k> auf der Maschine
    // nicht möglich."; every other kind passes.
    BOOL BearbeitungMoeglich(int nArt) override;
    // The base's settings, then the device settings of the machine's section.
    BOOL LeseEinstellungen() override;

    // ---- The writer interface ----
    // The project's name as one file name (a title that names none is refused), the output and the
    // report named after it; output there already is overwritten only when the user agrees (on the
    // SPL 270-3 every BL<n>.BVN of the project's folder goes then, and the folder when empty).
    BOOL DateienOeffnen() override;
    // The piece block's first line, "@" and the project's name.
    void HolzlaufBeginnen() override;
    // The pass's pieces merged and written; the pieces go.
    void Schreiben() override;
    // The output in place, "No errors" into a report the run did not make, the maker's program
    // started. FALSE, told, when a line could not be written or a file not put in place: nothing is
    // started then.
    BOOL Abschliessen() override;
    void HolzAbschliessen() override { KonvertiereHolz(); }

    // ---- The pieces and their lines ----
    // A new activity line (the activity, then Wert1 to Wert7) at the end of the last piece.
    void NeueSPLDaten(int nAktivitaet, int nWert1, int nWert2 = 0, int nWert3 = 0, int nWert4 = 0,
                      int nWert5 = 0, int nWert6 = 0, int nWert7 = 0);
    // The current piece's records turned for the machine and made its activity lines, with a
    // 90-degree cut added at every end no record cuts.
    void KonvertiereHolz();

    // ---- The writer's settings ----
    int m_nBohrerHorizontal = 0;
    int m_nBohrerVertikal = 0;
    int m_nMarkiergeraet = 0;
    int m_nStatusHobel = 0;
    int m_nStatusSeitenhobel = 0;
    int m_nStatusKervenbohrer = 0;
    int m_nStatusAnfasgeraet = 0;
    int m_nStatusAustransport = 0;
    int m_bKervenLotrecht = 0;
    int m_bZangenUmkanten = 0;
    // SPL160 only: the marker devices of the bottom, front and back faces.
    int m_nMarkiergeraetUnten = 0;
    int m_nMarkiergeraetVorne = 0;
    int m_nMarkiergeraetHinten = 0;
    // SPL270 only: the variant SPL 270-3, one file per piece.
    int m_bSPL270_3 = 0;

    // The piece block's first line.
    CString m_strKopfzeile;
    // Whether a record cut the current member's far end (6) or start end (5).
    int m_bRechtsGeschnitten = 0;
    int m_bLinksGeschnitten = 0;

protected:
    CBurmekUebergabe(int nFamilie, const char* lpszMaschine);

    bool Ist270() const { return m_nFamilie == kFamilieSPL270; }
    bool Einzeldateien() const { return Ist270() && m_bSPL270_3; }

private:
    // ---- The conversion by kind (BurmekKonvertierung.cpp) ----
    // The turn of the member by its kind.
    void DreheNachHolzart();
    // The end cuts of one end: one plain cut, or a double cut of the first two.
    void Endschnitte(const std::vector<const CMaschinenBearbeitung*>& schnitte);
    void Einzelschnitt(const CMaschinenBearbeitung& r);
    void Doppelschnitt(const CMaschinenBearbeitung& r, const CMaschinenBearbeitung& s);
    // The double cut's line through the point S of the cut line: activity 11 or 13.
    void SenkrechterDoppelschnitt(const CMaschinenBearbeitung& r, const CMaschinenBearbeitung& s,
                                  const CPunkt& S, bool bLinks);
    // The SPL160's double cut whose cut line runs along the top face, through S3 (at the far end) or
    // S4 (at the start end) on the front and back faces: activity 14.
    void WaagerechterDoppelschnitt(const CMaschinenBearbeitung& r, const CMaschinenBearbeitung& s,
                                   const CPunkt& S, bool bLinks);
    // Whether the record converts to lines (TRUE also when it is reported and left out).
    BOOL Konvertiere(const CMaschinenBearbeitung& satz);
    void Kerve(const CMaschinenBearbeitung& satz);
    void Blatt(const CMaschinenBearbeitung& satz);
    void Stossblatt(const CMaschinenBearbeitung& satz);
    void Kamm(const CMaschinenBearbeitung& satz);
    void Zapfenloch(const CMaschinenBearbeitung& satz);
    void Marker(const CMaschinenBearbeitung& satz);
    void Bohrung(const CMaschinenBearbeitung& satz);
    void Hobeln(const CMaschinenBearbeitung& satz);
    // The marker activity of the face (100 and the device), 0 and reported when there is none.
    int MarkerAktivitaet(const CMaschinenBearbeitung& satz);
    // A device setting in 0 to nGroesster, else reported for the record and FALSE.
    BOOL GeraetVorhanden(const CMaschinenBearbeitung& satz, const char* lpszSchluessel, int nWert,
                         int nGroesster);
    // The reports of a record left out: a text of the machine's, the face, the angle.
    void Melde(UINT nTextId) { SchreibeFehler(nTextId, TRUE); }
    void MeldeSeite(const CMaschinenBearbeitung& satz, int nSeite);
    void MeldeWinkel(const CMaschinenBearbeitung& satz);
    // Metres and degrees in the file's units.
    int Laenge(double dMeter) { return Runden(dMeter * 10000.0, 1); }
    int Grad(double dGrad) { return Runden(dGrad * 10.0, 1); }

    // ---- The files (BurmekSPL.cpp) ----
    // The line of an activity, FALSE for one the table does not hold.
    BOOL FormeZeile(const SPLDaten& daten, CString& zeile) const;
    // The SPL 270-3's folder of the project, made or taken as it is, and one BL<n>.BVN per piece
    // from the conversion file; FALSE with the text that tells the user why.
    BOOL LegeStueckdateienAb(CString& strFehler) const;
    CString ProjektOrdner() const;
    // The SPL 270-3's files named, its old pieces gone when the user agrees.
    BOOL EinzeldateienOeffnen();
};

class CBurmekSPL160Uebergabe : public CBurmekUebergabe
{
public:
    CBurmekSPL160Uebergabe() : CBurmekUebergabe(kFamilieSPL160, "Burmek SPL160") {}
    BOOL IstSPL160() const override { return TRUE; }
};

class CBurmekSPL270Uebergabe : public CBurmekUebergabe
{
public:
    CBurmekSPL270Uebergabe() : CBurmekUebergabe(kFamilieSPL270, "Burmek SPL270") {}
    BOOL IstSPL270() const override { return TRUE; }
};

// Whether a file name is one of the SPL 270-3's piece files: "BL", a number from 1 without leading
// zeros, ".BVN".
bool IstStueckdatei(const char* lpszName);
