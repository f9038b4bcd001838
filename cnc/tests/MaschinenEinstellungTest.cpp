/*
 * Runs the machines' settings classes against real INI files and compares the resulting bytes, key
 * lists and member values with hand-made expectations. The fixture installs an environment whose
 * m_strMaschIni names the settings file; constructing a settings object then reads its section
 * from there, fills gaps with defaults and writes the completed section back. A test therefore
 * chooses the path and puts any starting content in place before it constructs the object. The
 * remaining tests call the pieces below that round trip directly: reading or writing one section,
 * converting numbers, and checking folder and file names.
 */
#include "cnc/writers/MaschinenEinstellung.h"
#include "cnc/tests/UebergabeTestHilfen.h"
#include "cnc/writers/EinstellungsTabelle.h"
#include "cnc/writers/MafellUebergabe.h"
#include "platform/base/IniDocument.h"
#include "platform/tests/FileSizeLimit.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/RecordedMessageBoxes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

namespace
{
// The sections as a machine's settings write them into a new file, made by hand from the key
// tables: Windows-1252 keys, "%i" and six decimals with a point, CR LF.
const std::string kMafellNeu = "[Einstellungen MAFELL]\r\n"
                               "Pfad EKP Programm=c:\\MAFELL\r\n"
                               "DatenPfad EKP Programm=c:\\MAFELL\r\n"
                               "kleinste Holzl\xE4nge=0.500000\r\n"
                               "Alle \xFC"
                               "bergeben=0\r\n"
                               "SparrenPfettenmarkierung=3\r\n"
                               "Hausgrundmarkierung=0\r\n"
                               "Einzelstabprogramm starten=1\r\n"
                               "Zusammenfassen=1\r\n"
                               "Sparren drehen=0\r\n"
                               "Zangenunterkante markieren=1\r\n"
                               "Sparrennagelbohrung=1\r\n"
                               "Sparrennagelbohrungsversatz=0.000000\r\n"
                               "Nullpunktkerve=0\r\n"
                               "KervenAnschnittmass=0.000000\r\n"
                               "ShowErrors=1\r\n";

// The bytes are compared as a whole, so order, spelling and number format all count. The literal
// is closed after \xDC because a hex escape takes in all hex digits that follow, and the b and e
// of the next word would be read as part of it; \xE4 before an s needs no such break.
const std::string kP10Neu = "[Einstellungen P10]\r\n"
                            "Stemmer oben vorhanden=1\r\n"
                            "Stemmer unten vorhanden=0\r\n"
                            "Stemmer vorne vorhanden=0\r\n"
                            "Stemmer hinten vorhanden=1\r\n"
                            "Marker vorne vorhanden=0\r\n"
                            "Marker hinten vorhanden=1\r\n"
                            "Marker unten vorhanden=0\r\n"
                            "Kombigeraet vorhanden=0\r\n"
                            "Schlitzgeraet hinten=0\r\n"
                            "P8-Maschine=0\r\n"
                            "Bohrer oben vorhanden=0\r\n"
                            "Bohrer unten vorhanden=0\r\n"
                            "Bohrer vorne vorhanden=0\r\n"
                            "Bohrer hinten vorhanden=0\r\n"
                            "Vertikalfraese vorhanden=0\r\n"
                            "Vertikalfraese schwenkbar=0\r\n"
                            "Fingerfraese vorhanden=0\r\n"
                            "Wendeautomat vorhanden=0\r\n"
                            "Hobel ansteuerbar=0\r\n"
                            "Sparrennummer=0\r\n"
                            "Pfettennummer=0\r\n"
                            "Inkjet=0\r\n"
                            "Maximaler Saegenhub=0.260000\r\n"
                            "Maximale Saegenneigung=63.000000\r\n"
                            "Werkzeugmass Zapfenbreite=0.040000\r\n"
                            "Werkzeugmass Zapfenlaenge=0.040000\r\n"
                            "Werkzeugmass Fingerfraese=0.050000\r\n"
                            "Minimale Bearbeitungshoehe=0.005000\r\n"
                            "Maximale Bearbeitungshoehe=0.350000\r\n"
                            "Minimale Bearbeitungsbreite=0.080000\r\n"
                            "Maximale Bearbeitungsbreite=0.350000\r\n"
                            "Durchmesser Kervenfraese=0.250000\r\n"
                            "Kleinster Winkel Kervenfraese=1.000000\r\n"
                            "Groesster Winkel Kervenfraese=139.000000\r\n"
                            "Durchmesser Vertikalfraese=0.250000\r\n"
                            "Einstechtiefe Vertikalfraese=0.070000\r\n"
                            "Breite Vertikalfraese=0.100000\r\n"
                            "Durchmesser Blattfraese=0.250000\r\n"
                            "Kleinster Winkel Blattfraese=1.000000\r\n"
                            "Groesster Winkel Blattfraese=139.000000\r\n"
                            "Bauteil Auswahl=0\r\n"
                            "SparrennagelBohrung=1\r\n"
                            "Pfettenmarkierung=1\r\n"
                            "Hausgrundmarkierung=0\r\n"
                            "Hausgrundmarkierung Position=1\r\n"
                            "DatenPfad EKP Programm=c:\\HH\r\n"
                            "Pfad EKP Programm=c:\\HH\r\n"
                            "Kleinste Bearbeitungslaenge=0.500000\r\n"
                            "Traufschalung mit Stemmer=0\r\n"
                            "Einzelstabprogramm starten=1\r\n"
                            "Windows Einzelstab=1\r\n"
                            "\xDC"
                            "berstandsbereich Hobeln=1\r\n"
                            "Oben Hobeln=0\r\n"
                            "Unten Hobeln=1\r\n"
                            "Rechts Hobeln=1\r\n"
                            "Links Hobeln=1\r\n"
                            "Gewaehlte Programmnummer=1\r\n"
                            "Reserve Schalter 7=0\r\n"
                            "Verhaeltnis Hochkant=120.000000\r\n"
                            "Dateiname=001.bv\r\n"
                            "Zusammenfassen=1\r\n"
                            "Sparren drehen=0\r\n"
                            "Herzkerve freistechen=0\r\n"
                            "Zangenunterkante markieren=1\r\n"
                            "Abgratung Auskehlung Teilen=0\r\n"
                            "Traufschalung bei Gratsparren=0\r\n"
                            "Stellbrettfr\xE4se vorhanden=0\r\n"
                            "ShowErrors=1\r\n";

class MaschinenEinstellung : public ::testing::Test
{
protected:
    MaschinenEinstellung() : m_Ordner("einstellung"), m_Installiert(&m_Umgebung) { NimmDatei("MASCH.INI"); }

    // The settings file from here on: a path below the test's folder.
    void NimmDatei(const std::string& relativ)
    {
        // Only the path in the installed environment changes; neither file nor folder is made.
        // Settings objects constructed from now on use the new path, since m_Installiert was given
        // the environment's address.
        m_Umgebung.m_strMaschIni = m_Ordner.Pfad() + "/" + relativ.c_str();
    }
    void Lege(const std::string& inhalt) const
    {
        // Binary mode keeps CR LF as given; text mode on Windows would turn it into CR CR LF. The
        // unnamed stream is closed at the end of this statement, so the content is on disk before
        // a settings object reads it.
        std::ofstream(m_Umgebung.m_strMaschIni.GetString(), std::ios::binary) << inhalt;
    }
    // Stays with MASCH.INI in the test folder even after NimmDatei has chosen another path;
    // Dokument() follows the chosen path instead.
    std::string Datei() const { return m_Ordner.Lies("MASCH.INI"); }
    CIniDocument Dokument() const
    {
        CIniDocument dokument;
        dokument.Load(m_Umgebung.m_strMaschIni);
        return dokument;
    }

    // The order of these three matters: the environment is destroyed after m_Installiert, which
    // holds its address, and the folder outlives both.
    CTestOrdner m_Ordner;
    CTestUmgebung m_Umgebung;
    CScopedInstall<CUebergabeUmgebung> m_Installiert;
};

TEST_F(MaschinenEinstellung, ANewFileReceivesTheWholeSectionInTableOrder)
{
    MafellEinstellung mafell;
    EXPECT_TRUE(mafell.m_bGespeichert);
    EXPECT_EQ(Datei(), kMafellNeu);
    EXPECT_EQ(mafell.m_strDatenPfad, "c:\\MAFELL");
    EXPECT_DOUBLE_EQ(mafell.m_dKleinsteHolzlaenge, 0.5);

    const P10Einstellung p10;
    EXPECT_EQ(Datei(), kMafellNeu + kP10Neu) << "a second section goes after the first";
    EXPECT_TRUE(p10.m_Flags.Ist(kStemmerOben) && p10.m_Flags.Ist(kStemmerHinten) &&
                !p10.m_Flags.Ist(kP8Maschine));
    EXPECT_EQ(p10.m_MaxSaegenneigung.m_Status, CBasisWert::kSet);
    EXPECT_DOUBLE_EQ(p10.m_MaxSaegenneigung, 63.0);
    EXPECT_EQ(p10.m_BlattfraeseMaxWinkel.m_Status, CBasisWert::kSet) << "the angle keys fill their Zahl";
    EXPECT_DOUBLE_EQ(p10.m_BlattfraeseMaxWinkel, 139.0);
    EXPECT_EQ(p10.m_strDateiname, "001.bv");

    // Here the values come from the file, not from the defaults: 0.500000 is read as 0.5 and has
    // to be formatted to the same six decimals again.
    const MafellEinstellung nochmal;
    EXPECT_EQ(Datei(), kMafellNeu + kP10Neu) << "reading a complete section writes the same bytes";
}

// Every machine's section from nothing: its key count, its first and its last key.
TEST_F(MaschinenEinstellung, EveryMachineWritesEachOfItsKeys)
{
    struct Fall
    {
        std::function<void()> lege;
        const char* abschnitt;
        std::size_t nSchluessel;
        const char* erste;
        const char* letzte;
    };
    const Fall faelle[] = {
        {[] { SPL160Einstellung(); }, "Einstellungen BURMEK SPL160", 27, "Pfad EKP Programm", "ShowErrors"},
        {[] { SPL270Einstellung(); }, "Einstellungen BURMEK SPL270", 23, "Pfad EKP Programm", "ShowErrors"},
        {[] { K1Einstellung(); }, "Einstellungen K1", 39, "Pfad EKP Programm", "Holzbeschriftung"},
        {[] { MafellEinstellung(); }, "Einstellungen MAFELL", 15, "Pfad EKP Programm", "ShowErrors"},
        {[] { P10Einstellung(); }, "Einstellungen P10", 68, "Stemmer oben vorhanden", "ShowErrors"},
        {[] { SchmidlerEinstellung(); }, "Einstellungen SCHMIDLER", 18, "DatenPfad", "ShowErrors"},
    };
    for (const Fall& fall : faelle)
    {
        // The object is gone again after this call, and the file it wrote is what gets checked.
        // All cases write to the same MASCH.INI, so sections pile up; the key list is asked for by
        // section name and is not disturbed by the others.
        fall.lege();
        const std::vector<CString> schluessel = Dokument().GetKeyNames(fall.abschnitt);
        // Has to stop the test on a mismatch: front() and back() on an empty list would be
        // undefined.
        ASSERT_EQ(schluessel.size(), fall.nSchluessel) << fall.abschnitt;
        EXPECT_EQ(schluessel.front(), fall.erste) << fall.abschnitt;
        EXPECT_EQ(schluessel.back(), fall.letzte) << fall.abschnitt;
    }
    const std::string datei = Datei();
    for (const char* zeile :
         {"Makierger\xE4t=1\r\n", "SPl270/3=0\r\n", "K1K2FontHeight=0.040000\r\n", "Abstand=0.100000\r\n",
          "DatenPfad=c:\\SMIDLER\r\n", "Status Anfasger\xE4t=2\r\n"})
        EXPECT_NE(datei.find(zeile), std::string::npos) << zeile;
}

TEST_F(MaschinenEinstellung, ValuesReadAsTheProfileFunctionsReadThem)
{
    const std::string langerWert(10000, 'x');
    // The values probe the reading rules: 3 is binary 11 and gives 1, 2 is binary 10 and gives 0
    // for a bit key; 1,5 ends at the comma and gives 1; 0.0000004 is lost when written with six
    // decimals. The first key is in lower case to show that case does not matter when a key is
    // looked up.
    Lege("[Einstellungen P10]\r\n"
         "unten hobeln=3\r\n"
         "Oben Hobeln=2\r\n"
         "Sparren drehen=2\r\n"
         "Zusammenfassen=\r\n"
         "Kleinste Bearbeitungslaenge=1,5\r\n"
         "Maximaler Saegenhub=0.0000004\r\n"
         "Maximale Saegenneigung=45.5\r\n"
         "Pfad EKP Programm=  d:\\Hundegger  \r\n"
         "Notiz=abc\r\n"
         "Dateiname=" +
         langerWert + "\r\n[Andere]\r\nSchluessel=1\r\n");
    const P10Einstellung e;
    EXPECT_TRUE(e.m_Hobeln.Ist(kUntenHobeln)) << "a bit key keeps the lowest bit";
    EXPECT_FALSE(e.m_Hobeln.Ist(kObenHobeln));
    EXPECT_EQ(e.m_nSparrenDrehen, 2) << "a whole int member keeps its number";
    EXPECT_EQ(e.m_nZusammenfassen, 0) << "an empty value is 0, not the default";
    EXPECT_DOUBLE_EQ(e.m_dKleinsteBearbeitungslaenge, 1.0);
    EXPECT_DOUBLE_EQ(e.m_MaxSaegenneigung, 45.5);
    EXPECT_EQ(e.m_strProgrammPfad, "d:\\Hundegger");
    EXPECT_EQ(e.m_strDateiname.GetLength(), 259);

    // The constructor has already rewritten the section: keys keep the file's spelling, values
    // take the form they were read as, and the foreign key and section stay.
    const std::string datei = Datei();
    for (const char* zeile :
         {"unten hobeln=1\r\n", "Oben Hobeln=0\r\n", "Sparren drehen=2\r\n", "Zusammenfassen=0\r\n",
          "Kleinste Bearbeitungslaenge=1.000000\r\n", "Maximaler Saegenhub=0.000000\r\n",
          "Maximale Saegenneigung=45.500000\r\n", "Notiz=abc\r\n", "[Andere]\r\nSchluessel=1\r\n"})
        EXPECT_NE(datei.find(zeile), std::string::npos) << zeile;
    EXPECT_NE(datei.find("Dateiname=" + std::string(259, 'x') + "\r\n"), std::string::npos);
    EXPECT_EQ(Dokument().GetKeyNames("Einstellungen P10").size(), 69u) << "the 68 keys and the foreign one";
    // Stemmer oben vorhanden comes first in the table but is not in the given file, so it has to
    // be appended behind Notiz instead of being put at the top.
    EXPECT_LT(datei.find("Notiz=abc"), datei.find("Stemmer oben vorhanden")) << "new keys follow the file's";
}

// Every truncation of a hand-made section: each key whose line is whole reads its value, each key
// not begun its default; nothing else is asked of the line that was cut.
TEST_F(MaschinenEinstellung, EveryTruncationReadsWhatItHolds)
{
    // Each value differs from its default in kMafellNeu, so a default cannot pass for a value that
    // was read, nor the reverse.
    const std::string golden = "[Einstellungen MAFELL]\r\n"
                               "Pfad EKP Programm=d:\\ABA\r\n"
                               "DatenPfad EKP Programm=d:\\ABA\\Daten\r\n"
                               "kleinste Holzl\xE4nge=1.250000\r\n"
                               "Alle \xFC"
                               "bergeben=1\r\n"
                               "SparrenPfettenmarkierung=2\r\n"
                               "Hausgrundmarkierung=1\r\n"
                               "Einzelstabprogramm starten=0\r\n"
                               "Zusammenfassen=2\r\n"
                               "Sparren drehen=1\r\n"
                               "Zangenunterkante markieren=0\r\n"
                               "Sparrennagelbohrung=0\r\n"
                               "Sparrennagelbohrungsversatz=0.020000\r\n"
                               "Nullpunktkerve=1\r\n"
                               "KervenAnschnittmass=0.015000\r\n"
                               "ShowErrors=0\r\n";
    // Constructing a settings object writes its file. Pointing it at another name keeps that write
    // away from the truncated file, which LeseAbschnitt below is given by path.
    NimmDatei("frisch.ini");
    MafellEinstellung e;
    const CString abgeschnitten = m_Ordner.Pfad() + "/abgeschnitten.ini";
    const std::size_t nKopfEnde = golden.find(']') + 1;
    // Runs from the empty file to the complete one, both included. The same object is read into
    // each time, so a half value from one length has to be replaced at the next.
    for (std::size_t n = 0; n <= golden.size(); ++n)
    {
        std::ofstream(abgeschnitten.GetString(), std::ios::binary) << golden.substr(0, n);
        ASSERT_EQ(LeseAbschnitt(e, abgeschnitten, MafellEinstellung::kAbschnitt), 1);
        for (const KeyEntry<MafellEinstellung>& zeile : SchluesselTabelle<MafellEinstellung>())
        {
            const std::string schluessel = std::string(zeile->GetKey()) + "=";
            // The leading line feed ties the match to a line start; otherwise Pfad EKP Programm=
            // would also match inside the DatenPfad line. The 1 steps over that line feed. For the
            // first key nAnfang is 24, nWert 42 and nEnde 48: from 48 bytes on its value is
            // expected, below 42 its default, and between them nothing is checked.
            const std::size_t nAnfang = golden.find("\n" + schluessel) + 1;
            const std::size_t nWert = nAnfang + schluessel.size();
            const std::size_t nEnde = golden.find('\r', nAnfang);
            const CString text = zeile->AlsText(e);
            if (n >= nEnde && n >= nKopfEnde)
            {
                EXPECT_EQ(text, golden.substr(nWert, nEnde - nWert).c_str()) << n << " " << schluessel;
            }
            else if (n < nWert || n < nKopfEnde)
            {
                EXPECT_EQ(text, zeile->StandardAlsText()) << n << " " << schluessel;
            }
        }
    }
}

TEST_F(MaschinenEinstellung, ABinaryFileGivesTheDefaults)
{
    std::mt19937 zufall(128);
    std::string muell(8192, '\0');
    for (char& c : muell)
        c = static_cast<char>(zufall());
    Lege(muell);
    const P10Einstellung e;
    EXPECT_TRUE(e.m_bGespeichert);
    EXPECT_EQ(e.m_strDatenPfad, "c:\\HH");
    EXPECT_DOUBLE_EQ(e.m_dMaxBreite, 0.35);
    EXPECT_TRUE(e.m_Flags.Ist(kStemmerOben));
    EXPECT_EQ(Dokument().GetKeyNames(P10Einstellung::kAbschnitt).size(), 68u);
    // What was there stays, its lines now ending in CR LF.
    const auto ohneCR = [](std::string text) { return std::erase(text, '\r'), text; };
    // Carriage returns are removed on both sides because line ends may have changed, and only as
    // many characters as the garbage has left are compared, because the new section follows them.
    EXPECT_EQ(ohneCR(Datei()).substr(0, ohneCR(muell).size()), ohneCR(muell));
}

TEST_F(MaschinenEinstellung, AMissingFolderIsMadeAndAnUnchangedFileIsNotWritten)
{
    NimmDatei("INITS/neu/MASCH.INI");
    const K1Einstellung erste;
    EXPECT_TRUE(erste.m_bGespeichert);
    const std::filesystem::path pfad(m_Umgebung.m_strMaschIni.GetString());
    ASSERT_TRUE(std::filesystem::exists(pfad));
    // A day back, so that a new write would show in the time stamp, even one within the same clock
    // tick as the first.
    const auto damals = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(pfad, damals);
    const K1Einstellung zweite;
    // The flag is set without a write: it says that the file holds the section, not that it was
    // written just now.
    EXPECT_TRUE(zweite.m_bGespeichert);
    EXPECT_EQ(std::filesystem::last_write_time(pfad), damals);
}

TEST_F(MaschinenEinstellung, AFailedWriteIsToldAndLeavesTheFileAsItWas)
{
    // A file where the settings folder should be.
    std::ofstream((m_Ordner.Pfad() + "/kein Ordner").GetString()) << "x";
    // The name is taken by a plain file, so no folder can be made there whatever rights the test
    // runs with.
    NimmDatei("kein Ordner/MASCH.INI");
    {
        const ScopedLanguageLibrary sprache("SpracheE.DLL");
        const RecordedMessageBoxes boxen;
        const MafellEinstellung e;
        EXPECT_FALSE(e.m_bGespeichert);
        EXPECT_FALSE(MeldeEinstellungsFehler(e, "Titel"));
        ASSERT_EQ(boxen.Texts().size(), 1u);
        EXPECT_NE(boxen.Texts()[0].find(m_Umgebung.m_strMaschIni.GetString()), std::string::npos)
            << boxen.Texts()[0];

        const CRefPointer<CTestUebergabe> pUebergabe = new CTestUebergabe(kFamilieMafell);
        EXPECT_FALSE(pUebergabe->LeseEinstellungen()) << "the transfer stops";
        EXPECT_EQ(boxen.Texts().size(), 2u);
    }

    NimmDatei("MASCH.INI");
    Lege("[Einstellungen MAFELL]\r\nNotiz=abc\r\n");
    {
        // The file just laid down is 35 bytes long and fits, while the completed section with its
        // 15 keys does not, so the write fails. The block ends the limit before the file is read
        // again.
        const FileSizeLimit voll(64);
        ASSERT_TRUE(voll.IsSet());
        const MafellEinstellung e;
        EXPECT_FALSE(e.m_bGespeichert) << "the disk is full";
    }
    EXPECT_EQ(Datei(), "[Einstellungen MAFELL]\r\nNotiz=abc\r\n");
    std::size_t nDateien = 0;
    for ([[maybe_unused]] const auto& eintrag :
         std::filesystem::directory_iterator(m_Ordner.Pfad().GetString()))
        ++nDateien;
    EXPECT_EQ(nDateien, 2u) << "no temporary file is left beside MASCH.INI and the file in the way";
}

TEST_F(MaschinenEinstellung, SchreibeAbschnittWritesWhatTheWriterChanged)
{
    P10Einstellung e;
    e.m_strDateiname = "042.bv";
    e.m_Flags.Setze(kP8Maschine, true);
    EXPECT_EQ(SchreibeAbschnitt(e), 1);
    const P10Einstellung gelesen;
    EXPECT_EQ(gelesen.m_strDateiname, "042.bv");
    EXPECT_TRUE(gelesen.m_Flags.Ist(kP8Maschine));
    // Written out, this value would end its line after zwei and leave Zeilen as a line of its own.
    // The write is refused as a whole, and the last check finds 042.bv from the earlier write
    // still in the file.
    e.m_strDateiname = "zwei\r\nZeilen";
    EXPECT_EQ(SchreibeAbschnitt(e), 0) << "no line holds a line break";
    EXPECT_FALSE(e.m_bGespeichert);
    EXPECT_EQ(P10Einstellung().m_strDateiname, "042.bv");
}

TEST(MaschinenEinstellungsWerte, FolderAndFileNamesThatLeaveTheirFolderAreRefused)
{
    struct Fall
    {
        const char* ordner;
        const char* name;
        bool bBleibt;
    };
    // In the folder a part that is exactly .. is refused, with either slash as separator, while
    // a..b and a single dot pass. The name is held to more: a separator as in a/b.bv, . and .. are
    // refused; an empty name leaves just the folder to check. The first entry spells out Fall so
    // that the list's type can be deduced.
    for (const Fall& fall : {Fall{"c:\\K1", "", true},
                             {"c:\\K1\\..\\Windows", "", false},
                             {"..", "", false},
                             {"/daten/../etc", "", false},
                             {"c:\\a..b\\.", "", true},
                             {"c:\\HH", "001.bv", true},
                             {"c:\\HH", "..\\x.bv", false},
                             {"c:\\HH", "a/b.bv", false},
                             {"c:\\HH", "..", false},
                             {"c:\\HH", ".", false}})
        EXPECT_EQ(BleibtImOrdner(fall.ordner, fall.name), fall.bBleibt) << fall.ordner << " " << fall.name;
}

TEST_F(MaschinenEinstellung, AWriterRefusesADataFolderThatLeavesItsFolder)
{
    // Both paths tried below then exist on disk, unter itself and unter/.. as the test folder, so
    // the second refusal is owed to the spelling of the path.
    std::filesystem::create_directories((m_Ordner.Pfad() + "/unter").GetString());
    const ScopedLanguageLibrary sprache("SpracheE.DLL");
    const RecordedMessageBoxes boxen;
    CMafellUebergabe mafell;
    mafell.m_strDatenPfad = m_Ordner.Pfad() + "/unter";
    EXPECT_TRUE(mafell.ZielpfadPruefen());
    mafell.m_strDatenPfad = m_Ordner.Pfad() + "/unter/..";
    EXPECT_FALSE(mafell.ZielpfadPruefen()) << "the folder exists, but it is not where the path says";
    ASSERT_EQ(boxen.Texts().size(), 1u);
    EXPECT_EQ(boxen.Texts()[0].find("Destination path"), 0u) << boxen.Texts()[0];
}

TEST(MaschinenEinstellungsWerte, NumbersAreWrittenAndReadInTheFilesNotation)
{
    struct Fall
    {
        double d;
        const char* text;
    };
    // 4e-7 rounds to zero at six decimals; 1e20 is written with all its digits, because the
    // notation has no exponent.
    for (const Fall& fall : {Fall{0.5, "0.500000"},
                             {-2.25, "-2.250000"},
                             {4e-7, "0.000000"},
                             {1e20, "100000000000000000000.000000"}})
        EXPECT_EQ(DoubleAlsText(fall.d), fall.text);
    EXPECT_EQ(IntAlsText(-17), "-17");
    struct Lesen
    {
        const char* text;
        double d;
        int n;
    };
    // Reading skips leading blanks, takes a sign and stops at the first character that does not
    // fit: 1,5 gives 1 and +2.5x gives 2.5. Text without a number gives 0. Whole numbers drop the
    // fraction towards zero, -0.75 to 0, and a value too large for int stops at INT_MAX instead of
    // wrapping round.
    for (const Lesen& fall : {Lesen{"1,5", 1.0, 1},
                              {"  +2.5x", 2.5, 2},
                              {"-0.75", -0.75, 0},
                              {"abc", 0.0, 0},
                              {"", 0.0, 0},
                              {"99999999999", 99999999999.0, INT_MAX}})
    {
        EXPECT_DOUBLE_EQ(DoubleAusText(fall.text), fall.d) << fall.text;
        EXPECT_EQ(IntAusText(fall.text), fall.n) << fall.text;
    }
}
} // namespace
