// A division's positions by value: the lookups, the ranked insertion that never overwrites a
// stronger position, and the insertion beside the neighbours.
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/positions/EckPfosten.h"
#include "model/positions/HolzMuster.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/TeilungTestHilfen.h"

#include <gtest/gtest.h>

#include <vector>

namespace teilung_einfuegen_test
{
namespace
{
// Exercises how a division finds and inserts positions along its axis when members have real
// widths: 0.1 for the ordinary pattern, 0.2 for the corner post. Each test fills a fresh division,
// either through the ranked insertion calls or through Regel, which sorts a position in directly,
// and then compares the surviving values in order. An insertion answers with the new position or
// with null, and a refused one must leave the list as it was. The insertion beside neighbours also
// writes the value it settled on back into its first argument.
class TeilungEinfuegenTest : public ProjektSpeicherTest
{
protected:
    // A regular position of the pattern, put in without asking its neighbours.
    void Regel(double v)
    {
        // The reference pointer holds the new position until the division has taken it into its
        // list.
        const CRefPointer<CTeilungsPosition> pPosition(new CTeilungsPosition(v, m_pTeilung, TRUE));
        pPosition->SetMuster(m_pMuster);
        m_pTeilung->SortiereEin(pPosition);
    }

    std::vector<double> Werte() const { return PositionsWerte(m_pTeilung->GetPositionen()); }

    CRefPointer<CTeilung> m_pTeilung{new CTeilung(FALSE)};
    CRefPointer<CHolzMuster> m_pMuster = MusterDerBreite<CHolzMuster>(0.1);
    CRefPointer<CHolzMuster> m_pEckPfosten = MusterDerBreite<CEckPfosten>(0.2);
};

TEST_F(TeilungEinfuegenTest, LookupsByValue)
{
    for (double v : {1.0, 2.0, 3.0})
        ASSERT_NE(m_pTeilung->FuegeRegelPositionEin(v, m_pMuster), nullptr);
    // A lookup accepts a value within the tolerance, here 1e-7 off, while 2.5 lies between two
    // positions and finds neither.
    EXPECT_DOUBLE_EQ(m_pTeilung->FindePosition(2.0 + 1e-7)->GetPosition(), 2.0);
    EXPECT_EQ(m_pTeilung->FindePosition(2.5), nullptr);
    // The flag decides whether a position exactly at the value counts as its own neighbour: from
    // 2.0 the predecessor is 2.0 with TRUE and 1.0 with FALSE.
    EXPECT_DOUBLE_EQ(m_pTeilung->GetVorgaenger(2.0, TRUE)->GetPosition(), 2.0);
    EXPECT_DOUBLE_EQ(m_pTeilung->GetVorgaenger(2.0, FALSE)->GetPosition(), 1.0);
    EXPECT_DOUBLE_EQ(m_pTeilung->GetNachfolger(2.0, TRUE)->GetPosition(), 2.0);
    EXPECT_DOUBLE_EQ(m_pTeilung->GetNachfolger(2.0, FALSE)->GetPosition(), 3.0);
    EXPECT_EQ(m_pTeilung->GetVorgaenger(1.0, FALSE), nullptr);
    EXPECT_EQ(m_pTeilung->GetNachfolger(3.0, FALSE), nullptr);
}

TEST_F(TeilungEinfuegenTest, RankedInsertionKeepsStrongerPositions)
{
    CTeilungsPosition* pEck = m_pTeilung->FuegeEckPfostenPositionEin(2.0, m_pEckPfosten, FALSE);
    ASSERT_NE(pEck, nullptr);
    EXPECT_EQ(pEck->GetRang(), CTeilungsPosition::kRangEckPfosten);
    // The member would cover 2.0 to 2.1 and so run into the post, which covers 1.9 to 2.1.
    EXPECT_EQ(m_pTeilung->FuegeWechselPositionEin(2.05, m_pMuster, FALSE), nullptr);
    EXPECT_EQ(Werte(), std::vector<double>{2.0}) << "the corner post stays";

    Regel(1.0);
    Regel(1.08);
    // At 1.04 the member covers 0.99 to 1.09. It overlaps the regular ones, which cover 0.95 to
    // 1.05 and 1.03 to 1.13, but stays clear of the post that begins at 1.9.
    CTeilungsPosition* pFest = m_pTeilung->FuegeFestPositionEin(1.04, m_pMuster);
    ASSERT_NE(pFest, nullptr);
    EXPECT_EQ(Werte(), (std::vector<double>{1.04, 2.0})) << "both regular positions give way";
    ASSERT_NE(pFest->GetTeilungsPunkt(), nullptr);
    EXPECT_TRUE(pFest->GetTeilungsPunkt()->IstMitHolz());
    EXPECT_EQ(pFest->GetRang(), CTeilungsPosition::kRangPunkt);
    EXPECT_EQ(pFest->GetMuster(), m_pMuster);
    EXPECT_TRUE(pFest->IsInDataBase());
    EXPECT_EQ(m_pTeilung->FuegeFestPositionEin(1.06, m_pMuster), nullptr)
        << "an equal rank is not overwritten";

    // A boundary position does get a division point, but one without a member, and it does not
    // count as computable.
    CTeilungsPosition* pGrenze = m_pTeilung->FuegeGrenzPositionEin(3.0, m_pMuster);
    ASSERT_NE(pGrenze, nullptr);
    ASSERT_NE(pGrenze->GetTeilungsPunkt(), nullptr);
    EXPECT_FALSE(pGrenze->GetTeilungsPunkt()->IstMitHolz());
    EXPECT_FALSE(pGrenze->IstBerechenbar());
}

TEST_F(TeilungEinfuegenTest, BesideACornerPostTheMemberMeetsItsEdge)
{
    ASSERT_NE(m_pTeilung->FuegeRegelPositionEin(1.0, m_pMuster), nullptr);
    ASSERT_NE(m_pTeilung->FuegeEckPfostenPositionEin(2.0, m_pEckPfosten, FALSE), nullptr);
    double v = 1.95;
    // The post begins at 1.9, so a member 0.1 wide has to be centred at 1.85. The call changes v
    // to that value, and the comparisons below use the changed v.
    CTeilungsPosition* pNeu = m_pTeilung->FuegePositionNebenEin(v, m_pMuster);
    ASSERT_NE(pNeu, nullptr);
    EXPECT_NEAR(v, 1.85, 1e-12);
    EXPECT_NEAR(pNeu->GetPosition() + pNeu->GetHalbeBreite(), 2.0 - 0.1, 1e-12);
    EXPECT_EQ(Werte(), (std::vector<double>{1.0, v, 2.0}));
}

TEST_F(TeilungEinfuegenTest, BesideFreeNeighboursTheTouchingOnesGiveWay)
{
    // The first two lie 0.12 apart, so they do not touch each other, but a member at 1.06 covers
    // 1.01 to 1.11 and reaches into both. The one at 3.0 is out of reach.
    for (double v : {1.0, 1.12, 3.0})
        Regel(v);
    double v = 1.06;
    ASSERT_NE(m_pTeilung->FuegePositionNebenEin(v, m_pMuster), nullptr);
    EXPECT_EQ(Werte(), (std::vector<double>{1.06, 3.0}));
}

TEST_F(TeilungEinfuegenTest, BesideNeighboursWithoutRoomTheSearchEnds)
{
    // The place left of the corner post is taken by a fixed position, and the next neighbour on
    // the right is the corner post again.
    ASSERT_NE(m_pTeilung->FuegeFestPositionEin(1.80, m_pMuster), nullptr);
    ASSERT_NE(m_pTeilung->FuegeEckPfostenPositionEin(2.0, m_pEckPfosten, FALSE), nullptr);
    double v = 1.95;
    // The free place beside the post would again be 1.85, covering 1.80 to 1.90, but the fixed
    // member reaches to 1.85.
    EXPECT_EQ(m_pTeilung->FuegePositionNebenEin(v, m_pMuster), nullptr);
    EXPECT_EQ(Werte(), (std::vector<double>{1.80, 2.0}));

    // Both neighbours blocked and nothing free further left.
    CRefPointer<CTeilung> pEng(new CTeilung(FALSE));
    ASSERT_NE(pEng->FuegeEckPfostenPositionEin(1.0, m_pEckPfosten, FALSE), nullptr);
    ASSERT_NE(pEng->FuegeEckPfostenPositionEin(1.25, m_pEckPfosten, FALSE), nullptr);
    // Set anew because the call above takes v by reference. The posts leave only 1.1 to 1.15 free,
    // half of what the member needs.
    v = 1.125;
    EXPECT_EQ(pEng->FuegePositionNebenEin(v, m_pMuster), nullptr);
}
} // namespace
} // namespace teilung_einfuegen_test
