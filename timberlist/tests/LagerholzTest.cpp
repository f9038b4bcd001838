// The stock timber: its line in the stock file byte for byte, the golden stock file read and written
// back, every damage of the file refused with what was whole kept, and the used length and order
// of cut bars.
#include "timberlist/stock/Lagerholz.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/tests/TestData.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/stock/LagerholzBestand.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace lagerholz_test
{
// Opened as binary so that the line ends stay as they are in the file; the tests compare and cut
// it by bytes.
std::string GoldenerBestand()
{
    std::ifstream in(TestDataFolder("timberlist") / "LHOLZ.DAT", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Lagerholz : public ::testing::Test
{
protected:
    // The texts expected below, such as "Error loading" and "Storage", are those of this library,
    // so it must be loaded before a test body runs.
    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    RecordedMessageBoxes m_Boxen;
    ScratchFolder m_Ordner;
};

TEST_F(Lagerholz, ALineHoldsMillimetresAndClassesRightAlignedInTenCharacters)
{
    // A line has seven fields of ten characters for width, height, three lengths and the two
    // classes, then one character that tells whether the timber is there: 71 in all.
    const struct
    {
        CLagerholz holz;
        const char* pszZeile;
    } faelle[] = {
        {CLagerholz(0.1, 0.12, "-", "BSH", {6.0, 0, 0}, false),
         "       100       120      6000         0         0         -       BSH0"},
        {CLagerholz(0.08, 0.06, "S10", "KVH", {4.0, 5.0, 0}, true),
         "        80        60      4000      5000         0       S10       KVH1"},
        // The nearest millimetre, where the binary real lies just below it.
        {CLagerholz(0.0799, 0.06, "-", "-", {4.007, 0, 0}, true),
         "        80        60      4007         0         0         -         -1"},
    };
    for (const auto& fall : faelle)
    {
        EXPECT_EQ(fall.holz.Zeile(), CString(fall.pszZeile));
        EXPECT_EQ(fall.holz.Zeile().GetLength(), CLagerholz::kZeilenLaenge);
        CLagerholz gelesen;
        ASSERT_TRUE(gelesen.LiesZeile(fall.pszZeile));
        // The lines are compared, not the measures, because writing rounds: 0.0799 goes out as 80
        // and comes back as 0.08.
        EXPECT_EQ(gelesen.Zeile(), fall.holz.Zeile()) << fall.pszZeile;
        EXPECT_EQ(gelesen.m_bVorhanden, fall.holz.m_bVorhanden);
    }
    CLagerholz gelesen;
    // Reading stops at the first character that is not part of a number, so "1x0" is 1 millimetre.
    ASSERT_TRUE(gelesen.LiesZeile("       1x0       abc      6000         0         0        si       KVH1"));
    EXPECT_DOUBLE_EQ(gelesen.m_dBreite, 0.001) << "read as atof reads";
    EXPECT_DOUBLE_EQ(gelesen.m_dHoehe, 0.0) << "letters read 0";
    EXPECT_EQ(gelesen.m_strQualitaetsKlasse, CString("si"));
    EXPECT_FALSE(CLagerholz().LiesZeile("       100       120      6000")) << "a line cut short";
    // The class has 12 characters and the field only ten.
    EXPECT_FALSE(CLagerholz(0.1, 0.1, "Fichte-Tanne", "-", {1, 0, 0}, true).PasstInZeile());
}

TEST_F(Lagerholz, TheGoldenFileReadsAndIsWrittenBackByteForByte)
{
    m_Ordner.Put("LHOLZ.DAT", GoldenerBestand());
    CLagerholzBestand bestand;
    // Only the folder is passed; the stock adds the file name itself.
    ASSERT_TRUE(bestand.Lade(m_Ordner / ""));
    ASSERT_EQ(bestand.m_Hoelzer.size(), 2u);
    const CLagerholz& holz = bestand.m_Hoelzer[1];
    EXPECT_DOUBLE_EQ(holz.m_dBreite, 0.08);
    EXPECT_DOUBLE_EQ(holz.m_Laengen[1], 4.5);
    EXPECT_EQ(holz.m_strSchnittKlasse, CString("KVH"));
    EXPECT_TRUE(holz.m_bVorhanden);
    EXPECT_FALSE(bestand.m_Hoelzer[0].m_bVorhanden);
    ASSERT_TRUE(bestand.Speichere(m_Ordner / ""));
    EXPECT_EQ(m_Ordner.Get("LHOLZ.DAT"), GoldenerBestand());
    EXPECT_TRUE(m_Boxen.Texts().empty());

    const ScratchFolder leer;
    CLagerholzBestand ohneDatei;
    EXPECT_TRUE(ohneDatei.Lade(leer / "")) << "no file is an empty stock";
    EXPECT_TRUE(ohneDatei.m_Hoelzer.empty());
}

TEST_F(Lagerholz, ADamagedFileIsToldAndTheWholeRecordsBeforeItAreKept)
{
    const std::string golden = GoldenerBestand();
    // The first line is "2" with its line end, 3 bytes. The record after it takes 71 characters
    // and a line end of two, which makes 73.
    const std::string zeile1 = golden.substr(3, 73);
    // A count far above the records present keeps the two that are there. A second line of a
    // megabyte of blanks keeps the first record, and a count too large for an int keeps none,
    // although a whole record follows it.
    const struct
    {
        std::string bytes;
        std::size_t nGanze;
    } faelle[] = {
        {"1000000000\r\n" + zeile1 + zeile1, 2},
        {"2\r\n" + zeile1 + std::string(1 << 20, ' ') + "\r\n", 1},
        {"99999999999\r\n" + zeile1, 0},
    };
    for (const auto& fall : faelle)
    {
        m_Ordner.Put("LHOLZ.DAT", fall.bytes);
        // The recorder serves all cases of this test, so it is emptied to show exactly one box for
        // each.
        m_Boxen.Texts().clear();
        m_Boxen.Captions().clear();
        CLagerholzBestand bestand;
        EXPECT_FALSE(bestand.Lade(m_Ordner / ""));
        EXPECT_EQ(bestand.m_Hoelzer.size(), fall.nGanze);
        EXPECT_EQ(m_Boxen.Texts(), std::vector<std::string>{"Error loading"});
        EXPECT_EQ(m_Boxen.Captions(), std::vector<std::string>{"Error!"});
    }
    // Cuts the file after each possible number of bytes. Even the loss of the very last byte is
    // refused, and from 3 + 73 = 76 bytes on the first record is kept.
    for (std::size_t n = 0; n < golden.size(); ++n)
    {
        m_Ordner.Put("LHOLZ.DAT", golden.substr(0, n));
        CLagerholzBestand bestand;
        EXPECT_FALSE(bestand.Lade(m_Ordner / "")) << n;
        // The first record is whole once its line has its end.
        EXPECT_EQ(bestand.m_Hoelzer.size(), n >= 3 + zeile1.size() ? 1u : 0u) << n;
    }
}

TEST_F(Lagerholz, TheUsedLengthAddsAKerfBetweenPiecesAndStopsAtTheBar)
{
    CRowHolz a, b;
    // The first case uses 2.4 + 1.8 + 0.004 = 4.204, and with bFein false the same pieces give
    // 4.21. In the third, 3.5 + 2.6 is already more than the bar, so the result is its length of
    // 6.0.
    const struct
    {
        double dStange, dA, dB, dSchnitt;
        bool bFein;
        double dVerbrauch;
    } faelle[] = {
        {6.0, 2.4, 1.8, 0.004, true, 4.204}, {6.0, 2.4, 1.8, 0.004, false, 4.21},
        {6.0, 3.5, 2.6, 0.004, true, 6.0},   {5.0, 2.0, 2.5, 0.01, true, 4.51},
        {5.0, 3.0, 2.5, 0.01, false, 5.0},
    };
    for (const auto& fall : faelle)
    {
        a.m_dLaenge = fall.dA;
        b.m_dLaenge = fall.dB;
        // A new bar for each case, so that pieces of the case before do not count.
        CLagerholz stange;
        stange.SetLaenge(fall.dStange);
        stange.AddRow(&a, CRowHolz::kLager);
        stange.AddRow(&b, CRowHolz::kLager);
        EXPECT_NEAR(stange.GetVerbrauch(fall.dSchnitt, fall.bFein), fall.dVerbrauch, 1e-9) << fall.dA;
    }
    // The row was last added with kLager, and its list text now says so.
    EXPECT_EQ(a.GetListText(), CString("Storage"));

    // Narrower first, then lower, then the one using more.
    CLagerholz schmal(0.06, 0.2, "-", "-", {6, 0, 0}, true), flach(0.08, 0.1, "-", "-", {6, 0, 0}, true);
    // A copy has the same width and height, so only the used length can decide between the two.
    CLagerholz voll = flach;
    voll.AddRow(&a, CRowHolz::kLager);
    // The narrower bar is also the higher one, 0.2 against 0.1, which shows that width is compared
    // before height. Each pair is asked both ways, because a sort needs an order in which only one
    // of the two can come first.
    EXPECT_TRUE(schmal.IstKleiner(flach, 0.0));
    EXPECT_FALSE(flach.IstKleiner(schmal, 0.0));
    EXPECT_TRUE(voll.IstKleiner(flach, 0.0));
    EXPECT_FALSE(flach.IstKleiner(voll, 0.0));
}
} // namespace lagerholz_test
