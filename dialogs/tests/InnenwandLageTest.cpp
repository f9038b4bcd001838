// The interior-wall placement and its inverse: the values measured from any corner of a slanted
// reference wall put the wall back where it stood, beyond a half turn too, and a corner whose face
// has no length measures nothing.
#include "dialogs/groundplan/InnenwandLage.h"

#include "geometry/NumberFunctions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A wall at 30 degrees, 0.3 thick: face A-B and face C-D, 5 long.
std::array<CPunkt, 4> SchraegeWand()
{
    const double c = std::cos(kPi / 6);
    const double s = std::sin(kPi / 6);
    const CPunkt a(1, 2, 0);
    const CPunkt c0(a.x + 0.3 * s, a.y - 0.3 * c, 0);
    return {a, CPunkt(a.x + 5 * c, a.y + 5 * s, 0), c0, CPunkt(c0.x + 5 * c, c0.y + 5 * s, 0)};
}

TEST(InnenwandLage, TheValuesMeasuredFromEachCornerPutTheWallBackWhereItStood)
{
    const std::array<CPunkt, 4> ecken = SchraegeWand();
    const CPunkt start(3.5, 3.8, 0);
    for (const double dRichtung : {0.3, 1.9, 4.4})
        for (int nEcke = 0; nEcke < 4; ++nEcke)
            for (const bool bAbsolut : {false, true})
            {
                SCOPED_TRACE(testing::Message() << "corner " << nEcke << ", direction " << dRichtung
                                                << (bAbsolut ? ", absolute" : ", from C-D"));
                const CPunkt ende(start.x + 2.5 * std::cos(dRichtung), start.y + 2.5 * std::sin(dRichtung),
                                  0);
                SInnenwandLage lage{nEcke};
                ASSERT_TRUE(InnenwandLageAus(ecken, start, ende, bAbsolut, lage));
                EXPECT_NEAR(lage.dLaenge, 2.5, 1e-12);
                CPunkt s;
                CPunkt e;
                ASSERT_TRUE(InnenwandPunkte(ecken, lage, bAbsolut, s, e));
                EXPECT_NEAR(s.x, start.x, 1e-12);
                EXPECT_NEAR(s.y, start.y, 1e-12);
                EXPECT_NEAR(e.x, ende.x, 1e-12);
                EXPECT_NEAR(e.y, ende.y, 1e-12);
            }
}

TEST(InnenwandLage, CornersAAndBCountTheDistanceAcrossToTheSameSide)
{
    const std::array<CPunkt, 4> ecken = SchraegeWand();
    CPunkt sA, sB, e;
    ASSERT_TRUE(InnenwandPunkte(ecken, {0, 0.0, 1.0, 1.0, 0.0}, false, sA, e));
    ASSERT_TRUE(InnenwandPunkte(ecken, {1, 0.0, 1.0, 1.0, 0.0}, false, sB, e));
    // Both one metre to the left of the face A-B, seen along it.
    const CPunkt links(-std::sin(kPi / 6), std::cos(kPi / 6), 0);
    EXPECT_NEAR((sA.x - ecken[0].x) * links.x + (sA.y - ecken[0].y) * links.y, 1.0, 1e-12);
    EXPECT_NEAR((sB.x - ecken[1].x) * links.x + (sB.y - ecken[1].y) * links.y, 1.0, 1e-12);
}

TEST(InnenwandLage, AFaceWithoutLengthMeasuresNothing)
{
    const CPunkt p(1, 1, 0);
    const std::array<CPunkt, 4> ecken{p, p, p, CPunkt(4, 1, 0)};
    SInnenwandLage lage{0, 7.0, 7.0, 7.0, 7.0};
    CPunkt s(9, 9, 0);
    CPunkt e(9, 9, 0);
    EXPECT_FALSE(InnenwandLageAus(ecken, CPunkt(2, 2, 0), CPunkt(3, 3, 0), false, lage));
    EXPECT_FALSE(InnenwandPunkte(ecken, lage, false, s, e));
    EXPECT_EQ(lage.dLaengs, 7.0) << "the values stay";
    EXPECT_EQ(s.x, 9.0) << "the points stay";
    lage.nEcke = 2;
    EXPECT_TRUE(InnenwandLageAus(ecken, CPunkt(2, 2, 0), CPunkt(3, 3, 0), false, lage))
        << "the face C-D has a length";
}
} // namespace
