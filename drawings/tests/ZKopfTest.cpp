/*
 * Builds title blocks on a test page and checks their default rows, cell geometry, width shares,
 * automatic texts and copies. The tests on the fixture call BuildGOArray before they touch a row
 * or cell, because the expected rows, sizes and text objects are those of a built block. The tests
 * of row and cell editing use a bare drawing or a bare cell and need no page. Automatic texts come
 * from the project of the surrounding program, so a test that expects one keeps a CProjektUmgebung
 * alive while the text is made.
 */
#include "drawings/titleblock/ZKopf.h"

#include "drawings/area/ZusatzBereiche.h"
#include "geometry/Rect2D.h"
#include "graphics/objects/GOText.h"
#include "model/groundplan/Bauvorhaben.h"
#include "values/text/LanguageStrings.h"

#include "drawings/tests/TestBlatt.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "sprache/common/ids/GraphicsIds.h"

#include <gtest/gtest.h>

namespace zkopf_test
{
// A program whose document holds the project.
struct CProjektUmgebung : CAufzeichnendeUmgebung
{
    // The member projekt is initialised before the constructor body runs, so the base receives a
    // project that already exists.
    CProjektUmgebung() { m_pProjekt = projekt; }
    CRefPointer<CBauvorhaben> projekt{new CBauvorhaben};
};

struct ZKopf : ::testing::Test
{
    // The order of these members matters: the area takes the page's address, and kopf refers to
    // the drawing that the area returns. They are destroyed in reverse, so the page outlives the
    // area.
    CTestBlatt blatt;
    CZKopfBereich bereich{1, &blatt};
    CZKopfZeichnung& kopf = *bereich.GetKopf();
};

// Collects the texts in the order of the object list and skips objects of other classes, so the
// size of the result is the number of text objects.
std::vector<CString> Texte(const CZKopfZeichnung& kopf)
{
    std::vector<CString> texte;
    for (int i = 0; i < kopf.GetGOListe().GetSize(); ++i)
        if (const auto* pText = dynamic_cast<const CGOText*>(kopf.GetGOListe().GetAt(i)))
            texte.push_back(pText->GetText());
    return texte;
}

TEST_F(ZKopf, TheDefaultBlockHangsFromTheLowerRightCornerOfThePage)
{
    EXPECT_FALSE(bereich.GetFlags() & CArbeitsBereich::BEREICH_AKTIV);
    ASSERT_TRUE(kopf.BuildGOArray(&bereich));
    double dBreite = 0.0, dHoehe = 0.0;
    kopf.GetGroesse(dBreite, dHoehe);
    EXPECT_DOUBLE_EQ(dBreite, 0.075);
    EXPECT_NEAR(dHoehe, 0.0702, 1e-12);
    EXPECT_EQ(kopf.GetAnzahlZeilen(), 18);
    // The block ends at the right page edge 0.297 and starts at 0.297 - 0.075 = 0.222.
    ExpectRechteck(bereich.GetBlattRechteck(), 0.297 - 0.075, 0.0, 0.297, 0.0702);

    // Row 11 keeps only its left border; the last two rows are split a third to two thirds.
    EXPECT_EQ(kopf.GetZeile(10)->GetZelle(0)->GetRahmen(), CZKopfCell::RAHMEN_LINKS);
    for (const int nZeile : {16, 17})
    {
        const CZKopfRow& zeile = *kopf.GetZeile(nZeile);
        ASSERT_EQ(zeile.GetAnzahlZellen(), 2);
        // The first cell has a fixed share and the second takes the rest: 100 - 33.333 = 66.667.
        EXPECT_DOUBLE_EQ(zeile.GetZelle(0)->GetAnteil(), 33.333);
        EXPECT_NEAR(zeile.GetZelle(1)->GetAnteil(), 66.667, 1e-9);
    }
    EXPECT_EQ(kopf.GetZeile(16)->GetZelle(0)->GetRahmen(), 7);
    EXPECT_EQ(kopf.GetZeile(17)->GetZelle(0)->GetRahmen(), 11);
    EXPECT_EQ(kopf.GetZeile(16)->GetZelle(0)->GetText(), LoadLanguageString(IDS_MASSSTAB));
    // The blank at the end is part of the expected text.
    EXPECT_EQ(kopf.GetZeile(17)->GetZelle(1)->GetText(), CString("Version 20.1.512 "));
    EXPECT_EQ(kopf.GetZeile(1)->GetAnzahlZellen(), 3);
    EXPECT_EQ(kopf.GetZeile(1)->GetZelle(2)->GetText(), LoadLanguageString(IDS_ZKOPF_NAME));

    // Every cell of a row builds its text; the first row's top border lies at the block's top.
    EXPECT_EQ(Texte(kopf).size(), 26u);
    CRect2D oben;
    // y grows upwards on the page: the block reaches from 0.0 to 0.0702, so its first row lies
    // between 0.0663 and 0.0702.
    ASSERT_TRUE(kopf.GetZellenRechteck(kopf.GetZeile(0)->GetZelle(0), oben));
    ExpectRechteck(oben, 0.222, 0.0702 - 0.0039, 0.297, 0.0702);
}

TEST_F(ZKopf, TheBlockAnswersTheCellUnderADevicePointExcludingItsEdges)
{
    kopf.BuildGOArray(&bereich);
    CRect2D r;
    const CZKopfCell* pMitte = kopf.GetZeile(1)->GetZelle(1);
    ASSERT_TRUE(kopf.GetZellenRechteck(pMitte, r));
    // The lookup takes device coordinates, so the page point is converted first. The middle of the
    // cell keeps rounding to whole device units away from the borders.
    const POINT innen = blatt.BlattZuGeraet((r.GetMin() + r.GetMax()) * 0.5);
    EXPECT_EQ(kopf.GetZelleAnPunkt(innen), pMitte);
    // The point (0.1, 0.1) lies left of the block, which starts at x = 0.222, and above its top at
    // 0.0702.
    EXPECT_EQ(kopf.GetZelleAnPunkt(blatt.BlattZuGeraet(CPunkt2D(0.1, 0.1))), nullptr);
}

TEST(ZKopfZeile, SharesAreNormalisedSplitAndHandedOnWhenACellGoes)
{
    CRefPointer<CZKopfZeichnung> kopf(new CZKopfZeichnung);
    // A new row comes with one cell, which is the one split below.
    kopf->AddZeilen(1, 0.005);
    CZKopfRow& zeile = *kopf->GetZeile(0);
    zeile.Teile(*zeile.GetZelle(0), 2);
    zeile.GetZelle(0)->SetAnteil(33.333);
    zeile.GetZelle(1)->SetAnteil(10.0);
    // The first share stays and the last cell gets what is missing to 100, so 33.333 and 10.0
    // become 33.333 and 66.667. Scaling both in proportion would give about 76.9 and 23.1 instead.
    zeile.Normalisiere();
    EXPECT_NEAR(zeile.GetZelle(1)->GetAnteil(), 66.667, 1e-9);
    // The remaining cell takes over the share of the deleted one: 66.667 + 33.333 = 100.
    zeile.LoescheZelle(zeile.GetZelle(0));
    ASSERT_EQ(zeile.GetAnzahlZellen(), 1);
    EXPECT_NEAR(zeile.GetZelle(0)->GetAnteil(), 100.0, 1e-9);

    zeile.Teile(*zeile.GetZelle(0), 3);
    ASSERT_EQ(zeile.GetAnzahlZellen(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(zeile.GetZelle(i)->GetAnteil(), 100.0 / 3);

    // Splitting one cell keeps the others.
    zeile.TeileZelle(*zeile.GetZelle(1), 4);
    // One of three cells became four: 3 - 1 + 4 = 6. The third it held is divided into 100 / 3 / 4
    // = 100 / 12 for each part, and the former last cell moves from index 2 to 5 with its share
    // unchanged.
    ASSERT_EQ(zeile.GetAnzahlZellen(), 6);
    EXPECT_DOUBLE_EQ(zeile.GetZelle(1)->GetAnteil(), 100.0 / 12);
    EXPECT_DOUBLE_EQ(zeile.GetZelle(5)->GetAnteil(), 100.0 / 3);
}

TEST(ZKopfZeichnung, RowsAreAppendedInsertedAndTheLastOneStays)
{
    CRefPointer<CZKopfZeichnung> kopf(new CZKopfZeichnung);
    kopf->AddZeilen(2, 0.005);
    // Inserts three rows before index 1, which gives the heights 0.005, 0.004, 0.004, 0.004,
    // 0.005. The former second row is now at index 4.
    kopf->FuegeZeilenEin(1, 3, 0.004);
    ASSERT_EQ(kopf->GetAnzahlZeilen(), 5);
    EXPECT_DOUBLE_EQ(kopf->GetZeile(1)->GetHoehe(), 0.004);
    EXPECT_DOUBLE_EQ(kopf->GetZeile(4)->GetHoehe(), 0.005);
    EXPECT_EQ(kopf->GetVorigeZeile(kopf->GetZeile(0)), nullptr);
    EXPECT_EQ(kopf->GetNaechsteZeile(kopf->GetZeile(3)), kopf->GetZeile(4));
    EXPECT_EQ(kopf->GetNaechsteZeile(kopf->GetZeile(4)), nullptr);
    while (kopf->GetAnzahlZeilen() > 1)
        kopf->LoescheZeile(kopf->GetZeile(0));
    // Deleting the only row left has no effect, so the count stays at 1.
    kopf->LoescheZeile(kopf->GetZeile(0));
    EXPECT_EQ(kopf->GetAnzahlZeilen(), 1);
}

TEST_F(ZKopf, ACopyKeepsTheGeometryAndKindsAndFillsFileAndScaleOnItsFirstBuild)
{
    CProjektUmgebung umgebung;
    umgebung.projekt->m_strDateiName = "Haus Huber";
    kopf.BuildGOArray(&bereich);
    // A text typed into the cell is not carried over: the same cell of the copy is empty.
    kopf.GetZeile(0)->GetZelle(0)->SetText("frei");
    CRefPointer<CZKopfZeichnung> kopie(static_cast<CZKopfZeichnung*>(kopf.Clone()));
    ASSERT_EQ(kopie->GetAnzahlZeilen(), 18);
    EXPECT_TRUE(kopie->IsInitialisiert());
    EXPECT_EQ(kopie->GetZeile(0)->GetZelle(0)->GetText(), CString());
    EXPECT_EQ(kopie->GetZeile(15)->GetZelle(0)->GetAutoText(), ID_ZKOPF_DATEI);
    EXPECT_EQ(kopie->GetZeile(17)->GetZelle(0)->GetRahmen(), 11);

    CZKopfBereich anderer(1, &blatt);
    anderer.SetText("1:50");
    anderer.SetZeichnung(kopie);
    // Area and drawing are linked in both directions, and both links are set before the copy is
    // built for its new area. The build then fills the file name from the project and the scale
    // from the area's text.
    kopie->SetKopfBereich(&anderer);
    ASSERT_TRUE(kopie->BuildGOArray(&anderer));
    EXPECT_EQ(kopie->GetZeile(15)->GetZelle(0)->GetText(), CString("Haus Huber"));
    EXPECT_EQ(kopie->GetZeile(17)->GetZelle(0)->GetText(), CString("1:50"));
    // The area is declared after the copy and is therefore destroyed first; the link is cleared so
    // that the copy does not point to an area that is gone.
    kopie->SetKopfBereich(nullptr);
}

TEST(ZKopfZelle, AutomaticKindsFollowTheRecordAndItsLineSwitches)
{
    CProjektUmgebung umgebung;
    CBauvorhaben& projekt = *umgebung.projekt;
    auto& firma = projekt.m_FirmenAdresse.m_Texte;
    firma[CTransferAdresse::kBetriebsform] = "GmbH";
    firma[CTransferAdresse::kVorname] = "Anna";
    firma[CTransferAdresse::kName] = "Zimmer";
    firma[CTransferAdresse::kStrasse] = "Weg 1";
    firma[CTransferAdresse::kPlz] = "12345";
    firma[CTransferAdresse::kOrt] = "Holzhausen";
    projekt.m_bFirmenAdresse = 1;
    // With this record switched off, the customer's name comes from the customer text, while the
    // street has no such substitute and leaves the cell as it was.
    projekt.m_bKundenAdresse = 0;
    projekt.m_Beschreibung[CBauvorhaben::kKundenText] = "Familie Berg";
    projekt.m_Beschreibung[CBauvorhaben::kTermin] = "1.5.";

    struct Fall
    {
        UINT nArt;
        // The text the cell holds before its kind is set. An "x" that survives shows that the kind
        // left the text alone, which an empty start could not tell from a text that was cleared.
        const char* vorher;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {ID_ZKOPF_FIRMA_ART, "x", "GmbH"},
        {ID_ZKOPF_FIRMA_NAME, "x", "Anna Zimmer"},
        {ID_ZKOPF_FIRMA_STRASSE, "x", "Weg 1"},
        {ID_ZKOPF_FIRMA_ORT, "x", "12345 Holzhausen"},
        // The customer's record is not in use: its name falls back on the customer text.
        {ID_ZKOPF_KUNDE_NAME, "x", "Familie Berg"},
        {ID_ZKOPF_KUNDE_STRASSE, "x", "x"},
        {ID_ZKOPF_VERSION, "x", "Version 20.1.512 "},
    };
    for (const Fall& fall : faelle)
    {
        CZKopfCell zelle;
        zelle.SetText(fall.vorher);
        // Setting the kind fills in the text at once, so the earlier text has to be set before it.
        zelle.SetAutoText(fall.nArt);
        EXPECT_EQ(zelle.GetText(), CString(fall.erwartet)) << fall.nArt;
    }
    CZKopfCell termin;
    termin.SetAutoText(ID_ZKOPF_TERMIN);
    EXPECT_EQ(termin.GetText(), LoadLanguageString(IDS_ZKOPF_TERMIN) + "1.5.");

    // A line not shown: the kind line becomes empty, the name stays as it was.
    projekt.m_FirmenAdresse.m_nAnzeige[CTransferAdresse::kZeigeBetriebsform] = 0;
    projekt.m_FirmenAdresse.m_nAnzeige[CTransferAdresse::kZeigeName] = 0;
    CZKopfCell art, name;
    art.SetText("x");
    name.SetText("x");
    art.SetAutoText(ID_ZKOPF_FIRMA_ART);
    name.SetAutoText(ID_ZKOPF_FIRMA_NAME);
    EXPECT_EQ(art.GetText(), CString());
    EXPECT_EQ(name.GetText(), CString("x"));

    // A macro is a plain label.
    name.SetTextMakro(20133);
    EXPECT_EQ(name.GetText(), LoadLanguageString(IDS_ZKOPF_BEZEICHNUNG));
    // The macro also removes the automatic kind set above; 0 means that the cell has none.
    EXPECT_EQ(name.GetAutoText(), 0u);
}

TEST(ZKopfZeichnung, OnlyATitleBlockAreaBuildsIt)
{
    CTestBlatt blatt;
    CArbeitsBereich bereich(1, &blatt, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0);
    CRefPointer<CZKopfZeichnung> kopf(new CZKopfZeichnung);
    // For an ordinary work area the build returns false before it creates default rows or graphic
    // objects, so the drawing stays empty.
    EXPECT_FALSE(kopf->BuildGOArray(&bereich));
    EXPECT_EQ(kopf->GetAnzahlZeilen(), 0);
    EXPECT_EQ(kopf->GetGOListe().GetSize(), 0);
}
} // namespace zkopf_test
