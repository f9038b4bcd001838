// The drawing primitives: markers, inverting lines, the pen plotter's line record and printing in
// black only.
#include "sheets/tests/LinienDrucker.h"
#include "sheets/tests/TestBlatt.h"

#include "platform/gdi/tests/MemoryCanvas.h"
#include "sheets/LinienProtokoll.h"

#include <climits>
#include <numbers>

namespace
{
// The smallest rectangle around the pixels that are no longer white, right and bottom inclusive.
RECT Huelle(MemoryCanvas& bild, int nBreite, int nHoehe)
{
    // Starts inside out, so the first coloured pixel sets all four sides. On a white picture left
    // stays INT_MAX, which the tests use as the sign for "nothing drawn".
    RECT r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = 0; y < nHoehe; ++y)
        for (int x = 0; x < nBreite; ++x)
            if (!bild.IsSet(x, y, kWeiss))
                r = {std::min<LONG>(r.left, x), std::min<LONG>(r.top, y), std::max<LONG>(r.right, x),
                     std::max<LONG>(r.bottom, y)};
    return r;
}
} // namespace

TEST_F(SheetTest, MarkersTakeTheirShapeAndSizeFromTheirKind)
{
    // The middle of the page, which must land on the middle pixel (x, y). Each expected box is
    // given relative to it.
    const CPunkt2D mitte(0.297 / 2, 0.21 / 2);
    const int x = CTestArbeitsBlatt::kPixelBreite / 2;
    const int y = CTestArbeitsBlatt::kPixelHoehe / 2;
    struct Fall
    {
        int nArt;
        RECT huelle; // inclusive
    };
    const Fall faelle[] = {
        // The circle of the largest size: the box from 8 left and above to 8 right and below.
        {9, {x - 8, y - 8, x + 7, y + 7}},  {16, {x, y, x, y}},
        {1, {x - 3, y - 3, x + 3, y + 3}},  {5, {x - 5, y - 5, x + 5, y + 5}},
        {11, {x - 5, y - 5, x + 5, y + 5}}, {13, {x - 6, y - 6, x + 6, y + 6}},
    };
    for (const Fall& f : faelle)
    {
        // A new white picture for each kind; marks left from the one before would widen the box.
        MemoryCanvas bild(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe, kWeiss);
        bild.dc.SelectStockObject(BLACK_BRUSH);
        Blatt().ZeichneMarke(mitte, &bild.dc, f.nArt);
        const RECT r = Huelle(bild, CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe);
        EXPECT_EQ(r.left, f.huelle.left) << f.nArt;
        EXPECT_EQ(r.top, f.huelle.top) << f.nArt;
        EXPECT_EQ(r.right, f.huelle.right) << f.nArt;
        EXPECT_EQ(r.bottom, f.huelle.bottom) << f.nArt;
    }
    MemoryCanvas leer(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe, kWeiss);
    Blatt().ZeichneMarke(mitte, &leer.dc, 17);
    Blatt().ZeichneMarke(mitte, &leer.dc, 0);
    EXPECT_EQ(Huelle(leer, CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe).left, INT_MAX)
        << "kinds outside 1 to 16 draw nothing";
}

TEST_F(SheetTest, RectanglesAndCirclesAreOutlinesThroughTheirDevicePoints)
{
    const int x = CTestArbeitsBlatt::kPixelBreite / 2;
    const int y = CTestArbeitsBlatt::kPixelHoehe / 2;
    MemoryCanvas rechteck(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe, kWeiss);
    // 0.01 m are 20 pixels.
    Blatt().ZeichneRechteck(CPunkt2D(0.297 / 2, 0.21 / 2), CPunkt2D(0.297 / 2 + 0.01, 0.21 / 2 + 0.01),
                            &rechteck.dc);
    const RECT r = Huelle(rechteck, CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe);
    EXPECT_EQ(r.left, x);
    // Sheet heights grow upwards and device rows downwards, so the first corner is the bottom, and
    // the one 0.01 higher ends 20 pixels above it.
    EXPECT_EQ(r.bottom, y);
    EXPECT_EQ(r.right, x + 20);
    EXPECT_EQ(r.top, y - 20);
    EXPECT_TRUE(rechteck.IsSet(x + 10, y - 10, kWeiss)) << "an outline";
    MemoryCanvas kreis(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe, kWeiss);
    // With a black brush selected a filled circle would blacken its middle, so the white pixel
    // there shows that the drawing ignores the brush.
    kreis.dc.SelectStockObject(BLACK_BRUSH);
    Blatt().ZeichneKreis(CPunkt2D(0.297 / 2, 0.21 / 2), 0.01, &kreis.dc);
    const RECT k = Huelle(kreis, CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe);
    EXPECT_EQ(k.left, x - 20);
    EXPECT_EQ(k.top, y - 20);
    EXPECT_TRUE(kreis.IsSet(x, y, kWeiss)) << "hollow, whatever brush is selected";
}

TEST_F(SheetTest, AnInvertingLineDrawnTwiceLeavesThePictureAsItWas)
{
    MemoryCanvas bild(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe);
    const std::vector<COLORREF> vorher = bild.Pixels();
    Blatt().ZeichneLinie(CPunkt2D(0.01, 0.02), CPunkt2D(0.25, 0.19), &bild.dc, -1, TRUE);
    // Without this check two calls that draw nothing would pass as well.
    EXPECT_NE(bild.Pixels(), vorher);
    Blatt().ZeichneLinie(CPunkt2D(0.01, 0.02), CPunkt2D(0.25, 0.19), &bild.dc, -1, TRUE);
    EXPECT_EQ(bild.Pixels(), vorher);
}

TEST_F(SheetTest, APenPlotterDrawsEachStretchOnceAndNoCrumbs)
{
    CLinienDrucker drucker(600);
    CDC& dc = drucker.DC();
    const CPunkt2D a(0.05, 0.05);
    const CPunkt2D b(0.2, 0.1);
    struct Fall
    {
        int nPlotter;
        size_t nStriche;
    };
    // The same stretch is drawn there and back. Without the plotter setting both strokes reach the
    // printer; with it the second is covered, whatever its direction.
    for (const Fall f : {Fall{0, 2}, Fall{1, 1}})
    {
        // The last round leaves the setting at 1, and the checks after the loop rest on that.
        einstellung().m_nPenPlotter = f.nPlotter;
        // The record is shared by all drawing, so lines from an earlier round would swallow the
        // ones drawn here.
        CLinienProtokoll::Get().Leeren();
        drucker.Leeren();
        Blatt().ZeichneLinie(a, b, &dc);
        Blatt().ZeichneLinie(b, a, &dc);
        EXPECT_EQ(drucker.Striche().size(), f.nStriche) << f.nPlotter;
    }
    // Four device units at 600 dots per inch: no piece worth drawing.
    drucker.Leeren();
    // Four dots are 4 / 600 inch; divided by the inches in a metre they become sheet units.
    const double dVier = 4.0 / 600 / CArbeitsBlatt::kZollJeMeter;
    Blatt().ZeichneLinie(CPunkt2D(0.1, 0.15), CPunkt2D(0.1 + dVier, 0.15), &dc);
    EXPECT_TRUE(drucker.Striche().empty());
    // A line overlapping the first one's end: only the new stretch is drawn.
    Blatt().ZeichneLinie(a, a + (b - a) * (4.0 / 3.0), &dc);
    ASSERT_EQ(drucker.Striche().size(), 1u);
    const POINT ende = Blatt().BlattZuGeraet(&dc, b);
    // The new piece starts a little beyond b, because the record also counts the 4 units around a
    // line's end as covered; one more is left for rounding.
    EXPECT_NEAR(drucker.Striche()[0].punkte.front().x, ende.x, 5);
}

TEST_F(SheetTest, PrintingInBlackOnlyTurnsEveryColourBlack)
{
    CLinienDrucker drucker(300);
    // The round with 0 shows that red does reach the printer, so the black of the second round
    // comes from the setting.
    for (const int nSchwarz : {0, 1})
    {
        einstellung().m_nBlackOnly = nSchwarz;
        drucker.Leeren();
        Blatt().ZeichneLinie(CPunkt2D(0.05, 0.05), CPunkt2D(0.2, 0.1), &drucker.DC(), -1, FALSE,
                             RGB(255, 0, 0));
        ASSERT_EQ(drucker.Striche().size(), 1u);
        EXPECT_EQ(drucker.Striche()[0].farbe, nSchwarz ? RGB(0, 0, 0) : RGB(255, 0, 0));
    }
}

TEST_F(SheetTest, ArcsRunCounterClockwiseFromTheirStartAngle)
{
    const int x = CTestArbeitsBlatt::kPixelBreite / 2;
    const int y = CTestArbeitsBlatt::kPixelHoehe / 2;
    const CPunkt2D mitte(0.297 / 2, 0.21 / 2);
    // A quarter from angle 0: the upper right of a circle of 20 pixels, on the sheet as on the screen.
    MemoryCanvas bild(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe, kWeiss);
    // The angles are the start and the length of the arc, not its end. Here both readings give the
    // same quarter.
    Blatt().ZeichneBogen(mitte, 0.01, 0.0, std::numbers::pi / 2, &bild.dc);
    const RECT r = Huelle(bild, CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe);
    EXPECT_NEAR(r.left, x, 1);
    EXPECT_NEAR(r.right, x + 20, 1);
    EXPECT_NEAR(r.top, y - 20, 1);
    EXPECT_NEAR(r.bottom, y, 1);
    // Three quarters from a half turn: everything but the upper left.
    MemoryCanvas rest(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe, kWeiss);
    // From a half turn on by three quarters: it ends at 2.5 pi, the top of the circle. Read as an
    // end angle, 1.5 pi would give the lower left quarter only, and the box would not reach y -
    // 20.
    Blatt().ZeichneBogen(mitte, 0.01, std::numbers::pi, 1.5 * std::numbers::pi, &rest.dc);
    const RECT h = Huelle(rest, CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe);
    EXPECT_NEAR(h.left, x - 20, 1);
    EXPECT_NEAR(h.top, y - 20, 1);
    // 20 * cos 45° is about 14, so this pixel would lie on the missing quarter.
    EXPECT_TRUE(rest.IsSet(x - 14, y - 14, kWeiss)) << "the upper left stays empty";
}

TEST_F(SheetTest, TextsAndPathsStandAtTheDevicePointsOfSheetPoints)
{
    const int x = CTestArbeitsBlatt::kPixelBreite / 2;
    const int y = CTestArbeitsBlatt::kPixelHoehe / 2;
    MemoryCanvas text(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe, kWeiss);
    Blatt().TextAusgabeBlatt("XX", CPunkt2D(0.297 / 2, 0.21 / 2), TA_LEFT | TA_TOP, &text.dc);
    const RECT t = Huelle(text, CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe);
    EXPECT_GE(t.left, x);
    // A letter starts a little right of its box and below its top, so the box's corner is met only
    // within these few pixels.
    EXPECT_LE(t.left, x + 3);
    EXPECT_GE(t.top, y);
    EXPECT_LE(t.top, y + 6);
    // A path: moved to one point, lines on to the next two.
    MemoryCanvas pfad(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe, kWeiss);
    // The current position is kept in the device context, so all three calls need the same one.
    Blatt().MoveToBlatt(CPunkt2D(0.05, 0.05), &pfad.dc);
    Blatt().LineToBlatt(CPunkt2D(0.1, 0.05), &pfad.dc);
    Blatt().LineToBlatt(CPunkt2D(0.1, 0.1), &pfad.dc);
    const RECT p = Huelle(pfad, CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe);
    EXPECT_EQ(p.left, Blatt().BlattZuGeraet(&pfad.dc, CPunkt2D(0.05, 0.05)).x);
    // The first line leaves its last pixel out, but the second one starts there, so the corner is
    // coloured after all.
    EXPECT_EQ(p.right, Blatt().BlattZuGeraet(&pfad.dc, CPunkt2D(0.1, 0.05)).x);
    EXPECT_EQ(p.top, Blatt().BlattZuGeraet(&pfad.dc, CPunkt2D(0.1, 0.1)).y + 1)
        << "a line leaves its last pixel";
    // Halfway up the second line, where the first one cannot have coloured anything.
    EXPECT_FALSE(pfad.IsSet(Blatt().BlattZuGeraet(&pfad.dc, CPunkt2D(0.1, 0.075)).x,
                            Blatt().BlattZuGeraet(&pfad.dc, CPunkt2D(0.1, 0.075)).y, kWeiss));
}

TEST_F(SheetTest, ThreeDimensionalLinesAreMappedStraightToPixels)
{
    MemoryCanvas bild(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe, kWeiss);
    const CPunkt a(10.7, 20.2, 5.0);
    const CPunkt b(100.9, 20.8, -3.0);
    Blatt().ZeichneLinie3D(a, b, &bild.dc);
    // Drawn before SetTransformation is called; the same call colours pixels once the shift is
    // set.
    EXPECT_EQ(Huelle(bild, CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe).left, INT_MAX)
        << "nothing without a transformation";
    const CPunkt verschiebung(5.0, 7.0, 0.0);
    Blatt().SetTransformation(CAffineAbbildung(CMatrix(), &verschiebung));
    Blatt().ZeichneLinie3D(a, b, &bild.dc);
    const RECT r = Huelle(bild, CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe);
    // Each end cut to whole pixels, the depth dropped.
    EXPECT_EQ(r.left, 15);
    EXPECT_EQ(r.top, 27);
    EXPECT_EQ(r.right, 104);
    MemoryCanvas punkt(CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe, kWeiss);
    // Both ends fall on pixel (15, 27): 15.7 and 15.2, 27.2 and 27.9. The different depths 5 and 9
    // do not make a line of it.
    Blatt().ZeichneLinie3D(a, CPunkt(10.2, 20.9, 9.0), &punkt.dc);
    EXPECT_EQ(Huelle(punkt, CTestArbeitsBlatt::kPixelBreite, CTestArbeitsBlatt::kPixelHoehe).left, INT_MAX)
        << "a line of no device length";
    Blatt().ClearTransformation();
}

TEST(LinienProtokoll, PiecesAreWhatEarlierLinesLeaveUncovered)
{
    // A record of its own instead of the shared one, so lines drawn by other tests do not count.
    // The entries build on each other and their order matters.
    CLinienProtokoll protokoll;
    EXPECT_EQ(protokoll.Eintragen(CPunkt2D(0, 0), CPunkt2D(100, 0)).size(), 1u);
    EXPECT_TRUE(protokoll.Eintragen(CPunkt2D(10, 3), CPunkt2D(90, 3)).empty()) << "within 4 units";
    const auto stuecke = protokoll.Eintragen(CPunkt2D(50, 0), CPunkt2D(200, 0));
    ASSERT_EQ(stuecke.size(), 1u);
    // The first line covers 0 to 100 and 4 units beyond its end, so the new piece runs from 104 to
    // 200.
    EXPECT_NEAR(stuecke[0].first.x, 104, 1e-9);
    EXPECT_NEAR(stuecke[0].second.x, 200, 1e-9);
    EXPECT_EQ(protokoll.Eintragen(CPunkt2D(0, 10), CPunkt2D(100, 10)).size(), 1u) << "10 units away";
    // Crosses the lines at heights 0 and 10 and still comes back in one piece, not cut at the
    // crossings.
    EXPECT_EQ(protokoll.Eintragen(CPunkt2D(50, -50), CPunkt2D(50, 50)).size(), 1u)
        << "crossing covers nothing";
}
