/*
 * Checks how a hatch becomes drawable points, from the arithmetic of one line family up to a whole
 * face. A family places line i, finds the index range for an extent and cuts its dashes into the
 * pieces of a line. HatchKreuzungen supplies the crossings with the outline, and HatchLinien
 * returns the result as point pairs. Insulation takes a separate path through DaemmungsPunkte and
 * HatchDaemmung, with eight points per period.
 */
#include "graphics/hatch/Daemmung.h"
#include "graphics/hatch/HatchFlaeche.h"
#include "graphics/hatch/HatchLine.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/curves/Kurve.h"
#include "geometry/tests/FlaecheTestHilfen.h"

#include <cmath>

#include <gtest/gtest.h>

namespace
{
// Dashes, gaps and the dash shift keep their defaults; tests that need them set them afterwards.
CHatchLine Family(std::vector<double> spacings, double dOffset = 0.0)
{
    CHatchLine f;
    f.m_Spacings = std::move(spacings);
    f.m_dOffset = dOffset;
    return f;
}
} // namespace

TEST(HatchLine, PositionsContinueThePatternBelowIndexZero)
{
    // The two spacings add up to a period of 0.4. Index -3 is two periods back plus one step, -0.8
    // + 0.1 = -0.7; a division truncating toward zero would pick the wrong period.
    const CHatchLine f = Family({0.1, 0.3});
    const struct
    {
        long i;
        double expected;
    } cases[] = {{-3, -0.7}, {-2, -0.4}, {-1, -0.3}, {0, 0.0}, {1, 0.1}, {2, 0.4}, {3, 0.5}};
    for (const auto& c : cases)
        EXPECT_NEAR(f.Position(c.i), c.expected, 1e-12) << "line " << c.i;
    EXPECT_NEAR(Family({0.25}, 1.0).Position(-4), 0.0, 1e-12);
}

TEST(HatchLine, IndexRangeCoversTheExtentOnBothSides)
{
    // With the offset 0.05, the third extent falls between the lines at 0.25 and 0.45, and the
    // fourth has no width. Both must still give an ordered range that encloses them.
    const struct
    {
        std::vector<double> spacings;
        double dMin, dMax;
    } cases[] = {{{0.1, 0.3}, -1.05, 0.95}, {{0.1}, 0.0, 1.0}, {{0.2}, 0.33, 0.34}, {{0.1, 0.3}, 2.0, 2.0}};
    for (const auto& c : cases)
    {
        const CHatchLine f = Family(c.spacings, 0.05);
        long lo = 0, hi = 0;
        f.IndexBereich(c.dMin, c.dMax, lo, hi);
        EXPECT_LE(f.Position(lo), c.dMin);
        // Limits the surplus: lo may start early, but the line after it must lie less than one
        // period below dMin.
        EXPECT_GT(f.Position(lo + 1), c.dMin - f.Period());
        EXPECT_GE(f.Position(hi), c.dMax);
        EXPECT_LE(lo, hi);
    }
}

TEST(HatchLine, FamiliesWithoutAPeriodAreNotUsable)
{
    EXPECT_TRUE(Family({0.1, 0.3}).IsUsable());
    EXPECT_FALSE(Family({}).IsUsable());
    EXPECT_FALSE(Family({0.0}).IsUsable());
    // The sum is -0.1, so positions would fall as the index rises, although the first spacing is
    // positive.
    EXPECT_FALSE(Family({0.2, -0.3}).IsUsable());
}

TEST(HatchLine, DashesOfLengthZeroGiveDotsEveryGap)
{
    CHatchLine f = Family({0.1});
    f.m_Dashes = {0.0};
    f.m_Gaps = {0.25};
    // The pattern counts from 0 on the line, not from the start of the piece, which would give
    // dots at 0.1 or 0.35. Four dots make eight numbers, as each is a start and an equal end.
    const std::vector<double> drawn = f.Striche({0.1, 1.1}, 0);
    // Dots at 0.25, 0.5, 0.75, 1.0 inside the piece [0.1, 1.1].
    ASSERT_EQ(drawn.size(), 8u);
    for (size_t k = 0; k < drawn.size(); k += 2)
    {
        EXPECT_DOUBLE_EQ(drawn[k], drawn[k + 1]);
        EXPECT_NEAR(drawn[k], 0.25 * static_cast<double>(k / 2 + 1), 1e-12);
    }
}

TEST(HatchLine, DashesAreClippedToEachPieceAndShiftedPerLine)
{
    CHatchLine f = Family({0.1});
    f.m_Dashes = {0.3};
    f.m_Gaps = {0.2};
    f.m_dDashShift = 0.1;
    // Line 1 starts its dashes at 0.1: dashes [0.1, 0.4], [0.6, 0.9], cut to the pieces.
    const std::vector<double> drawn = f.Striche({0.0, 0.2, 0.5, 0.7}, 1);
    const std::vector<double> expected = {0.1, 0.2, 0.6, 0.7};
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t k = 0; k < drawn.size(); ++k)
        EXPECT_NEAR(drawn[k], expected[k], 1e-12);
    // Solid lines keep their pieces; a pattern that does not advance leaves them solid too.
    f.m_Dashes.clear();
    f.m_Gaps.clear();
    EXPECT_EQ(f.Striche({0.0, 1.0}, 3), (std::vector<double>{0.0, 1.0}));
    f.m_Dashes = {0.0};
    f.m_Gaps = {0.0};
    EXPECT_EQ(f.Striche({0.0, 1.0}, 3), (std::vector<double>{0.0, 1.0}));
}

TEST(Daemmung, PeriodsFillTheLongestEdgeAcrossTheLayer)
{
    std::vector<CPunkt> punkte;
    // Seven periods of eight points: each is 2r = 1/7 wide, so seven fill the edge of length 1,
    // and the height 4r, about 0.286, stays within the layer of 0.3.
    DaemmungsPunkte({CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(1, 0.3, 0), CPunkt(0, 0.3, 0)}, punkte);
    ASSERT_EQ(punkte.size(), 56u);
    const double r = 1.0 / 14.0;
    // The first period's P1…P8, and the last period's base.
    const CPunkt erste[] = {CPunkt(0, 2 * r), CPunkt(2 * r, 4 * r), CPunkt(0, 3 * r), CPunkt(2 * r, 3 * r),
                            CPunkt(r, 0),     CPunkt(3 * r, 2 * r), CPunkt(r, r),     CPunkt(3 * r, r)};
    for (size_t k = 0; k < 8; ++k)
        EXPECT_NEAR(punkte[k].Abstand(erste[k]), 0.0, 1e-12) << "P" << k + 1;
    // Index 52 is P5 of the seventh period, moved by 6 · 2r = 12r from its first place at r.
    EXPECT_NEAR(punkte[48 + 4].Abstand(CPunkt(12 * r + r, 0)), 0.0, 1e-12);
    // The longest edge in the middle of the curve: the layer is measured across the next edge.
    punkte.clear();
    DaemmungsPunkte({CPunkt(0, 0.3, 0), CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(1, 0.3, 0)}, punkte);
    EXPECT_EQ(punkte.size(), 56u);
}

TEST(HatchLine, CrossingsAvoidVerticesAndSkipEdgesAlongTheLine)
{
    const HatchKurven rechteck = {{{0.0, 0.0}, {1.0, 0.0}, {1.0, 0.2}, {0.0, 0.2}}};
    // The position is passed by reference because the call may move it; far from any vertex it
    // must come back unchanged.
    double x = 0.5;
    EXPECT_EQ(HatchKreuzungen(rechteck, x), (std::vector<double>{0.0, 0.2}));
    EXPECT_EQ(x, 0.5);
    // A line through the corners is moved on by 5ε and crosses both long edges once.
    x = 1.0 - 1e-5;
    const std::vector<double> amRand = HatchKreuzungen(rechteck, x);
    // 0.99999 moves by 5e-5 to 1.00004, past the right edge, so nothing is crossed.
    EXPECT_NEAR(x, 1.0 + 4e-5, 1e-12);
    EXPECT_TRUE(amRand.empty());
    x = 0.0;
    const std::vector<double> links = HatchKreuzungen(rechteck, x);
    EXPECT_NEAR(x, 5e-5, 1e-12);
    ASSERT_EQ(links.size(), 2u);
    // A hole gives four crossings, sorted along the line.
    const HatchKurven mitLoch = {rechteck[0], {{0.25, 0.05}, {0.75, 0.05}, {0.75, 0.15}, {0.25, 0.15}}};
    x = 0.5;
    const std::vector<double> vier = HatchKreuzungen(mitLoch, x);
    ASSERT_EQ(vier.size(), 4u);
    // The inner two crossings bound the hole; taken in pairs, the list spans 0 to 0.05 and 0.15 to
    // 0.2.
    EXPECT_NEAR(vier[1], 0.05, 1e-12);
    EXPECT_NEAR(vier[2], 0.15, 1e-12);
}

TEST(HatchFlaeche, RectangleGivesOnePairPerCrossingLine)
{
    const auto rechteck = Rechteck(0, 0, 1, 0.2, 0.5);
    std::vector<CPunkt> punkte;
    CHatchLine familie = Family({0.1});
    // The two families without a period must add no points, or the count below would change.
    HatchLinien(*rechteck, {familie, Family({}), Family({0.0})}, punkte);
    // Lines 0 … 9: the line through the left corners moved inside, the right one moved out.
    ASSERT_EQ(punkte.size(), 20u);
    for (size_t k = 0; k < punkte.size(); k += 2)
    {
        EXPECT_NEAR(punkte[k].x, punkte[k + 1].x, 1e-9);
        EXPECT_NEAR(std::fabs(punkte[k].y - punkte[k + 1].y), 0.2, 1e-9);
        EXPECT_NEAR(punkte[k].z, 0.5, 1e-9);
    }
    // The shared face is left as it was.
    EXPECT_NEAR(rechteck->GetKurve(1)->GetKante(2)->GetAnfangsPunkt()->x, 1.0, 1e-12);
}

TEST(HatchFlaeche, FacesTooSmallGiveNothing)
{
    std::vector<CPunkt> punkte;
    // A spacing of 0.001 would fit some thirty lines in this face, so the empty result comes from
    // the face's size.
    HatchLinien(*Rechteck(0, 0, 0.03, 0.03), {Family({0.001})}, punkte);
    HatchDaemmung(*Rechteck(0, 0, 0.03, 0.03), punkte);
    EXPECT_TRUE(punkte.empty());
    HatchDaemmung(*Rechteck(0, 0, 1, 0.3), punkte);
    EXPECT_EQ(punkte.size(), 56u);
}
