// The BTL writer of the Schmidler and Integra 3000: a purlin with a drilling is written byte for
// byte as the layout gives it (a golden made by hand), which the tests' own reader of the grammar
// accepts whole and refuses cut short anywhere; the title's first 8 characters name the files;
// negative values keep their sign within the field; records the file cannot carry are reported,
// whatever keeps them out; the processings go out in ascending position; a joint at an end keeps
// the added cut off it.
#include "cnc/writers/SchmidlerUebergabe.h"
#include "cnc/records/MaschinenBlatt.h"
#include "cnc/records/MaschinenBohrung.h"
#include "cnc/records/MaschinenKerve.h"
#include "cnc/records/MaschinenMarker.h"
#include "cnc/records/MaschinenZapfen.h"
#include "cnc/tests/BtlLeser.h"
#include "cnc/tests/TitelSchreiberTest.h"
#include "geometry/NumberFunctions.h"
#include "platform/tests/RecordedMessageBoxes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace schmidler_test
{
using Schmidler = TitelSchreiberTest;

// The golden is compared byte for byte, so each line ends in CRLF, each P value fills eight
// characters, and the blanks behind a block's number are part of the layout. The fixture's title,
// Halle, stands behind its label.
constexpr char kKopf[] = "BTL V1.0\r\nBauvorhaben: Halle\r\nBearbeiter:\r\n9-001-0        Bezugsebene\r\n"
                         "P01:00000000 P02:00000000 P03:00000000\r\n";

// The purlin "P7" of the golden: 3.6 × 0.08 × 0.18, a 16 mm drilling from the top at x 1.2, y 0.04.
constexpr char kPfette[] = "6-001-1        P7Purlin\r\n"
                           "A:001 P01:00036000 P02:00001800 P03:00000800  P09:00000005\r\n"
                           "2-010-2        Saegeschnitt\r\n"
                           "P01:00000000 P06:00000900 P07:00000900\r\n"
                           "4-040-1        Bohrloch\r\n"
                           "P01:00024000 P02:00000400 P12:00000160\r\n"
                           "1-010-2        Saegeschnitt\r\n"
                           "P01:00036000 P06:00000900 P07:00000900\r\n"
                           "\r\n";

// Sets the code, the face, the point and the diameter; the other fields keep what the constructor
// gives them. The code is the same for every face, so a drilling from an end differs by its face 5
// alone, and the report on it speaks of machining 32.
std::unique_ptr<CMaschinenBohrung> Bohrung(int nSeite, const CPunkt& p, double dDurchmesser)
{
    auto pBohrung = std::make_unique<CMaschinenBohrung>();
    pBohrung->m_nCode = CMaschinenBohrung::kCodeSeite;
    pBohrung->m_nSeite = nSeite;
    pBohrung->m_Position = p;
    pBohrung->m_dDurchmesser = dDurchmesser;
    return pBohrung;
}

TEST_F(Schmidler, APurlinWithADrillingIsWrittenInTheBtlLayout)
{
    // Stands before the writer, so that a box raised at any step from opening to finishing is
    // recorded; the last check expects none.
    const RecordedMessageBoxes boxen;
    const auto btl = Schreiber<CSchmidlerUebergabe>();
    ASSERT_TRUE(btl->DateienOeffnen());
    const auto p7 = Holz(IDS_KIND_PURLIN, "P7", "Purlin", 3.6);
    // The piece takes the number after the highest run: 4 gives P09:00000005 in the golden. It has
    // to be set before the piece is converted.
    btl->m_nHoechsterLauf = 4;
    // Lengths go out in tenths of a millimetre and angles in tenths of a degree: 3.6 gives 36000,
    // 90 degrees give 900. P01 of a processing counts from the far end, so the drilling at x 1.2
    // gets 3.6 - 1.2 = 2.4, that is 24000, the cut at the far end 0 and the one at the start
    // 36000. The diameter 0.016 becomes P12 160.
    Stueck(*btl, *p7, Liste(Bohrung(1, CPunkt(1.2, 0.04, 0.18), 0.016)), 3.6, 0.08, 0.18);
    ASSERT_TRUE(Beende(*btl));
    EXPECT_EQ(m_Ordner.Lies("Halle.BTL"), std::string(kKopf) + kPfette);
    EXPECT_EQ(m_Ordner.Lies("Halle.TXT"), "Project: Halle\r\nPurlin P7\r\nRight cut of 90 degrees added\r\n"
                                          "Left cut of 90 degrees added\r\n");
    EXPECT_EQ(Inhalt(), (std::vector<std::string>{"Halle.BTL", "Halle.TXT"})) << "nothing else is left";
    EXPECT_EQ(boxen.Texts(), std::vector<std::string>{}) << "no program is started";
}

TEST_F(Schmidler, TheReaderOfTheGrammarTakesTheGoldenWholeAndRefusesItCutShortAnywhere)
{
    const std::string golden = std::string(kKopf) + kPfette;
    const btl_leser::Datei datei = btl_leser::Lies(golden);
    EXPECT_EQ(datei.projekt, "Halle");
    ASSERT_EQ(datei.stuecke.size(), 1u);
    const btl_leser::Stueck& p7 = datei.stuecke[0];
    EXPECT_EQ(p7.name, "P7Purlin");
    // The height 1800 comes before the width 800, as P02 and P03 do in the file, although Stueck
    // takes the width first.
    EXPECT_EQ((std::vector<long>{p7.nAnzahl, p7.nLaenge, p7.nHoehe, p7.nBreite, p7.nNummer}),
              (std::vector<long>{1, 36000, 1800, 800, 5}));
    ASSERT_EQ(p7.bearbeitungen.size(), 3u);
    EXPECT_EQ(p7.bearbeitungen[1].Wert(12), 160);
    // The lengths run from 0 to one less than the whole, so the empty text is refused, and so is a
    // golden that lacks only its final line feed.
    for (std::size_t n = 0; n < golden.size(); ++n)
        EXPECT_THROW(btl_leser::Lies(golden.substr(0, n)), std::runtime_error) << "cut after " << n;
    // A field of seven characters, processings out of order, a name its number does not have.
    for (const auto& [alt, neu] : {std::pair<std::string, std::string>{"P12:00000160", "P12:0000160"},
                                   {"P01:00024000", "P01:00040000"},
                                   {"Bohrloch", "Blatt"}})
    {
        // A fresh copy for each case, so that a text is spoilt in one place alone. The second case
        // moves the drilling from 24000 to 40000, past the following cut at 36000: the field stays
        // well formed and only the ascending order breaks.
        std::string verdorben = golden;
        verdorben.replace(verdorben.find(alt), alt.size(), neu);
        EXPECT_THROW(btl_leser::Lies(verdorben), std::runtime_error) << neu;
    }
}

TEST_F(Schmidler, TheTitlesFirstEightCharactersNameTheFilesAndTheHeaderKeeps30)
{
    // Set before the writer opens its files, since their names are taken from the title.
    m_Umgebung.m_strTitel = "Dachgeschoss-Ausbau";
    const RecordedMessageBoxes boxen;
    const auto btl = Schreiber<CSchmidlerUebergabe>();
    ASSERT_TRUE(btl->DateienOeffnen());
    const auto b3 = B3();
    Stueck(*btl, *b3, {});
    ASSERT_TRUE(Beende(*btl));
    EXPECT_EQ(Inhalt(), (std::vector<std::string>{"Dachgesc.BTL", "Dachgesc.TXT"}));
    // The limit of 30 is that of the header line with its label: "Bauvorhaben: " takes 13
    // characters and leaves 17, so the title's 19 lose their last two.
    EXPECT_EQ(btl_leser::Lies(m_Ordner.Lies("Dachgesc.BTL")).projekt, "Dachgeschoss-Ausb");

    // An existing file goes only when the user agrees; the question names the files' stem.
    const RecordedMessageBoxes nein({IDNO});
    // The first writer has left both files in the folder, so opening meets them again. One
    // question covers the pair, and the answer No makes DateienOeffnen return FALSE with the old
    // BTL file still there.
    const auto zweiter = Schreiber<CSchmidlerUebergabe>();
    EXPECT_FALSE(zweiter->DateienOeffnen());
    EXPECT_EQ(nein.Texts(),
              std::vector<std::string>{"Destination file Dachgesc already exists!\nWould you like to "
                                       "overwrite file Dachgesc ?"});
    EXPECT_TRUE(Da("Dachgesc.BTL"));
}

TEST_F(Schmidler, ANegativeValueKeepsItsSignWithinTheEightCharacters)
{
    const RecordedMessageBoxes boxen;
    const auto btl = Schreiber<CSchmidlerUebergabe>();
    ASSERT_TRUE(btl->DateienOeffnen());
    const auto b3 = B3();
    // A drilling 12.3 mm beyond the far end.
    Stueck(*btl, *b3, Liste(Bohrung(1, CPunkt(3.0123, 0.05, 0.2), 0.01)));
    ASSERT_TRUE(Beende(*btl));
    const std::string inhalt = m_Ordner.Lies("Halle.BTL");
    // 3.0 - 3.0123 = -0.0123, that is -123 tenths of a millimetre. The sign takes the first of the
    // eight places and zeros fill up behind it; a sign in front of eight digits would shift the
    // fields that follow.
    EXPECT_NE(inhalt.find("4-040-1        Bohrloch\r\nP01:-0000123 P02:00000500 P12:00000100\r\n"),
              std::string::npos)
        << inhalt;
    EXPECT_NO_THROW(btl_leser::Lies(inhalt));
}

TEST_F(Schmidler, RecordsTheFileCannotCarryAreReportedAndTheOthersWrittenInAscendingPosition)
{
    const struct
    {
        const char* pszFall;
        // Becomes the whole settings file. An empty text leaves the defaults, under which the
        // rising notch is transferred.
        const char* pszEinstellungen;
        // A function and not a finished list, because the records are held by unique_ptr and
        // cannot be copied out of a constant table; each case makes its own when its turn comes.
        std::function<Saetze()> saetze;
        // This text and the next may be null, which skips the checks that belong to it.
        const char* pszBericht;
        const char* pszBearbeitung;
    } faelle[] = {
        {"a kind the machine cannot make", "",
         [] { return Liste(Satz<CMaschinenBlatt>(17, 1, CPunkt(1.0, 0, 0))); },
         "Machining 17 is not possible on the machine.\r\n", nullptr},
        {"a rising notch with its switch off", "[Einstellungen SCHMIDLER]\nTestparameter SteigendeKerve=0\n",
         []
         {
             // Depth and angles are left out: the report expected here names the switch, not the
             // shape.
             auto pKerve = Satz<CMaschinenKerve>(9, 5, CPunkt(1.0, 0, 0.15));
             pKerve->m_nFlaeche = 1;
             return Liste(std::move(pKerve));
         },
         "Machining 9 not transferred: the setting \"Testparameter SteigendeKerve\" is off.\r\n", nullptr},
        {"a rising notch with its switch on", "",
         []
         {
             // The same notch with its measures. The point at x 1.0 gives P01 20000, as 3.0 - 1.0
             // = 2.0 from the far end, and the angles of 30 and 60 degrees appear as 300 and 600.
             auto pKerve = Satz<CMaschinenKerve>(9, 5, CPunkt(1.0, 0, 0.15));
             pKerve->m_nFlaeche = 1;
             pKerve->m_dTiefe = 0.05;
             pKerve->m_dWinkel1 = DegToRad(60.0);
             pKerve->m_dWinkel2 = DegToRad(30.0);
             return Liste(std::move(pKerve));
         },
         nullptr,
         "4-020-1        Kerve\r\nP01:00020000 P02:00000000 P06:00000300 P07:00000600 P09:00000000 "
         "P10:00000000 P11:00001500 P12:00001500 P13:00001000\r\n"},
        {"a notch between two points with its switch off",
         "[Einstellungen SCHMIDLER]\nTestparameter GratKehlkerve=0\n",
         []
         {
             auto pKerve = Satz<CMaschinenKerve>(6, 5, CPunkt(1.0, 0, 0.15));
             pKerve->m_nFlaeche = 1;
             return Liste(std::move(pKerve));
         },
         "Machining 6 not transferred: the setting \"Testparameter GratKehlkerve\" is off.\r\n", nullptr},
        {"a drilling from an end", "", [] { return Liste(Bohrung(5, CPunkt(0, 0.05, 0.1), 0.01)); },
         "Machining 32 not transferred: its face 5 is none of the faces 1 to 4.\r\n", nullptr},
        {"a slot oblique to the piece", "",
         []
         {
             // Unlike 17 in the first case, 20 is not refused as a kind; the angle of 70 degrees
             // makes the slot oblique, and the report speaks of its shape.
             auto pSchlitz = Satz<CMaschinenBlatt>(20, 6, CPunkt(3.0, 0, 0.1));
             pSchlitz->m_nBlattSeite = 1;
             pSchlitz->m_dWinkel1 = DegToRad(70.0);
             return Liste(std::move(pSchlitz));
         },
         "Machining 20 not transferred: the machine file cannot describe its shape.\r\n", nullptr},
        {"drillings made out of order", "",
         []
         { return Liste(Bohrung(3, CPunkt(0.5, 0.03, 0), 0.01), Bohrung(1, CPunkt(2.5, 0.05, 0.2), 0.01)); },
         nullptr,
         "2-010-2        Saegeschnitt\r\nP01:00000000 P06:00000900 P07:00000900\r\n"
         "4-040-1        Bohrloch\r\nP01:00005000 P02:00000500 P12:00000100\r\n"
         "4-040-3        Bohrloch\r\nP01:00025000 P02:00000300 P12:00000100\r\n"},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        // Comes before Schreiber, which reads the settings at once. The file is written anew each
        // time, so a switch turned off by one case does not reach the next.
        Einstellungen(fall.pszEinstellungen);
        // Files left by the case before would make DateienOeffnen ask whether to overwrite them,
        // and no answer is prepared here.
        std::filesystem::remove(Datei("Halle.BTL"));
        std::filesystem::remove(Datei("Halle.TXT"));
        const RecordedMessageBoxes boxen;
        const auto btl = Schreiber<CSchmidlerUebergabe>();
        ASSERT_TRUE(btl->DateienOeffnen());
        const auto b3 = B3();
        Stueck(*btl, *b3, fall.saetze());
        ASSERT_TRUE(Beende(*btl));
        const std::string inhalt = m_Ordner.Lies("Halle.BTL");
        const btl_leser::Datei datei = btl_leser::Lies(inhalt);
        ASSERT_EQ(datei.stuecke.size(), 1u);
        if (fall.pszBericht)
        {
            EXPECT_NE(m_Ordner.Lies("Halle.TXT").find(fall.pszBericht), std::string::npos)
                << m_Ordner.Lies("Halle.TXT");
            // A cut is added at both ends even when the only record is refused; a third processing
            // would mean that the refused record was written after all.
            EXPECT_EQ(datei.stuecke[0].bearbeitungen.size(), 2u) << "the added cuts alone";
        }
        if (fall.pszBearbeitung)
        {
            // The text is searched as one run, so for the drillings it also proves their order:
            // the one at x 2.5 gets 5000 and comes first, the one at x 0.5 gets 25000 and follows,
            // although it was made first.
            EXPECT_NE(inhalt.find(fall.pszBearbeitung), std::string::npos) << inhalt;
        }
    }
}

TEST_F(Schmidler, ATenonAtTheStartEndKeepsTheAddedCutOffIt)
{
    const RecordedMessageBoxes boxen;
    const auto btl = Schreiber<CSchmidlerUebergabe>();
    ASSERT_TRUE(btl->DateienOeffnen());
    // The tenon sits at x 0, which counted from the far end is the full length, P01 30000.
    auto pZapfen = Satz<CMaschinenZapfen>(22, 5, CPunkt(0, 0.05, 0.1));
    pZapfen->m_nZapfenSeite = 1;
    pZapfen->m_dWinkel1 = DegToRad(90.0);
    pZapfen->m_dLaenge = 0.06;
    pZapfen->m_dWert2 = 0.04;
    pZapfen->m_dWert3 = 0.12;
    pZapfen->m_dWert5 = 0.05;
    const auto b3 = B3();
    Stueck(*btl, *b3, Liste(std::move(pZapfen)));
    ASSERT_TRUE(Beende(*btl));
    const btl_leser::Datei datei = btl_leser::Lies(m_Ordner.Lies("Halle.BTL"));
    ASSERT_EQ(datei.stuecke.size(), 1u);
    const auto& bearbeitungen = datei.stuecke[0].bearbeitungen;
    // One added cut at the far end and the tenon. A cut added at the start as well would make
    // three; the tenon is last because its position is the highest.
    ASSERT_EQ(bearbeitungen.size(), 2u);
    EXPECT_EQ(bearbeitungen[1].name, "Zapfen");
    EXPECT_EQ(bearbeitungen[1].nGruppe, 1);
    EXPECT_EQ(bearbeitungen[1].Wert(1), 30000);
    EXPECT_EQ(m_Ordner.Lies("Halle.TXT").find("Linker Schnitt"), std::string::npos);
}
} // namespace schmidler_test
