// The living-area report byte for byte: a sloped room, a flat room of two faces and a storey of
// one room against a golden file; the head alone without a project; the face lines' padding; and
// the rooms read from the labels of the store, storey by storey. The golden file was written by an
// independent writer of the report's layout.
#include "dialogs/lists/WohnflaechenListe.h"
#include "model/drawings/BereichsID.h"
#include "model/drawings/GOWohnflaeche.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/tests/TestData.h"
#include "values/text/TamrolFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace wohnflaechen_liste_test
{
namespace
{
// Binary mode keeps the CR LF pairs as they are in the file, which the byte comparisons depend on.
// A file that can't be opened gives an empty string.
std::string Inhalt(const std::string& pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a text with CR LF ends, without them; a line feed without its carriage return fails.
std::vector<std::string> Zeilen(const std::string& text)
{
    std::vector<std::string> zeilen;
    std::size_t nAnfang = 0;
    for (std::size_t n = text.find('\n'); n != std::string::npos; n = text.find('\n', nAnfang))
    {
        EXPECT_TRUE(n > 0 && text[n - 1] == '\r')
            << "a bare line feed after " << text.substr(nAnfang, n - nAnfang);
        // The cut stops one character before the line feed and so drops the carriage return as
        // well.
        zeilen.push_back(text.substr(nAnfang, n - nAnfang - 1));
        nAnfang = n + 1;
    }
    // What follows the last line feed is added even when empty. A text that ends in CR LF
    // therefore has an empty last element, which lets a test tell whether the last line was
    // closed.
    zeilen.push_back(text.substr(nAnfang));
    return zeilen;
}

// The areas go in the order living area, two-metre area, one-metre area, followed by the face
// lines of the two heights. The one-metre lines may be left out, as for rooms without a slope.
SWfRaum Raum(const char* pszText, double dWohnflaeche, double dZwei, double dEin, std::vector<CString> zwei,
             std::vector<CString> ein = {})
{
    return {pszText, dWohnflaeche, dZwei, dEin, std::move(zwei), std::move(ein)};
}

// Loads the English library for the whole test, as the expected lines are English, and gives each
// test a scratch folder for its report.
class WohnflaechenListe : public ::testing::Test
{
protected:
    // Writes a report to the scratch folder and returns its bytes. A null pointer stands for no
    // project, which differs from an empty list.
    std::string Schreibe(const std::vector<SWfGeschoss>* pGeschosse)
    {
        const std::string pfad = m_Ordner.Path() + "/haus.txt";
        {
            // The inner block destroys the file object before the report is read back, so that
            // buffered output is on disk by then.
            CTamrolFile datei(TRUE);
            EXPECT_TRUE(datei.Open(pfad.c_str(), CFile::modeCreate | CFile::modeWrite));
            // The path shown in the report is a fixed text and not the scratch path, because the
            // golden file could not match a folder that changes from run to run.
            SchreibeWohnflaechenBericht(datei, "/bau/haus.txt", pGeschosse);
        }
        return Inhalt(pfad);
    }

    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    ScratchFolder m_Ordner;
};

TEST_F(WohnflaechenListe, AHouseOfThreeStoreysMatchesTheGoldenFileByteForByte)
{
    // The living room has 24 above two metres and 30 above one metre, so the difference of 6
    // counts half: 24 + 6/2 = 27. The bath is flat, with all three areas equal to its two faces,
    // 4.5 + 3.0 = 7.5. The cellar has no rooms at all.
    const std::vector<SWfGeschoss> geschosse = {
        {"Ground floor",
         {Raum("Living\n27.000m\xB2", 27.0, 24.0, 30.0,
               {"Face with 4 corners, 6.000 m x 4.000 m in plan", "Area 24.000"},
               {"Face with 4 corners, 6.000 m x 5.000 m in plan", "Area 30.000"}),
          Raum("Bath\n7.500m\xB2", 7.5, 7.5, 7.5,
               {"Face with 4 corners, 3.000 m x 1.500 m in plan", "Area 4.500",
                "Face with 4 corners, 2.000 m x 1.500 m in plan", "Area 3.000"})}},
        {"Attic",
         {Raum("Child\n12.000m\xB2", 12.0, 12.0, 12.0,
               {"Face with 4 corners, 4.000 m x 3.000 m in plan", "Area 12.000"})}},
        {"Cellar", {}},
    };
    const std::string bericht = Schreibe(&geschosse);
    std::ifstream in(TestDataFolder("dialogs") / "wohnflaechenliste" / "haus.txt", std::ios::binary);
    const std::string golden{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A golden file that is missing reads as empty, and this reports it directly instead of as a
    // difference in the bytes.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(bericht, golden);

    // The lines the sloped room must show, the second right-aligned to end in column 60.
    const std::vector<std::string> zeilen = Zeilen(bericht);
    // Looks for a whole line, so wrong padding or trailing blanks fail the check too.
    const auto Hat = [&](const std::string& zeile)
    { return std::find(zeilen.begin(), zeilen.end(), zeile) != zeilen.end(); };
    EXPECT_TRUE(Hat("Area difference:  30.000m\xB2 -  24.000m\xB2 =   6.000m\xB2"));
    const std::string wohnflaeche = "Living area:  24.000m\xB2 +   6.000m\xB2/2 =  27.000m\xB2";
    // The padding is computed from the text's length, which puts the last character in column 60
    // whatever the width of the numbers.
    EXPECT_TRUE(Hat(std::string(60 - wohnflaeche.size(), ' ') + wohnflaeche));
    // A storey of two rooms gets its total, one of one room none.
    EXPECT_TRUE(Hat("Entire sum Ground floor: 34.500m\xB2"));
    // The attic's single room already shows the figure that a total would repeat.
    EXPECT_EQ(bericht.find("Entire sum Attic"), std::string::npos);
    EXPECT_EQ(bericht.find("Cellar"), std::string::npos) << "a storey without rooms writes nothing";
    // The closing run is as long as the visible text of the project total, with no line end after it.
    const std::string summe = "Entire sum, project: 46.500m\xB2";
    ASSERT_GE(zeilen.size(), 2u);
    // The project total adds up the storeys, 27.0 + 7.5 + 12.0 = 46.5. It is the last but one
    // element because the closing run follows it.
    EXPECT_EQ(zeilen[zeilen.size() - 2], summe);
    // The run would not be the last element if a line end came after it, since Zeilen would then
    // add an empty one.
    EXPECT_EQ(zeilen.back(), std::string(summe.size(), '='));
    // Every face's area line reaches column 61 with its line end, its "=" moved in front of the area.
    for (const std::string& zeile : zeilen)
        if (zeile.rfind("      Area", 0) == 0)
        {
            // Zeilen has removed the line end, so the line itself has 60 characters and the added
            // one stands for the end.
            EXPECT_EQ(zeile.size() + 1, 61u) << zeile;
            EXPECT_EQ(zeile.substr(zeile.rfind('=') + 1, 1), " ") << zeile;
        }
}

TEST_F(WohnflaechenListe, WithoutAProjectOnlyTheHeadIsWritten)
{
    // The head is spelled out here instead of taken from the golden file, so its indents of 22, 14
    // and 2 blanks are checked on their own.
    const std::string kopf = std::string(22, ' ') + "/bau/haus.txt\r\n\r\n" + std::string(14, ' ') +
                             "L i v i n g  S p a c e  L i s t\r\n" + std::string(2, ' ') +
                             std::string(55, '=') + "\r\n";
    EXPECT_EQ(Schreibe(nullptr), kopf);
}

TEST_F(WohnflaechenListe, FaceLinesArePairedPaddedToColumn61AndSummedFromTwoPairsOn)
{
    // Each case holds the input lines and the exact bytes expected. An area line has 10 characters
    // up to the end of Area, 41 blanks and 9 characters from the equals sign, 60 in all; a sum
    // line ends in the same column, with 51 blanks before its 9 characters.
    const struct
    {
        const char* pszWas;
        std::vector<CString> zeilen;
        std::string erwartet;
    } faelle[] = {
        {"one pair, no sum",
         {"Face", "Area 2.000"},
         "      Face\r\n      Area" + std::string(41, ' ') + "= 2.000m\xB2\r\n"},
        {"a second line already long gets its \"=\" alone",
         {"Face", std::string(60, 'x').append(" 1.000").c_str()},
         "      Face\r\n      " + std::string(60, 'x') + "= 1.000m\xB2\r\n"},
        {"a line left over without its pair is dropped, but more than two lines are summed",
         {"Face", "Area 2.000", "Face"},
         "      Face\r\n      Area" + std::string(41, ' ') + "= 2.000m\xB2\r\n" + std::string(51, ' ') +
             "---------\r\n" + std::string(51, ' ') + "  5.000m\xB2\r\n"},
        {"two pairs and their sum",
         {"A", "Area 2.000", "B", "Area 3.000"},
         "      A\r\n      Area" + std::string(41, ' ') + "= 2.000m\xB2\r\n      B\r\n      Area" +
             std::string(41, ' ') + "= 3.000m\xB2\r\n" + std::string(51, ' ') + "---------\r\n" +
             std::string(51, ' ') + "  5.000m\xB2\r\n"},
    };
    for (const auto& fall : faelle)
    {
        const std::string pfad = m_Ordner.Path() + "/zeilen.txt";
        {
            CTamrolFile datei(TRUE);
            ASSERT_TRUE(datei.Open(pfad.c_str(), CFile::modeCreate | CFile::modeWrite));
            // The sum is passed in and not added up from the lines. The case with three lines
            // shows this: it prints 5.000 although its only complete pair has 2.000.
            SchreibeFlaechenZeilen(datei, fall.zeilen, fall.zeilen.size() > 2 ? 5.0 : 2.0);
        }
        EXPECT_EQ(Inhalt(pfad), fall.erwartet) << fall.pszWas;
    }
}

// Sets up a project with the storeys EG and OG on top of the test store, in which labels can be
// placed.
class WohnflaechenImProjekt : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        // The base sets up first, so the store is ready before storeys and labels are made.
        ProjektSpeicherTest::SetUp();
        for (const char* pszName : {"EG", "OG"})
        {
            CRefPointer<CGeschoss> pGeschoss(new CGeschoss(pszName, 0.0, 0.2, 2.5, 2.4));
            m_pProjekt->UebernehmeGeschoss(pGeschoss);
            m_Geschosse.push_back(pGeschoss);
        }
    }
    void TearDown() override
    {
        // The storeys leave the project while the store of the base fixture still exists; the base
        // is torn down last.
        for (CGeschoss* pGeschoss : m_Geschosse)
            m_pProjekt->EntferneGeschoss(pGeschoss);
        ProjektSpeicherTest::TearDown();
    }
    // Puts a label into the store, tied to a storey through its area id. The outline consists of
    // two opposite corners, so x2 = 3 and y2 = 4 give a rectangle of 12.
    CGOWohnflaeche* Label(CGeschoss* pGeschoss, const char* pszName, double x2, double y2)
    {
        CRefObjectArray<CObjPunkt> umriss(1);
        umriss.Add(new CObjPunkt(CPunkt(0.0, 0.0, 0.0)));
        umriss.Add(new CObjPunkt(CPunkt(x2, y2, 0.0)));
        CRefPointer<CGOWohnflaeche> pLabel(
            new CGOWohnflaeche(CBereichsID(0, 0.0, 0.0, 0.0, pGeschoss), 0, 1, umriss, FALSE, FALSE, 0));
        pLabel->SetName(pszName);
        pLabel->AddToDataBase(FALSE);
        return pLabel;
    }

    ScopedLanguageLibrary m_English{"SpracheE.DLL"};
    CRefPointer<CBauvorhaben> m_pProjekt{new CBauvorhaben};
    std::vector<CRefPointer<CGeschoss>> m_Geschosse;
};

TEST_F(WohnflaechenImProjekt, EachStoreyListsItsOwnLabelsInStoreOrderAndLabelsOfNoStoreyAreLeftOut)
{
    // The storeys are mixed on purpose: an upper label comes first and a lower one between the two
    // upper ones, so a list that ignored the storey would be wrong.
    Label(m_Geschosse[1], "Child", 3.0, 4.0);
    Label(m_Geschosse[0], "Kitchen", 2.0, 3.0);
    Label(m_Geschosse[1], "Bath", 2.0, 2.0);
    // This storey is never handed to the project, so its label is in the store but belongs to no
    // storey that the report visits.
    CRefPointer<CGeschoss> pFremd(new CGeschoss("Elsewhere", 0.0, 0.2, 2.5, 2.4));
    Label(pFremd, "Lost", 1.0, 1.0);

    const std::vector<SWfGeschoss> geschosse = SammleWohnflaechen(*m_pProjekt);
    ASSERT_EQ(geschosse.size(), 2u);
    EXPECT_EQ(geschosse[0].strName, "EG");
    ASSERT_EQ(geschosse[0].raeume.size(), 1u);
    const SWfRaum& kueche = geschosse[0].raeume[0];
    // The room text is the name, a line feed and the area, here 2 x 3 = 6. Without a slope the
    // living area and the areas at both heights are the same.
    EXPECT_EQ(kueche.strText, "Kitchen\n6.000m\xB2");
    EXPECT_DOUBLE_EQ(kueche.dWohnflaeche, 6.0);
    EXPECT_DOUBLE_EQ(kueche.dZweiMeter, 6.0);
    EXPECT_DOUBLE_EQ(kueche.dEinMeter, 6.0);
    ASSERT_EQ(kueche.zeilenZweiMeter.size(), 2u);
    EXPECT_EQ(kueche.zeilenZweiMeter[1], "Area 6.000");
    EXPECT_EQ(kueche.zeilenZweiMeter[0], "Face with 4 corners, 2.000 m x 3.000 m in plan");
    std::vector<CString> oben;
    for (const SWfRaum& raum : geschosse[1].raeume)
        oben.push_back(raum.strText);
    // Sorting makes the comparison independent of the order in which the two upper rooms were
    // found.
    std::sort(oben.begin(), oben.end());
    EXPECT_EQ(oben, (std::vector<CString>{"Bath\n4.000m\xB2", "Child\n12.000m\xB2"}));
}
} // namespace
} // namespace wohnflaechen_liste_test
