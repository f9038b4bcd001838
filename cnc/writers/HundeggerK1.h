// CHundegger_K1_Uebergabe: the writer of the Hundegger machines of the K1 family (K1, K2, K2
// 5-axis, Speedcut; writer type 1) and, as writer type 2, of the P10 and P8. For every piece of a
// member pass it keeps one K1HolzDaten with its machine lines K1Daten, which the K1 conversion
// (KonvertiereHolz, K1Konvertierung.cpp) makes from the piece's machine records. After the pass
// the pieces are merged (CZusammenFassenK1) and written as fixed-column lines into the run's
// conversion file; the finish puts that file in its place in the data folder as "<nnnnn>.BVN" in
// one step, with the report "<nnnnn>.TXT" beside it, and starts the maker's single-member program.
//
// The file layout, every line ending in CR LF:
//   the pass header: four blanks and the project's name in code page 850;
//   per piece, each line led by its number as "%6.6d ": a header line (name field, 19 blanks, the
//   storey, plane and material block, the short or full name), a size line "%16d%8d%8ld%8ld%8ld"
//   (count, 0, height, width, length), one line per machine line "%04d %02d%9ld%8ld…" (a text line
//   601 only with the inkjet or the pen), and a closing line where "Pfettenanfang beschriften" asks
//   for one. A number that does not fit its column refuses its piece with a report line: the
//   columns never shift.
#pragma once

#include "cnc/transfer/MaschinenUebergabe.h"
#include "cnc/writers/MaschinenStueck.h"
#include "platform/base/String.h"

#include <array>
#include <vector>

// One machine line of a piece: the K1 operation code, its variant (as a rule the face, negative
// when measured from the start end) and the values Wert2 to Wert11 in tenths of a millimetre or of
// a degree (some flags 0, 10, 20); the text only for a text line (601).
struct K1Daten
{
    int m_nCode = 0;
    int m_nTyp = 0;
    // Wert2 … Wert11.
    std::array<int, 10> m_Werte{};
    CString m_strText;

    int GetWert(int n) const { return m_Werte[static_cast<std::size_t>(n - 2)]; }
};

// One transferred piece with its lines.
struct K1HolzDaten : TMaschinenStueck<K1Daten>
{
};

class CHundegger_K1_Uebergabe : public CMaschinenUebergabe
{
public:
    CHundegger_K1_Uebergabe() : CHundegger_K1_Uebergabe(kFamilieK1, "Hundegger K1") {}
    ~CHundegger_K1_Uebergabe() override;

    BOOL IstK1() const override { return TRUE; }
    // Every code: the conversion reports what it cannot send.
    BOOL BearbeitungMoeglich(int nCode) override;
    // The base's settings, then the writer's own of "Einstellungen K1" or "Einstellungen P10".
    BOOL LeseEinstellungen() override;
    // The width and height of a piece turned by a quarter turn into its record; 1.
    int HolzWerteSpeichern() override;

    // ---- The writer interface ----
    // The output name (BestimmeDateiname); type 2 keeps the name as "Dateiname" of the P10 settings.
    BOOL DateienOeffnen() override;
    // The pass header.
    void HolzlaufBeginnen() override;
    // The pass's pieces merged and written; the pieces go.
    void Schreiben() override;
    // Type 1: the conversion file in its place as the output file, "No errors" into a report the
    // run did not make, the single-member program started when the settings ask for it. FALSE, told,
    // when a line could not be written or the file not put in its place (the driver removes the
    // conversion file then).
    BOOL Abschliessen() override;
    // A new piece record (NeuesHolz); the conversion of its records (KonvertiereHolz).
    void NeuerHolzDatensatz() override { NeuesHolz(); }
    void HolzAbschliessen() override { KonvertiereHolz(); }

    // ---- Saw grooves (HundeggerSaegeNut.cpp) ----
    // An edge running level under the saw side (its ends' depths within 1 mm): one groove across
    // the side at the edge's mean depth, between the cut plane's crossings of the side's long
    // edges; a cut tilted more than 60° is sawn instead from the next side, 0.2 deep along the
    // face by the blade's chord at that depth. Null for an edge out of level.
    std::unique_ptr<CMaschinenSaegeNut> ErzeugeSaegeNut(const CPunkt& richtung, int nSeite,
                                                        const CPunkt& quer, const CEbene& schnittEbene,
                                                        CObjKante* pKante, CHolzFlaeche* pFlaeche) override;
    // At the blade's point S: a 50 mm groove from S towards the edge's deeper end, flag 1, tilted by
    // the blade's tilt, as deep as S lies below the saw side.
    void BerechneSaegeNut(int& nAnzahl, BYTE& nFlag, double& dTiefe, double& dWinkel, CPunkt& p1,
                          CPunkt& p2) override;
    // The sense of a groove: N · ((C − B) × A) not above 0.
    static BOOL IstGegenlaeufig(const CPunkt& n, const CPunkt& a, const CPunkt& b, const CPunkt& c);

    // ---- The pieces and their lines ----
    // A new piece of the current member and body piece: count 1, the extents of the transfer state.
    void NeuesHolz();
    // A new line with an empty text at the end of the last piece.
    void NeueK1Daten(int nCode, int nTyp, int nWert2, int nWert3, int nWert4, int nWert5, int nWert6,
                     int nWert7, int nWert8, int nWert9, int nWert10, int nWert11);
    // The text of the last line of the last piece.
    void SetzeK1Text(const CString& text);
    // Metres in tenths of a millimetre, halves away from zero.
    static int Laenge(double dMeter);
    // The current piece's machine records turned into its lines, with the end cuts no record makes
    // (far end first); TRUE.
    BOOL KonvertiereHolz();

    // ---- File naming ----
    // The number text of a program number, type 1 "%05d" (more digits from 100000 on), type 2
    // "%03d"; the report's name. The file name: type 1 the text and ".BVN", type 2 ".BV", or "A.BV"
    // for a series.
    CString NummernText(int nNummer) const;
    CString Dateiname(int nNummer) const;
    // The output name of the program number: 11001 above 999 on type 2; an existing file asked
    // with 11005 (Yes overwrites it and its report, No takes the next free number, Cancel ends);
    // with bFragen a free one with 11006 (Yes takes it, No the next free one).
    BOOL BestimmeDateiname(BOOL bFragen);
    // The next program number and its output name: whether its file is free, or none when it passes
    // 999 on type 2 (told with 11001), whose names have three digits.
    enum class ENummer
    {
        kFrei,
        kBelegt,
        kKeine
    };
    ENummer SucheFreieNummer();
    // The series files "%03d" + letter + ".BV" from "A" on, until four letters in a row have none.
    void LoescheDateiserie();

    // ---- What the tests and the merge read ----
    std::vector<K1HolzDaten>& GetK1Hoelzer() { return m_K1Hoelzer; }

    // ---- The writer's settings ----
    CString m_strSchluessel;
    int m_bSparrennagelbohrung = 0;
    int m_bKerveMitObholz = 0;
    int m_bZapfenRund = 0;
    int m_bSerie = 0;
    int m_bWindowsEinzelstab = 1;
    int m_bHerzkerveFreistechen = 0;
    int m_bStellbrettfraese = 1;
    int m_bK2Einzelstab = 0;
    // The placements and alignments as the lines carry them: 0, 10, 20.
    int m_nTextplazierungPfette = 0;
    int m_nTextausrichtungPfette = 0;
    int m_nTextausrichtung = 0;
    // "K1K2FontHeight" in metres.
    double m_dSchriftHoehe = 0.0;

protected:
    CHundegger_K1_Uebergabe(int nFamilie, const char* lpszMaschine);

private:
    // Whether the program number names a file; 11001 when it does not (above 999 on type 2).
    BOOL NummerVerfuegbar() const;
    // The piece's lines, or FALSE and a report line when a value does not fit its column.
    BOOL FormeStueck(const K1HolzDaten& stueck, std::vector<CString>& zeilen);

    const char* m_lpszMaschine;
    std::vector<K1HolzDaten> m_K1Hoelzer;
};
