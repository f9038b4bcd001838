// Storey additions and layout edge distances: a new empty ground plan at the end of the storey's,
// a floor entered by its place, and two edge distances added by the sides they count from.
#include "geometry/NumberFunctions.h"
#include "model/computation/object/RandAbstand.h"
#include "model/floors/Boden.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"

#include <gtest/gtest.h>

namespace geschoss_ergaenzungen_test
{
namespace
{
class GeschossErgaenzungen : public ProjektSpeicherTest
{
protected:
    void TearDown() override
    {
        // The storey is released while the base fixture's store is still up; as a member it would
        // otherwise outlive TearDown.
        m_pGeschoss = nullptr;
        ProjektSpeicherTest::TearDown();
    }
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4)};
};

TEST_F(GeschossErgaenzungen, ANewGroundPlanIsEmptyLastAndOwnedByTheStorey)
{
    // Two square ground plans come first, so the new one has to be entered behind existing ones,
    // as number 3 counted from 1.
    NeuerHausGrund(*m_pGeschoss, std::vector<std::pair<double, double>>(4, {4.0, kPi / 2}), 0.3);
    NeuerHausGrund(*m_pGeschoss, std::vector<std::pair<double, double>>(4, {2.0, kPi / 2}), 0.3);
    CHausGrund* pNeu = m_pGeschoss->NeuerHausGrund();
    ASSERT_NE(pNeu, nullptr);
    EXPECT_EQ(m_pGeschoss->GetAnzahlHausGruende(), 3);
    EXPECT_EQ(m_pGeschoss->GetHausGrund(3), pNeu);
    // No sides yet; the caller has to add them.
    EXPECT_EQ(pNeu->GetAnzahlHausseiten(), 0);
    EXPECT_EQ(pNeu->GetGeschoss(), static_cast<CGeschoss*>(m_pGeschoss));
}

TEST_F(GeschossErgaenzungen, AFloorIsEnteredByItsPlaceAndNullChangesNothing)
{
    // The result is the floor's place counted from 1, and 0 means nothing was entered. The null
    // between the two floors uses up no place: the second floor still gets 2.
    EXPECT_EQ(m_pGeschoss->AddBoden(nullptr), 0);
    CRefObjectArray<CBoden> boeden;
    EXPECT_EQ(m_pGeschoss->GetBoeden(boeden, TRUE, TRUE, TRUE), 0);
    EXPECT_EQ(m_pGeschoss->AddBoden(CRefPointer<CBoden>(new CBoden)), 1);
    EXPECT_EQ(m_pGeschoss->AddBoden(nullptr), 0);
    EXPECT_EQ(m_pGeschoss->AddBoden(CRefPointer<CBoden>(new CBoden)), 2);
}

TEST(RandAbstand, EdgeDistancesAddByTheSidesTheyCountFrom)
{
    struct Fall
    {
        // d and f are the distance and side flag being changed, e and g those being added, over a
        // length of 10. With equal flags 0 the values just add: 2 + 0.5 = 2.5. An added distance
        // from the other side is first converted: 2 + (10 - 0.5) = 11.5.
        double d;
        BYTE f;
        double e;
        BYTE g;
        double dNeu;
    };
    for (const Fall& fall :
         {Fall{2.0, 0, 0.5, 0, 2.5}, Fall{2.0, 0, 0.5, 1, 11.5}, Fall{2.0, 1, 0.5, 1, -7.5},
          Fall{2.0, 0, -0.075, 0, 1.925}, Fall{2.0, 1, 0.5, 0, 8.5}})
    {
        CRandAbstand rand{Double(fall.d), fall.f};
        // Unset on purpose, so the later check proves that adding marks the value as set.
        rand.m_Abstand.m_Status = CBasisWert::kUnset;
        const CRandAbstand andere{Double(fall.e), fall.g};
        rand.Addiere(10.0, andere);
        EXPECT_NEAR(rand.m_Abstand.m_Value, fall.dNeu, 1e-12)
            << fall.d << "/" << int(fall.f) << " + " << fall.e;
        EXPECT_EQ(rand.m_Abstand.m_Status, CBasisWert::kSet);
        EXPECT_EQ(rand.m_bSeite, fall.f) << "the flag stays";
        // The added distance is only read.
        EXPECT_EQ(andere.m_Abstand.m_Value, fall.e);
    }
}
} // namespace
} // namespace geschoss_ergaenzungen_test
