/*
 * Checks the interactive angle pointer CGoiWinkel, which stands at a point and is turned with the
 * cursor. Its tip is picked by distance on the sheet, Ziehe turns it towards a cursor position in
 * whole degrees, and Uebernimm hands the angle to a CWinkelEmpfaenger. Dragging and handing over
 * are separate steps, which the recording receiver makes visible.
 */
#include "graphics/objects/GoiWinkel.h"
#include "geometry/NumberFunctions.h"
#include "graphics/tests/TestArbeitsBereich.h"
#include "platform/gdi/DC.h"

#include <gtest/gtest.h>

namespace goiwinkel_test
{
// Keeps each angle it receives in order, so a test can tell that nothing has arrived yet as well
// as what arrived.
class CEmpfaenger : public CWinkelEmpfaenger
{
public:
    void SetWinkel(double dWinkel) override { m_Winkel.push_back(dWinkel); }
    std::vector<double> m_Winkel;
};

TEST(GoiWinkelTest, TheAngleIsShownInWholeDegreesWithThreeDigits)
{
    struct Case
    {
        double dGrad;
        const char* text;
    };
    // Fractions are cut off, not rounded: 359.9 gives 359 and so never shows 360.
    for (const Case& c : {Case{5.0, "005°"}, Case{359.9, "359°"}, Case{0.0, "000°"}, Case{90.0, "090°"}})
        EXPECT_STREQ(CGoiWinkel::WinkelText(DegToRad(c.dGrad)), c.text) << c.dGrad;
}

TEST(GoiWinkelTest, TheTipIsPickedCloserThanFivePixels)
{
    CTestZeichenBlatt blatt;
    CTestArbeitsBereich bereich;
    bereich.m_pBlatt = &blatt;
    // A null receiver is enough as long as the pointer is only measured. At angle 0 the tip lies
    // to the right of the point, 24 pixels away.
    CGoiWinkel winkel(&bereich, nullptr, CPunkt(1, 1, 0), 0.0, 0, 34, 0x80);
    EXPECT_TRUE(winkel.IstGoiWinkel());
    const CPunkt2D spitze = bereich.WeltZuBlatt(winkel.GetFigur(bereich).spitze);
    EXPECT_NEAR(winkel.GetFigur(bereich).spitze.x, 1.0 + 24.0 / CTestArbeitsBereich::kPixelJeEinheit, 1e-12);
    const double dPixel = 1.0 / CTestZeichenBlatt::kPixelJeBlattEinheit;
    double dAbstand = 0.0;
    // The offset runs across the pointer's direction, so the distance to the tip is the offset
    // itself.
    const CPunkt2D vier = spitze + CPunkt2D(0.0, 4 * dPixel);
    EXPECT_TRUE(winkel.GetAbstand(&bereich, &vier, &dAbstand)) << "4 px from the tip";
    EXPECT_NEAR(dAbstand, 4 * dPixel, 1e-12);
    const CPunkt2D fuenf = spitze + CPunkt2D(0.0, 5 * dPixel);
    EXPECT_FALSE(winkel.GetAbstand(&bereich, &fuenf, &dAbstand)) << "5 px from the tip";
    EXPECT_NEAR(dAbstand, 5 * dPixel, 1e-12) << "the distance is set on a miss too";
}

TEST(GoiWinkelTest, DraggingFollowsInWholeDegreesAndTheReceiverTakesTheAngle)
{
    CTestArbeitsBereich bereich;
    CEmpfaenger empfaenger;
    CGoiWinkel winkel(&bereich, &empfaenger, CPunkt(1, 1, 0), 0.0, 0, 34, 0x80);
    winkel.Ziehe(CPunkt(1 + std::cos(DegToRad(30.7)), 1 + std::sin(DegToRad(30.7)), 0));
    EXPECT_NEAR(RadToDeg(winkel.GetWinkel()), 30.0, 1e-9) << "whole degrees";
    // A cursor on the point gives no direction. The angle goes to 0 instead of staying at the 30
    // degrees from before.
    winkel.Ziehe(CPunkt(1, 1, 0));
    EXPECT_EQ(winkel.GetWinkel(), 0.0) << "the cursor on the point";
    // Straight below the point: the angle is kept in the full circle, 270 and not -90 degrees.
    winkel.Ziehe(CPunkt(1, 0, 0));
    EXPECT_NEAR(RadToDeg(winkel.GetWinkel()), 270.0, 1e-9);
    EXPECT_TRUE(empfaenger.m_Winkel.empty()) << "nothing handed over while dragging";
    winkel.Uebernimm(winkel.GetWinkel());
    ASSERT_EQ(empfaenger.m_Winkel.size(), 1u);
    EXPECT_EQ(empfaenger.m_Winkel[0], winkel.GetWinkel());

    CDC dc;
    // Forgets lines recorded so far, so that the count below belongs to this one Paint.
    bereich.m_Linien.clear();
    winkel.Paint(&bereich, &dc, FALSE);
    EXPECT_EQ(bereich.m_Linien.size(), 5u) << "barb, needle, barb and the cross the test area draws as a marker";
}
} // namespace goiwinkel_test
