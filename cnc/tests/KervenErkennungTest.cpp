// Notch recognition on members 4 long, 0.1 wide and 0.24 high with a V-shaped notch in their
// underside whose faces stand square to each other (slopes 0.8 : 0.6 and 0.6 : 0.8), its root 0.18
// above the underside: square across the member, turned in plan, or as two notches side by side.
#include "cnc/analysis/ESchnittArr.h"
#include "cnc/records/MaschinenKerve.h"
#include "cnc/tests/SchnittKoerper.h"
#include "cnc/tests/UebergabeTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kerven_test
{
using namespace schnitt_koerper;

constexpr double kBreite = 0.1;
constexpr double kHoehe = 0.24;

// The underside's profile with the notch's three points between its ends; dx moves the notch's
// points along the member.
std::vector<CPunkt> Profil(double dLinks, double dWurzel, double dRechts, double dx = 0.0)
{
    return {{0, 0}, {dLinks + dx, 0}, {dWurzel + dx, 0.18}, {dRechts + dx, 0},
            {4, 0}, {4, kHoehe},      {0, kHoehe}};
}

// The root at x 1 square across: the left face runs down to 0.865, the right one to 1.24.
CRefPointer<CHolz> QuereKerbe()
{
    return ProfilHolz(Profil(0.865, 1.0, 1.24), Profil(0.865, 1.0, 1.24), 4.0, kBreite, kHoehe);
}

// The notch turned so that its root runs along (0.6, 0.8, 0): the faces' normals become
// (0.64, −0.48, −0.6) and (−0.48, 0.36, −0.8); at y = 0 they reach the underside at 0.83125 and 1.3,
// and every point of the notch lies 0.075 farther along the member at y = 0.1.
CRefPointer<CHolz> GedrehteKerbe()
{
    return ProfilHolz(Profil(0.83125, 1.0, 1.3), Profil(0.83125, 1.0, 1.3, 0.075), 4.0, kBreite, kHoehe);
}

class Kerven : public ::testing::Test
{
protected:
    // The member current in the transfer, its cut faces the group.
    CESchnittArr& Gruppe(const CRefPointer<CHolz>& pHolz)
    {
        m_pHolz = pHolz;
        m_uebergabe.SetzeAktuellesHolz(m_pHolz);
        m_pHolz->NeueMaschinenListe();
        m_gruppe = new CESchnittArr(m_pHolz->GetKoerper());
        for (CHolzFlaeche* pFlaeche : SchnittFlaechen(*m_pHolz))
            m_gruppe->m_Flaechen.Add(pFlaeche);
        return *m_gruppe;
    }
    CMaschinenSaetze& Saetze() { return *m_pHolz->GetMaschinenListe(); }
    const CMaschinenKerve& Kerve(std::size_t i)
    {
        const auto* pKerve = dynamic_cast<const CMaschinenKerve*>(Saetze().at(i).get());
        EXPECT_TRUE(pKerve);
        return *pKerve;
    }

    CTestUebergabe m_uebergabe;
    CRefPointer<CHolz> m_pHolz;
    CRefPointer<CESchnittArr> m_gruppe;
};

TEST_F(Kerven, ALevelRootSquareAcrossIsAPlainNotchMeasuredFromTheSideItOpensTo)
{
    CESchnittArr& gruppe = Gruppe(QuereKerbe());
    ASSERT_EQ(gruppe.GetAnzahl(), 2);
    ASSERT_TRUE(m_uebergabe.ErkenneKerve(&gruppe));
    ASSERT_EQ(Saetze().size(), 1u);
    const CMaschinenKerve& kerve = Kerve(0);
    EXPECT_EQ(kerve.m_nCode, 5);
    EXPECT_EQ(kerve.m_nSeite, 6);
    EXPECT_EQ(kerve.m_nFlaeche, 3);
    // The face turned to the start leans 0.6 : 0.8 out of the plumb.
    EXPECT_NEAR(kerve.m_dWinkel1, std::asin(0.6), 1e-9);
    EXPECT_EQ(kerve.m_dWinkel2, 0.0);
    EXPECT_NEAR(kerve.m_dTiefe, kHoehe - 0.18, 1e-9);
    EXPECT_NEAR(kerve.m_Position.x, 1.0, 1e-9);
    EXPECT_NEAR(kerve.m_Position.z, 0.18, 1e-9);
}

TEST_F(Kerven, ALevelRootTurnedInPlanIsAnObliqueNotchWhichTheP10AndSchmidlerMachinesDoNotTake)
{
    for (int nFamilie : {kFamilieP10, kFamilieSchmidler})
    {
        m_uebergabe.m_nFamilie = nFamilie;
        EXPECT_FALSE(m_uebergabe.ErkenneKerve(&Gruppe(GedrehteKerbe()))) << nFamilie;
        EXPECT_TRUE(Saetze().empty()) << nFamilie;
    }

    // W = (−0.48, 0.36, −0.8), V = (0.64, −0.48, −0.6), U = (0, 0, −1), P = U × x = (0, −1, 0): the
    // root runs against P and is taken from its end a = (1.075, 0.1, 0.18); Q = V × P is
    // (−0.6, 0, −0.64) / √0.7696.
    m_uebergabe.m_nFamilie = kFamilieK1;
    ASSERT_TRUE(m_uebergabe.ErkenneKerve(&Gruppe(GedrehteKerbe())));
    ASSERT_EQ(Saetze().size(), 1u);
    const CMaschinenKerve& kerve = Kerve(0);
    const double q = std::sqrt(0.7696);
    EXPECT_EQ(kerve.m_nCode, 9);
    EXPECT_EQ(kerve.m_nSeite, 6);
    EXPECT_EQ(kerve.m_nFlaeche, 3);
    // The root and the member's axis, each made square to Q, meet at acos(−0.48).
    EXPECT_NEAR(kerve.m_dWinkel1, std::acos(-0.48), 1e-9);
    EXPECT_NEAR(kerve.m_dWinkel2, std::asin(0.6 / q), 1e-9);
    // C = K / (Q · U) = 0.06 / (0.64 / q); the position a − C·Q reaches the top.
    EXPECT_NEAR(kerve.m_dTiefe, 0.06 * q / 0.64, 1e-9);
    EXPECT_NEAR(kerve.m_Position.x, 1.075 + 0.06 * 0.6 / 0.64, 1e-9);
    EXPECT_NEAR(kerve.m_Position.y, 0.1, 1e-9);
    EXPECT_NEAR(kerve.m_Position.z, kHoehe, 1e-9);
}

TEST_F(Kerven, TwoShallowNotchesSideBySideAreRecognisedHalfByHalf)
{
    // Two faces rising 0.05 to a ridge at x 1.5 and falling again: their normals (±0.1, 0, −1) share
    // their downward part. Each half, closed square along the shared edge, is a plain notch 0.19
    // deep, the one turned to the start by the steep partner, the other by its own face.
    const std::vector<CPunkt> profil = {{0, 0}, {1, 0},      {1.5, 0.05}, {2, 0},
                                        {4, 0}, {4, kHoehe}, {0, kHoehe}};
    CESchnittArr& gruppe = Gruppe(ProfilHolz(profil, profil, 4.0, kBreite, kHoehe));
    ASSERT_EQ(gruppe.GetAnzahl(), 2);
    ASSERT_TRUE(m_uebergabe.ErkenneDoppelKerve(&gruppe));
    ASSERT_EQ(Saetze().size(), 2u);
    std::vector<double> winkel;
    for (std::size_t i = 0; i < 2; ++i)
    {
        EXPECT_EQ(Kerve(i).m_nCode, 5);
        EXPECT_EQ(Kerve(i).m_nFlaeche, 3);
        EXPECT_NEAR(Kerve(i).m_dTiefe, kHoehe - 0.05, 1e-9);
        EXPECT_NEAR(Kerve(i).m_Position.x, 1.5, 1e-9);
        winkel.push_back(Kerve(i).m_dWinkel1);
    }
    std::sort(winkel.begin(), winkel.end());
    EXPECT_NEAR(winkel[0], std::asin(0.1 / std::sqrt(1.01)), 1e-9);
    EXPECT_NEAR(winkel[1], std::asin(1.0 / std::sqrt(1.01)), 1e-9);

    // Faces square to each other share no part of their normals: one notch, not two.
    EXPECT_FALSE(m_uebergabe.ErkenneDoppelKerve(&Gruppe(QuereKerbe())));
    EXPECT_TRUE(Saetze().empty());
}

TEST_F(Kerven, FacesThatOpenToAnEndOrHaveASlopedRootSquareToNeitherAreNoNotch)
{
    m_uebergabe.SetzeHolz(*(m_pHolz = new CHolz(0)), 4.0, kBreite, kHoehe);
    struct Fall
    {
        const char* pszName;
        CPunkt n0;
        CPunkt n1;
        CPunkt a;
        CPunkt e;
    };
    // The sloped root rises 0.4 along its 1 across; its faces' normals (0.8, 0.2, −0.5) and
    // (−0.58, 0.32, −0.8) both lean across the member.
    const double l0 = std::sqrt(0.93);
    const double l1 = std::sqrt(0.58 * 0.58 + 0.32 * 0.32 + 0.64);
    const Fall faelle[] = {
        {"open to the far end", {0.6, 0, 0.8}, {0.8, 0, -0.6}, {1, 0, 0.1}, {1, 0.1, 0.1}},
        {"open to the start", {-0.6, 0, 0.8}, {-0.8, 0, -0.6}, {1, 0, 0.1}, {1, 0.1, 0.1}},
        {"sloped, square to neither",
         {0.8 / l0, 0.2 / l0, -0.5 / l0},
         {-0.58 / l1, 0.32 / l1, -0.8 / l1},
         {1, 0, 0.16},
         {1, 0.1, 0.2}},
        {"no root", {0.8, 0, -0.6}, {-0.6, 0, -0.8}, {1, 0, 0.18}, {1, 0, 0.18}},
    };
    for (const Fall& fall : faelle)
    {
        EXPECT_FALSE(m_uebergabe.KerveAusWurzel(fall.n0, fall.n1, fall.a, fall.e)) << fall.pszName;
        EXPECT_TRUE(Saetze().empty()) << fall.pszName;
    }
}

TEST_F(Kerven, ASlopedRootWithAFaceSquareAcrossIsMeasuredToTheOppositeSide)
{
    // The face square across the member has the normal (0.6, 0, −0.8), the other (−0.64, 0.6, −0.48);
    // the root runs along their cross product (0.48, 0.8, 0.36) from a = (1, 0, 0.1) to
    // e = (1.048, 0.08, 0.136). The square face is V: W and V exchange, P = (0, 1, 0),
    // Q = V × P = (0.6, 0, −0.8) and T = −W × P = (−0.8, 0, −0.6).
    m_uebergabe.SetzeHolz(*(m_pHolz = new CHolz(0)), 4.0, kBreite, kHoehe);
    const CPunkt n0(0.6, 0, -0.8);
    const CPunkt n1(-0.64, 0.6, -0.48);
    const CPunkt a(1, 0, 0.1);
    const CPunkt e(1.048, 0.08, 0.136);
    m_uebergabe.m_nFamilie = kFamilieSchmidler;
    EXPECT_FALSE(m_uebergabe.KerveAusWurzel(n0, n1, a, e));
    EXPECT_TRUE(Saetze().empty());

    m_uebergabe.m_nFamilie = kFamilieP10;
    ASSERT_TRUE(m_uebergabe.KerveAusWurzel(n0, n1, a, e));
    ASSERT_EQ(Saetze().size(), 1u);
    const CMaschinenKerve& kerve = Kerve(0);
    EXPECT_EQ(kerve.m_nCode, 7);
    EXPECT_EQ(kerve.m_nSeite, 5) << "measured from the square face";
    EXPECT_EQ(kerve.m_nFlaeche, 3);
    // d · T = −0.6: past a right angle, so from the start end at π − acos(−0.6).
    EXPECT_EQ(kerve.m_nLage, 5);
    EXPECT_NEAR(kerve.m_dWinkel1, std::acos(0.6), 1e-9);
    EXPECT_NEAR(kerve.m_dWinkel2, std::acos(0.8), 1e-9);
    // The line from e along Q meets the top z = 0.24 at e − 0.13·Q.
    EXPECT_NEAR(kerve.m_dTiefe, 0.13, 1e-9);
    EXPECT_NEAR((kerve.m_Position - CPunkt(0.97, 0.08, 0.24)).Betrag(), 0.0, 1e-9);
}

TEST_F(Kerven, GroupsWithoutExactlyOneInnerEdgeAreRefused)
{
    // One face alone has no common edge.
    CESchnittArr& gruppe = Gruppe(QuereKerbe());
    gruppe.m_Flaechen.RemoveAt(1);
    EXPECT_FALSE(m_uebergabe.ErkenneKerve(&gruppe));
    EXPECT_FALSE(m_uebergabe.ErkenneDoppelKerve(&gruppe));
    EXPECT_TRUE(Saetze().empty());
}

TEST_F(Kerven, TheMemberPassRecordsANotchOnceAndLogsNothing)
{
    CTestOrdner ordner("kerven");
    m_uebergabe.m_strFehlerDatei = ordner.Pfad() + "/Fehler.TXT";
    Gruppe(QuereKerbe());
    m_uebergabe.AnalysiereHolz();
    ASSERT_EQ(Saetze().size(), 1u);
    EXPECT_EQ(Saetze()[0]->m_nCode, 5);
    EXPECT_EQ(m_uebergabe.GetFehlerAnzahl(), 0);

    // On a P10 the oblique notch is left to the chain's later steps.
    m_uebergabe.m_nFamilie = kFamilieP10;
    Gruppe(GedrehteKerbe());
    m_uebergabe.AnalysiereHolz();
    for (const auto& pSatz : Saetze())
        EXPECT_NE(pSatz->m_nCode, 9);
}
} // namespace kerven_test
