// The width split of a hip rafter between its two roof sides, on two faces that meet at a hip line.

#include "model/roofmembers/Gratverschiebung.h"

#include "geometry/AffineAbbildung.h"
#include "geometry/ObjKante.h"
#include "geometry/tests/MultiPlaneTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
constexpr double kGrad = std::numbers::pi / 180.0;

// Two faces falling away from the hip line along x from the origin, side +y at pitch alphaPlus,
// side −y at pitch alphaMinus, turned about z by the plan angle.
struct Walm
{
    Walm(double alphaPlus, double alphaMinus, double dPlanwinkel)
    {
        const CAffineAbbildung drehung(CPunkt(0, 0, 1), dPlanwinkel, nullptr);
        const auto ecke = [&](double x, double y, double dNeigung)
        { return drehung.GetBild(CPunkt(x, y, -std::fabs(y) * std::tan(dNeigung))); };
        const CPunkt a = drehung.GetBild(CPunkt(0, 0, 0));
        const CPunkt b = drehung.GetBild(CPunkt(4, 0, 0));
        koerper = AusFlaechen({{a, b, ecke(4, 2, alphaPlus), ecke(0, 2, alphaPlus)},
                               {b, a, ecke(0, -2, alphaMinus), ecke(4, -2, alphaMinus)}});
        for (int i = 1; i <= 4 && !pGrat; ++i)
            if (CObjKante* pKante = koerper->GetFlaeche(1)->GetKante(i, FALSE);
                pKante->GetRichtung().IsParallel(b - a))
                pGrat = pKante;
    }
    // The pitch of the plane the split counts as side A: the edge's forward face.
    double PitchA(double alphaPlus, double alphaMinus) const
    {
        return pGrat->GetFlaecheVorwaerts(TRUE) == koerper->GetFlaeche(1) ? alphaPlus : alphaMinus;
    }
    Koerper koerper;
    CObjKante* pGrat = nullptr;
};
} // namespace

TEST(Gratverschiebung, TheWidthSplitsByTheTwoPitchesInAnyPlanDirection)
{
    for (const double dPlanwinkel : {0.0, 50.0 * kGrad})
    {
        SCOPED_TRACE(dPlanwinkel);
        const Walm walm(30.0 * kGrad, 45.0 * kGrad, dPlanwinkel);
        ASSERT_NE(walm.pGrat, nullptr);
        double wA = 0.0, wB = 0.0;
        ASSERT_TRUE(BerechneGratverschiebung(wA, wB, 0.16, walm.pGrat));
        const bool bDreissigIstA = walm.PitchA(30.0 * kGrad, 45.0 * kGrad) == 30.0 * kGrad;
        EXPECT_NEAR(wA, bDreissigIstA ? 0.101436 : 0.058564, 1e-6);
        EXPECT_NEAR(wA + wB, 0.16, 1e-12);
    }
}

TEST(Gratverschiebung, ASymmetricHipHalvesAndALevelSideOrNoWidthGivesNoSplit)
{
    const Walm symmetrisch(45.0 * kGrad, 45.0 * kGrad, 0.3);
    double wA = -1.0, wB = -1.0;
    ASSERT_TRUE(BerechneGratverschiebung(wA, wB, 0.16, symmetrisch.pGrat));
    EXPECT_NEAR(wA, 0.08, 1e-12);
    EXPECT_NEAR(wB, 0.08, 1e-12);

    const Walm eben(30.0 * kGrad, 0.0, 0.0);
    wA = wB = -1.0;
    EXPECT_FALSE(BerechneGratverschiebung(wA, wB, 0.16, eben.pGrat)) << "a level side";
    EXPECT_FALSE(BerechneGratverschiebung(wA, wB, 0.0, symmetrisch.pGrat)) << "no width";
    const CRefPointer<CObjKante> pLose(new CObjKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0)));
    EXPECT_FALSE(BerechneGratverschiebung(wA, wB, 0.16, pLose)) << "no faces";
    EXPECT_FALSE(BerechneGratverschiebung(wA, wB, 0.16, nullptr));
    EXPECT_EQ(wA, -1.0);
    EXPECT_EQ(wB, -1.0);
}
