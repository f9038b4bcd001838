/*
 * Carries a run from its settings to the finished output of either machine. Two layouts run
 * through the code: normally all pieces share one file, while with Einzeldateien() each piece gets
 * its own file in a project folder. LeseEinstellungen must come before DateienOeffnen, because the
 * layout depends on a setting read there. Each pass collects activity lines through NeueSPLDaten,
 * and Schreiben turns them into text in the conversion file. Abschliessen then puts that file in
 * place or splits it, relying on the empty lines Schreiben placed.
 */
#include "cnc/writers/BurmekSPL.h"

#include "cnc/transfer/UebergabeUmgebung.h"
#include "cnc/writers/MaschinenEinstellung.h"
#include "cnc/writers/ZusammenFassen.h"
#include "dialogs/general/MessageBoxes.h"
#include "model/members/Holz.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/Path.h"
#include "platform/base/ReplacementFile.h"
#include "sprache/common/ids/CncIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace
{
// The names of the piece files in the folder; none when it cannot be read.
std::vector<std::string> Stueckdateien(const CString& strOrdner)
{
    std::vector<std::string> namen;
    std::error_code fehler;
    // The constructor and increment take an error code, so a missing folder or a read error ends
    // the loop instead of throwing. Names are gathered first, so the caller deletes files only
    // after the folder has been walked.
    for (std::filesystem::directory_iterator it(AfxResolvePath(strOrdner).GetString(), fehler), ende;
         !fehler && it != ende; it.increment(fehler))
        if (const std::string name = it->path().filename().string(); IstStueckdatei(name.c_str()))
            namen.push_back(name);
    return namen;
}

} // namespace

bool IstStueckdatei(const char* lpszName)
{
    const std::size_t n = std::strlen(lpszName);
    // The shortest valid name, "BL1.BVN", has 7 characters. Testing the length first keeps the
    // suffix comparison inside the string. The comparison respects letter case, and the '0' test
    // refuses "BL0.BVN" as well as "BL01.BVN".
    if (n < 7 || std::strncmp(lpszName, "BL", 2) != 0 || std::strcmp(lpszName + n - 4, ".BVN") != 0 ||
        lpszName[2] == '0')
        return false;
    for (std::size_t i = 2; i < n - 4; ++i)
        if (!std::isdigit(static_cast<unsigned char>(lpszName[i])))
            return false;
    return true;
}

CBurmekUebergabe::CBurmekUebergabe(int nFamilie, const char* lpszMaschine)
    : TStueckSchreiber(nFamilie, lpszMaschine, ".SPL")
{
}

CBurmekUebergabe::~CBurmekUebergabe() = default;

BOOL CBurmekUebergabe::BearbeitungMoeglich(int nArt)
{
    static constexpr int kMoeglich[] = {5, 11, 12, 13, 16, 19, 23, 28, 30, 31, 32, 34, 41, 42, 43, 44, 45};
    // Kinds outside 2 to 46 pass without a lookup. For example, 5 is in the list and passes, 6 is
    // reported and refused, and 47 passes again.
    if (nArt < 2 || nArt > 46 ||
        std::find(std::begin(kMoeglich), std::end(kMoeglich), nArt) != std::end(kMoeglich))
        return TRUE;
    MeldeBearbeitung(IDS_BEARBEITUNG_NICHT_MOEGLICH, nArt);
    return FALSE;
}

BOOL CBurmekUebergabe::LeseEinstellungen()
{
    if (!CMaschinenUebergabe::LeseEinstellungen())
        return FALSE;
    // A generic lambda, because the two settings classes are separate types that share these
    // member names.
    const auto uebernimm = [this](const auto& e)
    {
        m_nBohrerHorizontal = e.m_nBohrerHorizontal;
        m_nBohrerVertikal = e.m_nBohrerVertikal;
        m_nMarkiergeraet = e.m_nMarkiergeraet;
        m_nStatusHobel = e.m_nStatusHobel;
        m_nStatusSeitenhobel = e.m_nStatusSeitenhobel;
        m_nStatusKervenbohrer = e.m_nStatusKervenbohrer;
        m_nStatusAnfasgeraet = e.m_nStatusAnfasgeraet;
        m_nStatusAustransport = e.m_nStatusAustransport;
        m_bKervenLotrecht = e.m_nKervenLotrecht;
        m_bZangenUmkanten = e.m_nZangenUmkanten;
    };
    // Members that belong to the other machine are not touched here and keep their previous value,
    // 0 at the start.
    if (Ist270())
    {
        const SPL270Einstellung e;
        uebernimm(e);
        m_bSPL270_3 = e.m_nSPL270_3;
    }
    else
    {
        const SPL160Einstellung e;
        uebernimm(e);
        m_nMarkiergeraetUnten = e.m_nMarkiergeraetUnten;
        m_nMarkiergeraetVorne = e.m_nMarkiergeraetVorne;
        m_nMarkiergeraetHinten = e.m_nMarkiergeraetHinten;
    }
    return TRUE;
}

// ---- The writer interface ----

CString CBurmekUebergabe::ProjektOrdner() const
{
    return m_strDatenPfad + "\\" + GetDateistamm();
}

BOOL CBurmekUebergabe::DateienOeffnen()
{
    return Einzeldateien() ? EinzeldateienOeffnen() : CMaschinenSchreiber::DateienOeffnen();
}

BOOL CBurmekUebergabe::EinzeldateienOeffnen()
{
    if (!BenenneDateien())
        return FALSE;
    // The first piece stands for the whole set; the names of the further pieces are formed only in
    // LegeStueckdateienAb.
    m_strAusgabeDatei = GetDateistamm() + "\\BL1.BVN";
    // The pieces' folder may be there from an earlier run: it is taken as it is, but its old
    // pieces would mix with the new ones, and a file of its name can hold none.
    const CString strOrdner = ProjektOrdner();
    // Tested before any piece is converted, so the user learns at the start that the folder cannot
    // be made.
    if (IstDatei(strOrdner) && !FolderExists(strOrdner))
    {
        CString text;
        text.Format(LoadLanguageString(IDS_ORDNER_NICHT_ANGELEGT), strOrdner.GetString(),
                    LoadLanguageString(IDS_ORDNER_VON_DATEI_BELEGT).GetString());
        TamrolMessageBoxEx(text, m_strTitel, MB_OK | MB_ICONEXCLAMATION, 0);
        return FALSE;
    }
    if (const std::vector<std::string> alte = Stueckdateien(strOrdner); !alte.empty())
    {
        if (!DarfUeberschreiben())
            return FALSE;
        // Only the piece files go, and the folder only when nothing else is left in it. An old piece
        // that stays would be sent with the new ones.
        for (const std::string& name : alte)
        {
            const CString strAlt = strOrdner + "\\" + name.c_str();
            // The first file that cannot be deleted ends the opening; those deleted before it stay
            // deleted.
            if (CString grund; !LoescheDatei(strAlt, &grund))
            {
                CString text;
                text.Format(LoadLanguageString(IDS_ALTE_DATEI_BLEIBT), strAlt.GetString(), grund.GetString());
                TamrolMessageBoxEx(text, m_strTitel, MB_OK | MB_ICONEXCLAMATION, 0);
                return FALSE;
            }
        }
        std::error_code fehler;
        // A failure here is ignored, since LegeStueckdateienAb accepts an existing folder as well
        // as a missing one.
        if (std::filesystem::is_empty(AfxResolvePath(strOrdner).GetString(), fehler) && !fehler)
            std::filesystem::remove(AfxResolvePath(strOrdner).GetString(), fehler);
    }
    // A report from an earlier run must go, because Abschliessen takes an existing report as a
    // sign that this run wrote one.
    LoescheDatei(m_strFehlerDatei);
    return TRUE;
}

void CBurmekUebergabe::HolzlaufBeginnen()
{
    m_strKopfzeile = "@" + GetDateistamm();
}

void CBurmekUebergabe::NeueSPLDaten(int nAktivitaet, int nWert1, int nWert2, int nWert3, int nWert4,
                                    int nWert5, int nWert6, int nWert7)
{
    SPLDaten daten;
    // The activity sits at index 0, so index n is Wert n. FormeZeile and the sorting by field 1 in
    // Schreiben rely on this order.
    daten.m_Felder = {nAktivitaet, nWert1, nWert2, nWert3, nWert4, nWert5, nWert6, nWert7};
    NeueDaten(daten);
}

// ---- Writing ----

BOOL CBurmekUebergabe::FormeZeile(const SPLDaten& daten, CString& zeile) const
{
    const auto& f = daten.m_Felder;
    const int a = f[0];
    // Wert1 to Wert7.
    const auto w = [&f](int n) { return f[static_cast<std::size_t>(n)]; };
    CString werte;
    switch (a)
    {
    case 10:
        werte.Format("W%d", w(3));
        break;
    case 11:
        werte.Format("W%dw%dC%d", w(3), w(4), w(2));
        break;
    case 12:
        werte.Format("W%dN%d", w(3), w(5));
        break;
    case 13:
    case 14:
        werte.Format("W%dN%dw%dn%dC%d", w(3), w(5), w(4), w(6), w(2));
        break;
    case 15:
        werte.Format("C%d", w(2));
        break;
    case 16:
        if (Ist270())
            werte.Format("C%dL%d", w(2), w(7));
        else
            werte.Format("C%d", w(2));
        break;
    // These activities carry no values, so the line ends after position and activity, as in
    // "M500A25".
    case 25:
    case 100:
    case 101:
    case 102:
    case 103:
        break;
    case 28:
    case 35:
        // 28 exists only on the SPL270, while 35 shares its format and is valid on both machines.
        if (a == 28 && !Ist270())
            return FALSE;
        werte.Format("W%dC%dB%d", w(3), w(2), w(7));
        break;
    case 30:
    case 37:
        werte.Format("W%dC%d", w(3), w(2));
        break;
    case 31:
    case 38:
        if (a == 38 && !Ist270())
            return FALSE;
        werte.Format("L%dC%d", w(7), w(2));
        break;
    case 60:
    case 61:
    case 62:
    case 63:
        // The same value, Wert2, is written under a different letter in each layout.
        werte.Format(Einzeldateien() ? "C%d" : "H%d", w(2));
        break;
    case 65:
    case 66:
        werte.Format("C%d", w(2));
        break;
    case 80:
    case 81:
    case 85:
        // Only activity 85 in the SPL270's shared file uses "H"; 80, 81 and every other
        // combination use "C".
        werte.Format(a == 85 && Ist270() && !Einzeldateien() ? "H%dL%d" : "C%dL%d", w(2), w(7));
        break;
    default:
        return FALSE;
    }
    if (Einzeldateien())
        zeile.Format("A%dM%d", a, w(1));
    else
        zeile.Format("M%dA%d", w(1), a);
    zeile += werte;
    return TRUE;
}

void CBurmekUebergabe::Schreiben()
{
    // The pieces numbered on from those of the run before, equal ones merged as the settings say.
    m_nHoechsterLauf = Ist270()
                           ? CZusammenFassenB270(m_Stuecke, m_bZusammenfassen, m_nHoechsterLauf).GetNummer()
                           : CZusammenFassenB160(m_Stuecke, m_bZusammenfassen, m_nHoechsterLauf).GetNummer();
    for (SPLHolzDaten& stueck : m_Stuecke)
    {
        // Such a piece leaves no trace in the output, not even a header; the member is also
        // dereferenced below for its name.
        if (stueck.m_nAnzahl == 0 || !stueck.m_pHolz)
            continue;
        // Field 1 is Wert1, so the activity lines come out in ascending position.
        SortiereNachFeld(stueck, 1);
        CString kopf;
        // Laenge turns metres into tenths of a millimetre: a width of 0.08 and a height of 0.2
        // begin the header with "H800S2000".
        kopf.Format("H%dS%dh%ds%dk%df%da%dT%dM%d", Laenge(stueck.m_dBreite), Laenge(stueck.m_dHoehe),
                    m_nStatusHobel, m_nStatusSeitenhobel, m_nStatusKervenbohrer, m_nStatusAnfasgeraet,
                    m_nStatusAustransport, Laenge(stueck.m_dLaenge), stueck.m_nAnzahl);
        CString nummer;
        nummer.Format("%d", stueck.m_nNummer);
        std::vector<CString> zeilen;
        // With single files, the empty line after the header is the first of exactly two per
        // piece. LegeStueckdateienAb counts them to find the end of a piece, so no further empty
        // line may be added.
        if (Einzeldateien())
            zeilen = {kopf + "N" + nummer, CString()};
        else
            zeilen = {m_strKopfzeile, nummer,
                      kopf + "#" + Bauteiltext(*stueck.m_pHolz, stueck.m_nTeil, stueck.m_nTeile)};
        for (const SPLDaten& daten : stueck.m_Daten)
        {
            CString zeile;
            // An unknown activity costs only its own line; it is reported and the rest of the
            // piece is still written.
            if (FormeZeile(daten, zeile))
                zeilen.push_back(zeile);
            else
                SchreibeFehler(
                    Ist270() ? IDS_AKTIVITAET_UNBEHANDELT_SPL270 : IDS_AKTIVITAET_UNBEHANDELT_SPL160, TRUE);
        }
        zeilen.emplace_back();
        for (const CString& zeile : zeilen)
            if (!SchreibeZeile(zeile))
                break;
    }
    // Emptied so that the next pass does not write these pieces again.
    m_Stuecke.clear();
}

BOOL CBurmekUebergabe::LegeStueckdateienAb(CString& strFehler) const
{
    const CString strOrdner = ProjektOrdner();
    std::error_code fehler;
    // create_directory makes only the last level, so the data path itself must already exist.
    if (!FolderExists(strOrdner) &&
        !std::filesystem::create_directory(AfxResolvePath(strOrdner).GetString(), fehler))
    {
        // create_directory can return false without an error code when the name is already taken;
        // the text about a file in the way then serves as the reason.
        strFehler.Format(LoadLanguageString(IDS_ORDNER_NICHT_ANGELEGT), strOrdner.GetString(),
                         fehler ? fehler.message().c_str()
                                : LoadLanguageString(IDS_ORDNER_VON_DATEI_BELEGT).GetString());
        return FALSE;
    }
    // Each piece ends at its second empty line: its lines become one file, which appears whole.
    CString strZiel;
    try
    {
        // Reading in text mode drops the line ends, which is why CR LF is appended again to each
        // line below.
        CStdioFile quelle(m_strTempDatei, CFile::modeRead | CFile::typeText);
        int nNummer = 0;
        int nLeer = 0;
        std::string inhalt;
        const auto lege = [&]
        {
            // Files are numbered by their order in the conversion file, independently of the "N"
            // number in the header. strZiel is declared outside the try block so that the handler
            // can name the file.
            strZiel.Format("%s\\BL%d.BVN", strOrdner.GetString(), ++nNummer);
            CReplacementFile neu(strZiel);
            {
                // Binary mode keeps the CR LF in inhalt from being translated a second time. The
                // inner block closes the file before Commit, and a write error throws before
                // Commit is reached.
                CFile ziel(neu.GetPath(), CFile::modeWrite | CFile::typeBinary);
                ziel.Write(inhalt.data(), static_cast<UINT>(inhalt.size()));
                ziel.Flush();
                ziel.Close();
            }
            neu.Commit();
            inhalt.clear();
            nLeer = 0;
        };
        for (CString zeile; quelle.ReadString(zeile);)
        {
            inhalt.append(zeile.GetString()).append("\r\n");
            // Header, empty line (1), activity lines, empty line (2): the second one triggers
            // lege, which resets the count for the next piece.
            if (zeile.IsEmpty() && ++nLeer == 2)
                lege();
        }
        // Lines left over without a second empty line still become a file of their own.
        if (!inhalt.empty())
            lege();
        return TRUE;
    }
    catch (CException* e)
    {
        // Names the piece file being written, or the conversion file when no piece had been
        // started. Piece files already committed remain in the folder.
        strFehler.Format(LoadLanguageString(IDS_MASCHINENDATEI_NICHT_GESCHRIEBEN),
                         (strZiel.IsEmpty() ? m_strTempDatei : strZiel).GetString(),
                         AusnahmeGrund(e).GetString());
        return FALSE;
    }
}

BOOL CBurmekUebergabe::Abschliessen()
{
    if (Einzeldateien())
    {
        // Asked before the split, because a conversion file with lines lacking would yield
        // incomplete piece files.
        if (!MeldeSchreibFehler())
            return FALSE;
        CString strFehler;
        if (!LegeStueckdateienAb(strFehler))
        {
            TamrolMessageBoxEx(strFehler, m_strTitel, MB_OK | MB_ICONSTOP, 0);
            return FALSE;
        }
        // Removed only after every piece has its file; when the split fails, the conversion file
        // is left by this method.
        EntferneKonvertDatei();
        if (!IstDatei(m_strFehlerDatei))
            SchreibeFehlerAbschluss();
    }
    else if (!LegeMaschinendateiAb(m_strDatenPfad + "\\" + m_strAusgabeDatei))
        return FALSE;
    // Reached only once the output is in place, in either layout.
    if (m_bProgrammStarten)
        StarteMaschinenprogramm(Ist270() ? "SPL270.EXE" : "SPL160.EXE", CString());
    return TRUE;
}
