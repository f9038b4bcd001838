// The Mafell writer: a member is written byte for byte in the block layout (a golden made by hand),
// each record becomes its operation line or the report line of what the machine cannot make, the
// project's title names the files as one name, an existing file goes only when the user agrees,
// merged pieces show their count, a value too wide for its field refuses its piece, and "ABA" starts
// from the interface folder with the file.
#include "cnc/writers/MafellUebergabe.h"
#include "cnc/records/MaschinenBlatt.h"
#include "cnc/records/MaschinenBohrung.h"
#include "cnc/records/MaschinenKerve.h"
#include "cnc/records/MaschinenMarker.h"
#include "cnc/tests/TitelSchreiberTest.h"
#include "geometry/NumberFunctions.h"
#include "platform/tests/RecordedMessageBoxes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace mafell_test
{
using Mafell = TitelSchreiberTest;

// The head of a file for the title "Halle": the title fills the first field, the other fields stay
// empty, and each line ends in CR LF.
constexpr char kKopf[] =
    "\r\nBauvorhaben: Halle\r\n\r\nErsteller:\r\nDatum:\r\nKunde:\r\nAuftragsnummer:\r\n\r\n";
// The square cut at the far end of a 3 m member. Positions are whole millimetres counted back from
// the far end, so x = 3.0 m gives +00000 and x = 0 gives +03000.
constexpr char kRechterSchnitt[] = ";+00000 ;01 ;+00 ;+00 ;+00000 ;+00000 ;+00000\r\n";
// The square cut at the member's start. Its position is the member's length, so the line fits
// pieces 3 m long only.
constexpr char kLinkerSchnitt[] = ";+03000 ;01 ;+00 ;+00 ;+00000 ;+00000 ;+00000\r\n";
// The closing line at -50 comes after the operations, then the end mark. Zeilen() relies on this
// position to find where the operations stop.
constexpr char kSchluss[] = ";-00050 ;01 ;+00 ;+00 ;+00000 ;+00000 ;+00000\r\n$Bauteilende$\r\n\r\n";

// The operation lines of the file's only piece, between "$Daten$" and the closing line.
std::string Zeilen(const std::string& inhalt)
{
    // The first match is taken, so a file with several pieces would give the lines of its first
    // piece only.
    const std::size_t nAnfang = inhalt.find("$Daten$\r\n");
    const std::size_t nEnde = inhalt.find(";-00050 ;01");
    // A missing mark yields a text with the whole content, so the caller's comparison fails and
    // prints what was written instead of cutting at a wrong place.
    if (nAnfang == std::string::npos || nEnde == std::string::npos)
        return "no piece in: " + inhalt;
    // The 9 is the length of "$Daten$" with its CR LF, 7 + 2. It is added to the start and taken
    // off the length.
    return inhalt.substr(nAnfang + 9, nEnde - nAnfang - 9);
}

// A member without records of its own still gets a cut at both ends. The whole file is compared,
// so a change in field order, padding or line ends fails here.
TEST_F(Mafell, TheFirstMemberIsWrittenInTheBlockLayoutWithItsAddedCuts)
{
    // Made ahead of the writer, so that messages from opening through closing are recorded for the
    // comparison at the end.
    const RecordedMessageBoxes boxen;
    const auto mafell = Schreiber<CMafellUebergabe>();
    ASSERT_TRUE(mafell->DateienOeffnen());
    const auto b3 = B3();
    Stueck(*mafell, *b3, {});
    // The result is true although the program start fails, as the message checked at the end
    // shows.
    ASSERT_TRUE(Beende(*mafell));
    EXPECT_EQ(
        m_Ordner.Lies("Halle.TXT"),
        std::string(kKopf) +
            "$Bauteilanfang$\r\nBauteilnummer:1\r\nBezeichnung:B3Joist\r\nBreite:100\r\nStärke/Höhe:200\r\n"
            "Länge:3000\r\nStückzahl:1\r\nGesendet:0\r\n$Daten$\r\n" +
            kRechterSchnitt + kLinkerSchnitt + kSchluss);
    // The report names the added cuts in the order of their lines in the block, right before left.
    EXPECT_EQ(m_Ordner.Lies("HalleErr.TXT"), "Project: Halle\r\nJoist B3\r\nRight cut of 90 degrees added\r\n"
                                             "Left cut of 90 degrees added\r\n");
    EXPECT_EQ(Inhalt(), (std::vector<std::string>{"Halle.TXT", "HalleErr.TXT"})) << "nothing else is left";
    EXPECT_EQ(boxen.Texts(),
              std::vector<std::string>{"c:\\MAFELL\\ABA could not be started:\nThe program file is "
                                       "missing or cannot be run."})
        << "the defaults start the Mafell program from a folder that is not there";
}

// Each case takes one member through opening, adding the piece and closing. The operation lines
// are compared exactly, while the report is only searched for the case's text.
TEST_F(Mafell, EachRecordBecomesItsLineOrTheReportOfWhatTheMachineCannotMake)
{
    // The 0.035 m set here is what puts the rafters' zero notch at +00035 below. The joist cases
    // show no such line.
    Einstellungen(
        "[Einstellungen MAFELL]\nNullpunktkerve=1\nKervenAnschnittmass=0.035\nHausgrundmarkierung=1\n");
    const struct
    {
        const char* pszFall;
        UINT nArt;
        // A function, not a list: the table is const and the records are handed over to the
        // writer, so they are built when the case runs.
        std::function<Saetze()> saetze;
        // The lines expected between the two added cuts, or all lines where the case brings a cut
        // of its own.
        const char* pszZeilen;
        // A text the report must contain. An empty one is found at position 0 and so checks
        // nothing.
        const char* pszBericht;
    } faelle[] = {
        {"a far-end cut with its angles folded", IDS_KIND_JOIST,
         []
         {
             // At x = 3.0 of 3 m this cut takes the place of the right one at +00000, so only the
             // left cut is added. The angles of -5 and 100 degrees are written as the pair +10 and
             // -85.
             auto pSchnitt = Satz<CMaschinenBearbeitung>(1, 6, CPunkt(3.0, 0, 0));
             pSchnitt->m_dWinkel1 = DegToRad(-5.0);
             pSchnitt->m_dWinkel2 = DegToRad(100.0);
             return Liste(std::move(pSchnitt));
         },
         ";+00000 ;01 ;+10 ;-85 ;+00000 ;+00000 ;+00000\r\n"
         ";+03000 ;01 ;+00 ;+00 ;+00000 ;+00000 ;+00000\r\n",
         "Left cut of 90 degrees added\r\n"},
        {"a notch on the front face", IDS_KIND_JOIST,
         []
         {
             // Face 2 is refused, while the next case has a notch on face 1 written. The piece
             // itself stays in the file with its added cuts.
             auto pKerve = Satz<CMaschinenKerve>(5, 6, CPunkt(1.0, 0.02, 0.1));
             pKerve->m_nFlaeche = 2;
             pKerve->m_dWinkel2 = 0.3;
             return Liste(std::move(pKerve));
         },
         "" /* the added cuts alone */, "Notch at the front not possible\r\n"},
        {"a notch on top with its depth", IDS_KIND_JOIST,
         []
         {
             // x = 1.0 gives 3000 - 1000 = +02000. The z of 0.16 in a member 0.2 high leaves 0.04,
             // the depth +00040 in the last column.
             auto pKerve = Satz<CMaschinenKerve>(5, 5, CPunkt(1.0, 0.0, 0.16));
             pKerve->m_nFlaeche = 1;
             pKerve->m_dWinkel1 = DegToRad(60.0);
             return Liste(std::move(pKerve));
         },
         // With the defaults' rafter nail drilling at the notch, after it as the exchange sort leaves
         // them.
         ";+02000 ;02 ;+60 ;+00 ;+00000 ;+00000 ;+00040\r\n"
         ";+02000 ;03 ;+00 ;+00 ;+00000 ;+00050 ;+00000\r\n",
         ""},
        {"a rafter's zero notch", IDS_KIND_RAFTER, [] { return Saetze(); },
         ";+00035 ;02 ;+00 ;+00 ;+00000 ;+00000 ;+00000\r\n", ""},
        {"a ground-plan mark 3 mm from the far end", IDS_KIND_JOIST,
         []
         {
             // The mark's place along the member is carried by its length, 2.997 of 3.0, while the
             // position stays as constructed.
             auto pMarke = Satz<CMaschinenMarker>(31, 1, CPunkt());
             pMarke->m_dLaenge = 2.997;
             return Liste(std::move(pMarke));
         },
         ";+00008 ;05 ;+00 ;+00 ;+00000 ;+00000 ;+00000\r\n", ""},
        {"drillings from above and from the side", IDS_KIND_JOIST,
         []
         {
             // From above, the line holds the diameter 16 and y = 40; from the side, the diameter
             // 12 and z = 120 in the last column. The side drilling is second in the list but
             // first in the file, since +00500 sorts before +01800.
             auto pOben = Satz<CMaschinenBohrung>(32, 1, CPunkt(1.2, 0.04, 0.2));
             pOben->m_dDurchmesser = 0.016;
             auto pSeite = Satz<CMaschinenBohrung>(32, 2, CPunkt(2.5, 0.0, 0.12));
             pSeite->m_dDurchmesser = 0.012;
             return Liste(std::move(pOben), std::move(pSeite));
         },
         ";+00500 ;04 ;+00 ;+00 ;+00012 ;+00000 ;+00120\r\n"
         ";+01800 ;03 ;+00 ;+00 ;+00016 ;+00040 ;+00000\r\n",
         ""},
        {"an oblique lap", IDS_KIND_JOIST,
         []
         {
             // At 60 degrees the lap counts as oblique and gets no line of its own, only the
             // report's.
             auto pBlatt = Satz<CMaschinenBlatt>(11, 6, CPunkt(2.0, 0, 0.1));
             pBlatt->m_nBlattSeite = 1;
             pBlatt->m_dWinkel1 = DegToRad(60.0);
             return Liste(std::move(pBlatt));
         },
         "", "Oblique lap not possible\r\n"},
        {"a record the machine cannot make", IDS_KIND_JOIST,
         [] { return Liste(Satz<CMaschinenBlatt>(17, 1, CPunkt(1.0, 0, 0))); }, "",
         "Machining 17 is not possible on the machine.\r\n"},
        {"a record the machine cannot make on a rafter, which is turned first", IDS_KIND_RAFTER,
         [] { return Liste(Satz<CMaschinenBlatt>(17, 1, CPunkt(1.0, 0, 0))); },
         ";+00035 ;02 ;+00 ;+00 ;+00000 ;+00000 ;+00000\r\n",
         "Machining 17 is not possible on the machine.\r\n"},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        // The cases share one file name. Files left by the case before would make opening ask
        // whether to overwrite them.
        std::filesystem::remove(Datei("Halle.TXT"));
        std::filesystem::remove(Datei("HalleErr.TXT"));
        const RecordedMessageBoxes boxen;
        const auto mafell = Schreiber<CMafellUebergabe>();
        ASSERT_TRUE(mafell->DateienOeffnen());
        const auto holz = Holz(fall.nArt, "B3", "Joist");
        Stueck(*mafell, *holz, fall.saetze());
        ASSERT_TRUE(Beende(*mafell));
        // A copy, because the added cuts are put around the case's own lines. Only the first case
        // contains ";01 ;+10", and it lists both its cuts itself.
        std::string zeilen = fall.pszZeilen;
        // The added cuts, where the case has none of its own, sorted in by their positions.
        if (zeilen.find(";01 ;+10") == std::string::npos)
            zeilen = kRechterSchnitt + zeilen + kLinkerSchnitt;
        EXPECT_EQ(Zeilen(m_Ordner.Lies("Halle.TXT")), zeilen);
        const std::string bericht = m_Ordner.Lies("HalleErr.TXT");
        const std::size_t nStelle = bericht.find(fall.pszBericht);
        EXPECT_NE(nStelle, std::string::npos) << bericht;
        // The member is turned before its records are converted; a refusal is told once.
        if (*fall.pszBericht != '\0')
        {
            // Searching from one character past the first hit finds a second telling of the same
            // refusal, if there is one.
            EXPECT_EQ(bericht.find(fall.pszBericht, nStelle + 1), std::string::npos) << bericht;
        }
    }
}

// The title is used in two ways: the file name keeps its full length with the separators replaced,
// while the header keeps the separators and loses what is too long.
TEST_F(Mafell, TheTitleNamesTheFilesAsOneNameAndItsHeaderIsCutTo60Characters)
{
    // The 13 characters of "Bauvorhaben: " leave 60 - 13 = 47 for the title, while the file name
    // keeps all 70.
    const std::string lang(70, 'x');
    const struct
    {
        std::string titel;
        // Null stands for the title itself with ".TXT" added.
        const char* pszDatei;
        std::string kopf;
    } faelle[] = {
        {lang, nullptr, "Bauvorhaben: " + lang.substr(0, 47)},
        {"Hof/Ost\\2", "Hof_Ost_2.TXT", "Bauvorhaben: Hof/Ost\\2"},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.titel);
        m_Umgebung.m_strTitel = fall.titel.c_str();
        const RecordedMessageBoxes boxen;
        const auto mafell = Schreiber<CMafellUebergabe>();
        ASSERT_TRUE(mafell->DateienOeffnen());
        const auto b3 = B3();
        Stueck(*mafell, *b3, {});
        ASSERT_TRUE(Beende(*mafell));
        const std::string datei = fall.pszDatei ? fall.pszDatei : fall.titel + ".TXT";
        const std::string inhalt = m_Ordner.Lies(datei.c_str());
        // The head starts with an empty line, so the title line begins at index 2 and runs to the
        // next CR LF.
        EXPECT_EQ(inhalt.substr(2, inhalt.find("\r\n", 2) - 2), fall.kopf);
        // Dropping the 4 characters of ".TXT" gives the stem: "Hof_Ost_2.TXT" has its report in
        // "Hof_Ost_2Err.TXT".
        EXPECT_TRUE(Da((datei.substr(0, datei.size() - 4) + "Err.TXT").c_str()));
    }
    for (const char* pszTitel : {"", ".", ".."})
    {
        SCOPED_TRACE(pszTitel);
        m_Umgebung.m_strTitel = pszTitel;
        const RecordedMessageBoxes boxen;
        const auto mafell = Schreiber<CMafellUebergabe>();
        // The folder is emptied just before opening, so the check at the end shows that the
        // refused title made no file.
        std::filesystem::remove_all(m_Ordner.Pfad().GetString());
        std::filesystem::create_directory(m_Ordner.Pfad().GetString());
        EXPECT_FALSE(mafell->DateienOeffnen());
        ASSERT_EQ(boxen.Texts().size(), 1u);
        EXPECT_EQ(boxen.Texts()[0],
                  "The project name \"" + std::string(pszTitel) +
                      "\" cannot name a machine file.\nPlease save the project under another name.");
        EXPECT_EQ(Inhalt(), std::vector<std::string>{});
    }
}

TEST_F(Mafell, AnExistingFileIsReplacedOnlyWhenTheUserAgrees)
{
    // Both files get a known text, so that an untouched file can be told from a rewritten one.
    std::ofstream(Datei("Halle.TXT")) << "alt";
    std::ofstream(Datei("HalleErr.TXT")) << "alt";
    {
        // The answer is given in advance. The block ends this recorder and its writer before those
        // for the other answer are made.
        const RecordedMessageBoxes boxen({IDNO});
        const auto mafell = Schreiber<CMafellUebergabe>();
        EXPECT_FALSE(mafell->DateienOeffnen());
        ASSERT_EQ(boxen.Texts().size(), 1u);
        EXPECT_EQ(boxen.Texts()[0],
                  "Destination file Halle already exists!\nWould you like to overwrite file Halle ?");
        EXPECT_EQ(m_Ordner.Lies("Halle.TXT"), "alt");
        EXPECT_EQ(m_Ordner.Lies("HalleErr.TXT"), "alt");
    }
    const RecordedMessageBoxes boxen({IDYES});
    const auto mafell = Schreiber<CMafellUebergabe>();
    ASSERT_TRUE(mafell->DateienOeffnen());
    // Opening removes the old files but creates none yet; the new ones appear later, by the time
    // Beende() has run.
    EXPECT_EQ(Inhalt(), std::vector<std::string>{}) << "the file and the old report go";
}

TEST_F(Mafell, EqualPiecesAreMergedIntoOneBlockWithTheirCount)
{
    Einstellungen("[Einstellungen MAFELL]\nZusammenfassen=1\n");
    const RecordedMessageBoxes boxen;
    const auto mafell = Schreiber<CMafellUebergabe>();
    ASSERT_TRUE(mafell->DateienOeffnen());
    const auto b3 = B3();
    // The other number does not keep this piece apart from B3: both are joists of one name without
    // records.
    const auto b4 = Holz(IDS_KIND_JOIST, "B4", "Joist");
    Stueck(*mafell, *b3, {});
    Stueck(*mafell, *b4, {});
    ASSERT_TRUE(Beende(*mafell));
    const std::string inhalt = m_Ordner.Lies("Halle.TXT");
    EXPECT_EQ(inhalt.find("$Bauteilanfang$", inhalt.find("$Bauteilanfang$") + 1), std::string::npos)
        << "the piece merged away has no block";
    EXPECT_NE(inhalt.find("Stückzahl:2\r\n"), std::string::npos) << inhalt;
}

TEST_F(Mafell, AValueTooWideForItsFieldRefusesItsPiece)
{
    const RecordedMessageBoxes boxen;
    const auto mafell = Schreiber<CMafellUebergabe>();
    ASSERT_TRUE(mafell->DateienOeffnen());
    // 120 m is 120000 in millimetres. With its sign it takes seven characters, where a column such
    // as "+03000" has six.
    const auto lang = Holz(IDS_KIND_JOIST, "L1", "Joist", 120.0);
    const auto b3 = B3();
    // The refused piece comes first, so B3 in the file shows that the writer goes on after it.
    // Closing succeeds too.
    Stueck(*mafell, *lang, {}, 120.0);
    Stueck(*mafell, *b3, {});
    ASSERT_TRUE(Beende(*mafell));
    const std::string inhalt = m_Ordner.Lies("Halle.TXT");
    EXPECT_EQ(inhalt.find("L1Joist"), std::string::npos);
    EXPECT_NE(inhalt.find("B3Joist"), std::string::npos) << "the other pieces are written";
    EXPECT_NE(m_Ordner.Lies("HalleErr.TXT")
                  .find("Timber L1: the value 120000 does not fit its column of 6 characters."),
              std::string::npos);
}

TEST_F(Mafell, AbaStartsFromTheInterfaceFolderWithTheFileOrTheUserHearsWhyNot)
{
    const CString strProgramme = m_Ordner.Pfad() + "/EKP";
    std::filesystem::create_directory(strProgramme.GetString());
    const std::string strProtokoll = std::string(m_Einstellungen.Pfad()) + "/argumente";
    const auto b3 = B3();
    // The run with the program comes first; the second removes the script and so meets the folder
    // without it.
    for (const bool bDa : {true, false})
    {
        SCOPED_TRACE(bDa);
        if (bDa)
        {
            // The stream is a temporary, closed at the end of the statement, so the script is
            // complete before it is made executable and started. It logs each argument on a line
            // of its own.
            std::ofstream(std::string(strProgramme) + "/ABA")
                << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << strProtokoll << "'\n";
            ::chmod(strProgramme + "/ABA", 0755);
        }
        else
            std::filesystem::remove(std::string(strProgramme) + "/ABA");
        std::filesystem::remove(Datei("Halle.TXT"));
        std::filesystem::remove(Datei("HalleErr.TXT"));
        const RecordedMessageBoxes boxen;
        const auto mafell = Schreiber<CMafellUebergabe>();
        // Set on the writer itself, so this test needs no settings entry for the start.
        mafell->m_bProgrammStarten = 1;
        mafell->m_strProgrammPfad = strProgramme;
        ASSERT_TRUE(mafell->DateienOeffnen());
        Stueck(*mafell, *b3, {});
        EXPECT_TRUE(Beende(*mafell));
        EXPECT_TRUE(Da("Halle.TXT")) << "the files stay whether the program runs or not";
        if (bDa)
        {
            // The first argument must be the full path of the written file, not its bare name.
            EXPECT_EQ(ErsteZeileDesProtokolls(strProtokoll), Datei("Halle.TXT"));
            EXPECT_TRUE(boxen.Texts().empty());
        }
        else
        {
            // One message and no failure: the message joins folder and program name with a
            // backslash, although the folder is given with slashes.
            ASSERT_EQ(boxen.Texts().size(), 1u);
            EXPECT_EQ(boxen.Texts()[0], std::string(strProgramme) +
                                            "\\ABA could not be started:\n"
                                            "The program file is missing or cannot be run.");
        }
    }
}
} // namespace mafell_test
