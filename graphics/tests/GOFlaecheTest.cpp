/*
 * Checks how face objects and regions are picked, painted and collected, without a window.
 * CFlaechenBereich maps model points to device pixels and records the lines and arcs it is asked
 * to draw, while CModellLeinwand is a bitmap from which fills and white covers are read back pixel
 * by pixel. A pick goes in as a sheet point made by Blatt, and its distance comes back in sheet
 * units. The area's records add up from paint to paint, so a test that paints several times clears
 * them or expects the sum.
 */
#include "graphics/objects/GOFlaeche.h"
#include "core/GraphObjArray.h"
#include "core/ProgramExceptions.h"
#include "geometry/NumberFunctions.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/areas/FlaecheZeichnung.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "geometry/tests/KoerperTestHilfen.h"
#include "graphics/hatch/SchraffurTabelle.h"
#include "graphics/objects/GOKreis.h"
#include "graphics/objects/GORegion.h"
#include "graphics/tests/Leinwand.h"
#include "graphics/tests/TestArbeitsBereich.h"
#include "platform/tests/Throws.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
// A top view whose device pixels are a tenth of a model unit, scrolled by an offset that the tests
// change as the user would by scrolling.
class CFlaechenBereich : public CTestArbeitsBereich
{
public:
    // Replaces the base mapping, so that scrolling and zooming become plain assignments to
    // m_Versatz and m_dPixel between two picks.
    POINT ModellZuGeraet(const CPunkt& p) const override
    {
        // Model y runs up and device y down, hence the minus. The offset is added after rounding,
        // so scrolling shifts all points by the same whole pixels. With the first values (1, 3.5)
        // falls on pixel (10, 65), from 10 + 0 and -35 + 100.
        return {static_cast<LONG>(std::lround(p.x * m_dPixel)) + m_Versatz.x,
                static_cast<LONG>(std::lround(-p.y * m_dPixel)) + m_Versatz.y};
    }
    // Keeps the arc and draws nothing, so that tests can count arcs and compare radius and start.
    // The opening angle is left unnamed and is not kept.
    void ZeichneBogen(const CPunkt2D& mitte, double dRadius, double dStart, double, CDC*, int, BOOL,
                      COLORREF) override
    {
        m_Boegen.push_back({mitte, dRadius, dStart});
    }

    struct SBogen
    {
        CPunkt2D mitte;
        double dRadius, dStart;
    };
    std::vector<SBogen> m_Boegen;
    double m_dPixel = 10.0;
    POINT m_Versatz{0, 100};
};

// The sheet point of a model point of the top view.
const CPunkt2D* Blatt(double x, double y)
{
    // One static point serves all calls, which spares the tests a named variable per click. The
    // next call overwrites it, so two results must not be held side by side.
    static CPunkt2D p;
    p = CPunkt2D(x / CTestArbeitsBereich::kMassstab, y / CTestArbeitsBereich::kMassstab);
    return &p;
}

// A white canvas of 100 × 100 pixels with a red pen, looked at in model points of
// CFlaechenBereich's first mapping.
class CModellLeinwand : public CLeinwand
{
public:
    // The pen is selected in the body because m_Stift, a member, is built only after the base
    // class; by then its handle exists.
    CModellLeinwand() : CLeinwand(100, 100) { dc.SelectObject(&m_Stift); }
    // Repeats the area's first mapping with fixed numbers, so it does not follow a changed
    // m_dPixel or m_Versatz. At(4, 4) reads pixel (40, 60).
    COLORREF At(double x, double y) const
    {
        return CLeinwand::At(static_cast<int>(std::lround(x * 10)),
                             static_cast<int>(std::lround(100 - y * 10)));
    }

private:
    CPen m_Stift{PS_SOLID, 1, RGB(255, 0, 0)};
};

constexpr COLORREF kWeiss = CLeinwand::kWeiss;
constexpr COLORREF kRot = RGB(255, 0, 0);
} // namespace

TEST(GOFlaecheTest, APickInsideAnswersTheDistanceToTheNearestLineThroughAnEdge)
{
    CFlaechenBereich bereich;
    const auto pFlaeche = Rechteck(0, 0, 4, 4);
    // The hole's edges lie 0.5 from its centre (2, 2). Were they counted, the second case below
    // would answer 0.005 and not 0.02, which is the 2 units to the outer edges at 1:100.
    AddLoch(*pFlaeche, {{1.5, 1.5, 0}, {1.5, 2.5, 0}, {2.5, 2.5, 0}, {2.5, 1.5, 0}});
    CRefPointer<CGOFlaeche> pGO = new CGOFlaeche(1, 1, pFlaeche);
    struct SFall
    {
        double x, y;
        BOOL bGetroffen;
        double dAbstand;
    } faelle[] = {
        {1.0, 3.5, TRUE, 0.005}, // the line y = 4 is nearest
        {2.0, 2.0, TRUE, 0.02},  // in the hole: the pick region ignores holes, the distance too
        {3.9, 0.5, TRUE, 0.001}, {5.0, 2.0, FALSE, DBL_MAX}, {-0.5, 2.0, FALSE, DBL_MAX},
    };
    for (const SFall& fall : faelle)
    {
        // Starting from 0 shows that a miss writes DBL_MAX itself and does not leave the caller's
        // value alone.
        double d = 0.0;
        EXPECT_EQ(pGO->GetAbstand(&bereich, Blatt(fall.x, fall.y), &d), fall.bGetroffen)
            << fall.x << ", " << fall.y;
        EXPECT_NEAR(d, fall.dAbstand, 1e-12) << fall.x << ", " << fall.y;
    }
}

TEST(GOFlaecheTest, AFaceTurnedAwayIsPickedOnlyWithoutTheBackFaceTest)
{
    CFlaechenBereich bereich;
    // The corners run clockwise seen from above, so the normal points down, away from the viewer
    // of the top view. The assertion after it makes sure of this, as the test would otherwise
    // prove nothing.
    const auto pUnten = FlaecheAus({{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}});
    ASSERT_LT(pUnten->GetNormale()->z, 0.0);
    CRefPointer<CGOFlaeche> pGO = new CGOFlaeche(1, 1, pUnten);
    double d = 0.0;
    EXPECT_FALSE(pGO->GetAbstand(&bereich, Blatt(2, 2), &d)) << "seen from behind";
    // The back-face test is on from the start, as the miss above shows, and can be switched off
    // for one object without rebuilding it.
    pGO->SetRueckseitenTest(FALSE);
    EXPECT_TRUE(pGO->GetAbstand(&bereich, Blatt(2, 2), &d));
    EXPECT_NEAR(d, 0.02, 1e-12);
}

TEST(GOFlaecheTest, ThePickRegionFollowsScrollingZoomingAndMovedVertices)
{
    CFlaechenBereich bereich;
    const auto pFlaeche = Rechteck(0, 0, 4, 4);
    CRefPointer<CGOFlaeche> pGO = new CGOFlaeche(1, 1, pFlaeche);
    double d = 0.0;
    ASSERT_TRUE(pGO->GetAbstand(&bereich, Blatt(1, 1), &d));

    // The same sheet point must hit again although all device pixels have moved. A region kept
    // from the first pick would still cover columns 0 to 40, while the click now falls on column
    // 510.
    bereich.m_Versatz = {500, -300};
    EXPECT_TRUE(pGO->GetAbstand(&bereich, Blatt(1, 1), &d)) << "scrolled: the region moves with the view";
    EXPECT_FALSE(pGO->GetAbstand(&bereich, Blatt(6, 1), &d));
    // At 250 pixels per unit the clicks at 3.9 and 4.1 lie 25 pixels on either side of the edge x
    // = 4. At the old ten pixels per unit it would be one pixel, too close to rounding for a clear
    // answer.
    bereich.m_dPixel = 250.0;
    EXPECT_TRUE(pGO->GetAbstand(&bereich, Blatt(3.9, 3.9), &d)) << "zoomed in";
    EXPECT_FALSE(pGO->GetAbstand(&bereich, Blatt(4.1, 3.9), &d));

    // The face's corner (4, 4) moves to (8, 4): the region takes the new outline.
    CObjPunkt* pEcke = pFlaeche->GetAussenKurve()->GetKante(3)->GetAnfangsPunkt();
    ASSERT_EQ(static_cast<const CPunkt&>(*pEcke), CPunkt(4, 4, 0));
    // The coordinate is written straight into the model's point, and the face object is told
    // nothing. The pick has to notice the change by itself.
    pEcke->x = 8.0;
    // The slanted side now runs from (4, 0) to (8, 4), so at y = 3.5 the face reaches to x = 7.5
    // and holds 6. Scrolling and zoom from above are still in force.
    EXPECT_TRUE(pGO->GetAbstand(&bereich, Blatt(6, 3.5), &d));
}

TEST(GOFlaecheTest, TheKernelPicksItsAreasThroughFaceObjects)
{
    CFlaechenBereich bereich;
    const auto pFlaeche = Rechteck(0, 0, 4, 4);
    double d = 0.0;
    // The caller has just the area and no drawing object. The nearest line is x = 0, one unit
    // away, which is 0.01 on the sheet.
    EXPECT_TRUE(GetPickAbstandFlaeche(*pFlaeche, &bereich, Blatt(1, 2), &d));
    EXPECT_NEAR(d, 0.01, 1e-12);
    EXPECT_FALSE(GetPickAbstandFlaeche(*pFlaeche, &bereich, Blatt(5, 2), &d));
}

TEST(GOFlaecheTest, FillsCutOutTheHolesAndOnlyItsOwnBitCoversInWhite)
{
    CFlaechenBereich bereich;
    const auto pFlaeche = Rechteck(1, 1, 5, 5);
    AddLoch(*pFlaeche, {{2, 2, 0}, {2, 3, 0}, {3, 3, 0}, {3, 2, 0}});
    {
        CModellLeinwand leinwand;
        CRefPointer<CGOFlaeche> pGO = new CGOFlaeche(1, 1, pFlaeche);
        pGO->SetSchraffur(100, 0.0);
        EXPECT_TRUE(pGO->Paint(&bereich, &leinwand.dc, FALSE));
        EXPECT_EQ(leinwand.At(4, 4), kRot) << "solid in the pen's colour";
        EXPECT_EQ(leinwand.At(2.5, 2.5), kWeiss) << "the hole";
        EXPECT_EQ(leinwand.At(0.5, 0.5), kWeiss);
        // Four edges of the outer curve and four of the hole.
        EXPECT_EQ(bereich.m_Linien.size(), 8u) << "the outline of both curves";
    }
    {
        CModellLeinwand leinwand;
        // On a blue ground a white cover can be told from untouched canvas, which a white canvas
        // would hide.
        leinwand.dc.FillSolidRect(0, 0, 100, 100, RGB(0, 0, 255));
        CRefPointer<CGraphObj> pOwner = new CGraphObj;
        pOwner->SetStatus(CGraphObjDaten::GO_SICHTBAR | CGOFlaeche::kWeissHinterlegt);
        CRefPointer<CGOFlaeche> pGO = new CGOFlaeche(pOwner, pFlaeche, 0);
        pGO->Paint(&bereich, &leinwand.dc, FALSE);
        EXPECT_EQ(leinwand.At(4, 4), RGB(0, 0, 255)) << "the owner's bit does not cover";
        // Object and canvas stay the same as in the paint before, so the bit alone makes the
        // difference. The hole stays blue: the cover leaves holes out as the fill does.
        pGO->SetStatusBit(CGOFlaeche::kWeissHinterlegt);
        pGO->Paint(&bereich, &leinwand.dc, FALSE);
        EXPECT_EQ(leinwand.At(4, 4), kWeiss);
        EXPECT_EQ(leinwand.At(2.5, 2.5), RGB(0, 0, 255));
    }
}

TEST(GOFlaecheTest, TheInsulationSymbolIsDrawnAndHandsOutItsArcs)
{
    CFlaechenBereich bereich;
    CModellLeinwand leinwand;
    CRefPointer<CGOFlaeche> pGO = new CGOFlaeche(1, 1, Rechteck(0, 0, 1, 0.3));
    // Without the outline the recorded lines are the strokes of the symbol alone, which the count
    // below relies on.
    pGO->SetUmriss(FALSE);
    CGraphObjArray kreise;
    pGO->SetSchraffur(20, 0.0);
    // Collecting does not compute the hatch; it hands out what the last paint left behind. Paint
    // therefore has to come first.
    EXPECT_EQ(pGO->SammleKreise(&bereich, &kreise), 0) << "nothing computed before the first paint";

    pGO->Paint(&bereich, &leinwand.dc, FALSE);
    // Seven periods: two strokes each, two half circles each but the last with one.
    EXPECT_EQ(bereich.m_Linien.size(), 14u);
    // 7 × 2 - 1 = 13. The width of 1 holds seven periods of 1/7, and the radius 1/14 makes a half
    // circle as wide as one period. Neighbouring arcs start half a turn apart.
    ASSERT_EQ(bereich.m_Boegen.size(), 13u);
    EXPECT_NEAR(bereich.m_Boegen[0].dRadius, 1.0 / 14, 1e-12);
    EXPECT_NEAR(bereich.m_Boegen[1].dStart - bereich.m_Boegen[0].dStart, kPi, 1e-12);

    ASSERT_EQ(pGO->SammleKreise(&bereich, &kreise), 13);
    const CGOKreis* pBogen = static_cast<const CGOKreis*>(kreise.GetAt(0));
    EXPECT_NEAR(pBogen->GetRadius(), 1.0 / 14, 1e-12);
    EXPECT_NEAR(pBogen->GetOeffnung(), kPi, 1e-12);
    // The collected arcs are not marked visible, and they belong to the face object that computed
    // them.
    EXPECT_FALSE(pBogen->GetStatus() & CGraphObjDaten::GO_SICHTBAR);
    EXPECT_EQ(pBogen->GetOwner(), static_cast<CGraphObj*>(pGO));

    pGO->SetSchraffur(20, 0.5);
    EXPECT_EQ(pGO->SammleKreise(&bereich, &kreise), 0) << "a new parameter drops the computed hatch";
}

TEST(GOFlaecheTest, HatchLinesAreDrawnOnlyWhileTheHatchLayerIsVisible)
{
    CHatchLine familie;
    familie.m_Spacings = {0.1};
    CSchraffurTabelle tabelle({{familie}});
    // Install keeps a pointer to the local table and returns the one before it. That one must be
    // put back before the test ends, or later tests would reach a table that no longer exists.
    const CSchraffurTabelle* pVorher = CSchraffurTabelle::Install(&tabelle);
    CFlaechenBereich bereich;
    CRefPointer<CGOFlaeche> pGO = new CGOFlaeche(1, 1, Rechteck(0, 0, 1, 0.2));
    pGO->SetUmriss(FALSE);
    pGO->SetSchraffur(1, 0.0);
    pGO->Paint(&bereich, nullptr, FALSE);
    // Spacing 0.1 over the length of 1 gives ten lines. No canvas is needed, as the area records
    // lines without one.
    EXPECT_EQ(bereich.m_Linien.size(), 10u);
    bereich.m_Linien.clear();
    pGO->SetSchraffurLayer(0);
    pGO->Paint(&bereich, nullptr, FALSE);
    EXPECT_TRUE(bereich.m_Linien.empty()) << "layer 0 is never visible";
    CSchraffurTabelle::Install(pVorher);
}

TEST(GOFlaecheTest, CollectorsHandOutTheOutlineAndTheFaceItself)
{
    CFlaechenBereich bereich;
    const auto pFlaeche = Rechteck(0, 0, 4, 4);
    CRefPointer<CGraphObj> pRoot = new CGraphObj;
    CRefPointer<CGOFlaeche> pGO = new CGOFlaeche(pRoot, pFlaeche, 0);
    CGraphObjArray punkte, kanten, flaechen;
    EXPECT_EQ(pGO->SammlePunkte(&bereich, &punkte), 4);
    EXPECT_EQ(pGO->SammleKanten(&bereich, &kanten), 4);
    // The collector's array counts from 0, the face numbers its edges from 1. Because the model
    // edge itself is handed out, the owner checked next is set on the model's own object.
    EXPECT_EQ(kanten.GetAt(0), static_cast<CGraphObj*>(pFlaeche->GetKante(1, FALSE)))
        << "the model edge itself";
    EXPECT_EQ(kanten.GetAt(0)->GetOwner(), pRoot);
    ASSERT_EQ(pGO->SammleFlaechen(&bereich, &flaechen), 1);
    const auto* pNeu = static_cast<const CGOFlaeche*>(flaechen.GetAt(0));
    EXPECT_EQ(pNeu->GetFlaeche(), pFlaeche);
    // The collected face is a new drawing object over the same area, and its owner is the area and
    // not the object that collected it.
    EXPECT_EQ(pNeu->GetOwner(), static_cast<CGraphObj*>(pFlaeche));

    // Without an outline there is nothing to snap to: points and edges go together with it.
    pGO->SetUmriss(FALSE);
    EXPECT_EQ(pGO->SammlePunkte(&bereich, &punkte), 0);
    EXPECT_EQ(pGO->SammleKanten(&bereich, &kanten), 0);
}

// The faces of a box share each edge with a neighbour that runs it the other way. Drawing, picking
// and framing them and finding their centres and extents, face after face and round again, leaves every edge
// as it lies: what a view does
// must not turn the model's edges.
TEST(GOFlaecheTest, PaintingAndPickingLeaveTheDirectionOfSharedEdgesAsTheyLie)
{
    CFlaechenBereich bereich;
    const Koerper pQuader = Quader(CPunkt(1, 1, 0), 2, 2, 2);
    std::vector<std::pair<const CObjKante*, CPunkt>> anfaenge;
    for (int i = 1; i <= pQuader->GetAnzahlFlaechen(); ++i)
        for (int n = 1; n <= pQuader->GetFlaeche(i)->GetAnzahlKanten(); ++n)
        {
            const CObjKante* e = pQuader->GetFlaeche(i)->GetKante(n, TRUE);
            // The start point is stored by value. A pointer would follow a turned edge and the
            // comparison at the end could not fail.
            anfaenge.emplace_back(e, *e->GetAnfangsPunkt());
        }
    // The second round meets the edges as the first one left them, and the faces run backwards
    // compared with the recording above.
    for (int nRunde = 0; nRunde < 2; ++nRunde)
        for (int i = pQuader->GetAnzahlFlaechen(); i >= 1; --i)
        {
            CRefPointer<CGOFlaeche> pGO = new CGOFlaeche(1, 1, pQuader->GetFlaeche(i));
            CModellLeinwand leinwand;
            EXPECT_TRUE(pGO->Paint(&bereich, &leinwand.dc, FALSE));
            double d = 0.0;
            // The result is not checked, since faces seen from behind or edge-on may miss; what
            // counts is that the pick leaves the edges alone.
            pGO->GetAbstand(&bereich, Blatt(2.0, 2.0), &d);
            CRect2D rechteck;
            pGO->GetRect(&bereich, &rechteck);
            CPunkt schwerpunkt;
            EXPECT_TRUE(pQuader->GetFlaeche(i)->GetSchwerpunkt(schwerpunkt));
            double dMin = 0.0;
            double dMax = 0.0;
            GetFlaechenAusdehnung(*pQuader->GetFlaeche(i), CPunkt(1, 0, 0), dMin, dMax);
        }
    // 6 faces × 4 edges × 2 rounds. Faces turned away are included, so painting outlines them even
    // though a pick passes them over.
    EXPECT_EQ(bereich.m_Linien.size(), 48u) << "each face's outline, each round";
    for (const auto& [e, anfang] : anfaenge)
        EXPECT_EQ(*e->GetAnfangsPunkt(), anfang);
}

TEST(GOFlaecheTest, FacesAreBuiltFromPointsWithoutRepeatsAndNeverWithoutAFace)
{
    CPunkt ecken[] = {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 2, 0}};
    CPunkt* zeiger[] = {&ecken[0], &ecken[1], &ecken[2], &ecken[3]};
    CRefPointer<CGOFlaeche> pDreieck = new CGOFlaeche(3, 4, zeiger, 4);
    EXPECT_EQ(pDreieck->GetFlaeche()->GetAnzahlKanten(), 3);
    EXPECT_NEAR(pDreieck->GetFlaeche()->GetInhalt(), 2.0, 1e-12);

    auto punkte = PunkteAus({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}, {0, 1, 0}});
    CRefPointer<CGOFlaeche> pViereck = new CGOFlaeche(3, 4, punkte);
    EXPECT_EQ(pViereck->GetFlaeche()->GetAnzahlKanten(), 4);
    // The constructor drops the repeated point from the caller's own array too, which shrinks from
    // five entries to four.
    EXPECT_EQ(punkte.GetSize(), 4);

    // Built without points, the object still has an area, one with no edges, so GetFlaeche needs
    // no null check here and a pick just misses.
    CRefPointer<CGOFlaeche> pLeer = new CGOFlaeche(3, 4);
    EXPECT_EQ(pLeer->GetFlaeche()->GetAnzahlKanten(), 0);
    double d = 0.0;
    CFlaechenBereich bereich;
    EXPECT_FALSE(pLeer->GetAbstand(&bereich, Blatt(0, 0), &d));
    EXPECT_TRUE(Throws<CNullPointerException>([] { CGOFlaeche(1, 1, static_cast<CFlaeche*>(nullptr)); }));
}

TEST(GORegionTest, ThePositivePartsLessTheNegativeOnesArePaintedAsFaces)
{
    CFlaechenBereich bereich;
    CRefPointer<CGORegion> pRegion = new CGORegion(0);
    // Filled beforehand with values no part could produce, so that an untouched rectangle can be
    // recognised. Having no parts still counts as success.
    CRect2D rect(CPunkt2D(7, 7), CPunkt2D(8, 8));
    EXPECT_TRUE(pRegion->GetRect(&bereich, &rect));
    EXPECT_EQ(rect.GetMin(), CPunkt2D(7, 7)) << "no parts: the rectangle stays";
    EXPECT_TRUE(pRegion->Paint(&bereich, nullptr, FALSE));
    EXPECT_TRUE(bereich.m_Linien.empty());

    auto raum = PunkteAus({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
    auto wand = PunkteAus({{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {0, 1, 0}});
    auto stuetze = PunkteAus({{2, 2, 0}, {3, 2, 0}, {3, 3, 0}, {2, 3, 0}});
    pRegion->AddFlaeche(raum);
    pRegion->SubFlaeche(wand);
    pRegion->SubFlaeche(stuetze);
    const CRefObjectArray<CFlaeche> flaechen = pRegion->GetFlaechen();
    ASSERT_EQ(flaechen.GetSize(), 1);
    // 16 for the room less 4 for the wall less 1 for the column. The wall lies along the room's
    // border and shortens the outline; the column lies inside and becomes a second curve. This
    // array counts from 1.
    EXPECT_NEAR(flaechen.GetAt(1)->GetInhalt(), 11.0, 1e-9) << "4 × 3 less the column";
    EXPECT_EQ(flaechen.GetAt(1)->GetAnzahlKurven(), 2);

    CGraphObjArray punkte, kanten;
    // Four corners of the remaining 4 × 3 rectangle and four of the column, with as many edges.
    EXPECT_EQ(pRegion->SammlePunkte(&bereich, &punkte), 8);
    EXPECT_EQ(pRegion->SammleKanten(&bereich, &kanten), 8);
    EXPECT_EQ(kanten.GetAt(0)->GetOwner(), static_cast<CGraphObj*>(pRegion));

    CModellLeinwand leinwand;
    pRegion->SetSchraffur(100);
    pRegion->Paint(&bereich, &leinwand.dc, FALSE);
    EXPECT_EQ(bereich.m_Linien.size(), 8u);
    EXPECT_EQ(leinwand.At(1, 3), kRot);
    EXPECT_EQ(leinwand.At(2.5, 2.5), kWeiss) << "the column";
    EXPECT_EQ(leinwand.At(2, 0.5), kWeiss) << "the wall";
}
