/*
 * Checks the drawing area's geometry and state on a test sheet whose size the tests change while
 * areas exist. The edge tests pin how signed edge values become a sheet rectangle, the window
 * tests how a drawing window is fitted to that rectangle, and the mapping tests that the way back
 * undoes the way there. The last ones follow the state that outlasts a change: view angles, grid
 * settings in the sheet's profile and saved layer switches.
 */
#include "drawings/area/ArbeitsBereich.h"

#include "drawings/tests/TestBlatt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
void ExpectPunkt(const CPunkt& a, const CPunkt& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(a.z, b.z, 1e-9);
}

// The caller owns the new area. It keeps a pointer to the sheet, so the sheet has to be declared
// first and live longer.
CArbeitsBereich* NeuerBereich(CTestBlatt& blatt, double l, double u, double r, double o, int nAnsicht = 0,
                              int nArt = 100)
{
    return new CArbeitsBereich(nArt, &blatt, l, u, r, o, 0.0, 0.0, nAnsicht, 0);
}
} // namespace

TEST(ArbeitsBereichKanten, EachEdgeKeepsTheSideOfThePageItIsAnchoredTo)
{
    CTestBlatt blatt;
    // On the sheet of 0.297 by 0.21 the left edge is 0.297 - 0.075 = 0.222, while a right or top
    // value of 0 lies on the far side itself.
    std::unique_ptr<CArbeitsBereich> streifen(NeuerBereich(blatt, -0.075, 0.07, 0, 0));
    std::unique_ptr<CArbeitsBereich> ganz(NeuerBereich(blatt, 0, 0, 0, 0));
    ExpectRechteck(streifen->GetBlattRechteck(), 0.222, 0.07, 0.297, 0.21);
    ExpectRechteck(ganz->GetBlattRechteck(), 0, 0, 0.297, 0.21);

    // The size changes under existing areas, so the rectangle has to follow the page: the left
    // edge moves to 0.42 - 0.075 = 0.345.
    blatt.m_dBreite = 0.42;
    blatt.m_dHoehe = 0.297;
    ExpectRechteck(streifen->GetBlattRechteck(), 0.345, 0.07, 0.42, 0.297);
    ExpectRechteck(ganz->GetBlattRechteck(), 0, 0, 0.42, 0.297);
}

TEST(ArbeitsBereichKanten, TheSideOfEachEdgeTurnsAtATenthOfAMillimetre)
{
    CTestBlatt blatt;
    // Four edge values go in (left, bottom, right, top), and two opposite corners of the rectangle
    // are expected.
    struct SFall
    {
        double l, u, r, o;
        double x1, y1, x2, y2;
    } const faelle[] = {
        // Between -0.0001 and 0, left and bottom still count from the left and bottom.
        {-0.00005, -0.00005, 0.1, 0.1, 0.00005, 0.00005, 0.1, 0.1},
        // A right or top value up to 0.0001 counts from the right or top side.
        {0.01, 0.01, 0.00005, 0.00005, 0.01, 0.01, 0.29695, 0.20995},
        // Mixed signs stretch with the page.
        {0.01, -0.2, -0.02, 0.05, 0.01, 0.01, 0.277, 0.05},
    };
    for (const SFall& f : faelle)
    {
        std::unique_ptr<CArbeitsBereich> b(NeuerBereich(blatt, f.l, f.u, f.r, f.o));
        SCOPED_TRACE(f.l);
        // In the last case the bottom is 0.21 - 0.2 = 0.01 and the right 0.297 - 0.02 = 0.277. In
        // the first, the tiny negative values count by their amount.
        ExpectRechteck(b->GetBlattRechteck(), f.x1, f.y1, f.x2, f.y2);
    }
}

TEST(ArbeitsBereichKanten, APositionKeepsItsSizeAndCornersCountFromTheLeftAndBottom)
{
    CTestBlatt blatt;
    // The point is a size here: the left edge is 0.297 - 0.1 = 0.197 and the right one 0.05
    // further. Both move when the page widens.
    CArbeitsBereich b(100, &blatt, -0.1, 0.02, CPunkt2D(0.05, 0.03), 0.0, 0.0, 0, 0);
    ExpectRechteck(b.GetBlattRechteck(), 0.197, 0.02, 0.247, 0.05);
    blatt.m_dBreite = 0.42;
    ExpectRechteck(b.GetBlattRechteck(), 0.32, 0.02, 0.37, 0.05);

    const CPunkt2D a(0.01, 0.02), c(0.03, 0.04);
    // Corners replace the anchoring to the right side, so the later page sizes no longer move the
    // rectangle.
    b.SetBlattEcken(&a, &c);
    ExpectRechteck(b.GetBlattRechteck(), 0.01, 0.02, 0.03, 0.04);
    blatt.m_dBreite = 0.5;
    blatt.m_dHoehe = 0.4;
    ExpectRechteck(b.GetBlattRechteck(), 0.01, 0.02, 0.03, 0.04);
}

TEST(ArbeitsBereichAusschnitt, TheWindowTakesTheAspectOfTheSheetRectangleAndOneScale)
{
    CTestBlatt blatt;
    CArbeitsBereich b(100, &blatt, 0.0, 0.0, CPunkt2D(0.2, 0.1), 0.0, 0.0, 0, 0);
    // The rectangle is twice as wide as high, so the window of 10 by 10 grows to 20 by 10 about
    // its centre. Either side then gives the scale 20 / 0.2 = 10 / 0.1 = 100.
    b.SetAusschnitt(CRect2D(0, 0, 10, 10));
    ExpectRechteck(b.GetAusschnitt(), -5, 0, 15, 10);
    EXPECT_NEAR(b.GetMassstab(), 100.0, 1e-12);
    EXPECT_NEAR(b.GetAusschnitt().GetHoehe() / 0.1, b.GetMassstab(), 1e-12);

    b.SetMassstab(50);
    EXPECT_NEAR(b.GetMassstab(), 50.0, 1e-9);
    // Fixed now: a plain window change is refused, a fixed one is taken.
    b.SetAusschnitt(CRect2D(0, 0, 1, 1));
    EXPECT_NEAR(b.GetMassstab(), 50.0, 1e-9);
    // A width of 40 asks for a height of 20, laid about the old middle of 0.5: from -9.5 to 10.5.
    b.SetAusschnittFest(CRect2D(0, 0, 40, 1));
    ExpectRechteck(b.GetAusschnitt(), 0, -9.5, 40, 10.5);
}

TEST(ArbeitsBereichAusschnitt, AnAreaWithoutExtentKeepsItsWindow)
{
    CTestBlatt blatt;
    // The rectangle has no width, hence no aspect to which the window could be fitted.
    CArbeitsBereich b(100, &blatt, 0.1, 0.1, CPunkt2D(0.0, 0.1), 0.0, 0.0, 0, 0);
    b.SetAusschnitt(CRect2D(0, 0, 10, 5));
    ExpectRechteck(b.GetAusschnitt(), 0, 0, 10, 5);
}

TEST(ArbeitsBereichAusschnitt, CoupledAreasShareARangeAndTheSmallerScaleAdopts)
{
    CTestBlatt blatt;
    CArbeitsBereich a(100, &blatt, 0.0, 0.0, CPunkt2D(0.1, 0.1), 0.0, 0.0, 0, 0);
    CArbeitsBereich b(100, &blatt, 0.15, 0.0, CPunkt2D(0.1, 0.1), 0.0, 0.0, 0, 0);
    a.SetAusschnitt(CRect2D(0, 0, 10, 10));
    b.SetAusschnitt(CRect2D(100, 100, 105, 105));

    a.KoppleAusschnitt(&b, 1, a.GetAusschnitt());
    ExpectRechteck(a.GetAusschnitt(), 100, 100, 105, 105);

    b.SetAusschnitt(CRect2D(0, 0, 20, 20));
    // a shows less per paper metre; whichever of the two is called, a takes b's x range and the
    // fit to its square rectangle then gives both one scale.
    for (CArbeitsBereich* pRufer : {&a, &b})
    {
        // Set again in each round, since the round before changed it. The x range 0 to 20 comes
        // from b, and y becomes 20 high about its middle 55, so 45 to 65.
        a.SetAusschnitt(CRect2D(50, 50, 60, 60));
        pRufer->KoppleAusschnitt(pRufer == &a ? &b : &a, 3, pRufer->GetAusschnitt());
        ExpectRechteck(a.GetAusschnitt(), 0, 45, 20, 65);
        ExpectRechteck(b.GetAusschnitt(), 0, 0, 20, 20);
    }
    // Equal scales: the partner adopts the calling area's range.
    b.KoppleAusschnitt(&a, 4, b.GetAusschnitt());
    ExpectRechteck(a.GetAusschnitt(), 0, 0, 20, 20);
    // Without a partner the call changes nothing; even the range passed along is not taken.
    a.KoppleAusschnitt(nullptr, 1, CRect2D(7, 7, 8, 8));
    ExpectRechteck(a.GetAusschnitt(), 0, 0, 20, 20);
}

TEST(ArbeitsBereichAbbildung, SheetAndDrawingMapBothWaysAlsoOnARotatedLayoutSection)
{
    CTestBlatt blatt;
    CArbeitsBereich b(100, &blatt, 0.02, 0.03, CPunkt2D(0.2, 0.1), 0.0, 0.0, 0, 0);
    b.SetAusschnitt(CRect2D(3, 4, 13, 10));
    const CPunkt2D w(7.5, 8.25);
    // Taken before any rotation, as the reference for the turned point at the end.
    const CPunkt2D s = b.WeltZuBlatt(w);
    EXPECT_NEAR(s.x, 0.02 + (7.5 - b.GetAusschnitt().GetMin().x) / b.GetMassstab(), 1e-12);
    // The first round runs unrotated, the second with the turn set at the end of the first.
    // Setting it again replaces the turn: the result below is one quarter turn, not two.
    for (int nDrehung = 0; nDrehung < 2; ++nDrehung)
    {
        const CPunkt2D zurueck = b.BlattZuWelt(b.WeltZuBlatt(w));
        EXPECT_NEAR(zurueck.x, w.x, 1e-9) << nDrehung;
        EXPECT_NEAR(zurueck.y, w.y, 1e-9) << nDrehung;
        // A quarter turn about the centre of the section.
        const CPunkt mitte(0.1, 0.1, 0.0);
        b.SetLayoutDrehung(std::make_unique<CAffineAbbildung>(CPunkt(0, 0, 1), std::numbers::pi / 2, &mitte));
    }
    const CPunkt2D gedreht = b.WeltZuBlatt(w);
    // A quarter turn sends an offset (dx, dy) from the centre to (-dy, dx).
    EXPECT_NEAR(gedreht.x, 0.1 - (s.y - 0.1), 1e-9);
    EXPECT_NEAR(gedreht.y, 0.1 + (s.x - 0.1), 1e-9);
}

TEST(ArbeitsBereichAbbildung, BackProjectionUndoesTheProjectionInEveryViewMode)
{
    CTestBlatt blatt;
    const CPunkt p(1.5, -2.25, 3.125);
    for (int nAnsicht = 0; nAnsicht < 4; ++nAnsicht)
    {
        CArbeitsBereich b(100, &blatt, 0.0, 0.0, 0.0, 0.0, 0.3, 0.0, nAnsicht, CArbeitsBereich::BEREICH_WINKEL1);
        // Forced, as the area is not active and would otherwise refuse the angles.
        b.SetAnsichtWinkel(0.3, 0.2, -0.4, TRUE);
        // The depth is the rotated point's coordinate that the view mode leaves out: z, x, y, y.
        const CPunkt gedreht = CAffineAbbildung(0.3, 0.2, -0.4, nullptr, TRUE).GetBild(p);
        const double dTiefe[] = {gedreht.z, gedreht.x, gedreht.y, gedreht.y};
        CPunkt2D w;
        // The projection drops one coordinate, so the way back needs the depth handed to it.
        b.Projiziere(w, &p);
        SCOPED_TRACE(nAnsicht);
        ExpectPunkt(b.RueckProjektion(w, dTiefe[nAnsicht]), p);
    }
}

TEST(ArbeitsBereichAbbildung, TheViewAnglesChangeOnlyWhenForcedOrActiveAndAllowed)
{
    CTestBlatt blatt;
    CArbeitsBereich b(100, &blatt, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, CArbeitsBereich::BEREICH_WINKEL1);
    EXPECT_FALSE(b.SetAnsichtWinkel(0.5, 0.5, 0.5, FALSE));
    b.SetAktiv(TRUE);
    // Active, the area takes angles 1 and 2.
    EXPECT_TRUE(b.SetAnsichtWinkel(0.5, 0.25, 0.5, FALSE));
    EXPECT_EQ(b.GetAnsichtWinkel(1), 0.5);
    EXPECT_EQ(b.GetAnsichtWinkel(2), 0.25);
    EXPECT_EQ(b.GetAnsichtWinkel(3), 0.0) << "angle 3 is not released";
    // The same request again changes nothing and answers FALSE, although angle 3 still differs
    // from the value asked for.
    EXPECT_FALSE(b.SetAnsichtWinkel(0.5, 0.25, 0.5, FALSE));
}

TEST(ArbeitsBereichRaster, GridSettingsOutliveTheAreaInTheProfile)
{
    CTestBlatt blatt;
    {
        // The inner block ends this area before the profile is read and a second area is made with
        // the same number, 501, which is part of the entry's name.
        CArbeitsBereich b(501, &blatt, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0);
        EXPECT_EQ(b.GetRasterModus(), 0);
        EXPECT_EQ(b.GetFangModus(), 2);
        EXPECT_TRUE(b.IsLayerFlag(2, CLayer::ZEICHNEN));
        EXPECT_TRUE(b.IsLayerFlag(3, CLayer::ZEICHNEN));
        b.SetRasterModus(1);
        b.SetFangModus(4);
    }
    EXPECT_STREQ(blatt.GetProfil()->GetProfileString("Raster", "GridInfoView501"),
                 "1,4,0.000000,0.000000,0.000000,0.000000,0,0,0,0");
    CArbeitsBereich naechster(501, &blatt, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0);
    EXPECT_EQ(naechster.GetRasterModus(), 1);
    EXPECT_EQ(naechster.GetFangModus(), 4);
}

TEST(ArbeitsBereichRaster, ADamagedEntryKeepsWhatItCouldRead)
{
    CTestBlatt blatt;
    // Fields are read in order, and those that cannot be read keep the defaults 0 and 2: "2" sets
    // the grid mode alone, "1,9,abc" both modes before the damage.
    struct SFall
    {
        const char* pWert;
        int nRaster, nFang;
    } const faelle[] = {{"2", 2, 2}, {"", 0, 2}, {"x,y", 0, 2}, {"1,9,abc", 1, 9}};
    for (const SFall& f : faelle)
    {
        // Written before the area exists, so that the new area finds it as its saved setting.
        blatt.GetProfil()->WriteProfileString("Raster", "GridInfoView7", f.pWert);
        CArbeitsBereich b(7, &blatt, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0);
        EXPECT_EQ(b.GetRasterModus(), f.nRaster) << f.pWert;
        EXPECT_EQ(b.GetFangModus(), f.nFang) << f.pWert;
    }
}

TEST(ArbeitsBereichLayer, DeactivatingRestoresTheSavedSwitches)
{
    CTestBlatt blatt;
    CArbeitsBereich b(100, &blatt, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, CArbeitsBereich::BEREICH_AKTIV);
    EXPECT_FALSE(b.GetFlags() & CArbeitsBereich::BEREICH_AKTIV) << "never taken from the flags";
    b.SetAktiv(TRUE);
    const DWORD dwVorher = b.GetLayer().GetWort(10);
    b.SichereLayer();
    b.ClearLayerFlag(10, CLayer::ZEICHNEN);
    // The second save comes after the change and must not replace the first, or deactivating would
    // bring back the cleared switch.
    b.SichereLayer();
    b.SetAktiv(FALSE);
    EXPECT_EQ(b.GetLayer().GetWort(10), dwVorher);
}
