/*
 * Checks a roof plane's record, whose pitch, overhang, eaves height, build-up depth and reference
 * height are tied by H = tan(alpha) * (R + U) + E - T / cos(alpha). The tests fill a record with
 * Setze or SetzeAlle, then let the Berechne methods solve the relation for one value, or let
 * PasseAn turn the plane through a given point. Angles are in radians, and a result of 1 means
 * done, 0 refused. Each value also carries a status that tells entered values from set ones. The
 * solver for the angle equation is tested on its own at the end.
 */
#include "model/roof/ProfilDaten.h"

#include "geometry/NumberFunctions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double kGrad = kPi / 180.0;

// A record of a 45° plane with overhang 0.5, eaves height 3.0 and build-up depth 0.2.
CProfilDaten Dach45()
{
    CProfilDaten p;
    EXPECT_EQ(1, p.SetzeAlle(45.0 * kGrad, 0.5, 3.0, 0.2, 0.0, 0.0, 0.0));
    return p;
}

TEST(CProfilDatenTest, RelationSolvedForEachValueGivesTheOthersBack)
{
    CProfilDaten p = Dach45();
    // By hand: tan(45°) * 0.5 + 3.0 - 0.2 / cos(45°) = 0.5 + 3.0 - 0.282843 = 3.217157.
    EXPECT_NEAR(3.217157, p.m_H.m_Value, 1e-6);
    EXPECT_EQ(CBasisWert::kSet, p.m_H.m_Status);

    // Zeroing the value makes sure 3.0 comes from the relation and not from before. The statuses
    // swap with it: the solved eaves height becomes set, and the height it was solved from becomes
    // entered.
    p.m_E.m_Value = 0.0;
    ASSERT_EQ(1, p.BerechneTraufhoehe());
    EXPECT_NEAR(3.0, p.m_E.m_Value, 1e-12);
    EXPECT_EQ(CBasisWert::kSet, p.m_E.m_Status);
    EXPECT_EQ(CBasisWert::kEntered, p.m_H.m_Status);

    p.m_U.m_Value = 0.0;
    ASSERT_EQ(1, p.BerechneUeberstand());
    EXPECT_NEAR(0.5, p.m_U.m_Value, 1e-12);
}

TEST(CProfilDatenTest, PatternThicknessCountsOnlyForPlanesLeaningOutwards)
{
    for (const double dGrad : {60.0, 120.0})
    {
        CProfilDaten p;
        // Null leaves overhang and eaves height out. With only E and D given, H is 2.0 at 60° and
        // 2.0 + 0.3 = 2.3 at 120°.
        ASSERT_EQ(1, p.Setze(dGrad * kGrad, nullptr, nullptr));
        p.m_E = Double(2.0);
        p.m_D = Double(0.3);
        ASSERT_EQ(1, p.BerechneHoehe());
        EXPECT_NEAR(dGrad > 90.0 ? 2.3 : 2.0, p.m_H.m_Value, 1e-12) << dGrad;
    }

    // Taking all values keeps only pitch and overhang of a plane that is not inclined inwards.
    CProfilDaten aussen;
    ASSERT_EQ(1, aussen.SetzeAlle(120.0 * kGrad, 0.5, 2.0, 0.1, 0.1, 0.1, 0.3));
    EXPECT_TRUE(aussen.m_T.IsUnset());
    EXPECT_TRUE(aussen.m_D.IsUnset());
    EXPECT_TRUE(aussen.m_B.IsUnset());
    EXPECT_FALSE(aussen.m_U.IsUnset());
}

TEST(CProfilDatenTest, InvalidPitchesAndVerticalPlanes)
{
    // The valid range is open at both ends: 0 and pi are refused like values outside it, and the
    // record then refuses further calculation.
    for (double dNeigung : {0.0, kPi, -0.1, 4.0})
    {
        CProfilDaten p;
        EXPECT_EQ(0, p.SetzeAlle(dNeigung, 0.5, 3.0, 0.2, 0.0, 0.0, 0.0)) << dNeigung;
        EXPECT_EQ(0, p.m_bGueltig);
        EXPECT_EQ(0, p.BerechneHoehe());
        EXPECT_EQ(0, p.PasseAn(1.0, 5.0, 0));
    }

    // A vertical plane is a valid record, but its tangent has no value, so eaves and reference
    // height stay unset and nothing can be solved or fitted.
    CProfilDaten giebel;
    ASSERT_EQ(1, giebel.SetzeAlle(kPi / 2.0, 0.5, 3.0, 0.2, 0.1, 0.1, 0.1));
    EXPECT_EQ(1, giebel.IstGiebel());
    EXPECT_TRUE(giebel.m_E.IsUnset());
    EXPECT_TRUE(giebel.m_H.IsUnset());
    EXPECT_FALSE(giebel.m_U.IsUnset());
    EXPECT_EQ(0, giebel.BerechneHoehe());
    EXPECT_EQ(0, giebel.PasseAn(1.0, 5.0, 1));
}

TEST(CProfilDatenTest, PassingThroughAPointKeepingTheEaves)
{
    CProfilDaten p;
    const double dU = 0.5;
    const double dE = 3.0;
    ASSERT_EQ(1, p.Setze(30.0 * kGrad, &dU, &dE));
    // The eaves lie at run -0.5 and height 3.0, so (1.5, 5.0) is 2.0 across and 2.0 up: 45°.
    ASSERT_EQ(1, p.PasseAn(1.5, 5.0, 0));
    EXPECT_NEAR(kPi / 4.0, p.m_Alpha.m_Value, 1e-12);
    EXPECT_NEAR(45.0, p.m_Alpha.m_Degrees, 1e-9);
    EXPECT_EQ(CBasisWert::kEntered, p.m_T.m_Status);

    // A point behind the eaves turns the plane outwards; one not above the eaves fits no plane.
    ASSERT_EQ(1, p.PasseAn(-2.5, 5.0, 0));
    EXPECT_NEAR(3.0 * kPi / 4.0, p.m_Alpha.m_Value, 1e-12);
    // The first point has no rise over the eaves, the second no run from them.
    EXPECT_EQ(0, p.PasseAn(1.5, 3.0, 0));
    EXPECT_EQ(0, p.PasseAn(-0.5, 5.0, 0));
}

TEST(CProfilDatenTest, PassingThroughAPointKeepingTheReferenceLine)
{
    // The reference line of Dach45 lies at run 0, height 3.217157; through (1, H + 1) the pitch
    // solves cos(t) − sin(t) = 0.2 on the same side of pi/2.
    for (int nModus : {1, 2})
    {
        CProfilDaten p = Dach45();
        const double dH = p.m_H.m_Value;
        ASSERT_EQ(1, p.PasseAn(1.0, dH + 1.0, nModus)) << nModus;
        const double t = p.m_Alpha.m_Value;
        // Divided by cos(t) this reads 1 = tan(t) + 0.2 / cos(t): the rise of 1 is the slope over
        // a run of 1 plus the upright share of the depth.
        EXPECT_NEAR(0.2, std::cos(t) - std::sin(t), 1e-12);
        EXPECT_GT(t, 0.0);
        EXPECT_LT(t, kPi / 2.0);
        // The relation holds again with the moved value.
        const double dHNeu = std::tan(t) * (p.m_R.m_Value + p.m_U.m_Value) + p.m_E.m_Value - p.m_T.m_Value / std::cos(t);
        EXPECT_NEAR(dH, dHNeu, 1e-9);
        // Mode 1 keeps the eaves height 3.0 and moves the overhang; mode 2 keeps the overhang 0.5
        // and moves the eaves height.
        EXPECT_NEAR(nModus == 1 ? 3.0 : 0.5, nModus == 1 ? p.m_E.m_Value : p.m_U.m_Value, 1e-12);
    }
}

TEST(LoeseWinkelGleichungTest, BothSolutionsInOneTurn)
{
    Winkel t1;
    Winkel t2;
    ASSERT_EQ(1, LoeseWinkelGleichung(t1, t2, 0.0, 1.0, 1.0));
    EXPECT_NEAR(kPi / 4.0, t1.m_Value, 1e-12);
    EXPECT_NEAR(5.0 * kPi / 4.0, t2.m_Value, 1e-12);

    struct Fall
    {
        double a, b, c;
    };
    // A zero b or c is refused. With b = c = 1 the reachable limit is sqrt(2), so 2.0 has no
    // solution, and sqrt(2) itself, where both solutions would coincide, is refused too.
    for (const Fall& f : {Fall{0.0, 0.0, 1.0}, Fall{0.0, 1.0, 0.0}, Fall{2.0, 1.0, 1.0}, Fall{std::sqrt(2.0), 1.0, 1.0}})
    {
        // A value other than 0 beforehand shows that a refused call clears the results.
        t1.SetBogenmass(1.0);
        EXPECT_EQ(0, LoeseWinkelGleichung(t1, t2, f.a, f.b, f.c)) << f.a << " " << f.b << " " << f.c;
        EXPECT_EQ(0.0, t1.m_Value);
        EXPECT_EQ(0.0, t2.m_Value);
        EXPECT_EQ(CBasisWert::kSet, t1.m_Status);
    }
}
} // namespace
