// The verge rafter's member faces: the carrier face cut at its ends by a neighbouring verge rafter
// (a mitre only for the first on its edge and a neighbour with a section) or by the neighbouring
// edge, the areas taken off a member beyond its width, the body faces that carry the roof layers,
// and the edge of its eaves-boarding seat.
#include "model/positions/FlugSparren.h"
#include "model/tests/GratEckeTest.h"

#include "geometry/Ebene.h"
#include "geometry/ObjKante.h"
#include "geometry/curves/Kurve.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/tests/HolzKoerperHilfen.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerArray.h"
#include "model/members/Holz.h"
#include "model/positions/KantenPosition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace flug_sparren_flaechen_test
{
namespace
{
constexpr double kEps = 1e-9;

struct FlugSparrenFlaechenTest : GratEckeTest
{
    // A roof plane rising along y at half pitch from the eaves at y = 0 to the top edge at y = 4.
    void SetUp() override
    {
        GratEckeTest::SetUp();
        m_pDach = Flaeche({{0, 0, 0}, {6, 0, 0}, {6, 4, 2}, {0, 4, 2}});
    }
    // The plane's edge whose plan ends both satisfy the test.
    template <class Test> CTraegerKante* Kante(Test&& test) const
    {
        for (CTraegerKante* pKante : m_pDach->GetTraegerKanten())
            if (test(*pKante->GetAnfangsPunkt()) && test(*pKante->GetEndPunkt()))
                return pKante;
        ADD_FAILURE() << "no such edge";
        return nullptr;
    }
    CTraegerKante* Ortgang() const
    {
        return Kante([](const CPunkt& p) { return std::fabs(p.x) < kEps; });
    }
    CTraegerKante* Oben() const
    {
        return Kante([](const CPunkt& p) { return std::fabs(p.y - 4) < kEps; });
    }
    // A verge rafter in the store on the edge of the plane, its frame computed.
    CKantenPosition& FlugSparren(CTraegerKante* pKante, double dAbstand, double dBreite, double dStaerke,
                                 int nRechtwinklig = 0)
    {
        CRefPointer<CFlugSparren> pMuster(new CFlugSparren);
        pMuster->SetQuerschnitt(dBreite, dStaerke);
        pMuster->m_Abstand = Double(dAbstand);
        SetzeGesetzt(pMuster->m_RechtwinkligerKopf, nRechtwinklig);
        m_Positionen.emplace_back(new CKantenPosition(pMuster, pKante, FALSE, m_pDach));
        m_Positionen.back()->AddToDataBase(FALSE);
        EXPECT_TRUE(m_Positionen.back()->BerechneRahmen());
        return *m_Positionen.back();
    }
    // The verge rafters leave the store.
    void Verwirf()
    {
        for (const CRefPointer<CKantenPosition>& pPosition : m_Positionen)
            pPosition->RemoveFromDataBase();
        m_Positionen.clear();
    }
    void TearDown() override
    {
        Verwirf();
        GratEckeTest::TearDown();
    }
    static const CFlugSparren& Muster(const CKantenPosition& position)
    {
        return *static_cast<const CFlugSparren*>(position.GetMuster());
    }
    // The plan corners of the face's outline whose plan y is at least y0, ordered by x.
    static std::vector<CPunkt> EckenAb(const CTraegerFlaeche& flaeche, double y0)
    {
        std::vector<CPunkt> ecken;
        for (const CTraegerKante* pKante : flaeche.GetTraegerKanten())
            if (const CPunkt p = *pKante->GetAnfangsPunkt(); p.y >= y0)
                ecken.emplace_back(p.x, p.y, 0.0);
        std::sort(ecken.begin(), ecken.end(), [](const CPunkt& a, const CPunkt& b) { return a.x < b.x; });
        return ecken;
    }

    CTraegerFlaeche* m_pDach = nullptr;
    std::vector<CRefPointer<CKantenPosition>> m_Positionen;
};

// The seat lines of a verge rafter 0.3 from the verge and 0.1 wide are at x = 0.2 and 0.3; those of
// one as far from the top edge at plan y = 3.8 and 3.7, so a mitre puts the upper corners at
// (0.2, 3.8) and (0.3, 3.7), the top edge's line at (0.2, 4) and (0.3, 4).
TEST_F(FlugSparrenFlaechenTest, AMitreNeedsTheFirstRafterOnItsEdgeAndANeighbourWithASection)
{
    const struct
    {
        const char* pszFall;
        double dNachbarBreite, dNachbarStaerke;
        bool bNaeherAmOrtgang;
        bool bGehrung;
    } faelle[] = {
        {"a neighbour with a section", 0.1, 0.2, false, true},
        {"a neighbour of width 0", 0.0, 0.2, false, false},
        {"a neighbour of thickness 0", 0.1, 0.0, false, false},
        {"a second verge rafter on the edge", 0.1, 0.2, true, false},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        CKantenPosition& position = FlugSparren(Ortgang(), 0.3, 0.1, 0.2);
        FlugSparren(Oben(), 0.3, fall.dNachbarBreite, fall.dNachbarStaerke);
        if (fall.bNaeherAmOrtgang)
            FlugSparren(Ortgang(), 0.1, 0.05, 0.2);
        CTraegerArray flaechen;
        const CRefObjectArray<CTraegerFlaeche> keine(1);
        ASSERT_TRUE(Muster(position).BildeTraegerFlaechen(flaechen, position, keine));
        ASSERT_EQ(flaechen.GetSize(), 1);
        const CTraegerFlaeche& flaeche = *flaechen.GetAt(1);
        const std::vector<CPunkt> oben = EckenAb(flaeche, 2.0);
        ASSERT_EQ(oben.size(), 2u);
        EXPECT_NEAR(oben[0].x, 0.2, kEps);
        EXPECT_NEAR(oben[1].x, 0.3, kEps);
        EXPECT_NEAR(oben[0].y, fall.bGehrung ? 3.8 : 4.0, kEps);
        EXPECT_NEAR(oben[1].y, fall.bGehrung ? 3.7 : 4.0, kEps);
        // The eaves end is cut at the eaves edge's line.
        const std::vector<CPunkt> unten = EckenAb(flaeche, -1.0);
        ASSERT_EQ(unten.size(), 4u);
        EXPECT_EQ(
            std::count_if(unten.begin(), unten.end(), [](const CPunkt& p) { return std::fabs(p.y) < kEps; }),
            2);
        // Every edge of the face lies in the roof plane, and the end edges carry heads.
        CEbene dach;
        m_pDach->GetEbene(dach);
        int nKoepfe = 0;
        for (const CTraegerKante* pKante : flaeche.GetTraegerKanten())
        {
            EXPECT_NEAR(dach.Abstand(*pKante->GetAnfangsPunkt()), 0.0, kEps);
            nKoepfe += pKante->GetKopfMuster() ? 1 : 0;
        }
        EXPECT_EQ(nKoepfe, 2);
        Verwirf();
    }
}

// Only a member farther from the edge than it is wide has the areas handed in taken off; its edges
// along it then carry no head.
TEST_F(FlugSparrenFlaechenTest, TheAreasAreTakenOffOnlyBeyondTheWidthAndUnmitred)
{
    const CRefPointer<CTraegerFlaeche> pOeffnung(
        TraegerVieleck({{0, 1, 0.5}, {1, 1, 0.5}, {1, 2, 1}, {0, 2, 1}}));
    CRefObjectArray<CTraegerFlaeche> abzuziehen(1);
    abzuziehen.Add(pOeffnung);
    const double dGanz = 0.1 * 4 * std::sqrt(1.25);
    const struct
    {
        double dAbstand;
        int nFlaechen;
        double dInhalt;
    } faelle[] = {{0.3, 2, dGanz * 3 / 4}, {0.1, 1, dGanz}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.dAbstand);
        CKantenPosition& position = FlugSparren(Ortgang(), fall.dAbstand, 0.1, 0.2);
        CTraegerArray flaechen;
        ASSERT_TRUE(Muster(position).BildeTraegerFlaechen(flaechen, position, abzuziehen));
        ASSERT_EQ(flaechen.GetSize(), fall.nFlaechen);
        EXPECT_NEAR(flaechen.GetInhalt(), fall.dInhalt, 1e-6);
        if (fall.nFlaechen > 1)
            for (int i = 1; i <= flaechen.GetUpperBound(); ++i)
                for (const CTraegerKante* pKante : flaechen.GetAt(i)->GetTraegerKanten())
                    if (std::fabs(pKante->GetAnfangsPunkt()->x - pKante->GetEndPunkt()->x) < kEps)
                    {
                        EXPECT_EQ(pKante->GetKopfMuster(), nullptr);
                    }
        Verwirf();
    }
}

// Faces that face like the plane within 0.01 and drop more than 0.0005 m² onto it carry the layers,
// their edges of the outline kind with a square head square to the roof, else a plumb one.
TEST_F(FlugSparrenFlaechenTest, TheLayersRestOnFacesFacingLikeThePlaneThatCoverEnough)
{
    const CRefPointer<CTraegerFlaeche> pEben(TraegerVieleck({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}}));
    const CRefPointer<CTraegerFlaeche> pLeicht(
        TraegerVieleck({{0, 0, 0}, {4, 0, 0.08}, {4, 2, 0.08}, {0, 2, 0}}));
    const struct
    {
        const char* pszFall;
        CRefPointer<CHolzMultiPlane> pKoerper;
        CTraegerFlaeche* pZiel;
        int nRechtwinklig;
        int nFlaechen;
    } faelle[] = {
        {"a top of 0.0006, plumb", HolzKisten({{{1, 1, 0}, {1.02, 1.03, 0.2}}}), pEben, 0, 1},
        {"a top of 0.0006, square", HolzKisten({{{1, 1, 0}, {1.02, 1.03, 0.2}}}), pEben, 1, 1},
        {"a top of 0.0004", HolzKisten({{{1, 1, 0}, {1.02, 1.02, 0.2}}}), pEben, 0, 0},
        {"a top tilted 0.02 against the plane", HolzKisten({{{1, 1, 0}, {2, 1.5, 0.2}}}), pLeicht, 0, 0},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        CRefPointer<CFlugSparren> pMuster(new CFlugSparren);
        SetzeGesetzt(pMuster->m_RechtwinkligerKopf, fall.nRechtwinklig);
        const CRefPointer<CHolz> pHolz(new CHolz(0));
        pHolz->SetKoerper(fall.pKoerper);
        CTraegerArray flaechen;
        pMuster->GetAuflageFlaechen(flaechen, pHolz, fall.pZiel, 0);
        ASSERT_EQ(flaechen.GetSize(), fall.nFlaechen);
        for (int i = 1; i <= flaechen.GetUpperBound(); ++i)
            for (const CTraegerKante* pKante : flaechen.GetAt(i)->GetTraegerKanten())
            {
                EXPECT_EQ(pKante->GetArt(), CTraegerKante::kKontur);
                ASSERT_NE(pKante->GetKopfMuster(), nullptr);
                EXPECT_EQ(pKante->GetKopfMuster()->GetElement(0).GetArt(),
                          fall.nRechtwinklig ? CAbschnittMuster::kRechtwinklig : CAbschnittMuster::kLotrecht);
            }
    }
}

// The seat edge is the eaves-boarding seat's edge along the member, of a verge rafter only here.
TEST_F(FlugSparrenFlaechenTest, TheSeatEdgeRunsAlongTheMemberOnItsEavesBoardingSeat)
{
    // A level plane, so that the member's length axis runs level along y.
    m_pDach = Flaeche({{10, 0, 0}, {16, 0, 0}, {16, 4, 0}, {10, 4, 0}});
    CKantenPosition& position =
        FlugSparren(Kante([](const CPunkt& p) { return std::fabs(p.x - 10) < kEps; }), 0.3, 0.1, 0.2);
    const auto holz = [&](bool bSitz, CBasePosition* pPosition)
    {
        CRefPointer<CHolz> pHolz(new CHolz(pPosition, FALSE));
        pHolz->SetRichtungen(CPunkt(0, 1, 0), CPunkt(-1, 0, 0), CPunkt(0, 0, 1));
        const CRefPointer<CHolzMultiPlane> pKoerper = HolzKisten({{{10.2, 0, 0}, {10.3, 2, 0.2}}});
        if (bSitz)
            for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
                if (pKoerper->GetFlaeche(i)->GetNormale()->z < -0.5)
                    pKoerper->GetFlaeche(i)->SetFlaechenArt(CHolzFlaeche::kSchalungsSitz);
        pHolz->SetKoerper(pKoerper);
        return pHolz;
    };
    const std::unique_ptr<CObjKante> pKante(CFlugSparren::GetSchalungsKante(*holz(true, &position), FALSE));
    ASSERT_NE(pKante, nullptr);
    EXPECT_NEAR(pKante->GetLaenge(), 2.0, kEps);
    EXPECT_NEAR(pKante->GetAnfangsPunkt()->z, 0.0, kEps);
    EXPECT_EQ(CFlugSparren::GetSchalungsKante(*holz(false, &position), FALSE), nullptr) << "no seat";
    EXPECT_EQ(CFlugSparren::GetSchalungsKante(*holz(true, nullptr), TRUE), nullptr) << "no verge rafter";
    const CRefPointer<CHolz> pOhneKoerper(new CHolz(&position, FALSE));
    EXPECT_EQ(CFlugSparren::GetSchalungsKante(*pOhneKoerper, FALSE), nullptr) << "no body";
}
} // namespace
} // namespace flug_sparren_flaechen_test
