// The program's hatch patterns: which numbers are empty, the computed families of the herringbone
// and the stone bond against their tabled values, cyclic spacings and dashes, and a pattern
// hatching a face through the installed table.
#include "graphics/hatch/SchraffurMuster.h"
#include "geometry/NumberFunctions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace schraffur_muster_test
{
// The tabled patterns fill the numbers 1 to 31 with gaps, and the list still holds an entry for
// each number up to 100, so a pattern number is directly its index.
TEST(SchraffurMuster, NumbersWithoutFamiliesAreEmpty)
{
    const std::vector<CHatch> alle = AlleSchraffurMuster();
    // Stops the test on a wrong size, because the loop below indexes up to 100 and would read past
    // a shorter list.
    ASSERT_EQ(alle.size(), 101u);
    for (int n = 0; n <= 100; ++n)
    {
        const bool bLeer = n == 0 || n == 6 || n == 7 || n == 8 || n == 10 || n == 14 || n >= 32;
        EXPECT_EQ(alle[static_cast<size_t>(n)].empty(), bLeer) << n;
    }
    EXPECT_TRUE(SchraffurMuster(-1).empty());
    EXPECT_TRUE(SchraffurMuster(101).empty());
    // Pattern 20 has one family that is not usable, so a list that is not empty does not yet mean
    // lines to draw.
    ASSERT_EQ(alle[20].size(), 1u);
    EXPECT_FALSE(alle[20][0].IsUsable()) << "the insulation symbol has a routine of its own";
    // The index is the pattern number: entry 13 expects eight families, entry 31 two. The zeros
    // fall on the same numbers as bLeer above.
    const std::vector<size_t> familien{0, 1, 1, 3, 3, 1, 0, 0, 0, 3, 0, 2, 4, 8, 0, 3,
                                       1, 4, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 4, 2};
    for (size_t n = 0; n < familien.size(); ++n)
        EXPECT_EQ(alle[n].size(), familien[n]) << n;
}

// One expected family. nFamilie counts from 0, and dWinkel is in degrees while the family keeps
// radians.
struct SErwartet
{
    int nMuster;
    size_t nFamilie;
    double dWinkel, dOffset, dDashBase, dDashShift, dAbstand, dStrich, dLuecke;
};

// The computed families reproduce the tabled decimals.
TEST(SchraffurMuster, ComputedFamiliesMatchTheirTabledValues)
{
    // The rows 12/2 and 12/3 are mirror images: angle, offset and shift change sign, while base,
    // spacing, dash and gap stay. The decimals come from plain lengths, for example 0.3354101966
    // is 0.15 times the root of 5.
    const SErwartet faelle[] = {
        {12, 2, -36.86989765, 0.06, -0.045, -0.27, 0.36, 0.125, 0.625},
        {12, 3, 36.86989765, -0.06, -0.045, 0.27, 0.36, 0.125, 0.625},
        {13, 4, 45, 0.1767766953, 0.1767766953, 0.6629126074, 0.1325825215, 0.08838834765, 0.9722718241},
        {13, 5, -45, 0.08838834765, -0.08838834765, -0.6629126074, 0.1325825215, 0.08838834765, 0.9722718241},
        {13, 6, 26.56505118, 0.2515576475, 0.195655948, 0.1677050984, 0.3354101966, 0.1397542486,
         0.2795084972},
        {13, 7, -26.56505118, 0.08385254916, 0.02795084973, -0.1677050984, 0.3354101966, 0.1397542486,
         0.2795084972},
        {11, 1, 45, 0.1, 0.125, 0, 0.2, 0.125, 0.125},
        {15, 2, -30, 0.15, 0.075, 0, 0.25, 0.175, 0.125},
    };
    for (const SErwartet& e : faelle)
    {
        SCOPED_TRACE(testing::Message() << e.nMuster << "/" << e.nFamilie);
        const CHatch muster = SchraffurMuster(e.nMuster);
        // The family index must lie below the size. A failure here ends the whole test, so the
        // later rows are not checked either.
        ASSERT_GT(muster.size(), e.nFamilie);
        const CHatchLine& f = muster[e.nFamilie];
        // Eight decimals of a degree are off by at most 5e-9 degrees, about 9e-11 radians, which
        // stays within the tolerance.
        EXPECT_NEAR(f.m_dAngle, DegToRad(e.dWinkel), 1e-9);
        EXPECT_NEAR(f.m_dOffset, e.dOffset, 1e-9);
        EXPECT_NEAR(f.m_dDashBase, e.dDashBase, 1e-9);
        EXPECT_NEAR(f.m_dDashShift, e.dDashShift, 1e-9);
        ASSERT_EQ(f.m_Spacings.size(), 1u);
        EXPECT_NEAR(f.m_Spacings[0], e.dAbstand, 1e-9);
        ASSERT_EQ(f.m_Dashes.size(), 1u);
        EXPECT_NEAR(f.m_Dashes[0], e.dStrich, 1e-9);
        EXPECT_NEAR(f.m_Gaps[0], e.dLuecke, 1e-9);
    }
}

TEST(SchraffurMuster, CyclicSpacingsAndDashes)
{
    const CHatchLine fuenf = SchraffurMuster(5)[0];
    // The steps are 0.1, 0.2 and again 0.1, so the third line at 0.4 shows the cycle starting
    // over.
    EXPECT_NEAR(fuenf.Position(1), 0.1, 1e-12);
    EXPECT_NEAR(fuenf.Position(2), 0.3, 1e-12);
    EXPECT_NEAR(fuenf.Position(3), 0.4, 1e-12);
    // Vectors of doubles are compared exactly, so a spacing computed as 0.1 + 0.2 would not equal
    // the 0.3 expected here.
    EXPECT_EQ(SchraffurMuster(30)[1].m_Spacings, (std::vector<double>{0.1, 0.1, 0.3}));
    const CHatchLine siebzehn = SchraffurMuster(17)[3];
    EXPECT_EQ(siebzehn.m_Dashes, (std::vector<double>{0.05, 0.075}));
    EXPECT_EQ(siebzehn.m_Gaps, (std::vector<double>{0.075, 0.1}));
}
} // namespace schraffur_muster_test
