// The reference edges of a carrier plane: F and S by the plane's slope and the bottom-first
// switch, the tolerance ties, the joist layer that gives a level plane its directions, and a plane
// without boundary.
#include "model/computation/sets/BezugsKanten.h"

#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/tests/TraegerTestHilfen.h"
#include "model/walls/Gefach.h"

#include <gtest/gtest.h>

namespace bezugs_kanten_test
{
namespace
{
struct Fall
{
    const char* name;
    bool bWaagerecht;
    BOOL bUntenZuerst;
    CPunkt erwartetF;
    CPunkt erwartetS;
};

// A wall face 4 long and 2 high running along x, and a level plane of the same size; both start at
// the origin and run (0,0), (4,0), (4,2), (0,2) in their frame.
CRefPointer<CTraegerFlaeche> Flaeche(bool bWaagerecht)
{
    return bWaagerecht ? TraegerRechteck(0, 4, 0, 2)
                       : TraegerRechteck(0, 4, 0, 2, CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(0, 0, 1));
}

class BezugsKantenTest : public ::testing::TestWithParam<Fall>
{
};

TEST_P(BezugsKantenTest, ChoosesFAndSByPositionAndSwitch)
{
    const Fall& fall = GetParam();
    const auto pFlaeche = Flaeche(fall.bWaagerecht);
    ASSERT_NEAR(pFlaeche->GetRichtung(), 0.0, 1e-9) << "the frame runs along x";

    CPunkt p1(9, 9, 9), p2(9, 9, 9);
    ASSERT_EQ(GetBezugsPunkte(*pFlaeche, p1, p2, fall.bUntenZuerst), 1);
    EXPECT_TRUE(p1 == fall.erwartetF) << p1.x << " " << p1.y << " " << p1.z;
    EXPECT_TRUE(p2 == fall.erwartetS) << p2.x << " " << p2.y << " " << p2.z;

    // The edges before F and S end where F and S start.
    CTraegerKante *pVorF = nullptr, *pF = nullptr, *pVorS = nullptr, *pS = nullptr;
    ASSERT_TRUE(FindeBezugsKanten(*pFlaeche, pVorF, pF, pVorS, pS, fall.bUntenZuerst));
    const CKurve* pKurve = pFlaeche->GetAussenKurve();
    EXPECT_TRUE(*pF->GetAnfangsPunkt(pKurve) == fall.erwartetF);
    EXPECT_TRUE(*pS->GetAnfangsPunkt(pKurve) == fall.erwartetS);
    EXPECT_TRUE(*pVorF->GetEndPunkt(pKurve) == *pF->GetAnfangsPunkt(pKurve));
    EXPECT_TRUE(*pVorS->GetEndPunkt(pKurve) == *pS->GetAnfangsPunkt(pKurve));
}

// A level plane outside any joist layer is measured by height alone, so all its corners tie: F
// stays the first edge, and S with the switch clear becomes the last one.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, BezugsKantenTest,
    ::testing::Values(Fall{"WandUntenZuerst", false, TRUE, CPunkt(0, 0, 0), CPunkt(4, 0, 2)},
                      Fall{"WandSeiteZuerst", false, FALSE, CPunkt(0, 0, 2), CPunkt(4, 0, 0)},
                      Fall{"WaagerechtUntenZuerst", true, TRUE, CPunkt(0, 0, 0), CPunkt(0, 0, 0)},
                      Fall{"WaagerechtSeiteZuerst", true, FALSE, CPunkt(0, 0, 0), CPunkt(0, 2, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

// The joists of the layer run along x; the layer's level lines, and so the positions, along y.
class FBalkenDienste : public CTraegerFlaechenDienste
{
public:
    BOOL GetBalkenWinkel(const CTraegerFlaeche&, double& dWinkel) const override
    {
        dWinkel = kPi;
        return TRUE;
    }
};

TEST(BezugsKanten, ALevelPlaneTakesTheJoistLayersDirections)
{
    FBalkenDienste dienste;
    CScopedInstall<CTraegerFlaechenDienste> installiert(&dienste);
    CRefPointer<CTraegerMultiPlane> pKoerper(new CTraegerMultiPlane);
    auto ecken = PunkteAus({CPunkt(0, 0, 0), CPunkt(4, 0, 0), CPunkt(4, 2, 0), CPunkt(0, 2, 0)});
    CTraegerFlaeche* pBoden = pKoerper->AddFlaeche(ecken, TRUE);
    auto lageEcken = PunkteAus({CPunkt(0, 0, 3), CPunkt(4, 0, 3), CPunkt(4, 2, 3), CPunkt(0, 2, 3)});
    CTraegerFlaeche* pLage = pKoerper->AddFlaeche(lageEcken, TRUE);
    ASSERT_TRUE(pBoden && pLage);
    pLage->SetArt(0, CTraegerFlaeche::kArtBalkenlage);

    // Until the layer holds a bay of the plane, the plane is measured by height alone.
    CPunkt p1, p2;
    ASSERT_EQ(GetBezugsPunkte(*pBoden, p1, p2, TRUE), 1);
    EXPECT_TRUE(p1 == CPunkt(0, 0, 0));
    EXPECT_TRUE(p2 == CPunkt(0, 0, 0));

    // Position along y, "height" against x: the first of the lowest positions with the larger x,
    // the last of the largest positions with the smaller x.
    CRefPointer<CGefach> pGefach(new CGefach);
    pGefach->Traeger = pBoden;
    pLage->AddGefach(pGefach);
    ASSERT_EQ(GetBezugsPunkte(*pBoden, p1, p2, TRUE), 1);
    EXPECT_TRUE(p1 == CPunkt(4, 0, 0)) << p1.x << " " << p1.y;
    EXPECT_TRUE(p2 == CPunkt(0, 2, 0)) << p2.x << " " << p2.y;
}

TEST(BezugsKanten, PointsWithinTheToleranceCountAsEqual)
{
    // The second corner lies lower than the first, but by less than the tolerance: the heights tie
    // and the smaller position keeps the first edge as F.
    const double d = GeoEps() * 0.5;
    const auto pFlaeche =
        TraegerVieleck({CPunkt(0, 0, 0), CPunkt(4, 0, -d), CPunkt(4, 0, 2), CPunkt(0, 0, 2)});
    CPunkt p1, p2;
    ASSERT_EQ(GetBezugsPunkte(*pFlaeche, p1, p2, TRUE), 1);
    EXPECT_NEAR(p1.x, 0.0, 1e-12);
    EXPECT_NEAR(p2.z, 2.0, 1e-12);
}

TEST(BezugsKanten, WithoutBoundaryNoEdgesAndPointsUntouched)
{
    CTraegerFlaeche leer;
    CTraegerKante dummy;
    CTraegerKante *pVorF = &dummy, *pF = &dummy, *pVorS = &dummy, *pS = &dummy;
    EXPECT_FALSE(FindeBezugsKanten(leer, pVorF, pF, pVorS, pS, TRUE));
    EXPECT_EQ(pVorF, nullptr);
    EXPECT_EQ(pF, nullptr);
    EXPECT_EQ(pVorS, nullptr);
    EXPECT_EQ(pS, nullptr);

    CPunkt p1(1, 2, 3), p2(4, 5, 6);
    EXPECT_EQ(GetBezugsPunkte(leer, p1, p2, FALSE), 0);
    EXPECT_TRUE(p1 == CPunkt(1, 2, 3));
    EXPECT_TRUE(p2 == CPunkt(4, 5, 6));
}
} // namespace
} // namespace bezugs_kanten_test
