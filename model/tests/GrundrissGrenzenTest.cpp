// The limits every way into a ground plan checks: the numbers a corner, a wall and a pitch may take,
// and the outlines that bound a ground plan.
#include "model/groundplan/GrundrissGrenzen.h"
#include "geometry/NumberFunctions.h"
#include "sprache/common/ids/GroundPlanIds.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace grundriss_grenzen_test
{
namespace
{
// NaN compares false with every number, so a limit check written as "reject when below or above"
// would let it through. The cases using it pin down that it is refused.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Puts the corners at height 0 in the order given and adds no closing corner. An outline here ends
// at its last distinct corner, and repeating the first one is an error case of its own.
std::vector<CPunkt> Ecken(std::initializer_list<std::pair<double, double>> xy)
{
    std::vector<CPunkt> ecken;
    for (const auto& [x, y] : xy)
        ecken.emplace_back(x, y, 0.0);
    return ecken;
}

TEST(GrundrissGrenzen, OutlinesThatBoundNoGroundPlanAreNamed)
{
    // An nFehler of 0 means the outline is accepted. Several cases break more than one rule and so
    // fix the order of the checks: four equal corners also enclose no area, yet the side without
    // length is what must be reported. The sliver has sides about 5 m long and passes that check,
    // but its height of 1e-7 fails the area check.
    const struct
    {
        const char* pszFall;
        std::vector<CPunkt> ecken;
        UINT nFehler;
    } faelle[] = {
        {"a square", Ecken({{0, 0}, {10, 0}, {10, 8}, {0, 8}}), 0},
        {"the square clockwise", Ecken({{0, 8}, {10, 8}, {10, 0}, {0, 0}}), 0},
        {"far out, where digits are few", Ecken({{99990, 99990}, {100000, 99990}, {100000, 100000}}), 0},
        {"two corners", Ecken({{0, 0}, {10, 0}}), IDS_GRUNDRISS_ZU_WENIG_ECKEN},
        {"no corner", {}, IDS_GRUNDRISS_ZU_WENIG_ECKEN},
        {"a corner that is no number", Ecken({{0, 0}, {kNaN, 0}, {10, 8}}), IDS_GRUNDRISS_AUSSER_REICHWEITE},
        {"a corner at 1e12 m", Ecken({{0, 0}, {1e12, 0}, {10, 8}}), IDS_GRUNDRISS_AUSSER_REICHWEITE},
        {"four equal corners", Ecken({{3, 4}, {3, 4}, {3, 4}, {3, 4}}), IDS_GRUNDRISS_SEITE_OHNE_LAENGE},
        {"a square of 1e-9 m", Ecken({{0, 0}, {1e-9, 0}, {1e-9, 1e-9}, {0, 1e-9}}),
         IDS_GRUNDRISS_SEITE_OHNE_LAENGE},
        {"the first corner again at the end", Ecken({{0, 0}, {10, 0}, {10, 8}, {0, 0}}),
         IDS_GRUNDRISS_SEITE_OHNE_LAENGE},
        {"corners on a line", Ecken({{0, 0}, {5, 0}, {10, 0}}), IDS_GRUNDRISS_OHNE_FLAECHE},
        {"a sliver thinner than the tolerance", Ecken({{0, 0}, {10, 0}, {5, 1e-7}}),
         IDS_GRUNDRISS_OHNE_FLAECHE},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(GrundrissGrenzen::UmrissFehler(fall.ecken), fall.nFehler) << fall.pszFall;
}

TEST(GrundrissGrenzen, TheTurningOfAnOutlineIsItsSignedArea)
{
    // Summing x1*y2 - x2*y1 around the corners gives +160 here, twice the area of 80, so the
    // outline runs anticlockwise. The same square listed the other way gives -160. The L below
    // gives -312, for an area of 156.
    EXPECT_FALSE(GrundrissGrenzen::IsImUhrzeigersinn(Ecken({{0, 0}, {10, 0}, {10, 8}, {0, 8}})));
    EXPECT_TRUE(GrundrissGrenzen::IsImUhrzeigersinn(Ecken({{0, 8}, {10, 8}, {10, 0}, {0, 0}})));
    // An L, whose concave corner must not decide.
    EXPECT_TRUE(
        GrundrissGrenzen::IsImUhrzeigersinn(Ecken({{0, 0}, {0, 12}, {8, 12}, {8, 5}, {20, 5}, {20, 0}})));
}

TEST(GrundrissGrenzen, NumbersOfCornersWallsHeightsAndPitches)
{
    // Both ends of the range belong to it, on the negative side too.
    for (double d : {0.0, -100000.0, 100000.0})
        EXPECT_TRUE(GrundrissGrenzen::IsKoordinate(d)) << d;
    for (double d : {kNaN, 100000.5, -1e12, std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(GrundrissGrenzen::IsKoordinate(d)) << d;
    // A wall may have thickness 0, whereas a side may not have length 0, as the loops further down
    // show.
    for (double d : {0.0, 0.24, 10.0})
        EXPECT_TRUE(GrundrissGrenzen::IsWandstaerke(d)) << d;
    for (double d : {kNaN, -0.01, 10.5})
        EXPECT_FALSE(GrundrissGrenzen::IsWandstaerke(d)) << d;
    for (double d : {0.01, 10.0, 100000.0})
        EXPECT_TRUE(GrundrissGrenzen::IsSeitenlaenge(d)) << d;
    // 1e-9 is positive and still refused, so a side must exceed a tolerance and not just zero.
    for (double d : {kNaN, 0.0, 1e-9, -5.0, 100000.5})
        EXPECT_FALSE(GrundrissGrenzen::IsSeitenlaenge(d)) << d;
    for (double d : {0.0, 2.5, 100000.0})
        EXPECT_TRUE(GrundrissGrenzen::IsWandhoehe(d)) << d;
    for (double d : {kNaN, -2.0, 100000.5})
        EXPECT_FALSE(GrundrissGrenzen::IsWandhoehe(d)) << d;
    // The check takes radians. 90 degrees must still pass after the conversion, so the upper end
    // has to include the rounded value of a right angle.
    for (double dGrad : {0.0, 45.0, 90.0})
        EXPECT_TRUE(GrundrissGrenzen::IsNeigung(dGrad * kPi / 180.0)) << dGrad;
    for (double dGrad : {kNaN, -30.0, 120.0, 91.0})
        EXPECT_FALSE(GrundrissGrenzen::IsNeigung(dGrad * kPi / 180.0)) << dGrad;
}
} // namespace
} // namespace grundriss_grenzen_test
