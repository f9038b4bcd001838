/*
 * Exercises dragging, hit-testing and drawing of an area's handles, in whole device pixels on the
 * test sheet. ZeigeGriffe begins a drag with a handle number and a mouse position, ZieheGriff
 * moves the rectangle, EndeGriffZiehen writes it back to the sheet, and ZeigeGriffe with 0 stops.
 * Most tests pass no DC and check state alone; the last one compares pixels.
 */
#include "drawings/area/ArbeitsBereich.h"

#include "drawings/tests/TestBlatt.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

#include <gtest/gtest.h>

namespace
{
// An area of 200 by 60 pixels at (10, 20)-(210, 80) on the test sheet, every handle offered.
class Griffe : public ::testing::Test
{
protected:
    // One pixel is 1 mm and sheet y runs upward while device y runs down: on the 0.21 m high sheet
    // the lower edge lies at 0.13, which is device row 210 - 130 = 80.
    Griffe()
        : m_Bereich(100, &m_Blatt, 0.01, m_Blatt.m_dHoehe - 0.08, CPunkt2D(0.2, 0.06), 0.0, 0.0, 0,
                    CArbeitsBereich::BEREICH_GROESSE_AENDERBAR)
    {
    }
    // The default mouse position is where the drag takes hold; handle 9 moves the area by the
    // distance from it.
    void Starte(int nGriff, POINT maus = {100, 50}) { m_Bereich.ZeigeGriffe(nullptr, maus, nGriff); }
    void ExpectGeraet(LONG l, LONG t, LONG r, LONG b)
    {
        const RECT& g = m_Bereich.GetGeraetRechteck();
        EXPECT_EQ(g.left, l);
        EXPECT_EQ(g.top, t);
        EXPECT_EQ(g.right, r);
        EXPECT_EQ(g.bottom, b);
    }

    // Must stay declared before m_Bereich, whose initializer reads this sheet's height.
    CTestBlatt m_Blatt;
    CArbeitsBereich m_Bereich;
};
} // namespace

TEST_F(Griffe, EveryHandleStopsThirtyTwoPixelsShortOfTheOppositeSide)
{
    struct SFall
    {
        int nGriff;
        POINT ziel;
        // Expected rectangle. Handle 2 pulled far left and down stops at right = 10 + 32 = 42 and
        // top = 80 - 32 = 48; handle 9 keeps the size and shifts by (130 - 100, 40 - 50) = (30,
        // -10).
        LONG l, t, r, b;
    } const faelle[] = {
        {1, {100, 150}, 10, 48, 210, 80},  {2, {-900, 150}, 10, 48, 42, 80},
        {3, {-900, 50}, 10, 20, 42, 80},   {4, {-900, -500}, 10, 20, 42, 52},
        {5, {100, -500}, 10, 20, 210, 52}, {6, {900, -500}, 178, 20, 210, 52},
        {7, {900, 50}, 178, 20, 210, 80},  {8, {900, 150}, 178, 48, 210, 80},
        {9, {130, 40}, 40, 10, 240, 70},
    };
    for (const SFall& f : faelle)
    {
        SCOPED_TRACE(f.nGriff);
        Starte(f.nGriff);
        ExpectGeraet(10, 20, 210, 80);
        m_Bereich.ZieheGriff(nullptr, f.ziel, f.nGriff);
        ExpectGeraet(f.l, f.t, f.r, f.b);
        // Stops without EndeGriffZiehen, so the next case must find the original rectangle again.
        Starte(0);
    }
}

TEST_F(Griffe, TheSquaresAnswerInTestOrderAndOnlyWhenOffered)
{
    Starte(9);
    m_Bereich.SetAusschnitt(CRect2D(0, 0, 20, 6));
    // The array is in test order, not by handle number: entry 0 is the top-left square, which
    // answers as 8, and entry 1 answers as 1. The squares sit 3 pixels inside the edges, hence 10
    // + 3 = 13 and 210 - 3 = 207.
    const std::array<RECT, 8> q = m_Bereich.GetGriffRechtecke();
    EXPECT_EQ(q[0].left, 13);
    EXPECT_EQ(q[0].top, 23);
    EXPECT_EQ(q[1].left, 106);
    EXPECT_EQ(q[7].right, 207);
    EXPECT_EQ(q[7].bottom, 77);
    EXPECT_EQ(m_Bereich.GetGriffAn({14, 24}), 8);
    EXPECT_EQ(m_Bereich.GetGriffAn({110, 24}), 1);
    EXPECT_EQ(m_Bereich.GetGriffAn({205, 75}), 4);
    EXPECT_EQ(m_Bereich.GetGriffAn({60, 60}), 9);
    EXPECT_EQ(m_Bereich.GetGriffAn({500, 60}), 0);
    EXPECT_EQ(m_Bereich.GetMauszeigerId({110, 24}), 5426);
    EXPECT_EQ(m_Bereich.GetMauszeigerId({60, 60}), 5427);
    EXPECT_EQ(m_Bereich.GetMauszeigerId({500, 60}), 5412);

    // Handle n has the bit 1 << (n - 1), so 256 leaves only handle 9.
    m_Bereich.SetGriffMaske(256);
    for (const POINT pt : {POINT{14, 24}, POINT{110, 24}, POINT{205, 75}, POINT{60, 60}, POINT{500, 60}})
    {
        const int n = m_Bereich.GetGriffAn(pt);
        EXPECT_TRUE(n == 9 || n == 0) << pt.x;
    }
}

TEST_F(Griffe, WhereSquaresOverlapTheFirstInTestOrderAnswers)
{
    // A 16 pixel square: every square covers (8..12, 8..12) around the centre.
    const CPunkt2D a(0.0, m_Blatt.m_dHoehe - 0.016), b(0.016, m_Blatt.m_dHoehe);
    m_Bereich.SetBlattEcken(&a, &b);
    Starte(9);
    EXPECT_EQ(m_Bereich.GetGriffAn({8, 8}), 8);
    m_Bereich.SetGriffMaske(511 & ~0x80);
    EXPECT_EQ(m_Bereich.GetGriffAn({8, 8}), 1);
}

TEST_F(Griffe, TheDroppedFrameCountsFromTheLeftAndBottomSides)
{
    // Negative values count from the right and top sides: -0.287 + 0.297 = 0.01 and -0.02 + 0.21 =
    // 0.19, the fixture's rectangle again.
    m_Bereich.SetBlattRechteck(-0.287, -0.08, -0.087, -0.02);
    Starte(9);
    ExpectGeraet(10, 20, 210, 80);
    m_Bereich.ZieheGriff(nullptr, {110, 60}, 9);
    m_Bereich.EndeGriffZiehen(9);
    EXPECT_EQ(m_Blatt.m_Hinweise, std::vector<int>{CBereichsBlatt::kHinweisRahmen});
    const CRect2D r = m_Bereich.GetBlattRechteck();
    EXPECT_NEAR(r.GetMin().x, 0.02, 1e-12);
    EXPECT_NEAR(r.GetMax().y, 0.18, 1e-12);
    // A left side still counted from the right would now give -0.277 + 0.5 = 0.223 instead of
    // 0.02.
    m_Blatt.m_dBreite = 0.5;
    m_Blatt.m_dHoehe = 0.5;
    EXPECT_NEAR(m_Bereich.GetBlattRechteck().GetMin().x, 0.02, 1e-12);
    EXPECT_NEAR(m_Bereich.GetBlattRechteck().GetMax().y, 0.18, 1e-12);
}

TEST_F(Griffe, TheFrameIsDrawnInvertedSoThatDrawingItAgainWipesIt)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bild;
    ASSERT_TRUE(bild.CreateBitmap(297, 210, 1, 32, nullptr));
    dc.SelectObject(&bild);
    dc.FillSolidRect(0, 0, 297, 210, RGB(40, 80, 120));
    // Reads the whole page, so that a stray pixel anywhere shows up in the comparison.
    auto Bild = [&]
    {
        std::vector<COLORREF> pixel;
        for (int y = 0; y < 210; ++y)
            for (int x = 0; x < 297; ++x)
                pixel.push_back(dc.GetPixel(x, y));
        return pixel;
    };
    const std::vector<COLORREF> vorher = Bild();
    const COLORREF invertiert = RGB(255 - 40, 255 - 80, 255 - 120);

    m_Bereich.ZeigeGriffe(&dc, {100, 50}, 9);
    // The frame three pixels wide, the mark of the top-left handle along its square's inner sides
    // (13..21, 23..31), nothing inside.
    for (const POINT p :
         {POINT{10, 20}, POINT{12, 22}, POINT{209, 79}, POINT{207, 77}, POINT{15, 31}, POINT{21, 25}})
        EXPECT_EQ(dc.GetPixel(p), invertiert) << p.x << ", " << p.y;
    // These points border the frame: (9, 20) is one pixel outside, (13, 50) the first column
    // inside.
    for (const POINT p : {POINT{13, 23}, POINT{60, 50}, POINT{9, 20}, POINT{13, 50}})
        EXPECT_EQ(dc.GetPixel(p), RGB(40, 80, 120)) << p.x << ", " << p.y;

    // Dragging wipes the old frame and draws the new one; ending wipes that.
    m_Bereich.ZieheGriff(&dc, {130, 40}, 9);
    EXPECT_EQ(dc.GetPixel(10, 20), RGB(40, 80, 120));
    EXPECT_EQ(dc.GetPixel(40, 10), invertiert);
    m_Bereich.ZeigeGriffe(&dc, {130, 40}, 0);
    EXPECT_EQ(Bild(), vorher);

    // An area that cannot be resized draws no frame.
    m_Bereich.ClearFlags(CArbeitsBereich::BEREICH_GROESSE_AENDERBAR);
    m_Bereich.ZeigeGriffe(&dc, {100, 50}, 9);
    EXPECT_EQ(Bild(), vorher);
    m_Bereich.ZeigeGriffe(&dc, {100, 50}, 0);
}
