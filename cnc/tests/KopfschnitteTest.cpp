#include "cnc/tests/AnalyseTestHilfen.h"
#include "core/RefPointer.h"
#include "geometry/NumberFunctions.h"
#include "model/members/Holz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace analyse_test;

namespace kopfschnitte_test
{
constexpr double L = 2.0;
constexpr double W = 0.1;
constexpr double H = 0.2;

class Kopfschnitte : public ::testing::Test
{
protected:
    const CMaschinenSaetze& Schneide(const std::vector<CPunkt2D>& profil,
                                     const std::function<void(CHolzMultiPlane&)>& aendere = nullptr)
    {
        m_pKoerper = Seitenprofil(profil, L, W, H);
        if (aendere)
            aendere(*m_pKoerper);
        const CMaschinenSaetze& saetze = m_Uebergabe.SetzeKoerper(*m_pHolz, *m_pKoerper, L, W, H);
        m_Uebergabe.ErzeugeKopfschnitte();
        return saetze;
    }

    static std::vector<int> Enden(const CMaschinenSaetze& saetze)
    {
        std::vector<int> enden;
        for (const auto& pSatz : saetze)
        {
            EXPECT_EQ(pSatz->m_nCode, 1);
            enden.push_back(pSatz->m_nSeite);
        }
        return enden;
    }

    CAnalyseUebergabe m_Uebergabe;
    CRefPointer<CHolz> m_pHolz{new CHolz};
    CRefPointer<CHolzMultiPlane> m_pKoerper;
};

const std::vector<CPunkt2D> kKiste = {{0, 0}, {L, 0}, {L, H}, {0, H}};

TEST_F(Kopfschnitte, ASquareEndIsCutWhereItsPlaneMeetsTheReferenceEdge)
{
    const CMaschinenSaetze& saetze = Schneide(kKiste);
    ASSERT_EQ(Enden(saetze), (std::vector<int>{5, 6}));
    const CMaschinenBearbeitung& anfang = *saetze[0];
    EXPECT_NEAR(anfang.m_Position.x, 0.0, 1e-12);
    EXPECT_NEAR(anfang.m_Position.y, 0.0, 1e-12);
    EXPECT_NEAR(anfang.m_Position.z, 0.0, 1e-12);
    const CMaschinenBearbeitung& ende = *saetze[1];
    EXPECT_NEAR(ende.m_Position.x, L, 1e-12);
    // The end plane's normal along the member: a quarter turn both ways.
    EXPECT_NEAR(ende.m_dWinkel1, kPi / 2, 1e-12);
    EXPECT_NEAR(ende.m_dWinkel2, kPi / 2, 1e-12);
}

TEST_F(Kopfschnitte, TwoFacesInOneStartPlaneAreCutOnce)
{
    // The start split at half the height into two faces of the start kind.
    const CMaschinenSaetze& saetze = Schneide({{0, 0}, {L, 0}, {L, H}, {0, H}, {0, H / 2}});
    int nAnfangsFlaechen = 0;
    for (int i = 1; i <= m_pKoerper->GetAnzahlFlaechen(); ++i)
        nAnfangsFlaechen += m_pKoerper->GetFlaeche(i)->GetFlaechenArt() == CHolzFlaeche::kAnfangsKopf;
    ASSERT_EQ(nAnfangsFlaechen, 2);
    EXPECT_EQ(Enden(saetze), (std::vector<int>{5, 6}));
}

TEST_F(Kopfschnitte, AnEndFaceLookingBackIsCutAsTheStartThroughTheOneFaceCut)
{
    // The start face filed with the far end's faces (kind 19): its normal points against the member.
    const CMaschinenSaetze& saetze =
        Schneide(kKiste,
                 [](CHolzMultiPlane& koerper)
                 {
                     for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
                         if (koerper.GetFlaeche(i)->GetFlaechenArt() == CHolzFlaeche::kAnfangsKopf)
                             koerper.GetFlaeche(i)->SetFlaechenArt(19);
                 });
    // The end group's own face first, then the face filed with it.
    ASSERT_EQ(Enden(saetze), (std::vector<int>{6, 5}));
    EXPECT_NEAR(saetze[1]->m_Position.x, 0.0, 1e-12);
}

TEST_F(Kopfschnitte, APlaneAlmostAlongTheMemberIsCutAtNeitherEnd)
{
    // The top rises 0.05 degree towards the start: its normal leans 0.00087 along the member, below
    // the 0.002 a plane needs to meet the axis near the piece.
    const double dAnstieg = L * std::tan(0.05 * kPi / 180.0);
    const CMaschinenSaetze& saetze = Schneide({{0, 0}, {L, 0}, {L, H}, {0, H + dAnstieg}});
    EXPECT_EQ(Enden(saetze), (std::vector<int>{5, 6}));
}

TEST_F(Kopfschnitte, AnEndAJointOccupiesIsNotCutAndBothEndsAreFreeAfterwards)
{
    m_pKoerper = Seitenprofil(kKiste, L, W, H);
    const CMaschinenSaetze& saetze = m_Uebergabe.SetzeKoerper(*m_pHolz, *m_pKoerper, L, W, H);
    m_Uebergabe.m_bEndeUmgewandelt = 1;
    m_Uebergabe.ErzeugeKopfschnitte();
    EXPECT_EQ(Enden(saetze), (std::vector<int>{5}));
    EXPECT_EQ(m_Uebergabe.m_bAnfangUmgewandelt, 0);
    EXPECT_EQ(m_Uebergabe.m_bEndeUmgewandelt, 0);
}

TEST_F(Kopfschnitte, ASlopedEndIsCutAtTheSlopeAndAFaceInsideThePieceIsNot)
{
    // The far end sloped back by 0.1 over the height: its plane meets y = z = 0 at x = L.
    const CMaschinenSaetze& saetze = Schneide({{0, 0}, {L, 0}, {L - 0.1, H}, {0, H}});
    ASSERT_EQ(Enden(saetze), (std::vector<int>{5, 6}));
    EXPECT_NEAR(saetze[1]->m_Position.x, L, 1e-9);
    EXPECT_GT(RadToDeg(saetze[1]->m_dWinkel2), 0.1);

    // A notch face of the end kind that does not bound the piece makes no cut.
    const CMaschinenSaetze& kerbe =
        Schneide({{0, 0}, {L, 0}, {L, H}, {1.0, H}, {1.0, H / 2}, {0.9, H / 2}, {0.9, H}, {0, H}},
                 [](CHolzMultiPlane& koerper)
                 {
                     for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
                         if (koerper.GetFlaeche(i)->GetFlaechenArt() == 8)
                             koerper.GetFlaeche(i)->SetFlaechenArt(18);
                 });
    EXPECT_EQ(Enden(kerbe), (std::vector<int>{5, 6}));
}
} // namespace kopfschnitte_test
