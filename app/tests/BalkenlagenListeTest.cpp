// The joist-layer list over a project with floors: a block for each floor whose joist layer has an
// area and that is not left out, its four lines, and a page layout in which no block starts in the
// last 10 rows of a page, each icon stands beside its own block's rows and is painted only on that
// page, however low the body; the export takes each icon's picture on its page.
#include "app/tests/TamrolAppTest.h"
#include "app/views/BlattBalkenlagenListe.h"

#include "drawings/area/ArbeitsBereich.h"
#include "graphics/pens/FontTable.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/floors/Boden.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "platform/tests/LanguageLibrary.h"
#include "platform/tests/ScratchFolder.h"
#include "sprache/common/ids/CommandIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace balkenlagen_liste_test
{
constexpr double kToleranz = 1e-9;

// A floor whose joist layer is one plane for each rectangle (x0, y0, x1, y1) in plan.
class CTestBoden : public CBoden
{
public:
    // The default kind is a joist layer; the storey-order test passes other kinds to see which
    // ones are listed.
    explicit CTestBoden(std::vector<CRect2D> felder, BOOL bAusgeschlossen = FALSE, int nArt = kBalkenlage)
        : CBoden(nArt), m_Felder(std::move(felder)), m_bAusgeschlossen(bAusgeschlossen)
    {
    }
    // Stands in for the real joist computation, so a test knows the area beforehand. With no
    // rectangles nothing is added to the target, and the layer has no area.
    void BalkenlageBerechnen(CTraegerMultiPlane& ziel) const override
    {
        for (const CRect2D& r : m_Felder)
        {
            // The corners go round the rectangle, at height 2.5: (0, 0, 3, 4) gives (0,0), (3,0),
            // (3,4), (0,4). Out of this order the outline would cross itself.
            CRefObjectArray<CObjPunkt> punkte;
            for (const CPunkt2D& p : {r.GetMin(), CPunkt2D(r.GetMax().x, r.GetMin().y), r.GetMax(),
                                      CPunkt2D(r.GetMin().x, r.GetMax().y)})
                punkte.Add(new CObjPunkt(CPunkt(p.x, p.y, 2.5)));
            ziel.AddFlaecheAusPunkten(punkte, TRUE);
        }
    }
    BOOL IstAusgeschlossen() const override { return m_bAusgeschlossen; }

private:
    std::vector<CRect2D> m_Felder;
    BOOL m_bAusgeschlossen;
};

class BalkenlagenListe : public TamrolShownSheetTest
{
protected:
    // The size of font 4 scaled by 0.001 to sheet units; the layout tests measure rows, head and
    // icons in this unit.
    static double TextHoehe() { return CFontTable::Get().GetFontInfo(4).m_dSize * 0.001; }
    CGeschoss& Geschoss() { return *GetBauvorhaben()->GetDachgrundGeschoss(); }
    // Seven floors of 3 x 4 m joists, 90 degrees, a floor of no joists and one left out between.
    void SiebenBoeden()
    {
        // Nine floors are added and seven are listed. Index 2 has no rectangles; index 5 has an
        // area of 1, so only its exclusion keeps it out. The others have 3 x 4 plus 1 x 1, which
        // is 13, so a list that took only the first field would show 12.
        for (int i = 0; i < 9; ++i)
        {
            CBoden* pBoden = i == 2 ? new CTestBoden({})
                             : i == 5
                                 ? new CTestBoden({CRect2D(0.0, 0.0, 1.0, 1.0)}, TRUE)
                                 : new CTestBoden({CRect2D(0.0, 0.0, 3.0, 4.0), CRect2D(3.0, 0.0, 4.0, 1.0)});
            // The arc cosine of 0 is a quarter turn in radians; the list shows it as 90.00
            // degrees.
            pBoden->SetBalkenRichtung(std::acos(0.0));
            Geschoss().AddBoden(pBoden);
        }
    }
    // The page as high as the head, the foot and a body of n text heights.
    static void KoerperHoehe(CBlattBalkenlagenListe& liste, double n)
    {
        const double u = TextHoehe();
        // Above the body lie 0.01 and 5 text heights, which the layout test subtracts again to
        // find the body's top. The remaining 3.5 text heights and 0.01 lie below it. The pages
        // must be prepared anew afterwards, because the rows that fit on a page depend on this
        // height.
        liste.SetBlattGroesse(liste.GetBlattBreite(), n * u + 8.5 * u + 0.02);
        liste.PrepareSeiten();
    }
};

TEST_F(BalkenlagenListe, WithoutFloorsTheListIsEmptyOnOnePage)
{
    auto* pListe = OeffneBlatt<CBlattBalkenlagenListe>(ID_LIST_JOISTS);
    ASSERT_NE(pListe, nullptr) << "View > Lists > Series of Joists";
    EXPECT_EQ(pListe->GetBlockAnzahl(), 0);
    EXPECT_EQ(pListe->GetSeiten(), 1);
    // With no icons the number of areas equals the index of the first icon area, as the icons come
    // after the fixed areas.
    EXPECT_EQ(pListe->GetBereichAnzahl(), CArbeitsBlatt_Listen_Base::kErsterIconBereich);
    EXPECT_EQ(pListe->GetTabelle().GetZeilen(), 0u);
}

TEST_F(BalkenlagenListe, AFloorWithJoistsGetsABlockOfItsStoreyNumberAreaAndDirection)
{
    // Put in place before the sheet is opened and held to the end of the test, because the
    // expected lines are the English texts.
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    SiebenBoeden();
    auto* pListe = OeffneBlatt<CBlattBalkenlagenListe>(ID_LIST_JOISTS);
    ASSERT_NE(pListe, nullptr);
    ASSERT_EQ(pListe->GetBlockAnzahl(), 7) << "neither the floor without joists nor the one left out";
    const CStringArray& zeilen = pListe->GetZeilen();
    ASSERT_GE(zeilen.GetSize(), 6);
    // A block takes six entries: this placeholder for the icon, four text lines and a line of tabs
    // only. Line k of block b, both counted from 0, is therefore entry 6 * b + k.
    EXPECT_EQ(zeilen.GetAt(0), CString("Hier ist ein ICON"));
    EXPECT_EQ(zeilen.GetAt(1), CString("Floor name:  \t") + Geschoss().GetName() + "\t");
    EXPECT_EQ(zeilen.GetAt(2), CString("Identification:  \t 1\t"));
    EXPECT_EQ(zeilen.GetAt(3), CString("Plane:  \t13.00\tm\xB2")) << "both fields of the layer";
    EXPECT_EQ(zeilen.GetAt(4), CString("Installation orientation:  \t90.00\t\xB0"));
    EXPECT_EQ(zeilen.GetAt(5), CString("\t\t\t"));
    EXPECT_EQ(zeilen.GetAt(6 + 2), CString("Identification:  \t 2\t"));
    // The third block shows number 4: a floor that gets no block still uses up its number.
    EXPECT_EQ(zeilen.GetAt(6 * 2 + 2), CString("Identification:  \t 4\t")) << "floor 3 has no joists";

    // The icon shows the whole layer: both fields beside the storey's plan.
    const CArbeitsBereich* pIconBereich = pListe->GetBereich(CArbeitsBlatt_Listen_Base::kErsterIconBereich);
    auto* pIcon = dynamic_cast<CIconBalkenlagenListe*>(pIconBereich->GetZeichnung());
    ASSERT_NE(pIcon, nullptr);
    // An icon without a floor draws the storey's plan alone, which gives the count to compare
    // with. The real icon's list is emptied and built once more, so that both counts come from a
    // single build; the difference must cover at least one object for each of the two fields.
    const CRefPointer<CIconBalkenlagenListe> pNurGeschoss(new CIconBalkenlagenListe(nullptr));
    pNurGeschoss->BuildGOArray(pIconBereich);
    pIcon->GetGOListe().RemoveAll();
    pIcon->BuildGOArray(pIconBereich);
    EXPECT_GE(pIcon->GetGOListe().GetSize() - pNurGeschoss->GetGOListe().GetSize(), 2);
}

TEST_F(BalkenlagenListe, FloorsComeFromTheLastStoreyToTheFirstWithoutOpenings)
{
    CGeschoss& dachgrund = Geschoss();
    CGeschoss* pOben = GetBauvorhaben()->NeuesGeschoss("OG", 3.0, 0.2, 2.5, 2.4);
    ASSERT_NE(pOben, nullptr);
    const std::vector<CRect2D> feld{CRect2D(0.0, 0.0, 1.0, 1.0)};
    CBoden* pUnten = new CTestBoden(feld);
    CBoden* pMassiv = new CTestBoden(feld, FALSE, CBoden::kMassivdecke);
    CBoden* pOberer = new CTestBoden(feld);
    dachgrund.AddBoden(pUnten);
    dachgrund.AddBoden(pMassiv);
    // The opening has the same field as the other floors, so only its kind can keep it out of the
    // result.
    pOben->AddBoden(new CTestBoden(feld, FALSE, CBoden::kOeffnung));
    pOben->AddBoden(pOberer);
    CRefObjectArray<CGeschoss> geschosse(0);
    ASSERT_EQ(GetBauvorhaben()->GetGeschosse(geschosse, FALSE), 2);
    // The expected order rests on the new storey being last in the project, so this is checked
    // first.
    ASSERT_EQ(geschosse.GetAt(geschosse.GetUpperBound()), pOben) << "the new storey is the last";
    // The upper storey's floor comes first although it was added last. Within a storey the floors
    // keep the order in which they were added, and a solid slab is listed like a joist layer.
    EXPECT_EQ(CBlattBalkenlagenListe::SammleBoeden(GetBauvorhaben()),
              (std::vector<CBoden*>{pOberer, pUnten, pMassiv}));
    EXPECT_TRUE(CBlattBalkenlagenListe::SammleBoeden(nullptr).empty());
}

struct SLayout
{
    double dKoerper; // the body's height in text heights
    int nZeilenProSeite;
    // Rows count from 0 through all pages, so a row divided by the rows of a page gives its page,
    // counted from 0.
    std::vector<int> starts; // the row of each block's first line
    int nSeiten;
};

TEST_F(BalkenlagenListe, NoBlockStartsInTheLastTenRowsAndEachIconStandsBesideItsRowsOnItsPage)
{
    SiebenBoeden();
    auto* pListe = OeffneBlatt<CBlattBalkenlagenListe>(ID_LIST_JOISTS);
    ASSERT_NE(pListe, nullptr);
    const double u = TextHoehe();
    const double dBreite = pListe->GetBlattBreite();
    // 12 rows a block: 7 for the icon, 4 lines, one empty.
    for (const SLayout& fall : {SLayout{36.0, 36, {7, 19, 31, 43, 55, 67, 79}, 3},
                                SLayout{30.0, 30, {7, 19, 37, 49, 67, 79, 97}, 4},
                                SLayout{0.5, 1, {7, 19, 31, 43, 55, 67, 79}, 84}})
    {
        SCOPED_TRACE(fall.dKoerper);
        KoerperHoehe(*pListe, fall.dKoerper);
        EXPECT_EQ(pListe->GetZeilenProSeite(), fall.nZeilenProSeite);
        EXPECT_EQ(pListe->GetBlockZeilen(), fall.starts);
        EXPECT_EQ(pListe->GetSeiten(), fall.nSeiten);
        const int r = fall.nZeilenProSeite;
        const double dKoerperOben = pListe->GetBlattHoehe() - 0.01 - 5 * u;
        EXPECT_NEAR(
            pListe->GetBereich(CArbeitsBlatt_Listen_Base::kBereichKoerper)->GetBlattRechteck().GetHoehe(),
            r * u, kToleranz)
            << "the body is whole rows high";
        // The sizes are asserted first because the loop below indexes the icons by block.
        ASSERT_EQ(pListe->GetIconSeiten().size(), fall.starts.size());
        ASSERT_EQ(pListe->GetBereichAnzahl(), 3 + static_cast<int>(fall.starts.size()));
        for (std::size_t b = 0; b < fall.starts.size(); ++b)
        {
            // The icon takes the 6 rows from the block's first, 7 before its lines.
            const int c = fall.starts[b] - 7;
            const CArbeitsBereich& icon = *pListe->GetBereich(3 + static_cast<int>(b));
            EXPECT_EQ(icon.GetAnsichtsArt(), CBlattBalkenlagenListe::kIcon);
            EXPECT_EQ(pListe->GetIconSeiten()[b], c / r + 1) << b;
            EXPECT_NEAR(icon.GetBlattRechteck().GetMax().y, dKoerperOben - (c % r) * u, kToleranz) << b;
            EXPECT_NEAR(icon.GetBlattRechteck().GetHoehe(), 6 * u, kToleranz);
            EXPECT_NEAR(icon.GetBlattRechteck().GetMin().x, dBreite / 3, kToleranz);
            EXPECT_NEAR(icon.GetBlattRechteck().GetMax().x, dBreite * 2 / 3, kToleranz);
            auto* pZeichnung = dynamic_cast<CIconBalkenlagenListe*>(icon.GetZeichnung());
            ASSERT_NE(pZeichnung, nullptr);
            EXPECT_NE(pZeichnung->GetBoden(), nullptr);
        }
        // Four pages are enough for the 84-page layout. The key only moves forward, so each layout
        // has to begin on page 1 again for these checks to hold.
        for (int nSeite = 1; nSeite <= std::min(fall.nSeiten, 4); ++nSeite)
        {
            while (pListe->GetSeite() < nSeite)
                pListe->OnTaste(CListenBlatt::kTasteBildAb);
            for (std::size_t b = 0; b < fall.starts.size(); ++b)
                EXPECT_EQ(pListe->IstIconAufSeite(3 + static_cast<int>(b)) != FALSE,
                          pListe->GetIconSeiten()[b] == nSeite)
                    << "icon " << b << " on page " << nSeite;
        }
    }
    // The painted rows are text heights apart, as the icons are placed.
    KoerperHoehe(*pListe, 36.0);
    // The table gets its row height when it is painted, so the sheet is painted here before the
    // table is asked.
    pListe->UpdateWindow();
    AfxPumpMessages();
    const CArbeitsBereich* pKoerper = pListe->GetBereich(CArbeitsBlatt_Listen_Base::kBereichKoerper);
    ASSERT_TRUE(pListe->GetTabelle().IsBerechnet());
    // The row height is in the area's world units and is converted to sheet units before the
    // comparison. The tolerance is relative to the text height.
    EXPECT_NEAR(pKoerper->WeltZuBlattLaenge(pListe->GetTabelle().GetZeilenHoehe()), u, u * 1e-6);
    // Row 7 is the first block's start in this layout; column 1 holds the text after the first
    // tab, the storey's name.
    EXPECT_EQ(pListe->GetTabelle().GetZelle(7, 1).m_strText, Geschoss().GetName())
        << "the first block's first line stands below its icon";
}

TEST_F(BalkenlagenListe, TheExportTakesEveryIconsPictureOnItsPage)
{
    SiebenBoeden();
    auto* pListe = OeffneBlatt<CBlattBalkenlagenListe>(ID_LIST_JOISTS);
    ASSERT_NE(pListe, nullptr);
    // More than one page is needed, or the export could find the seven icons without leaving the
    // current page.
    ASSERT_GT(pListe->GetSeiten(), 1);
    const ScratchFolder ordner;
    ASSERT_TRUE(pListe->SchreibeHTML(ordner / "balken.htm"));
    const std::string seite = ordner.Get("balken.htm");
    int nBilder = 0;
    // The search goes on one character after each hit, so the loop ends when no further image tag
    // is found.
    for (std::size_t i = seite.find("<IMG"); i != std::string::npos; i = seite.find("<IMG", i + 1))
        ++nBilder;
    EXPECT_EQ(nBilder, 7);
    // The pictures are numbered from 1 through the whole list; the first and the seventh stand on
    // different pages.
    for (const char* bild : {"balken_files/1.jpg", "balken_files/7.jpg"})
    {
        const std::string jpeg = ordner.Get(bild);
        ASSERT_GT(jpeg.size(), 2u) << bild;
        // A JPEG file begins with the bytes FF D8. The cast is needed because a plain char may be
        // signed and would then compare as a negative number.
        EXPECT_EQ(static_cast<unsigned char>(jpeg[0]), 0xFF) << bild;
        EXPECT_EQ(static_cast<unsigned char>(jpeg[1]), 0xD8) << bild;
    }
    // The export has to reach the icons of later pages, yet the user's page must be the same
    // afterwards.
    EXPECT_EQ(pListe->GetSeite(), 1) << "the list stays on its page";
}
} // namespace balkenlagen_liste_test
