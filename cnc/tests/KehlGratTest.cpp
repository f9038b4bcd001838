// The valley cut and the hip grinding notch on bodies built by hand, a member 4 long, 0.1 wide and
// 0.2 high in the world's frame.
#include "cnc/records/MaschinenKerve.h"
#include "cnc/records/MaschinenSchnitte.h"
#include "cnc/tests/AnalyseTestHilfen.h"
#include "cnc/tests/SchnittKoerper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace kehl_grat_test
{
using schnitt_koerper::kSchnittFlaeche;

constexpr double L = 4.0;
constexpr double W = 0.1;
constexpr double H = 0.2;
constexpr double kPi = std::numbers::pi;

class KehlGrat : public ::testing::Test
{
protected:
    KehlGrat() { m_pHolz->SetRichtungen({1, 0, 0}, {0, 1, 0}, {0, 0, 1}); }

    // The body current, its cut faces as one group in face order; the face whose normal points most
    // along boden first, as the chain's groove test puts a groove's floor.
    CMaschinenSaetze& Setze(const CRefPointer<CHolzMultiPlane>& koerper, const CPunkt& boden = CPunkt())
    {
        m_pKoerper = koerper;
        m_pGruppe = new CESchnittArr(m_pKoerper);
        for (int i = 1; i <= m_pKoerper->GetAnzahlFlaechen(); ++i)
            if (m_pKoerper->GetFlaeche(i)->GetFlaechenArt() == kSchnittFlaeche)
                m_pGruppe->m_Flaechen.Add(m_pKoerper->GetFlaeche(i));
        for (int i = 1; i < m_pGruppe->GetAnzahl(); ++i)
            if (m_pGruppe->GetFlaeche(i)->GetNormale()->Skalarprodukt(boden) >
                m_pGruppe->GetFlaeche(0)->GetNormale()->Skalarprodukt(boden))
                m_pGruppe->m_Flaechen.Swap(0, i);
        return m_uebergabe.SetzeKoerper(*m_pHolz, *m_pKoerper, L, W, H);
    }

    CRefPointer<CHolz> m_pHolz{new CHolz(0)};
    CRefPointer<CHolzMultiPlane> m_pKoerper;
    CRefPointer<CESchnittArr> m_pGruppe;
    CAnalyseUebergabe m_uebergabe;
};

// A V cut into the far end, 0.1 deep to the valley line at its middle: upright in plan (the line
// steeper than wide), or lying in the side view (the line across the member).
CRefPointer<CHolzMultiPlane> KehleImGrundriss()
{
    auto koerper = analyse_test::Prisma({{0, 0}, {L, 0}, {3.9, W / 2}, {L, W}, {0, W}}, H,
                                        [](double u, double v, double w) { return CPunkt(u, v, w); });
    analyse_test::SetzeArten(*koerper, L, W, H, kSchnittFlaeche);
    return koerper;
}

CRefPointer<CHolzMultiPlane> KehleImAufriss()
{
    return analyse_test::Seitenprofil({{0, 0}, {L, 0}, {3.9, H / 2}, {L, H}, {0, H}}, L, W, H);
}

TEST_F(KehlGrat, AValleyCutIsPlacedAtTheValleyLinesUpperEndOrAtItsEndNearerSide2)
{
    struct Fall
    {
        const char* was;
        CRefPointer<CHolzMultiPlane> koerper;
        int nModus;
        CPunkt position;
        double dSpur;
        double dNeigung;
    };
    // Upright in plan each face of the V leans atan(0.5) from the member's axis: its traces in the
    // side y = 0 rise square to the axis and it meets that side at that angle. Lying, each leans 45°:
    // its traces in the bottom run across (azimuth π/2 or 3π/2) and it meets the bottom at 45°.
    const Fall faelle[] = {
        {"upright", KehleImGrundriss(), 1, {3.9, W / 2, H}, kPi / 2, std::atan(0.5)},
        {"lying", KehleImAufriss(), 2, {3.9, 0, H / 2}, -1.0, kPi / 4},
    };
    for (const Fall& fall : faelle)
    {
        const CMaschinenSaetze& saetze = Setze(fall.koerper);
        ASSERT_EQ(m_pGruppe->GetAnzahl(), 2) << fall.was;
        ASSERT_TRUE(m_pGruppe->IstQuerKante(m_uebergabe, m_pKoerper)) << fall.was;
        ASSERT_TRUE(m_uebergabe.ErkenneKehlSchnitt(m_pGruppe)) << fall.was;
        ASSERT_EQ(saetze.size(), 1u);
        const auto& kehle = dynamic_cast<const CMaschKehlSchnitt&>(*saetze[0]);
        EXPECT_EQ(kehle.m_nCode, 2) << fall.was;
        EXPECT_EQ(kehle.m_nSeite, 6) << fall.was;
        EXPECT_EQ(kehle.m_nKehlSeite, fall.nModus) << fall.was;
        EXPECT_NEAR((kehle.m_Position - fall.position).Betrag(), 0.0, 1e-9) << fall.was;
        if (fall.dSpur >= 0.0)
        {
            EXPECT_NEAR(kehle.m_dWinkel1, fall.dSpur, 1e-9) << fall.was;
            EXPECT_NEAR(kehle.m_dWinkel3, fall.dSpur, 1e-9) << fall.was;
        }
        else
            for (const double dSpur : {kehle.m_dWinkel1, kehle.m_dWinkel3})
                EXPECT_NEAR(std::fabs(std::sin(dSpur)), 1.0, 1e-9) << fall.was << ": a trace across";
        EXPECT_NEAR(kehle.m_dWinkel2, fall.dNeigung, 1e-9) << fall.was;
        EXPECT_NEAR(kehle.m_dWinkel4, fall.dNeigung, 1e-9) << fall.was;
    }

    // A V in the member's length is a notch, not a valley.
    Setze(analyse_test::Seitenprofil({{0, 0}, {L, 0}, {L, H}, {2.1, H}, {2.0, 0.1}, {1.9, H}, {0, H}}, L, W,
                                     H));
    EXPECT_FALSE(m_pGruppe->IstQuerKante(m_uebergabe, m_pKoerper));

    // Outside the K1 family the group goes on down the chain, whose last step leaves it too.
    for (const int nFamilie : {kFamilieK1, kFamilieP10, kFamilieMafell, kFamilieSchmidler})
    {
        m_uebergabe.m_nFamilie = nFamilie;
        const CMaschinenSaetze& saetze = Setze(KehleImGrundriss());
        EXPECT_EQ(m_uebergabe.ErkenneKehlSchnitt(m_pGruppe) != FALSE, nFamilie == kFamilieK1) << nFamilie;
        CESchnittListe schnitte;
        m_uebergabe.SammleSchnitte(schnitte, FALSE);
        m_uebergabe.ErkenneSchnitte(schnitte, TRUE);
        EXPECT_EQ(schnitte.GetSize(), nFamilie == kFamilieK1 ? 0 : 1) << "family " << nFamilie;
        EXPECT_EQ(saetze.size(), nFamilie == kFamilieK1 ? 2u : 0u) << "family " << nFamilie;
    }
}

TEST_F(KehlGrat, AGrooveWhoseFloorSlopesAlongTheMemberIsAHipGrindingNotch)
{
    // A groove across the top between walls at x 1.9 and 2.1 whose floor falls from z 0.14 to 0.12.
    const std::vector<CPunkt> profil = {{0, 0},      {L, 0},      {L, H},   {2.1, H},
                                        {2.1, 0.12}, {1.9, 0.14}, {1.9, H}, {0, H}};
    const CMaschinenSaetze& saetze =
        Setze(schnitt_koerper::ProfilHolz(profil, profil, L, W, H)->GetKoerper(), CPunkt(0, 0, 1));
    ASSERT_TRUE(m_uebergabe.ErkenneGratschleifkerve(m_pGruppe));
    ASSERT_EQ(saetze.size(), 1u);
    const auto& kerve = dynamic_cast<const CGratschleifkerve&>(*saetze[0]);
    EXPECT_EQ(kerve.m_nCode, 7);
    EXPECT_EQ(kerve.m_nSeite, 1) << "the floor faces the top";
    EXPECT_EQ(kerve.m_nFlaeche, 0);
    // The deep edge is the floor's at the wall x 2.1; the floor's trace in side 4 falls along the
    // member by atan(0.1), square to the deep edge.
    EXPECT_NEAR(kerve.m_dWinkel1, kPi / 2, 1e-9);
    EXPECT_NEAR(kerve.m_dWinkel2, std::atan(0.1), 1e-9);
    EXPECT_NEAR(kerve.m_dTiefe, 0.12, 1e-9) << "from the deep edge down the wall to the bottom";
    EXPECT_NEAR(kerve.m_dVerdeckteTiefe, std::hypot(0.2, 0.02), 1e-9) << "between the walls' floor edges";
    EXPECT_NEAR(kerve.m_Werte[0], H, 1e-9);
    EXPECT_NEAR(kerve.m_Werte[1], W / 2, 1e-9) << "below side 2";
    EXPECT_NEAR(kerve.m_Werte[2], W - W / 2, 1e-9) << "below side 4";
    EXPECT_NEAR(kerve.m_Werte[3], 2.1, 1e-9);
}

TEST_F(KehlGrat, AFloorTiltedSidewaysOrWallsAlongTheMemberAreNoHipGrindingNotch)
{
    // The floor at z 0.12 at side 2 and 0.14 at side 4.
    const std::vector<CPunkt> vorne = {{0, 0},      {L, 0},      {L, H},   {2.1, H},
                                       {2.1, 0.12}, {1.9, 0.12}, {1.9, H}, {0, H}};
    const std::vector<CPunkt> hinten = {{0, 0},      {L, 0},      {L, H},   {2.1, H},
                                        {2.1, 0.14}, {1.9, 0.14}, {1.9, H}, {0, H}};
    // A groove along the whole top: its walls and the plane along side 2 through the deep edge never
    // meet in a point, so the wall has no measure.
    auto laengs = analyse_test::Querschnitt(
        {{0, 0}, {W, 0}, {W, H}, {0.07, H}, {0.07, 0.15}, {0.03, 0.15}, {0.03, H}, {0, H}}, L, W, H);
    const CRefPointer<CHolzMultiPlane> koerper[] = {
        schnitt_koerper::ProfilHolz(vorne, hinten, L, W, H)->GetKoerper(), laengs};
    for (const CRefPointer<CHolzMultiPlane>& pKoerper : koerper)
    {
        const CMaschinenSaetze& saetze = Setze(pKoerper, CPunkt(0, 0, 1));
        ASSERT_EQ(m_pGruppe->GetAnzahl(), 3);
        ASSERT_EQ(m_pGruppe->GemeinsameKanten().GetSize(), 2);
        EXPECT_FALSE(m_uebergabe.ErkenneGratschleifkerve(m_pGruppe));
        EXPECT_TRUE(saetze.empty());
    }
}
} // namespace kehl_grat_test
