// The outlines of a dormer's wall planes on a main roof of 45° that kinks to 30° at (2, 2): the
// cheeks of a shed dormer vertical or leaning in, the right cheek the mirror of the left, the ridge
// dormer's gable front, and the front-only kinds.
#include "model/computation/dormers/GaupenWaende.h"

#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/openings/Gaupe.h"
#include "model/openings/GaupenProfil.h"

#include "model/carriers/TraegerMultiPlane.h"
#include "model/roof/DachKoerper.h"
#include "model/tests/GaupenTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gaupen_waende_test
{
namespace
{
constexpr double kGrad = kPi / 180.0;

CGaupenProfil Dach()
{
    return CGaupenProfil({{0.0, 0.0}, {2.0, 2.0}}, 30 * kGrad);
}

// Front at 1 into the roof, its left edge at x = 1, 2 wide, 3 high, eaves at 1.5.
CRefPointer<CGaupe> Gaupe(int nArt, double dBreite2 = 2.0)
{
    CRefPointer<CGaupe> pGaupe(new CGaupe);
    pGaupe->m_Art = Int(nArt);
    pGaupe->m_Abstand = 1.0;
    pGaupe->m_Versatz = 1.0;
    pGaupe->m_Breite = 2.0;
    pGaupe->m_Breite2 = dBreite2;
    pGaupe->m_Hoehe = 3.0;
    pGaupe->m_Hoehenversatz = 1.5;
    pGaupe->m_dBasishoehe = 3.0;
    return pGaupe;
}

void ErwartePunkt(const CPunkt& p, double x, double y, double z, const char* was)
{
    EXPECT_NEAR(p.x, x, 1e-9) << was;
    EXPECT_NEAR(p.y, y, 1e-9) << was;
    EXPECT_NEAR(p.z, z, 1e-9) << was;
}

TEST(GaupenWaende, AShedDormerHasVerticalOrLeaningCheeks)
{
    const double d1 = 2.0 + 1.0 / std::tan(30 * kGrad);
    for (const double dBreite2 : {2.0, 1.0})
    {
        const auto waende = GaupenWandUmrisse(*Gaupe(CGaupe::kSchlepp, dBreite2), Dach());
        ASSERT_EQ(waende.size(), 3u);
        EXPECT_EQ(waende[0].nSeite, 1);
        EXPECT_EQ(waende[0].nArt, CTraegerFlaeche::kArtGaupenFront);
        EXPECT_EQ(waende[1].nSeite, 4);
        EXPECT_EQ(waende[1].nArt, CTraegerFlaeche::kArtGaupenWand4);
        EXPECT_EQ(waende[2].nSeite, 2);
        EXPECT_EQ(waende[2].nArt, CTraegerFlaeche::kArtGaupenWand2);

        // The left cheek, reversed: the roof's kink, foot, eaves, top.
        const auto& links = waende[1].punkte;
        ASSERT_EQ(links.size(), 4u);
        const double dEinzug = (2.0 - dBreite2) / 2;
        ErwartePunkt(links[0], 1.0 + (2.0 - 1.0) / (d1 - 1.0) * dEinzug, 2.0, 2.0, "kink");
        ErwartePunkt(links[1], 1.0, 1.0, 1.0, "foot");
        ErwartePunkt(links[2], 1.0, 1.0, 1.5, "eaves");
        ErwartePunkt(links[3], 1.0 + dEinzug, d1, 3.0, "top");

        // The right cheek is the exact mirror at x = 2, the face turned the other way.
        const auto& rechts = waende[2].punkte;
        ASSERT_EQ(rechts.size(), links.size());
        for (size_t i = 0; i < links.size(); ++i)
        {
            const CPunkt& l = links[links.size() - 1 - i];
            ErwartePunkt(rechts[i], 4.0 - l.x, l.y, l.z, "mirror");
        }

        // The front between the foot and the eaves across the width.
        ASSERT_EQ(waende[0].punkte.size(), 4u);
        ErwartePunkt(waende[0].punkte[0], 3.0, 1.0, 1.0, "front foot right");
        ErwartePunkt(waende[0].punkte[3], 1.0, 1.0, 1.0, "front foot left");
    }
}

TEST(GaupenWaende, AGableDormerHasAGableAndVerticalCheeks)
{
    const auto waende = GaupenWandUmrisse(*Gaupe(CGaupe::kGiebel), Dach());
    ASSERT_EQ(waende.size(), 3u);
    const auto& front = waende[0].punkte;
    ASSERT_EQ(front.size(), 5u);
    ErwartePunkt(front[2], 2.0, 1.0, 3.0, "ridge");
    for (const CPunkt& p : waende[1].punkte)
        EXPECT_NEAR(p.x, 1.0, 1e-12);
    // Up to where the main roof reaches the eaves height.
    ErwartePunkt(waende[1].punkte.back(), 1.0, 1.5, 1.5, "cheek top");
}

TEST(GaupenWaende, TriangularAndTrapezoidDormersHaveOnlyAFront)
{
    const auto dreieck = GaupenWandUmrisse(*Gaupe(CGaupe::kDreieck), Dach());
    ASSERT_EQ(dreieck.size(), 1u);
    EXPECT_EQ(dreieck[0].nSeite, 1);
    ASSERT_EQ(dreieck[0].punkte.size(), 3u);
    ErwartePunkt(dreieck[0].punkte[1], 1.0, 1.0, 3.0, "apex above the centre");
    ErwartePunkt(dreieck[0].punkte[0], 2.0, 1.0, 1.0, "right foot");
    ErwartePunkt(dreieck[0].punkte[2], 0.0, 1.0, 1.0, "left foot");

    auto pTrapez = Gaupe(CGaupe::kTrapez);
    pTrapez->m_TrapezLaenge = 0.5;
    const auto trapez = GaupenWandUmrisse(*pTrapez, Dach());
    ASSERT_EQ(trapez.size(), 1u);
    ASSERT_EQ(trapez[0].punkte.size(), 4u);
    ErwartePunkt(trapez[0].punkte[0], 3.5, 1.0, 1.0, "right foot");

    EXPECT_TRUE(GaupenWandUmrisse(*Gaupe(CGaupe::kRund), Dach()).empty())
        << "the curved kinds build their own";
}
} // namespace
} // namespace gaupen_waende_test

namespace gaupen_waende_test
{
namespace
{
// A shed dormer 2 wide, 1 into the first roof plane of a square house at 30° from eaves 2.5, with
// its roof and carrier bodies.
class GaupenWaendeImKoerper : public GaupeAufHaus
{
protected:
    void SetUp() override
    {
        GaupeAufHaus::SetUp();
        Dach30Grad();
        gaupe.m_Art = Int(CGaupe::kSchlepp);
        gaupe.m_Abstand = 1.0;
        gaupe.m_Versatz = 1.0;
        gaupe.m_Breite = 2.0;
        gaupe.m_Breite2 = 2.0;
        gaupe.m_Hoehe = 3.5;
        gaupe.m_Hoehenversatz = 1.5;
    }
};

TEST_F(GaupenWaendeImKoerper, EachWallPlaneIsBoundToItsSideWithItsKind)
{
    EineFlaeche(*gaupe.m_pDachKoerper);
    BerechneGaupenWaende(gaupe);
    CTraegerMultiPlane& koerper = *gaupe.m_pTraegerKoerper;
    ASSERT_EQ(koerper.GetAnzahlFlaechen(), 3);
    for (const auto& [nSeite, nArt] :
         {std::pair{1, CTraegerFlaeche::kArtGaupenFront}, std::pair{4, CTraegerFlaeche::kArtGaupenWand4},
          std::pair{2, CTraegerFlaeche::kArtGaupenWand2}})
    {
        const CTraegerPtrArray* pFlaechen = koerper.FindKennungsListe(gaupe.GetHausseite(nSeite));
        ASSERT_TRUE(pFlaechen && pFlaechen->GetSize() == 1) << "side " << nSeite;
        EXPECT_EQ(pFlaechen->GetAt(pFlaechen->m_nBase)->GetArt(), nArt) << "side " << nSeite;
    }
}

TEST_F(GaupenWaendeImKoerper, ADormerWhoseRoofBodyHasNoFacesGetsNoWallPlanes)
{
    // The planes of an earlier computation go too.
    EineFlaeche(*gaupe.m_pTraegerKoerper);
    BerechneGaupenWaende(gaupe);
    EXPECT_TRUE(gaupe.m_pTraegerKoerper->IsLeer());

    // Without either body there is nothing to build into or from.
    const auto wirft = [&] { return WirftNullzeiger([&] { BerechneGaupenWaende(gaupe); }); };
    gaupe.m_pTraegerKoerper = nullptr;
    EXPECT_TRUE(wirft()) << "no carrier body";
    gaupe.m_pTraegerKoerper = new CTraegerMultiPlane;
    gaupe.m_pDachKoerper = nullptr;
    EXPECT_TRUE(wirft()) << "no roof body";
}
} // namespace
} // namespace gaupen_waende_test
