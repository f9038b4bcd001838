#include "geometry/MaschinenVektor.h"
#include "geometry/NumberFunctions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
::testing::AssertionResult VektorNahe(const Ma_Vektor& ist, const Ma_Vektor& soll)
{
    const Ma_Vektor d = ist - soll;
    if (std::sqrt(d.Skalarprodukt(d)) < 1e-9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << ist.x << ", " << ist.y << ", " << ist.z << ")";
}
} // namespace

TEST(MaschinenVektor, VectorArithmeticAndAngles)
{
    Ma_Vektor v;
    v.Set(2.0, kPi / 2, 0.0, TRUE);
    EXPECT_TRUE(VektorNahe(v, Ma_Vektor(0, 2, 0)));
    EXPECT_TRUE(VektorNahe(Ma_Vektor(1, 0, 0).Kreuzprodukt(Ma_Vektor(0, 1, 0)), Ma_Vektor(0, 0, 1)));
    EXPECT_TRUE(
        VektorNahe(2.0 * Ma_Vektor(1, 2, 3) - Ma_Vektor(1, 1, 1) + Ma_Vektor(0, 0, 1), Ma_Vektor(1, 3, 6)));
    EXPECT_DOUBLE_EQ(Ma_Vektor(0, -2, 0).GetWinkelXY(), 3 * kPi / 2);
    EXPECT_EQ(Ma_Vektor(0, 0, 5).GetWinkelXY(), 0.0);
    EXPECT_DOUBLE_EQ(Ma_Vektor(0, 0, 5).GetNeigungswinkel(), kPi / 2);
    EXPECT_EQ(Ma_Vektor().GetNeigungswinkel(), 0.0);

    Ma_Vektor kurz(1e-6, 0, 0);
    EXPECT_FALSE(kurz.Normiere());
    EXPECT_EQ(kurz.x, 1e-6);
    Ma_Vektor lang(3, 0, 4);
    EXPECT_TRUE(lang.Normiere());
    EXPECT_TRUE(VektorNahe(lang, Ma_Vektor(0.6, 0, 0.8)));
    lang.Leere();
    EXPECT_TRUE(VektorNahe(lang, Ma_Vektor()));
}

TEST(MaschinenVektor, DegreesAndSides)
{
    EXPECT_DOUBLE_EQ(GradZuBogen(90.0), kPi / 2);
    EXPECT_DOUBLE_EQ(BogenZuGrad(kPi), 180.0);
    const int faelle[][2] = {{0, 4}, {-4, 4}, {4, 4}, {5, 1}, {9, 1}, {-1, 3}, {8, 4}, {1, 1}};
    for (const auto& f : faelle)
        EXPECT_EQ(ZyklischeSeite(f[0]), f[1]) << f[0];
}

TEST(MaschinenVektor, MachineAngleConventions)
{
    struct Fall
    {
        int nModus;
        double alpha, beta, alphaSoll, betaSoll;
    };
    const Fall faelle[] = {
        {1, 30, 60, 210, 30},  {1, 30, 120, 30, 30}, {0, 30, 60, 150, 30},
        {0, 30, 120, 330, 30}, {7, 30, 60, -1, -1},
    };
    for (const Fall& f : faelle)
    {
        double a = -1, b = -1;
        MaschinenWinkel(f.alpha, f.beta, a, b, f.nModus);
        EXPECT_DOUBLE_EQ(a, f.alphaSoll) << f.nModus << " " << f.beta;
        EXPECT_DOUBLE_EQ(b, f.betaSoll) << f.nModus << " " << f.beta;
    }
}

TEST(MaschinenVektor, CutCarriedToAnotherSide)
{
    const Ma_Vektor P(2.0, 0.05, 0.0);
    const double B = 0.1, H = 0.2;

    // Side 1: the angles stay, the base point is (P.x, 0, 0); the plane square to the member
    // (normal (1, 0, 0)) meets the edge at P.x.
    Ma_Vektor ecke, position;
    double a1 = 0, b1 = 0;
    UebertrageAufSeite(1, P, ecke, position, B, H, -90, 90, a1, b1, 2);
    EXPECT_TRUE(VektorNahe(ecke, Ma_Vektor(2, 0, 0)));
    EXPECT_TRUE(VektorNahe(position, Ma_Vektor(2, 0, 0)));
    EXPECT_EQ(a1, -90.0);
    EXPECT_EQ(b1, 90.0);
    // A plumb plane turned 30° off square meets the edge P.y / tan 60° beyond P.x; measured from
    // the far end (reference end 3) its first angle is taken negated and it meets the edge before.
    const double dVersatz = 0.05 / std::tan(kPi / 3);
    UebertrageAufSeite(1, P, ecke, position, B, H, -60, 90, a1, b1, 2);
    EXPECT_NEAR(position.x, 2 + dVersatz, 1e-12);
    UebertrageAufSeite(1, P, ecke, position, B, H, -60, 90, a1, b1, 3);
    EXPECT_NEAR(position.x, 2 - dVersatz, 1e-12);
    EXPECT_EQ(a1, -60.0) << "the angles given back are the description's";

    // Side 3: two quarter turns, each turn's result the next one's input; the base point is the
    // far corner (P.x, B, H).
    double a = 0, b = 0;
    SeitenWinkel(60, 80, a, b);
    double a3 = 0, b3 = 0;
    SeitenWinkel(a, b, a3, b3);
    double a2 = 0, b2 = 0;
    UebertrageAufSeite(3, P, ecke, position, B, H, 60, 80, a2, b2, 2);
    EXPECT_TRUE(VektorNahe(ecke, Ma_Vektor(2, B, H)));
    EXPECT_DOUBLE_EQ(a2, a3);
    EXPECT_DOUBLE_EQ(b2, b3);
    EXPECT_EQ(position.y, 0.0);
    EXPECT_EQ(position.z, 0.0);

    // A level plane never meets the edges along the axis: the crossing stays at the origin.
    UebertrageAufSeite(2, P, ecke, position, B, H, 0, 0, a2, b2, 2);
    EXPECT_TRUE(VektorNahe(position, Ma_Vektor(0, 0, 0)));
}

TEST(MaschinenVektor, MachiningPlaneMeetsLines)
{
    // a = 0, b = 90°: the plane y = 1 through (0, 1, 0).
    const Ma_Ebene ebene(Ma_Vektor(0, 1, 0), 0.0, kPi / 2);
    Ma_Vektor treffer(9, 9, 9);
    EXPECT_TRUE(ebene.Schnittpunkt(treffer, Ma_Vektor(3, 0, 2), Ma_Vektor(0, 2, 0)));
    EXPECT_TRUE(VektorNahe(treffer, Ma_Vektor(3, 1, 2)));
    treffer = Ma_Vektor(9, 9, 9);
    EXPECT_FALSE(ebene.Schnittpunkt(treffer, Ma_Vektor(3, 0, 2), Ma_Vektor(1, 0, 0)));
    EXPECT_TRUE(VektorNahe(treffer, Ma_Vektor(9, 9, 9)));
    // Only a line within the squared tolerance counts as parallel: a slope of 1e-7 still meets.
    EXPECT_TRUE(ebene.Schnittpunkt(treffer, Ma_Vektor(3, 0, 2), Ma_Vektor(1, 1e-7, 0)));
    EXPECT_NEAR(treffer.x, 3 + 1e7, 1.0);
    // Both angles 0: the level plane through the point.
    const Ma_Ebene waagerecht(Ma_Vektor(4, 5, 0.3), 0.0, 0.0);
    EXPECT_TRUE(waagerecht.Schnittpunkt(treffer, Ma_Vektor(1, 1, 0), Ma_Vektor(0, 0, 2)));
    EXPECT_TRUE(VektorNahe(treffer, Ma_Vektor(1, 1, 0.3)));
    EXPECT_FALSE(waagerecht.Schnittpunkt(treffer, Ma_Vektor(1, 1, 0), Ma_Vektor(1, 1, 0)));
    // a turns the tilted plane's normal about the vertical: a = 90°, b = 90° faces −x.
    const Ma_Ebene gedreht(Ma_Vektor(0, 0, 0), kPi / 2, kPi / 2);
    EXPECT_TRUE(VektorNahe(gedreht.GetNormale(), Ma_Vektor(-1, 0, 0)));
}
