// Wall markers on members: the distances along a member at which the walls' lines cross it in plan.
#include "model/groundplan/HausGrundMarker.h"
#include "model/members/Holz.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "geometry/AffineAbbildung.h"
#include "geometry/NumberFunctions.h"

#include <gtest/gtest.h>

namespace
{
constexpr double kRecht = kPi / 2;

class HausGrundMarker : public ProjektSpeicherTest
{
protected:
    // A square ground plan 4 by 4 from the corner, its walls 0.3 thick inside the outline.
    void Quadrat(double x, double y)
    {
        NeuerHausGrund(*m_pGeschoss, std::vector<std::pair<double, double>>(4, {4.0, kRecht}), 0.3)
            ->SetUrsprung(x, y, 0.0);
    }
    // The distances marked on a joist from x = 0 to x = 5 across the plan.
    std::vector<double> Marker()
    {
        CHolz balken;
        CHolzMultiPlane* pKoerper = new CHolzMultiPlane;
        const CPunkt verschiebung(0, 0, 0);
        const CAffineAbbildung abbildung(CMatrix(), &verschiebung);
        pKoerper->CreateQuader(5.0, 0.1, 0.2, &abbildung);
        balken.SetKoerper(pKoerper);
        CPunkt anfang;
        CPunkt ende;
        EXPECT_TRUE(balken.GetMessKante(anfang, ende));
        EXPECT_NEAR((ende - anfang).Betrag(), 5.0, 1e-9);
        return CHausGrundMarker(m_pGeschoss).WandAbstaende(anfang, ende);
    }
    static void ErwarteAbstaende(const std::vector<double>& ist, const std::vector<double>& soll)
    {
        ASSERT_EQ(ist.size(), soll.size());
        for (std::size_t i = 0; i < ist.size(); ++i)
            EXPECT_NEAR(ist[i], soll[i], 1e-9) << i;
    }

    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4)};
};

TEST_F(HausGrundMarker, BothFacesOfACrossingWallAreMarkedLargestFirst)
{
    Quadrat(2.0, -2.0);
    ErwarteAbstaende(Marker(), {2.3, 2.0});
}

TEST_F(HausGrundMarker, FacesAtTheMembersEndsOrAtOneDistanceMarkOnce)
{
    // The left wall's outer face meets the joist's start.
    Quadrat(0.0, -2.0);
    ErwarteAbstaende(Marker(), {4.0, 3.7, 0.3});

    // A second ground plan whose right wall's outer face lies where the first one's inner face lies
    // and whose inner face meets the joist's start.
    Quadrat(-3.7, -2.0);
    ErwarteAbstaende(Marker(), {4.0, 3.7, 0.3});
}

TEST_F(HausGrundMarker, MemberBetweenWallsOrWithoutBodyGetsNoMarker)
{
    CPunkt anfang;
    CPunkt ende;
    EXPECT_FALSE(CHolz().GetMessKante(anfang, ende)) << "a member without a body has no measuring edge";

    // The joist lies inside the walls of a larger square.
    m_pGeschoss = new CGeschoss("OG", 0.0, 0.2, 2.5, 2.4);
    NeuerHausGrund(*m_pGeschoss, std::vector<std::pair<double, double>>(4, {10.0, kRecht}), 0.3)
        ->SetUrsprung(-2.0, -5.0, 0.0);
    EXPECT_TRUE(Marker().empty());
}
} // namespace
