/*
 * Tests the section line with its letter: picking it by its ends, the strokes and arrowheads it
 * draws, its stored record and its pop-up menu. Most tests start from the same section, which runs
 * from (1, 1) to (5, 1) and looks towards +y. Its drawing is checked through the lines the test
 * area records, with sizes fixed in metres on paper and converted by the scale. The storage test
 * writes that section once and then loads the bytes whole, cut short and with a changed version.
 */
#include "graphics/objects/GOSchnitt.h"
#include "graphics/tests/TestArbeitsBereich.h"
#include "platform/gdi/DC.h"
#include "platform/res/MenuTemplate.h"
#include "platform/res/Resource.h"
#include "platform/tests/ArchiveBytes.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// The section A from (1, 1) to (5, 1) seen towards +y.
CRefPointer<CGOSchnitt> SchnittA()
{
    // The direction is a vector and not a place. Its two FALSE arguments show in the stored form,
    // where its flag word differs from that of the two end points.
    return new CGOSchnitt(4, 2, 9, CPunkt(1, 1, 0), CPunkt(5, 1, 0), CPunkt(0, 1, 0, FALSE, FALSE), 'A');
}

double Laenge(const CTestArbeitsBereich::SLinie& linie)
{
    return linie.a.Abstand(linie.b);
}
} // namespace

TEST(GOSchnittTest, AnEndIsPickedBelowTenPixels)
{
    CTestZeichenBlatt blatt;
    CTestArbeitsBereich bereich;
    bereich.m_pBlatt = &blatt;
    CRefPointer<CGOSchnitt> pSchnitt = SchnittA();
    const double dPixel = 1.0 / CTestZeichenBlatt::kPixelJeBlattEinheit;
    // The ends lie at (0.01, 0.01) and (0.05, 0.01) on the sheet.
    struct Case
    {
        CPunkt2D pick;
        BOOL bTreffer;
        double dPixel;
    };
    // The hit limit is strict: 9 pixels count and 10 do not. The start is tried first and a miss
    // there is overwritten by the distance to the other end. The second pick therefore answers
    // about 400, the 0.04 between the ends on the sheet, and not 10. In these initialisers dPixel
    // is the size of a pixel, while c.dPixel is the expected count.
    const Case cases[] = {
        {{0.01 + 9 * dPixel, 0.01}, TRUE, 9},
        {{0.01, 0.01 + 10 * dPixel}, FALSE, 400}, // the end tried last
        {{0.05, 0.01 - 9 * dPixel}, TRUE, 9},
        {{0.05 - 10 * dPixel, 0.01}, FALSE, 10},
    };
    for (const Case& c : cases)
    {
        double dAbstand = 0.0;
        EXPECT_EQ(pSchnitt->GetAbstand(&bereich, &c.pick, &dAbstand), c.bTreffer)
            << c.pick.x << " " << c.pick.y;
        // The second pick lies 10 pixels off the line, so its exact distance to the far end is the
        // root of 400² + 10², about 400.1. A tolerance of one pixel covers that.
        EXPECT_NEAR(dAbstand / dPixel, c.dPixel, 1.0) << c.pick.x << " " << c.pick.y;
    }
}

TEST(GOSchnittTest, StrokesAndHeadsHaveTheirSizeOnPaper)
{
    CTestArbeitsBereich bereich;
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CRefPointer<CGOSchnitt> pSchnitt = SchnittA();
    EXPECT_TRUE(pSchnitt->Paint(&bereich, &dc, TRUE));
    // Each end gives four lines in a fixed order: the stroke along the section, the stroke in the
    // viewing direction and two barbs. The loop below reaches them through a pointer, so the count
    // must be right before it runs.
    ASSERT_EQ(bereich.m_Linien.size(), 8u);
    // 8 mm and 1.5 mm on the sheet at 1:100.
    const double dStrich = 0.008 * CTestArbeitsBereich::kMassstab;
    const double dSpitze = 0.0015 * CTestArbeitsBereich::kMassstab;
    for (int nEnde = 0; nEnde < 2; ++nEnde)
    {
        const auto* l = &bereich.m_Linien[4 * nEnde];
        EXPECT_NEAR(Laenge(l[0]), dStrich, 1e-9) << "along the line";
        EXPECT_NEAR(Laenge(l[1]), dStrich, 1e-9) << "in the viewing direction";
        EXPECT_NEAR(l[1].b.y - l[1].a.y, dStrich, 1e-9);
        EXPECT_NEAR(Laenge(l[2]), dSpitze, 1e-9);
        EXPECT_NEAR(Laenge(l[3]), dSpitze, 1e-9);
        EXPECT_LT(l[2].b.y, l[2].a.y) << "the barbs point back";
        // The barbs lean by the same amount to opposite sides, so the head is symmetrical about
        // the viewing direction.
        EXPECT_NEAR(l[2].b.x - l[2].a.x, -(l[3].b.x - l[3].a.x), 1e-9) << "one each side";
    }
    // The strokes lie between the two ends and are recorded from their inner point: 1 + 0.8 gives
    // 1.8 at the start and 5 - 0.8 gives 4.2 at the end.
    EXPECT_EQ(bereich.m_Linien[0].a, CPunkt(1.8, 1, 0)) << "the start's stroke runs on along the line";
    EXPECT_EQ(bereich.m_Linien[4].a, CPunkt(4.2, 1, 0)) << "the end's back along it";
}

TEST(GOSchnittTest, StoredFormAndEveryTruncation)
{
    CRefPointer<CGOSchnitt> pQuelle = SchnittA();
    const std::string geschrieben = StoredBytes([&](CArchive& ar) { pQuelle->Serialize(ar); });
    const std::string anzeige = StoredBytes([&](CArchive& ar) { pQuelle->CGraphObj::Serialize(ar); });
    // The record begins with two words, the second being the version, followed by the display data
    // of the base class. Start, end and direction follow, each as a flag word and three doubles,
    // and then the letter as a single byte.
    EXPECT_EQ(Hex(geschrieben), Hex(Bytes("0000 0100") + anzeige +
                                    Bytes("0100 000000000000F03F 000000000000F03F 0000000000000000"
                                          "0100 0000000000001440 000000000000F03F 0000000000000000"
                                          "0000 0000000000000000 000000000000F03F 0000000000000000"
                                          "41")));

    CRefPointer<CGOSchnitt> pGelesen = new CGOSchnitt;
    LoadBytes(geschrieben, [&](CArchive& ar) { pGelesen->Serialize(ar); });
    EXPECT_EQ(pGelesen->GetBuchstabe(), 'A');
    EXPECT_EQ(pGelesen->GetStart(), CPunkt(1, 1, 0));
    EXPECT_EQ(pGelesen->GetEnde(), CPunkt(5, 1, 0));
    EXPECT_EQ(pGelesen->GetRichtung(), CPunkt(0, 1, 0));
    EXPECT_EQ(pGelesen->GetGraphObjDaten()->m_Layer, 9);

    // The letter is the last byte, so every shortened record lacks at least that. It must still be
    // 0 after the failed load.
    for (std::size_t nLaenge = 0; nLaenge < geschrieben.size(); ++nLaenge)
    {
        CRefPointer<CGOSchnitt> pTeil = new CGOSchnitt;
        EXPECT_EQ(LoadCause(geschrieben.substr(0, nLaenge), [&](CArchive& ar) { pTeil->Serialize(ar); }),
                  CArchiveException::endOfFile)
            << nLaenge << " bytes";
        EXPECT_EQ(pTeil->GetBuchstabe(), 0);
    }
    for (char cVersion : {'\0', '\2'})
    {
        std::string bytes = geschrieben;
        // The first word takes up the bytes 0 and 1, so byte 2 is the low byte of the version.
        // Changing it alone turns the valid 1 into 0 or 2 and leaves the rest of the record
        // readable.
        bytes[2] = cVersion;
        CRefPointer<CGOSchnitt> pFalsch = new CGOSchnitt;
        EXPECT_EQ(LoadCause(bytes, [&](CArchive& ar) { pFalsch->Serialize(ar); }),
                  CArchiveException::badSchema);
    }
}

TEST(GOSchnittTest, ItsPopUpMenuShowsAndDeletesInEveryLanguage)
{
    for (const auto& [bibliothek, anzeigen, loeschen] :
         {std::tuple{"Sprache.DLL", "Schnitt anzeigen", "Schnitt löschen"},
          std::tuple{"SpracheE.DLL", "Display section", "Delete section"},
          std::tuple{"SpracheI.DLL", "Mostra sezione", "Elimina sezione"}})
    {
        // The library is bound to one pass of the loop, so each language is released before the
        // next one is loaded.
        ScopedLanguageLibrary sprache(bibliothek);
        ASSERT_TRUE(sprache.IsLoaded()) << bibliothek;
        const auto menue = CMenuTemplate::Load(MAKEINTRESOURCE(CGOSchnitt().GetKontextMenue()));
        ASSERT_TRUE(menue.has_value()) << bibliothek;
        // The outer template has the pop-up as its first entry, and the commands are one level
        // below it.
        const auto& eintraege = menue->items.at(0).items;
        ASSERT_EQ(eintraege.size(), 2u) << bibliothek;
        // The texts are compared byte by byte, so the umlaut in the German entry matches only if
        // this source and the loaded menu text use the same encoding.
        EXPECT_STREQ(eintraege[0].strText, anzeigen);
        EXPECT_STREQ(eintraege[1].strText, loeschen);
    }
}
