/*
 * Checks how a layout page is split into sections, how a section shows its placed drawings on the
 * sheet, and how both are stored. A section first gives the sheet its frame through
 * GetZVArbeitsBereich, then MacheZeichnungsbereich builds one area for each drawing in its list
 * and Aktualisiere builds them anew. The partition tests are plain arithmetic on rectangles; the
 * section tests share one test sheet and one project store, which are emptied after each test
 * because captures and adoption work on what lies in the store. The storage tests write the
 * expected bytes field by field, compare them with Serialize, and read older versions and cut-off
 * data.
 */
#include "sheets/layout/Teilblatt.h"
#include "core/ProgramExceptions.h"
#include "core/store/DataBase.h"
#include "core/store/SetIter.h"
#include "drawings/area/ZusatzBereiche.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "drawings/tests/PlatzierteZeichnung.h"
#include "drawings/tests/RechteckErwartung.h"
#include "drawings/tests/TestUmgebung.h"
#include "drawings/titleblock/ZKopf.h"
#include "graphics/objects/GOBitmap.h"
#include "sheets/layout/Seitenaufteilung.h"
#include "sheets/tests/ScratchProjectStore.h"
#include "sheets/tests/TestBlatt.h"
#include "sprache/common/ids/ComputationIds.h"
#include "values/tests/ArchivTestHilfen.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace teilblatt_test
{
using namespace archiv_test;

// The margin is taken off the right and the lower edge only; the left edge stays at 0 and the
// upper edge at the full page height.
TEST(LayoutPartitions, TheLowerAndRightEdgesMoveInByATinyShareOfTheDiagonal)
{
    // The diagonal of 0.297 x 0.21 is about 0.363743, so the margin is about 0.000727. The usable
    // width is then 0.296273, and half of it, 0.148136, is where the two halves meet.
    const double m = 0.002 * std::hypot(0.297, 0.21);
    EXPECT_NEAR(m, 0.00072749, 1e-8);
    const std::vector<CRect2D> haelften = TeileSeite(kAufteilungHaelften, 0.297, 0.21);
    ASSERT_EQ(haelften.size(), 2u);
    ExpectRechteck(haelften[0], 0.0, 0.000727, 0.148136, 0.21, 1e-6);
    ExpectRechteck(haelften[1], 0.148136, 0.000727, 0.296273, 0.21, 1e-6);

    // An unknown partition number has to give an empty list, not a whole page; 4711 stands for
    // that case.
    struct Fall
    {
        UINT nAufteilung;
        std::size_t nTeile;
    };
    for (const Fall& f : {Fall{kAufteilungVoll, 1}, Fall{kAufteilungLinksGeteilt, 3},
                          Fall{kAufteilungRechtsGeteilt, 3}, Fall{kAufteilungViertel, 4}, Fall{4711, 0}})
    {
        const std::vector<CRect2D> teile = TeileSeite(f.nAufteilung, 0.297, 0.21);
        ASSERT_EQ(teile.size(), f.nTeile) << f.nAufteilung;
        // Comparing the sum of the areas with the usable page, about 0.296273 x 0.209273 = 0.0620,
        // shows up a gap or an overlap that the count of parts would miss.
        double dFlaeche = 0.0;
        for (const CRect2D& r : teile)
            dFlaeche += r.GetBreite() * r.GetHoehe();
        // With no parts the sum stays 0, so the area is compared only where parts are expected.
        if (f.nTeile)
        {
            EXPECT_NEAR(dFlaeche, (0.297 - m) * (0.21 - m), 1e-9)
                << "the parts tile the page, " << f.nAufteilung;
        }
    }
}

// BandRechteck takes the two drag corners in either order, sorts them for each axis and keeps the
// result 0.001 inside the page: 0.35 becomes 0.297 - 0.001 = 0.296 and -0.05 becomes 0.001.
TEST(LayoutPartitions, ARubberBandBeyondThePageStaysJustInsideItWhicheverWayItWasDragged)
{
    ExpectRechteck(BandRechteck(CPunkt2D(0.35, 0.3), CPunkt2D(-0.05, -0.05), 0.297, 0.21), 0.001, 0.001,
                   0.296, 0.209, 1e-12);
    ExpectRechteck(BandRechteck(CPunkt2D(-0.05, -0.05), CPunkt2D(0.35, 0.3), 0.297, 0.21), 0.001, 0.001,
                   0.296, 0.209, 1e-12);
    // Here x runs backwards and y forwards, so the axes have to be sorted separately. Both corners
    // lie within the page, and no value is moved.
    ExpectRechteck(BandRechteck(CPunkt2D(0.2, 0.02), CPunkt2D(0.05, 0.1), 0.297, 0.21), 0.05, 0.02, 0.2, 0.1,
                   1e-12);
}

// An edge is a distance plus a flag telling whether it counts from the opposite side. Kombiniere
// merges the area's edge e with the section's edge s over an extent of 0.1.
TEST(LayoutPartitions, EdgeValuesCombineByWhichSideEachCountsFrom)
{
    using R = CArbeitsBereich::Rand;
    struct Fall
    {
        R e, s;
        double dErwartet;
    };
    // The expected values in turn: 0.02 + 0.01 = 0.03; 0.1 - 0.02 + 0.01 = 0.09; 0.1 + 0.02 - 0.01
    // = 0.11; 0.02 + 0.01 - 0.1 = -0.07. The last one shows that a negative distance is a valid
    // result and isn't cut off at 0.
    for (const Fall& f : {Fall{{0.02, false}, {0.01, false}, 0.03}, Fall{{0.02, true}, {0.01, false}, 0.09},
                          Fall{{0.02, false}, {0.01, true}, 0.11}, Fall{{0.02, true}, {0.01, true}, -0.07}})
    {
        const R kombiniert = CTeilblatt::Kombiniere(f.e, f.s, 0.1);
        EXPECT_NEAR(kombiniert.dWert, f.dErwartet, 1e-12);
        EXPECT_EQ(kombiniert.bVonGegenueber, f.e.bVonGegenueber) << "the area keeps its own side";
    }
}

// The layout sheet's stand-in: an A4 landscape test sheet with the project store.
class LayoutSections : public SheetTest
{
protected:
    void TearDown() override
    {
        // The sections take their areas off the sheet while it still stands.
        Blatt().pAktiv = nullptr;
        // The store has to be emptied before the base class takes the sheet down, since the
        // sections held in it still refer to that sheet.
        GetDataBase()->Clear();
        SheetTest::TearDown();
    }
    // As a member of the fixture the store is there before SetUp and outlives TearDown, so the
    // Clear above still finds it.
    ScratchProjectStore m_Store;
    // A placed drawing as captured, its edges all measured from their own sides.
    CZeichnungs_ID* Platziere(CTeilblatt& teilblatt, BOOL bBezug)
    {
        // The drawing is linked both ways, from the section's list and through its own
        // m_pTeilblatt. No area exists yet: the caller first adjusts the returned object and then
        // calls MacheZeichnungsbereich or Aktualisiere. It starts out coupled, so tests that need
        // an uncoupled one clear m_bGekoppelt.
        auto* pZid = new CZeichnungs_ID;
        pZid->m_pZeichnung = new CArbeitsZeichnung;
        pZid->m_bBezug = bBezug;
        pZid->m_pTeilblatt = &teilblatt;
        teilblatt.GetZeichnungen().AddTail(pZid);
        return pZid;
    }
};

// The second split doesn't replace the sections of the first: two halves twice give four sections
// on page 1, and with one frame each, four areas on the sheet.
TEST_F(LayoutSections, APartitionChosenTwiceGivesOverlappingSectionsWithFramesOnTheSheet)
{
    TeileSeite(Blatt(), kAufteilungHaelften);
    TeileSeite(Blatt(), kAufteilungHaelften);
    const std::vector<CTeilblatt*> teilblaetter = GetTeilblaetter(1);
    ASSERT_EQ(teilblaetter.size(), 4u);
    EXPECT_EQ(Blatt().GetBereichAnzahl(), 4);
    for (CTeilblatt* pTeilblatt : teilblaetter)
    {
        ASSERT_TRUE(pTeilblatt->GetRahmen());
        const DWORD dwFlags = pTeilblatt->GetRahmen()->GetFlags();
        // Masking and comparing with the whole mask demands that every bit of kRahmenFlags is set;
        // a plain test for nonzero would pass with just one of them.
        EXPECT_EQ(dwFlags & CTeilblatt::kRahmenFlags, CTeilblatt::kRahmenFlags);
        EXPECT_TRUE(dwFlags & CArbeitsBereich::BEREICH_RAHMEN) << "a new frame is printed";
        EXPECT_EQ(pTeilblatt->GetRahmen()->GetGriffMaske(), CArbeitsBereich::kAlleGriffe);
        EXPECT_FALSE(pTeilblatt->m_bSelected);
        const CRect2D r = pTeilblatt->GetRahmen()->GetBlattRechteck();
        ExpectRechteck(r, pTeilblatt->m_Rechteck.GetMin().x, pTeilblatt->m_Rechteck.GetMin().y,
                       pTeilblatt->m_Rechteck.GetMax().x, pTeilblatt->m_Rechteck.GetMax().y, 1e-9);
    }
    EXPECT_EQ(Blatt().hinweise.back(), 7);
}

// The orientation is unset in a new section and is decided when the first frame is made. The tall
// rectangle is 0.1 wide and 0.2 high and turns vertical; the square gets an explicit horizontal
// value, so it is no longer unset either.
TEST_F(LayoutSections, ATallSectionTurnsVerticalOnItsFirstFrameAndASquareOneStaysHorizontal)
{
    CRefPointer<CTeilblatt> pHoch(new CTeilblatt(1, CRect2D(0.01, 0.0, 0.11, 0.2)));
    CRefPointer<CTeilblatt> pQuadrat(new CTeilblatt(1, CRect2D(0.15, 0.05, 0.25, 0.15)));
    EXPECT_TRUE(pHoch->m_Ausrichtung.IsUnset());
    // The sheet takes ownership of the frame, while the section itself stays held by the test's
    // reference pointer.
    Blatt().AddBereich(std::unique_ptr<CArbeitsBereich>(pHoch->GetZVArbeitsBereich(0)));
    Blatt().AddBereich(std::unique_ptr<CArbeitsBereich>(pQuadrat->GetZVArbeitsBereich(0)));
    EXPECT_TRUE(pHoch->IsVertikal());
    EXPECT_FALSE(pQuadrat->IsVertikal());
    EXPECT_FALSE(pQuadrat->m_Ausrichtung.IsUnset());

    // The quarter turn about the centre swaps the rectangle's extents in place.
    CAffineAbbildung drehung;
    pHoch->GetDrehung(drehung);
    // The centre is (0.06, 0.1), so this corner lies at (-0.05, -0.1) from it. A quarter turn to
    // the left makes that (0.1, -0.05), which is the sheet point (0.16, 0.05).
    const CPunkt ecke = drehung.GetBild(CPunkt(0.01, 0.0, 0.0));
    EXPECT_NEAR(ecke.x, 0.16, 1e-12);
    EXPECT_NEAR(ecke.y, 0.05, 1e-12);
}

// A drawing alone in its section gets an area 0.075 wider on the right, up to 0.225. Once a second
// drawing joins, the areas are rebuilt and the second one covers exactly the section's rectangle.
TEST_F(LayoutSections, ASinglePlacedDrawingReachesFurtherRightThanOneOfTwo)
{
    const CRect2D rechteck(0.05, 0.05, 0.15, 0.10);
    CRefPointer<CTeilblatt> pTeilblatt(new CTeilblatt(1, rechteck));
    Blatt().AddBereich(std::unique_ptr<CArbeitsBereich>(pTeilblatt->GetZVArbeitsBereich(0)));
    Platziere(*pTeilblatt, TRUE);
    pTeilblatt->MacheZeichnungsbereich();
    ASSERT_EQ(pTeilblatt->GetBereiche().size(), 1u);
    // The rectangle is copied because the area it comes from is replaced by the rebuild further
    // down.
    const CRect2D einzeln = pTeilblatt->GetBereiche()[0]->GetBlattRechteck();
    ExpectRechteck(einzeln, 0.05, 0.05, 0.15 + 0.075, 0.10, 1e-12);
    EXPECT_EQ(pTeilblatt->GetBereiche()[0]->GetTeilblatt(), pTeilblatt.operator->());

    Platziere(*pTeilblatt, FALSE);
    // Adding to the list alone builds no area. Aktualisiere removes the old one before it builds
    // two new ones; if it left the old one on the sheet, the count below would be 4 instead of 3.
    pTeilblatt->Aktualisiere();
    ASSERT_EQ(pTeilblatt->GetBereiche().size(), 2u);
    ExpectRechteck(pTeilblatt->GetBereiche()[1]->GetBlattRechteck(), 0.05, 0.05, 0.15, 0.10, 1e-12);
    EXPECT_EQ(Blatt().GetBereichAnzahl(), 3) << "the frame and the two areas, the old areas gone";
}

// The recording drawing notes the sheet, the area and the mode of each placing call.
// MacheZeichnungsbereich and Aktualisiere are one build each, which makes two calls.
TEST_F(LayoutSections, EveryAreaBuiltPlacesItsDrawingInItOnTheSheet)
{
    CRefPointer<CTeilblatt> pTeilblatt(new CTeilblatt(1, CRect2D(0.05, 0.05, 0.15, 0.10)));
    Blatt().AddBereich(std::unique_ptr<CArbeitsBereich>(pTeilblatt->GetZVArbeitsBereich(0)));
    auto* pZeichnung = new CPlatzierteZeichnung;
    Platziere(*pTeilblatt, TRUE)->m_pZeichnung = pZeichnung;
    pTeilblatt->MacheZeichnungsbereich();
    pTeilblatt->Aktualisiere();
    ASSERT_EQ(pZeichnung->aufrufe.size(), 2u) << "once per build of the areas";
    ASSERT_EQ(pTeilblatt->GetBereiche().size(), 1u);
    const CPlatzierteZeichnung::Aufruf& letzter = pZeichnung->aufrufe.back();
    EXPECT_EQ(letzter.pBlatt, static_cast<CBereichsBlatt*>(m_pBlatt));
    // The last call has to name the area that exists now; the one from the first build was
    // replaced by Aktualisiere.
    EXPECT_EQ(letzter.pBereich, pTeilblatt->GetBereiche()[0]);
    EXPECT_EQ(letzter.nModus, 0);
}

// Follows a title block from its placing through the area built for it to the menu of one of its
// cells, and then back into a capture.
TEST_F(LayoutSections, APlacedTitleBlockShowsWithItsDefaultBlockInTheSectionAndItsCellsOpenTheirMenu)
{
    auto pHaupt = std::make_unique<CArbeitsBereich>(0, m_pBlatt, 0.0, 0.0, 0.297, 0.21, 0.0, 0.0, 0, 0);
    pHaupt->SetLayerFlag(2, CLayer::ZEICHNEN);
    // The raw pointer has to be taken before the move in the next line, which leaves pHaupt empty.
    Blatt().pAktiv = pHaupt.get();
    Blatt().AddBereich(std::move(pHaupt));
    CRefPointer<CTeilblatt> pTeilblatt(new CTeilblatt(1, CRect2D(0.05, 0.05, 0.15, 0.10)));
    Blatt().AddBereich(std::unique_ptr<CArbeitsBereich>(pTeilblatt->GetZVArbeitsBereich(0)));
    CZeichnungs_ID* pZid = Platziere(*pTeilblatt, TRUE);
    auto* pGesetzt = new CZKopfZeichnung;
    pZid->m_pZeichnung = pGesetzt;
    // The kind stored with the placed drawing decides which type of area is built; without this
    // line the cast to CZKopfBereich below would have no reason to succeed.
    pZid->m_BereichsArt = Int(CZeichnungs_ID::kZKopf);
    pTeilblatt->MacheZeichnungsbereich();

    ASSERT_EQ(pTeilblatt->GetBereiche().size(), 1u);
    auto* pBereich = dynamic_cast<CZKopfBereich*>(pTeilblatt->GetBereiche()[0]);
    ASSERT_TRUE(pBereich);
    EXPECT_EQ(pBereich->GetKopf(), pGesetzt) << "the area shows the placed block, not a block of its own";
    EXPECT_EQ(pBereich->GetZeichnung(), pGesetzt);
    ASSERT_TRUE(pGesetzt->BuildGOArray(pBereich));
    EXPECT_EQ(pGesetzt->GetAnzahlZeilen(), 18);
    // The right edge is that of a single drawing, 0.15 + 0.075 = 0.225. The block is set against
    // it with its own width of 0.075 and a height of 0.0702, so it starts at x = 0.15, just
    // outside the section's rectangle.
    ExpectRechteck(pBereich->GetBlattRechteck(), 0.225 - 0.075, 0.05, 0.225, 0.05 + 0.0702, 1e-12);

    CRect2D zelle;
    ASSERT_TRUE(pGesetzt->GetZellenRechteck(pGesetzt->GetZeile(1)->GetZelle(0), zelle));
    // The click goes to the middle of the cell, converted from sheet to device coordinates, so
    // that rounding to whole pixels doesn't push it over a cell border.
    const POINT p = Blatt().BlattZuGeraet(nullptr, (zelle.GetMin() + zelle.GetMax()) * 0.5);
    // The qualified name calls the base class's handler directly, whatever the test sheet may
    // override.
    EXPECT_EQ(Blatt().CArbeitsBlatt::OnZKopfRechtsKlick(p), 1);
    EXPECT_EQ(Blatt().menues, std::vector<UINT>{5936});

    CRefPointer<CZeichnungs_ID> pWieder(new CZeichnungs_ID(pBereich));
    EXPECT_EQ(pWieder->m_BereichsArt.m_Value, CZeichnungs_ID::kZKopf) << "taken over again as a title block";
}

// Adoption needs three things: the section is selected, its list is empty, and the drawing has no
// section yet. The full section runs first, so the free drawing is still there for the empty one.
TEST_F(LayoutSections, ASelectedEmptySectionAdoptsEveryPlacedDrawingWithoutASection)
{
    CRefPointer<CZeichnungs_ID> pFrei(new CZeichnungs_ID);
    pFrei->m_pZeichnung = new CArbeitsZeichnung;
    CRefPointer<CTeilblatt> pVoll(new CTeilblatt(1, CRect2D(0.0, 0.0, 0.1, 0.1)));
    Platziere(*pVoll, TRUE);
    pVoll->m_bSelected = TRUE;
    pVoll->MacheZeichnungsbereich();
    EXPECT_EQ(pVoll->GetZeichnungen().GetCount(), 1) << "a section with drawings adopts none";

    CRefPointer<CTeilblatt> pLeer(new CTeilblatt(1, CRect2D(0.1, 0.0, 0.2, 0.1)));
    pLeer->m_bSelected = TRUE;
    pLeer->MacheZeichnungsbereich();
    ASSERT_EQ(pLeer->GetZeichnungen().GetCount(), 1);
    // Adoption has to set both directions, the section's list and the drawing's m_pTeilblatt;
    // otherwise the next empty section would take the same drawing again.
    EXPECT_EQ(pLeer->GetZeichnungen().GetFirst(), pFrei.operator->());
    EXPECT_EQ(static_cast<CTeilblatt*>(pFrei->m_pTeilblatt), pLeer.operator->());
}

// The areas stand in the order in which the drawings were placed, so index 0 is the first
// reference drawing, 1 the coupled one, 2 the second reference drawing and 3 the free one.
TEST_F(LayoutSections, TheScaleGoesToTheFirstReferenceDrawingAndTheCoupledOnes)
{
    CRefPointer<CTeilblatt> pTeilblatt(new CTeilblatt(1, CRect2D(0.0, 0.0, 0.2, 0.2)));
    CZeichnungs_ID* pErster = Platziere(*pTeilblatt, TRUE);
    CZeichnungs_ID* pGekoppelt = Platziere(*pTeilblatt, FALSE);
    CZeichnungs_ID* pZweiterBezug = Platziere(*pTeilblatt, TRUE);
    CZeichnungs_ID* pFrei = Platziere(*pTeilblatt, FALSE);
    // With the coupling off, the first reference drawing can receive the scale only because it is
    // the reference, and the second one shows that later references don't count.
    pErster->m_bGekoppelt = FALSE;
    pZweiterBezug->m_bGekoppelt = FALSE;
    pFrei->m_bGekoppelt = FALSE;
    pTeilblatt->MacheZeichnungsbereich();
    const std::vector<CArbeitsBereich*>& bereiche = pTeilblatt->GetBereiche();
    ASSERT_EQ(bereiche.size(), 4u);
    // All areas start at 20, so one that still reads 20 after the change to 50 was left alone.
    for (CArbeitsBereich* pBereich : bereiche)
        pBereich->SetMassstab(20.0);

    // The temporary lives until the end of this statement, so EditMassStab may read the value
    // through the pointer but must not keep it.
    pTeilblatt->EditMassStab(std::make_unique<Double>(50.0).get());
    EXPECT_NEAR(pTeilblatt->m_Massstab, 50.0, 1e-12);
    EXPECT_NEAR(bereiche[0]->GetMassstab(), 50.0, 1e-9) << "the first reference drawing";
    EXPECT_NEAR(bereiche[1]->GetMassstab(), 50.0, 1e-9) << "coupled";
    EXPECT_NEAR(bereiche[2]->GetMassstab(), 20.0, 1e-9) << "a later reference drawing keeps its scale";
    EXPECT_NEAR(bereiche[3]->GetMassstab(), 20.0, 1e-9);
    (void)pGekoppelt;

    CRefPointer<CTeilblatt> pOhneBezug(new CTeilblatt(1, CRect2D(0.0, 0.0, 0.2, 0.2)));
    Platziere(*pOhneBezug, FALSE);
    pOhneBezug->MacheZeichnungsbereich();
    pOhneBezug->EditMassStab(std::make_unique<Double>(50.0).get());
    EXPECT_TRUE(pOhneBezug->m_Massstab.IsUnset()) << "without a reference drawing nothing changes";
}

// A section whose scale question the test answers: the value offered is kept, the answer given.
class CGefragtesTeilblatt : public CTeilblatt
{
public:
    using CTeilblatt::CTeilblatt;
    // The parameter goes both ways: it arrives with the value offered and leaves with the answer.
    // FALSE means cancelled and leaves it untouched.
    BOOL FrageMassstab(Double& massstab) override
    {
        angeboten.push_back(massstab);
        if (!antwort)
            return FALSE;
        massstab = Double(*antwort);
        return TRUE;
    }
    std::vector<double> angeboten;
    std::optional<double> antwort;
};

// A null pointer makes EditMassStab ask, a given value is applied without a question. The two
// areas start at different scales, 20 and 30, so the value offered shows which area it came from.
TEST_F(LayoutSections, ChangeScaleAsksWithTheReferenceDrawingsScaleAndCancelKeepsEverything)
{
    CRefPointer<CGefragtesTeilblatt> pTeilblatt(new CGefragtesTeilblatt(1, CRect2D(0.0, 0.0, 0.2, 0.2)));
    Platziere(*pTeilblatt, TRUE);
    Platziere(*pTeilblatt, FALSE)->m_bGekoppelt = FALSE;
    pTeilblatt->MacheZeichnungsbereich();
    const std::vector<CArbeitsBereich*>& bereiche = pTeilblatt->GetBereiche();
    ASSERT_EQ(bereiche.size(), 2u);
    bereiche[0]->SetMassstab(20.0);
    bereiche[1]->SetMassstab(30.0);

    // Emptied so that the checks below see just what EditMassStab itself sends: nothing after a
    // cancel, one message after a change.
    Blatt().hinweise.clear();
    pTeilblatt->EditMassStab(nullptr);
    ASSERT_EQ(pTeilblatt->angeboten.size(), 1u);
    EXPECT_NEAR(pTeilblatt->angeboten[0], 20.0, 1e-9) << "the reference drawing's scale is offered";
    EXPECT_TRUE(pTeilblatt->m_Massstab.IsUnset()) << "cancelled";
    EXPECT_NEAR(bereiche[0]->GetMassstab(), 20.0, 1e-9);
    EXPECT_TRUE(Blatt().hinweise.empty());

    pTeilblatt->antwort = 75.0;
    pTeilblatt->EditMassStab(nullptr);
    EXPECT_NEAR(pTeilblatt->m_Massstab, 75.0, 1e-12);
    EXPECT_NEAR(bereiche[0]->GetMassstab(), 75.0, 1e-9);
    EXPECT_NEAR(bereiche[1]->GetMassstab(), 30.0, 1e-9) << "not coupled";
    EXPECT_EQ(Blatt().hinweise, std::vector<LPARAM>{11});

    // A given value asks nothing.
    pTeilblatt->EditMassStab(std::make_unique<Double>(40.0).get());
    // Still two questions, both from the calls with a null pointer.
    EXPECT_EQ(pTeilblatt->angeboten.size(), 2u);
    EXPECT_NEAR(bereiche[0]->GetMassstab(), 40.0, 1e-9);
}

// The shell refusing the section's target for new drawings.
class CZielVerweigerndeUmgebung : public CTestBlattUmgebung
{
public:
    // Throws in the middle of a selection, which lets the test see in what state the section is
    // left.
    void SetLayoutZiel(double, double, bool) override { ThrowLanguageText(IDS_BERECHNUNG_UNVOLLSTAENDIG); }
};

TEST_F(LayoutSections, ASelectionThatFailsReachesTheCommandAndLeavesTheSectionUnselected)
{
    CRefPointer<CTeilblatt> pTeilblatt(new CTeilblatt(1, CRect2D(0.0, 0.0, 0.2, 0.2)));
    CZielVerweigerndeUmgebung umgebung;
    umgebung.pAktivesBlatt = &Blatt();
    // Stays 0 if nothing is thrown, so a swallowed failure shows up in the comparison below.
    UINT nText = 0;
    try
    {
        pTeilblatt->OnSetSelected(TRUE);
    }
    catch (CLanguageTextException* e)
    {
        // The text number is read before Delete, because the exception object must not be used
        // after it. The exception is thrown and caught by pointer, so the handler has to release
        // it.
        nText = e->m_nTextId;
        e->Delete();
    }
    EXPECT_EQ(nText, static_cast<UINT>(IDS_BERECHNUNG_UNVOLLSTAENDIG))
        << "the failure goes on to the command";
    EXPECT_FALSE(pTeilblatt->m_bSelected);
}

// Three areas stand on the sheet: the active one, its coupling partner and one more. Only the
// active one may end up as a placed drawing in the store.
TEST_F(LayoutSections, TakingASheetOverCapturesItsActiveAreasWithTheCurrentOnesScale)
{
    CArbeitsZeichnung zeichnung;
    CArbeitsBereich* pBereich = ZeigeImMassstab50(zeichnung);
    auto pPartner = std::make_unique<CArbeitsBereich>(0, m_pBlatt, 0.0, 0.0, 0.1, 0.1, 0.0, 0.0, 0, 0);
    pPartner->GetBereichsID().m_nArt = 12;
    // The coupling is made while the test still holds the partner; moving the unique_ptr to the
    // sheet afterwards doesn't change the area's address.
    pBereich->SetKopplung(pPartner.get(), 1);
    auto pVersteckt = std::make_unique<CArbeitsBereich>(0, m_pBlatt, 0.0, 0.0, 0.1, 0.1, 0.0, 0.0, 0, 0);
    m_pBlatt->AddBereich(std::move(pPartner));
    m_pBlatt->AddBereich(std::move(pVersteckt));
    m_pBlatt->pAktiv = pBereich;

    // The return value isn't the number of captures: it is 3 here, while the search below finds
    // one.
    EXPECT_EQ(m_pBlatt->ErzeugeZeichnungsIDs(), 3);
    std::vector<CZeichnungs_ID*> erfasst;
    CHashSetIter iter(GetDataBase());
    while (CRefObject* pObjekt = iter.GetNext())
        if (auto* pZid = dynamic_cast<CZeichnungs_ID*>(pObjekt))
            erfasst.push_back(pZid);
    ASSERT_EQ(erfasst.size(), 1u) << "only the active area";
    const CZeichnungs_ID& zid = *erfasst[0];
    EXPECT_TRUE(zid.m_bBezug);
    EXPECT_TRUE(zid.m_dwFlags & CArbeitsBereich::BEREICH_MASSSTAB_TEXT) << "no extra area is shown";
    // The captured scale is the drawing's 50 divided by the sheet's zoom, not the plain 50.
    EXPECT_NEAR(zid.m_Massstab, 50.0 / m_pBlatt->GetZoom(), 1e-9);
    EXPECT_TRUE(zid.m_bGekoppelt);
    EXPECT_FALSE(zid.m_bKopplung) << "a capture never restores a coupling";
    EXPECT_EQ(zid.m_nKopplung, -1);
    EXPECT_EQ(zid.m_pKopplungsID->m_nArt, 12) << "but keeps the partner's id";
    EXPECT_EQ(zid.m_BereichsArt.m_Value, CZeichnungs_ID::kArbeitsBereich);
    EXPECT_FALSE(zid.m_pTeilblatt);
    ExpectRechteck(zid.m_SeitenRechteck, 0.0, 0.0, 0.297, 0.21, 1e-12);
    EXPECT_GT(zid.m_Ausschnitt.GetBreite(), 0.0) << "the visible window, in drawing coordinates";
}

// A drawing that holds just a bitmap counts as a rendered picture; one with a plain object ahead
// of the bitmap doesn't, and its capture keeps no picture.
TEST_F(LayoutSections, ACaptureKeepsTheRenderedPictureItsAreaShows)
{
    CTestUmgebung umgebung;
    umgebung.m_Pfad = "/tmp/render/";
    CArbeitsZeichnung gerendert;
    gerendert.GetGOListe().Add(new CGOBitmap(1));
    CArbeitsZeichnung gezeichnet;
    gezeichnet.GetGOListe().Add(new CGraphObj);
    gezeichnet.GetGOListe().Add(new CGOBitmap(1));
    struct Fall
    {
        CArbeitsZeichnung* pZeichnung;
        bool bBild;
    };
    for (const Fall& f : {Fall{&gerendert, true}, Fall{&gezeichnet, false}})
    {
        // The list is emptied in each round, so an empty list for the second drawing really means
        // that no folder was asked for.
        umgebung.m_Pfadarten.clear();
        CArbeitsBereich bereich(0, m_pBlatt, 0.0, 0.0, 0.297, 0.21, 0.0, 0.0, 0, 0);
        bereich.SetZeichnung(f.pZeichnung);
        CRefPointer<CZeichnungs_ID> pZid(new CZeichnungs_ID(&bereich));
        EXPECT_EQ(pZid->m_bBild != FALSE, f.bBild);
        EXPECT_EQ(pZid->m_pBild != nullptr, f.bBild);
        EXPECT_EQ(umgebung.m_Pfadarten,
                  f.bBild ? std::vector<int>{CArbeitsZeichnung::kRenderBildPfad} : std::vector<int>{})
            << "the rendering export's folder, asked only for a rendered picture";
        pZid->RemoveFromDataBase();
    }
}

// ---- the stored forms

class LayoutStorage : public ::testing::Test
{
protected:
    ScratchProjectStore m_Store;
};

// The placed drawing's fields in their stored order, at the version given; the object references
// go through the same archive.
Bytes ZeichnungsIDFelder(CZeichnungs_ID& z, WORD wVersion)
{
    // Written out by hand as a second source for the layout, so a changed order in Serialize shows
    // as a difference in bytes. The newest fields stand first, right after the version: version 6
    // writes every block, version 3 begins with the page rectangle and the area's id.
    return StoreWith(
        [&](CArchive& ar)
        {
            z.CDataBaseObject::Serialize(ar);
            ar << wVersion;
            if (wVersion >= 6)
            {
                ar << static_cast<LONG>(z.m_bGekoppelt);
                z.m_BereichsArt.Serialize(ar);
                z.m_Massstab.Serialize(ar);
            }
            if (wVersion >= 5)
                ar << static_cast<LONG>(z.m_nBezugsAnsichtsArt);
            if (wVersion >= 4)
            {
                z.m_pKopplungsID->Serialize(ar);
                ar << static_cast<LONG>(z.m_bKopplung) << static_cast<LONG>(z.m_nKopplung);
            }
            if (wVersion >= 3)
                z.m_SeitenRechteck.Serialize(ar);
            if (wVersion >= 2)
                z.m_pBereichsID->Serialize(ar);
            ar << LONG(0);
            z.m_Transformation.Serialize(ar);
            ar << static_cast<LONG>(z.m_nAnsicht);
            ar.WriteObject(z.m_pLayer);
            z.m_Ausschnitt.Serialize(ar);
            z.m_BlattRechteck.Serialize(ar);
            z.m_SichtRechteck.Serialize(ar);
            z.m_Bezugspunkt.Serialize(ar);
            ar << z.m_dZoom;
            // Each edge is stored as its distance followed by its side flag; swapping the two
            // would make every later field unreadable.
            for (const CArbeitsBereich::Rand& rand : z.m_Raender)
                ar << rand.dWert << static_cast<LONG>(rand.bVonGegenueber);
            ar << z.m_dwFlags << LONG(0) << static_cast<LONG>(z.m_b3D);
            z.m_Zahlen1.Serialize(ar);
            z.m_Zahlen2.Serialize(ar);
            z.m_Punkte1.Serialize(ar);
            z.m_Punkte2.Serialize(ar);
            ar.WriteObject(nullptr);
            ar.WriteObject(z.m_pZeichnung);
            ar << static_cast<LONG>(z.m_bBezug);
        });
}

// The values differ from what a fresh object holds, for example uncoupled and coupling number 2
// instead of coupled and -1, so a field lost on the way shows up. The picture is set to prove that
// it does not come back.
CRefPointer<CZeichnungs_ID> Beispiel()
{
    CRefPointer<CZeichnungs_ID> p(new CZeichnungs_ID);
    p->m_bGekoppelt = FALSE;
    p->m_BereichsArt = Int(CZeichnungs_ID::kLegende);
    p->m_Massstab = Double(25.0);
    p->m_nBezugsAnsichtsArt = 3;
    p->m_bKopplung = TRUE;
    p->m_nKopplung = 2;
    p->m_SeitenRechteck = CRect2D(0.0, 0.0, 0.297, 0.21);
    p->m_pBereichsID->m_nArt = 7;
    p->m_nAnsicht = 1;
    p->m_Ausschnitt = CRect2D(-1.0, -2.0, 3.0, 4.0);
    p->m_dZoom = 1.5;
    p->m_Raender = {{{0.01, false}, {0.02, true}, {0.03, false}, {0.04, true}}};
    p->m_dwFlags = 0x40A;
    p->m_pZeichnung = new CArbeitsZeichnung;
    p->m_bBezug = TRUE;
    p->m_pBild = new CGOBitmap(1);
    p->m_bBild = TRUE;
    return p;
}

TEST_F(LayoutStorage, APlacedDrawingKeepsItsFieldOrderAndComesBackWhole)
{
    CRefPointer<CZeichnungs_ID> p = Beispiel();
    const Bytes koerper = StoreWith([&](CArchive& ar) { p->Serialize(ar); });
    EXPECT_EQ(koerper, ZeichnungsIDFelder(*p, 6));

    const Bytes gespeichert = Store(p);
    // No archive cause has the value -1, so the check for none also shows that Load reported a
    // result.
    int nUrsache = -1;
    CRefPointer<CZeichnungs_ID> gelesen = Load<CZeichnungs_ID>(gespeichert, &nUrsache);
    ASSERT_EQ(nUrsache, CArchiveException::none);
    ASSERT_TRUE(gelesen);
    // Writing the loaded object again and comparing the bytes covers every stored field at once;
    // the single checks after it name the ones that matter most.
    EXPECT_EQ(StoreWith([&](CArchive& ar) { gelesen->Serialize(ar); }), koerper);
    EXPECT_FALSE(gelesen->m_bGekoppelt);
    EXPECT_EQ(gelesen->m_BereichsArt.m_Value, CZeichnungs_ID::kLegende);
    EXPECT_TRUE(gelesen->m_Raender[3].bVonGegenueber);
    ASSERT_TRUE(gelesen->m_pZeichnung);
    EXPECT_FALSE(gelesen->m_bBild) << "the rendered picture is not stored";
    EXPECT_FALSE(gelesen->m_pBild);

    // Every shorter beginning, from 0 bytes up to one less than the whole, has to report a cause
    // instead of passing as a complete object.
    for (std::size_t n = 0; n < gespeichert.size(); ++n)
    {
        Load<CZeichnungs_ID>(gespeichert.substr(0, n), &nUrsache);
        EXPECT_NE(nUrsache, CArchiveException::none) << n << " bytes";
    }
}

// Fields that version 3 doesn't have must get fixed values on loading: coupled, a plain area, no
// scale, coupling number -1. The page rectangle came with version 3 and is therefore read.
TEST_F(LayoutStorage, AVersion3PlacedDrawingLoadsCoupledAsAPlainAreaWithoutAScale)
{
    CRefPointer<CZeichnungs_ID> p = Beispiel();
    const Bytes alt = ZeichnungsIDFelder(*p, 3);
    CRefPointer<CZeichnungs_ID> gelesen(new CZeichnungs_ID);
    EXPECT_EQ(LoadWith(alt, [&](CArchive& ar) { gelesen->Serialize(ar); }), CArchiveException::none);
    EXPECT_TRUE(gelesen->m_bGekoppelt);
    EXPECT_EQ(gelesen->m_BereichsArt.m_Value, CZeichnungs_ID::kArbeitsBereich);
    EXPECT_TRUE(gelesen->m_Massstab.IsUnset());
    EXPECT_EQ(gelesen->m_nKopplung, -1);
    EXPECT_NEAR(gelesen->m_SeitenRechteck.GetMax().x, 0.297, 1e-12);

    Bytes falsch = StoreWith([&](CArchive& ar) { p->Serialize(ar); });
    // This byte belongs to the version number, which follows the base class's part. The record now
    // claims version 7, one above the newest, and has to be refused.
    falsch[2] = 7;
    EXPECT_EQ(LoadWith(falsch, [&](CArchive& ar) { gelesen->Serialize(ar); }), CArchiveException::badSchema);
}

// The section and its drawing refer to each other, so loading has to restore both directions.
TEST_F(LayoutStorage, ASectionRoundTripsAndAVersion3SectionReadsItsOldPointerList)
{
    CRefPointer<CTeilblatt> p(new CTeilblatt(3, CRect2D(0.01, 0.02, 0.1, 0.2)));
    p->m_Massstab = Double(50.0);
    p->m_Ausrichtung = Int(1);
    p->m_bSelected = TRUE;
    CRefPointer<CZeichnungs_ID> pZid = Beispiel();
    pZid->m_pTeilblatt = p;
    p->GetZeichnungen().AddTail(pZid);

    const Bytes gespeichert = Store(p);
    int nUrsache = -1;
    CRefPointer<CTeilblatt> gelesen = Load<CTeilblatt>(gespeichert, &nUrsache);
    ASSERT_EQ(nUrsache, CArchiveException::none);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->m_nSeite, 3);
    EXPECT_TRUE(gelesen->m_bSelected);
    EXPECT_TRUE(gelesen->IsVertikal());
    EXPECT_NEAR(gelesen->m_Massstab, 50.0, 1e-12);
    ASSERT_EQ(gelesen->GetZeichnungen().GetCount(), 1);
    // The drawing has to point to the very section just loaded, not to a second copy of it.
    EXPECT_EQ(static_cast<CTeilblatt*>(gelesen->GetZeichnungen().GetFirst()->m_pTeilblatt),
              gelesen.operator->());
    for (std::size_t n = 0; n < gespeichert.size(); ++n)
    {
        Load<CTeilblatt>(gespeichert.substr(0, n), &nUrsache);
        EXPECT_NE(nUrsache, CArchiveException::none) << n << " bytes";
    }

    // Version 3: the scale and orientation, then a counted list of object references.
    const Bytes alt = StoreWith(
        [&](CArchive& ar)
        {
            p->CDataBaseObject::Serialize(ar);
            ar << WORD(3);
            p->m_Massstab.Serialize(ar);
            p->m_Ausrichtung.Serialize(ar);
            // The selection value 2, page 4 and a count of 1. The page differs from the 3 that p
            // holds, so the 4 checked below can only come from these bytes.
            ar << LONG(2) << LONG(4) << LONG(1);
            ar.WriteObject(pZid);
            p->m_Rechteck.Serialize(ar);
        });
    CRefPointer<CTeilblatt> altGelesen(new CTeilblatt);
    EXPECT_EQ(LoadWith(alt,
                       [&](CArchive& ar)
                       {
                           altGelesen->Serialize(ar);
                           // Counted inside the callback, while the archive is still open.
                           EXPECT_EQ(altGelesen->GetZeichnungen().GetCount(), 1);
                       }),
              CArchiveException::none);
    EXPECT_FALSE(altGelesen->m_bSelected) << "only 1 selects";
    EXPECT_EQ(altGelesen->m_nSeite, 4);
    EXPECT_NEAR(altGelesen->m_Rechteck.GetMax().y, 0.2, 1e-12);
}
} // namespace teilblatt_test
