// The machine settings of MASCH.INI: one plain structure per section, one public member per key (a
// few keys share one word as single bits). Constructing one reads its whole section and writes the
// whole section back at once, so the file always holds every key in the file's format: one read,
// one write that replaces the file in one step. The keys, their types and defaults are the tables
// of MaschinenEinstellung.cpp (the table mechanism is EinstellungsTabelle.h).
//
// Nothing is cached: every construction reads the file again. A section that cannot be written
// back leaves m_bGespeichert FALSE; the transfer tells the user (MeldeEinstellungsFehler).
#pragma once

#include "platform/base/String.h"

class CException;
#include "values/Zahl.h"

// The folder of the running program; with bMitTrenner its trailing backslash stays.
CString GetProgrammPfad(BOOL bMitTrenner);

// Whether a folder or a file name from the settings stays where it says: no ".." component in the
// folder, and a name that is one plain name (not empty, no separator, not "." or ".."). The writers
// refuse what fails it as a missing destination.
bool BleibtImOrdner(const CString& ordner, const CString& dateiname = CString());
// The project title as one file name of the data folder: every "/" and "\" becomes "_"; empty
// for a title that names no file ("", "." or ".."), which the writers refuse.
CString TitelAlsDateiname(const CString& titel);
// Whether a file (or anything else) stands at the path.
BOOL IstDatei(const CString& strPfad);
// Removes the file at the path when one is there. FALSE when it is still there, with the cause in
// pGrund when one is given.
BOOL LoescheDatei(const CString& strPfad, CString* pGrund = nullptr);
// The system's reason of a file exception, which is deleted.
CString AusnahmeGrund(CException* e);

// Switches kept as single bits of one word; in the file each is a key of its own, 0 or 1.
template <class EBit> struct SBitWort
{
    unsigned m_nBits = 0;

    bool Ist(EBit bit) const { return ((m_nBits >> bit) & 1u) != 0; }
    void Setze(EBit bit, bool bAn)
    {
        if (bAn)
            m_nBits |= 1u << bit;
        else
            m_nBits &= ~(1u << bit);
    }
};

// The planed faces, by their bit in the planing word.
enum EHobelSeite
{
    kObenHobeln = 0,
    kUntenHobeln = 1,
    kRechtsHobeln = 2,
    kLinksHobeln = 3
};
using SHobelSeiten = SBitWort<EHobelSeite>;

// Where a settings object was read from and whether its section was written back whole.
struct SEinstellungsDatei
{
    CString m_strDatei;
    BOOL m_bGespeichert = FALSE;
};

struct SPL160Einstellung : SEinstellungsDatei
{
    static constexpr const char* kAbschnitt = "Einstellungen BURMEK SPL160";
    SPL160Einstellung();

    int m_nAlleUebergeben;
    int m_nSparrenPfettenMarkierung;
    int m_nHausgrundMarkierung;
    CString m_strDatenPfad;
    CString m_strProgrammPfad;
    double m_dKleinsteHolzlaenge;
    int m_nEinzelstabStarten;
    int m_nUeberstandHobeln;
    int m_nZusammenfassen;
    int m_nBohrerHorizontal;
    int m_nBohrerVertikal;
    int m_nMarkiergeraet;
    int m_nStatusHobel;
    int m_nStatusSeitenhobel;
    int m_nStatusKervenbohrer;
    int m_nStatusAnfasgeraet;
    int m_nStatusAustransport;
    int m_nKervenLotrecht;
    int m_nSparrenDrehen;
    int m_nZangenunterkanteMarkieren;
    int m_nZangenUmkanten;
    int m_nGratsparrenUmkanten;
    int m_nPfettenUmkanten;
    int m_nMarkiergeraetUnten;
    int m_nMarkiergeraetVorne;
    int m_nMarkiergeraetHinten;
    int m_nShowErrors;
};

struct SPL270Einstellung : SEinstellungsDatei
{
    static constexpr const char* kAbschnitt = "Einstellungen BURMEK SPL270";
    SPL270Einstellung();

    int m_nAlleUebergeben;
    int m_nSparrenPfettenMarkierung;
    int m_nHausgrundMarkierung;
    CString m_strDatenPfad;
    CString m_strProgrammPfad;
    double m_dKleinsteHolzlaenge;
    int m_nEinzelstabStarten;
    int m_nUeberstandHobeln;
    int m_nZusammenfassen;
    int m_nBohrerHorizontal;
    int m_nBohrerVertikal;
    int m_nMarkiergeraet;
    int m_nStatusHobel;
    int m_nStatusSeitenhobel;
    int m_nStatusKervenbohrer;
    int m_nStatusAnfasgeraet;
    int m_nStatusAustransport;
    int m_nKervenLotrecht;
    // 1 for the machine variant SPL 270-3.
    int m_nSPL270_3;
    int m_nSparrenDrehen;
    int m_nZangenunterkanteMarkieren;
    int m_nZangenUmkanten;
    int m_nShowErrors;
};

struct K1Einstellung : SEinstellungsDatei
{
    static constexpr const char* kAbschnitt = "Einstellungen K1";
    K1Einstellung();

    int m_nAlleUebergeben;
    int m_nSparrennagelBohrung;
    int m_nSparrenPfettenMarkierung;
    int m_nHausgrundMarkierung;
    int m_nPositionHausgrundMarkierung;
    CString m_strDatenPfad;
    CString m_strProgrammPfad;
    double m_dKleinsteHolzlaenge;
    int m_nEinzelstabStarten;
    int m_nUeberstandHobeln;
    int m_nZusammenfassen;
    // 0 K1, 1 K2, 2 K2 5-axis, 3 Speedcut.
    int m_nMaschinentyp;
    int m_nSparrenDrehen;
    int m_nZangenunterkanteMarkieren;
    int m_nK2EinzelstabStarten;
    int m_nShowErrors;
    SHobelSeiten m_Hobeln;
    int m_nProgrammnummer;
    int m_nZapfenRund;
    int m_nKerveMitObholz;
    int m_nHerzkerveFreistechen;
    int m_nVerdeckteKerven;
    int m_nPfettenbreiteBeiKerven;
    int m_nMarkierungMitText;
    int m_nTextplazierung;
    int m_nTextausrichtung;
    int m_nPfettenanfangBeschriften;
    int m_nTextplazierungPfette;
    int m_nTextausrichtungPfette;
    double m_dFontHoehe;
    double m_dAbstand;
    int m_nBeschriftungAutomatisch;
    int m_nInkjetVorhanden;
    int m_nSchreiberVorhanden;
    int m_nSchraegeMarkierungen;
    int m_nHolzbeschriftung;
};

struct MafellEinstellung : SEinstellungsDatei
{
    static constexpr const char* kAbschnitt = "Einstellungen MAFELL";
    MafellEinstellung();

    int m_nAlleUebergeben;
    int m_nSparrenPfettenMarkierung;
    int m_nHausgrundMarkierung;
    CString m_strDatenPfad;
    CString m_strProgrammPfad;
    double m_dKleinsteHolzlaenge;
    int m_nEinzelstabStarten;
    int m_nZusammenfassen;
    int m_nSparrenDrehen;
    int m_nZangenunterkanteMarkieren;
    int m_nSparrennagelBohrung;
    double m_dSparrennagelBohrungsversatz;
    int m_nNullpunktkerve;
    double m_dKervenAnschnittmass;
    int m_nShowErrors;
};

// The tools of a P8/P10 machine and its other switches, by their bit in the flags word.
enum EP10Flag
{
    kStemmerOben = 0,
    kStemmerUnten,
    kStemmerVorne,
    kStemmerHinten,
    kMarkerVorne,
    kMarkerHinten,
    kMarkerUnten,
    kKombigeraet,
    kSchlitzgeraetHinten,
    kP8Maschine,
    kBohrerOben,
    kBohrerUnten,
    kBohrerVorne,
    kBohrerHinten,
    kVertikalfraese,
    kVertikalfraeseSchwenkbar,
    kFingerfraese,
    kWendeautomat,
    kHobelAnsteuerbar,
    kSparrennummer,
    kPfettennummer,
    kInkjet
};

enum EP10Reserve
{
    kReserveSchalter7 = 0
};

struct P10Einstellung : SEinstellungsDatei
{
    static constexpr const char* kAbschnitt = "Einstellungen P10";
    P10Einstellung();

    bool IstVertikalfraeseSchwenkbar() const { return m_Flags.Ist(kVertikalfraeseSchwenkbar); }

    SBitWort<EP10Flag> m_Flags;
    int m_nHerzkerveFreistechen;
    int m_nStellbrettfraese;
    double m_dMaxSaegenhub;
    // Degrees; the one key of the type Zahl.
    Zahl m_MaxSaegenneigung;
    double m_dZapfenBreite;
    double m_dZapfenLaenge;
    double m_dFingerfraese;
    double m_dMinHoehe;
    double m_dMaxHoehe;
    double m_dMinBreite;
    double m_dMaxBreite;
    double m_dKervenfraeseDurchmesser;
    // Degrees, read from double keys and marked set.
    Zahl m_KervenfraeseMinWinkel;
    Zahl m_KervenfraeseMaxWinkel;
    double m_dVertikalfraeseDurchmesser;
    double m_dVertikalfraeseEinstechtiefe;
    double m_dVertikalfraeseBreite;
    double m_dBlattfraeseDurchmesser;
    Zahl m_BlattfraeseMinWinkel;
    Zahl m_BlattfraeseMaxWinkel;
    int m_nBauteilAuswahl;
    int m_nSparrennagelBohrung;
    int m_nPfettenMarkierung;
    int m_nHausgrundMarkierung;
    int m_nHausgrundMarkierungPosition;
    CString m_strDatenPfad;
    CString m_strProgrammPfad;
    double m_dKleinsteBearbeitungslaenge;
    int m_nWindowsEinzelstab;
    int m_nEinzelstabStarten;
    int m_nUeberstandHobeln;
    int m_nZusammenfassen;
    int m_nShowErrors;
    SHobelSeiten m_Hobeln;
    int m_nTraufschalungMitStemmer;
    int m_nSparrenDrehen;
    int m_nZangenunterkanteMarkieren;
    int m_nAbgratungAuskehlungTeilen;
    int m_nTraufschalungBeiGratsparren;
    // The last machine file, written by the P8/P10 writer.
    CString m_strDateiname;
    int m_nGewaehlteProgrammnummer;
    SBitWort<EP10Reserve> m_Reserve;
    double m_dVerhaeltnisHochkant;
};

struct SchmidlerEinstellung : SEinstellungsDatei
{
    static constexpr const char* kAbschnitt = "Einstellungen SCHMIDLER";
    SchmidlerEinstellung();

    int m_nAlleUebergeben;
    int m_nSparrenPfettenMarkierung;
    int m_nHausgrundMarkierung;
    int m_nPositionHausgrundMarkierung;
    CString m_strDatenPfad;
    double m_dKleinsteHolzlaenge;
    int m_nUeberstandHobeln;
    int m_nZusammenfassen;
    int m_nSparrenDrehen;
    int m_nZangenunterkanteMarkieren;
    int m_nShowErrors;
    int m_nTestGratKehlkerve;
    int m_nTestHerzkerve;
    int m_nTestSteigendeKerve;
    SHobelSeiten m_Hobeln;
};

// Reads every key of the class's table from the section of the file into the object; a missing
// file, section or key gives the key's default. Answers 1; 0 only for a table without rows.
template <class T> int LeseAbschnitt(T& einstellung, const CString& strDatei, LPCTSTR lpszAbschnitt);
// Writes every key of the class's table into the section, keeping the section's other keys and the
// file's other sections, and replaces the file in one step (its folder is made when missing).
// Answers 1 when the file was written, else 0 and the file stays as it was.
template <class T> int SchreibeAbschnitt(T& einstellung, const CString& strDatei, LPCTSTR lpszAbschnitt);
// The same into the object's own file and section; also sets m_bGespeichert.
template <class T> int SchreibeAbschnitt(T& einstellung);

// Tells the user that the settings file could not be written (naming it) in a box with the title;
// answers whether the section was written, so that a caller can stop on FALSE.
BOOL MeldeEinstellungsFehler(const SEinstellungsDatei& einstellung, const CString& strTitel);
