// A wall opening's outline moved out to its rough opening: the outer sides to the span's bounds,
// the other edges by the frame offsets of their sides, each vertex where its moved edges cross.
#include "model/openings/UmrissVersatz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace umriss_versatz_test
{
struct Fall
{
    std::string name;
    std::vector<CPunkt> umriss;
    double dLinks;
    double dRechts;
    SRahmenAbstaende abstaende;
    std::vector<CPunkt> erwartet;
};

class UmrissVersatz : public ::testing::TestWithParam<Fall>
{
};

// The unit direction of edge i in the plane of the first and third axes.
CPunkt Richtung(const std::vector<CPunkt>& punkte, std::size_t i)
{
    CPunkt d = punkte[(i + 1) % punkte.size()] - punkte[i];
    d.y = 0.0;
    const double l = std::hypot(d.x, d.z);
    return CPunkt(d.x / l, 0.0, d.z / l);
}

TEST_P(UmrissVersatz, MovesEverySideSquareToItselfAndCrossesTheMovedSides)
{
    const Fall& fall = GetParam();
    std::vector<CPunkt> punkte = fall.umriss;
    VersetzeUmriss(punkte, fall.dLinks, fall.dRechts, fall.abstaende);
    ASSERT_EQ(punkte.size(), fall.erwartet.size());
    for (std::size_t i = 0; i < punkte.size(); ++i)
    {
        EXPECT_NEAR(punkte[i].x, fall.erwartet[i].x, 1e-9) << i;
        EXPECT_NEAR(punkte[i].y, fall.umriss[i].y, 1e-12) << i << ": the second coordinate stays";
        EXPECT_NEAR(punkte[i].z, fall.erwartet[i].z, 1e-9) << i;
        // Every moved edge runs along its original.
        const CPunkt alt = Richtung(fall.umriss, i);
        const CPunkt neu = Richtung(punkte, i);
        EXPECT_NEAR(alt.x * neu.z - alt.z * neu.x, 0.0, 1e-9) << "edge " << i;
    }
}

const double r2 = std::sqrt(2.0);

INSTANTIATE_TEST_SUITE_P(
    Auswechslung, UmrissVersatz,
    ::testing::Values(
        // The sides on the outline's extremes reach the bounds; bottom down, top up.
        Fall{"Rectangle",
             {CPunkt(1, 0.2, 0.5), CPunkt(2, 0.2, 0.5), CPunkt(2, 0.2, 1.7), CPunkt(1, 0.2, 1.7)},
             0.9,
             2.2,
             {0.05, 0.03, 0.01, 0.02},
             {CPunkt(0.9, 0, 0.47), CPunkt(2.2, 0, 0.47), CPunkt(2.2, 0, 1.75), CPunkt(0.9, 0, 1.75)}},
        // The sloped tops move square to themselves by the top offset.
        Fall{"Gable",
             {CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(1, 0, 1), CPunkt(0.5, 0, 1.5), CPunkt(0, 0, 1)},
             -0.1,
             1.2,
             {0.1, 0.05, 0.02, 0.02},
             {CPunkt(-0.1, 0, -0.05), CPunkt(1.2, 0, -0.05), CPunkt(1.2, 0, 2 + 0.1 * r2 - 1.2),
              CPunkt(0.5, 0, 1.5 + 0.1 * r2), CPunkt(-0.1, 0, 1 + 0.1 * r2 - 0.1)}},
        // A side going up inside the outline takes the right offset, not the bound.
        Fall{"Step",
             {CPunkt(0, 0, 0), CPunkt(2, 0, 0), CPunkt(2, 0, 1), CPunkt(1, 0, 1), CPunkt(1, 0, 2),
              CPunkt(0, 0, 2)},
             0.0,
             2.5,
             {0.0, 0.0, 0.04, 0.03},
             {CPunkt(0, 0, 0), CPunkt(2.5, 0, 0), CPunkt(2.5, 0, 1), CPunkt(1.03, 0, 1), CPunkt(1.03, 0, 2),
              CPunkt(0, 0, 2)}}),
    [](const ::testing::TestParamInfo<Fall>& info) { return info.param.name; });

TEST(UmrissVersatzRand, FewerThanThreePointsStay)
{
    std::vector<CPunkt> punkte{CPunkt(0, 0, 0), CPunkt(1, 0, 0)};
    VersetzeUmriss(punkte, -1.0, 2.0, {0.1, 0.1, 0.1, 0.1});
    ASSERT_EQ(punkte.size(), 2u);
    EXPECT_DOUBLE_EQ(punkte[1].x, 1.0);
}
} // namespace umriss_versatz_test
