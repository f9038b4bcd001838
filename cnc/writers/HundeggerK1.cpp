/*
 * Carries a run of this writer from the settings to the placed output file. LeseEinstellungen
 * fills the fields for the family the constructor set, and has to come before DateienOeffnen,
 * because the program number and the series flag decide the file name. During the pass a new piece
 * goes to the end of m_K1Hoelzer, and the sizes, lines and texts that follow go to that last
 * entry. Abschliessen then puts the finished file under the name that BestimmeDateiname settled,
 * possibly after questions to the user.
 */
#include "cnc/writers/HundeggerK1.h"

#include "cnc/transfer/UebergabeUmgebung.h"
#include "cnc/writers/MaschinenEinstellung.h"
#include "dialogs/general/MessageBoxes.h"
#include "model/members/Holz.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/Path.h"
#include "sprache/common/ids/CncIds.h"
#include "values/text/LanguageStrings.h"

#include <filesystem>

namespace
{
// The placements and alignments of the settings as the lines carry them.
int Abgebildet(int nWert)
{
    // Only 1 and 2 are scaled, to 10 and 20; 0 and other values pass unchanged.
    return nWert == 1 ? 10 : nWert == 2 ? 20 : nWert;
}

} // namespace

// Only the pointer lpszMaschine is kept, so the text must outlive the writer; a string literal
// does.
CHundegger_K1_Uebergabe::CHundegger_K1_Uebergabe(int nFamilie, const char* lpszMaschine)
    : m_lpszMaschine(lpszMaschine)
{
    // Assigned in the body because a base class member cannot stand in a derived class's
    // initialiser list.
    m_nFamilie = nFamilie;
}

CHundegger_K1_Uebergabe::~CHundegger_K1_Uebergabe() = default;

BOOL CHundegger_K1_Uebergabe::BearbeitungMoeglich(int)
{
    return TRUE;
}

BOOL CHundegger_K1_Uebergabe::LeseEinstellungen()
{
    // When the base fails, the fields below keep their previous values.
    if (!CMaschinenUebergabe::LeseEinstellungen())
        return FALSE;
    if (m_nFamilie == kFamilieK1)
    {
        const K1Einstellung e;
        m_bSparrennagelbohrung = e.m_nSparrennagelBohrung;
        m_bKerveMitObholz = e.m_nKerveMitObholz;
        m_bZapfenRund = e.m_nZapfenRund;
        m_bSerie = 0;
        m_bWindowsEinzelstab = 1;
        m_bHerzkerveFreistechen = e.m_nHerzkerveFreistechen;
        m_bStellbrettfraese = 1;
        m_bK2Einzelstab = e.m_nK2EinzelstabStarten;
        m_nTextplazierungPfette = Abgebildet(e.m_nTextplazierungPfette);
        m_nTextausrichtungPfette = Abgebildet(e.m_nTextausrichtungPfette);
        m_nTextPlatzierung = Abgebildet(e.m_nTextplazierung);
        m_nTextausrichtung = Abgebildet(e.m_nTextausrichtung);
        m_dSchriftHoehe = e.m_dFontHoehe;
        m_nProgrammNummer = e.m_nProgrammnummer;
    }
    else if (m_nFamilie == kFamilieP10)
    {
        const P10Einstellung e;
        m_bSparrennagelbohrung = e.m_nSparrennagelBohrung;
        m_bKerveMitObholz = 1;
        m_bZapfenRund = 0;
        // The P8 flag makes the output a series: Dateiname then adds the letter "A", and
        // overwriting goes through LoescheDateiserie.
        m_bSerie = e.m_Flags.Ist(kP8Maschine);
        m_bWindowsEinzelstab = e.m_nWindowsEinzelstab;
        m_bHerzkerveFreistechen = e.m_nHerzkerveFreistechen;
        m_bStellbrettfraese = e.m_nStellbrettfraese;
        m_bK2Einzelstab = 0;
        m_nTextplazierungPfette = m_nTextausrichtungPfette = m_nTextausrichtung = 0;
        m_nTextPlatzierung = 0;
        m_dSchriftHoehe = 0.0;
        m_nProgrammNummer = e.m_nGewaehlteProgrammnummer;
    }
    else
        return FALSE;
    // Must follow both branches, which set the number from the settings. With 0 the name check
    // passes, and BestimmeDateiname returns without a question.
    if (m_bNummerierungslauf)
        m_nProgrammNummer = 0;
    return TRUE;
}

int CHundegger_K1_Uebergabe::HolzWerteSpeichern()
{
    // Without a piece there is nothing to fill, and the call still returns 1.
    if (!m_K1Hoelzer.empty())
    {
        m_K1Hoelzer.back().m_dBreite = m_dBreite;
        m_K1Hoelzer.back().m_dHoehe = m_dHoehe;
    }
    return 1;
}

// ---- The writer interface ----

BOOL CHundegger_K1_Uebergabe::DateienOeffnen()
{
    // Comes before the name is stored below, since answering No moves on to another number and so
    // to another m_strAusgabeDatei.
    if (!BestimmeDateiname(FALSE))
        return FALSE;
    if (m_nFamilie != kFamilieP10)
        return TRUE;
    P10Einstellung einstellung;
    einstellung.m_strDateiname = m_strAusgabeDatei;
    SchreibeAbschnitt(einstellung);
    return MeldeEinstellungsFehler(einstellung, m_strTitel);
}

void CHundegger_K1_Uebergabe::HolzlaufBeginnen()
{
    static constexpr BYTE kCp850[128] = {
        0x3F, 0x3F, 0x3F, 0x9F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F,
        0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F,
        0xFF, 0xAD, 0xBD, 0x9C, 0xCF, 0xBE, 0xDD, 0xF5, 0xF9, 0xB8, 0xA6, 0xAE, 0xAA, 0xF0, 0xA9, 0xEE,
        0xF8, 0xF1, 0xFD, 0xFC, 0xEF, 0xE6, 0xF4, 0xFA, 0xF7, 0xFB, 0xA7, 0xAF, 0xAC, 0xAB, 0xF3, 0xA8,
        0xB7, 0xB5, 0xB6, 0xC7, 0x8E, 0x8F, 0x92, 0x80, 0xD4, 0x90, 0xD2, 0xD3, 0xDE, 0xD6, 0xD7, 0xD8,
        0xD1, 0xA5, 0xE3, 0xE0, 0xE2, 0xE5, 0x99, 0x9E, 0x9D, 0xEB, 0xE9, 0xEA, 0x9A, 0xED, 0xE8, 0xE1,
        0x85, 0xA0, 0x83, 0xC6, 0x84, 0x86, 0x91, 0x87, 0x8A, 0x82, 0x88, 0x89, 0x8D, 0xA1, 0x8C, 0x8B,
        0xD0, 0xA4, 0x95, 0xA2, 0x93, 0xE4, 0x94, 0xF6, 0x9B, 0x97, 0xA3, 0x96, 0x81, 0xEC, 0xE7, 0x98};
    // The machine's programs read the title in the DOS code page; a letter it lacks becomes "?".
    CString titel = CUebergabeUmgebung::Get().GetProjektTitel();
    // The cast to BYTE is needed because char may be signed: byte 0xE4 would be negative and fail
    // the test against 0x80. As a BYTE it reads table entry 0x64. Bytes below 0x80 stay, and one
    // byte replaces one, so the length holds.
    for (int i = 0; i < titel.GetLength(); ++i)
        if (const auto c = static_cast<BYTE>(titel[i]); c >= 0x80)
            titel.SetAt(i, static_cast<char>(kCp850[c - 0x80]));
    SchreibeZeile("    " + titel);
}

void CHundegger_K1_Uebergabe::NeuesHolz()
{
    m_K1Hoelzer.push_back(NeuesStueck<K1HolzDaten>());
}

void CHundegger_K1_Uebergabe::NeueK1Daten(int nCode, int nTyp, int nWert2, int nWert3, int nWert4, int nWert5,
                                          int nWert6, int nWert7, int nWert8, int nWert9, int nWert10,
                                          int nWert11)
{
    // A line that arrives before the first NeuesHolz is dropped silently.
    if (m_K1Hoelzer.empty())
        return;
    K1Daten daten;
    daten.m_nCode = nCode;
    daten.m_nTyp = nTyp;
    // nWert2 lies at index 0, which is why GetWert subtracts 2 from its argument.
    daten.m_Werte = {nWert2, nWert3, nWert4, nWert5, nWert6, nWert7, nWert8, nWert9, nWert10, nWert11};
    m_K1Hoelzer.back().m_Daten.push_back(std::move(daten));
}

void CHundegger_K1_Uebergabe::SetzeK1Text(const CString& text)
{
    // The line has to be added with NeueK1Daten first; a text without a line is dropped.
    if (!m_K1Hoelzer.empty() && !m_K1Hoelzer.back().m_Daten.empty())
        m_K1Hoelzer.back().m_Daten.back().m_strText = text;
}

BOOL CHundegger_K1_Uebergabe::Abschliessen()
{
    const CString strZiel = m_strDatenPfad + "\\" + m_strAusgabeDatei;
    // A failure returns before the program start, so the machine program is not handed a file that
    // was not placed.
    if (!LegeMaschinendateiAb(strZiel))
        return FALSE;
    // The maker's single-member program reads the file it is given.
    if (m_bProgrammStarten)
        StarteMaschinenprogramm(m_bK2Einzelstab ? "K2" : "K1", strZiel);
    return TRUE;
}

// Unlike the K1 finish, the target is the folder "BVN" under the program path, which is created on
// demand. The write check comes first, so a failed run creates no folder.
BOOL CSpeedcut_Uebergabe::Abschliessen()
{
    if (!MeldeSchreibFehler())
        return FALSE;
    const CString strOrdner = m_strProgrammPfad + "\\BVN";
    std::error_code fehler;
    // FolderExists is asked first because create_directories also returns false for a folder that
    // is already there. A false result without an error code still counts as failure and gets the
    // second message text below.
    if (!FolderExists(strOrdner) &&
        !std::filesystem::create_directories(AfxResolvePath(strOrdner).GetString(), fehler))
    {
        CString text;
        text.Format(LoadLanguageString(IDS_ORDNER_NICHT_ANGELEGT), strOrdner.GetString(),
                    fehler ? fehler.message().c_str()
                           : LoadLanguageString(IDS_ORDNER_VON_DATEI_BELEGT).GetString());
        TamrolMessageBoxEx(text, m_strTitel, MB_OK | MB_ICONSTOP, 0);
        return FALSE;
    }
    const CString strZiel = strOrdner + "\\" + m_strAusgabeDatei;
    if (!LegeMaschinendateiAb(strZiel))
        return FALSE;
    if (m_bProgrammStarten)
        StarteMaschinenprogramm("SC", strZiel);
    return TRUE;
}

// ---- File naming ----

CString CHundegger_K1_Uebergabe::NummernText(int nNummer) const
{
    // Adding 100000 yields the leading zeros: 42 becomes "100042", from which Mid(3) leaves "042"
    // for P10 and Delete(0) leaves "00042" otherwise. From 100000 on nothing is added, and K1
    // keeps all digits.
    CString nummer;
    nummer.Format("%d", nNummer <= 99999 ? nNummer + 100000 : nNummer);
    if (m_nFamilie == kFamilieP10)
        return nummer.Mid(3);
    if (nNummer < 100000)
        nummer.Delete(0);
    return nummer;
}

CString CHundegger_K1_Uebergabe::Dateiname(int nNummer) const
{
    if (m_nFamilie == kFamilieP10)
        return NummernText(nNummer) + (m_bSerie ? "A.BV" : ".BV");
    return NummernText(nNummer) + ".BVN";
}

BOOL CHundegger_K1_Uebergabe::NummerVerfuegbar() const
{
    // Three digits name a P8/P10 file: a larger number would wrap round to another's name.
    if (m_nFamilie != kFamilieP10 || m_nProgrammNummer <= 999)
        return TRUE;
    // The message is shown here, so callers only have to give up.
    TamrolMessageBoxEx(LoadLanguageString(IDS_KEINE_PROGRAMMNUMMER), m_strTitel, MB_OK | MB_ICONINFORMATION, 0);
    return FALSE;
}

// Tries just one number per call and leaves m_nProgrammNummer advanced, even when it returns
// kKeine; the caller repeats it while the result is kBelegt.
CHundegger_K1_Uebergabe::ENummer CHundegger_K1_Uebergabe::SucheFreieNummer()
{
    ++m_nProgrammNummer;
    if (!NummerVerfuegbar())
        return ENummer::kKeine;
    m_strAusgabeDatei = Dateiname(m_nProgrammNummer);
    return IstDatei(m_strDatenPfad + "\\" + m_strAusgabeDatei) ? ENummer::kBelegt : ENummer::kFrei;
}

BOOL CHundegger_K1_Uebergabe::BestimmeDateiname(BOOL bFragen)
{
    if (!NummerVerfuegbar())
        return FALSE;
    m_strAusgabeDatei = Dateiname(m_nProgrammNummer);
    // A report name that is already set survives; the No branch below empties it so that the next
    // call builds one from the new number.
    if (m_strFehlerDatei.IsEmpty())
        m_strFehlerDatei =
            m_strDatenPfad + "\\" + NummernText(m_nProgrammNummer) + ".TXT";
    const BOOL bVorhanden = IstDatei(m_strDatenPfad + "\\" + m_strAusgabeDatei);
    // A numbering run keeps no file and asks nothing.
    if ((!bVorhanden && !bFragen) || m_bNummerierungslauf)
        return TRUE;
    CString frage;
    frage.Format(LoadLanguageString(bVorhanden ? IDS_ZIELDATEI_NUMMER_VORHANDEN : IDS_DATEI_NUMMER_FREI),
                 m_nProgrammNummer, m_nProgrammNummer);
    switch (TamrolMessageBoxEx(frage, m_strTitel, MB_YESNOCANCEL | MB_ICONQUESTION, 0))
    {
    case IDYES:
        if (bVorhanden)
        {
            // A series spans several lettered files, so deleting only the "A" file would leave old
            // members beside the new output.
            if (m_nFamilie == kFamilieP10 && m_bSerie)
                LoescheDateiserie();
            else
                LoescheDatei(m_strDatenPfad + "\\" + m_strAusgabeDatei);
            LoescheDatei(m_strFehlerDatei);
        }
        return TRUE;
    case IDNO:
    {
        ENummer nSuche;
        // With 7 and 8 taken and 9 free, No at 7 stops here at 9.
        while ((nSuche = SucheFreieNummer()) == ENummer::kBelegt)
        {
        }
        if (nSuche == ENummer::kKeine)
            return FALSE;
        // The report goes with the number.
        m_strFehlerDatei.Empty();
        // TRUE makes the free number a question too, so each further No moves on until Yes, Cancel
        // or no number left.
        return BestimmeDateiname(TRUE);
    }
    default:
        return FALSE;
    }
}

// Up to three missing letters in a row are bridged, because each hit resets the count. With files
// A and C, B counts as one gap, C resets it, and D to G end the loop.
void CHundegger_K1_Uebergabe::LoescheDateiserie()
{
    int nFehlend = 0;
    for (char cBuchstabe = 'A'; nFehlend < 4 && cBuchstabe <= 'Z'; ++cBuchstabe)
    {
        CString strDatei;
        // The width 3 pads with zeros, so 7 gives "007A.BV", the same form Dateiname builds for a
        // series.
        strDatei.Format("%s\\%0*i%c%s", m_strDatenPfad.GetString(), 3, m_nProgrammNummer, cBuchstabe, ".BV");
        if (IstDatei(strDatei))
        {
            nFehlend = 0;
            LoescheDatei(strDatei);
        }
        else
            ++nFehlend;
    }
}
