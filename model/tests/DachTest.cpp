// The project's roof object: its sequences of single and dormer roofs and its mode word.
#include "model/openings/Gaupe.h"
#include "model/roof/Dach.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <gtest/gtest.h>

namespace
{
// Each test starts and ends without a roof object.
class Dach : public ::testing::Test
{
protected:
    void SetUp() override { SchliesseDach(); }
    void TearDown() override { SchliesseDach(); }

    CRefPointer<CHausGrund> m_pErster{new CHausGrund};
    CRefPointer<CHausGrund> m_pZweiter{new CHausGrund};
    CRefPointer<CGaupe> m_pGaupe{new CGaupe};
    CRefPointer<CGaupe> m_pZweiteGaupe{new CGaupe};
};

TEST_F(Dach, RoofsAreMadeForGroundPlansAndDormersOnly)
{
    EXPECT_EQ(GetEinzelDach(m_pGaupe), nullptr) << "no dormer roof before a ground plan has a roof";
    CKonstruktionsDachflaechenDialogTyp ebene;
    EXPECT_EQ(GetEinzelDach(&ebene), nullptr);
    EXPECT_EQ(GetEinzelDach(nullptr), nullptr);

    CEinzelDach* pErster = GetEinzelDach(m_pErster);
    ASSERT_NE(pErster, nullptr);
    EXPECT_EQ(GetEinzelDach(m_pErster), pErster) << "the same roof again";
    CEinzelDach* pZweiter = GetEinzelDach(m_pZweiter);
    EXPECT_EQ(pZweiter->GetNaechstes(), pErster) << "a new roof goes in front";
    EXPECT_EQ(pErster->GetVorheriges(), pZweiter);
    CEinzelDach* pGaupe = GetEinzelDach(m_pGaupe);
    ASSERT_NE(pGaupe, nullptr);
    EXPECT_NE(dynamic_cast<CGaupenDach*>(pGaupe), nullptr);
    EXPECT_EQ(pGaupe->GetBesitzer(), m_pGaupe);
}

TEST_F(Dach, RemovingARoofInTheMiddleKeepsTheSequenceLinked)
{
    CEinzelDach* pErster = GetEinzelDach(m_pErster);
    CEinzelDach* pZweiter = GetEinzelDach(m_pZweiter);
    CRefPointer<CHausGrund> pDritterGrund(new CHausGrund);
    CEinzelDach* pDritter = GetEinzelDach(pDritterGrund);
    ASSERT_EQ(pDritter->GetNaechstes(), pZweiter);
    EXPECT_EQ(EntferneEinzelDach(m_pZweiter), 1);
    EXPECT_EQ(EntferneEinzelDach(m_pZweiter), 0) << "gone already";
    EXPECT_EQ(pDritter->GetNaechstes(), pErster);
    EXPECT_EQ(pErster->GetVorheriges(), pDritter);
    EXPECT_EQ(IstDachVeraltet(), 1);
}

TEST_F(Dach, RemovingTheLastSingleRoofDeletesTheDormerRoofsAndResetsTheMode)
{
    GetEinzelDach(m_pErster);
    GetEinzelDach(m_pGaupe);
    GetEinzelDach(m_pZweiteGaupe);
    SetDachModus(0x10);
    ASSERT_EQ(GetDachModus(), 0x10);
    EXPECT_EQ(EntferneEinzelDach(m_pErster), 1);
    EXPECT_EQ(GetDachModus(), 0x1D0);
    EXPECT_EQ(IstDachVeraltet(), 0);
    EXPECT_EQ(GetEinzelDach(m_pGaupe), nullptr) << "no ground plan has a roof any more";

    GetEinzelDach(m_pErster);
    GetEinzelDach(m_pGaupe);
    EXPECT_EQ(EntferneEinzelDach(nullptr), 1) << "every roof";
    EXPECT_EQ(EntferneEinzelDach(nullptr), 0);
}

TEST_F(Dach, ADeletedGroundPlanTakesItsRoofWithIt)
{
    CEinzelDach* pErster = GetEinzelDach(m_pErster);
    {
        CRefPointer<CHausGrund> pKurz(new CHausGrund);
        ASSERT_NE(GetEinzelDach(pKurz), nullptr);
        ASSERT_NE(pErster->GetVorheriges(), nullptr);
    }
    EXPECT_EQ(pErster->GetVorheriges(), nullptr);
    EXPECT_EQ(IstDachVeraltet(), 1);
}

TEST_F(Dach, TheModeWordWithoutAndWithRoofObject)
{
    EXPECT_EQ(GetDachModus(), 0);
    SetDachModus(0x10);
    EXPECT_EQ(IstDachVeraltet(), 0);
    GetEinzelDach(m_pErster);
    EXPECT_EQ(GetDachModus(), 0x1D0);
    SetDachModus(0x10);
    EXPECT_EQ(GetDachModus(), 0x10) << "nestling and cleaning off";
    EXPECT_EQ(IstDachVeraltet(), 1);
}

TEST_F(Dach, ChangingTheIntersectionModeDropsEveryRoofsBody)
{
    CEinzelDach* pErster = GetEinzelDach(m_pErster);
    CEinzelDach* pGaupe = GetEinzelDach(m_pGaupe);
    for (CEinzelDach* pDach : {pErster, pGaupe})
    {
        pDach->m_Koerper.Setzen(new CDachKoerper);
        pDach->m_bFehler = 1;
    }
    SetDachModus(0x1C0);
    EXPECT_EQ(GetDachModus(), 0x180);
    for (CEinzelDach* pDach : {pErster, pGaupe})
    {
        EXPECT_EQ(static_cast<CDachKoerper*>(pDach->m_Koerper), nullptr);
        EXPECT_EQ(pDach->m_bFehler, 0);
    }
    pErster->m_Koerper.Setzen(new CDachKoerper);
    SetDachModus(0x100);
    EXPECT_NE(static_cast<CDachKoerper*>(pErster->m_Koerper), nullptr) << "only cleaning changed";
}
} // namespace
