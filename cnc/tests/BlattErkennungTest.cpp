// The lap recognisers on bodies built by hand, a member 4 long, 0.1 wide and 0.2 high in the
// world's frame: laps on a side face and along a cross edge, the inclined end laps, the end laps of
// butt joints and the grooves across the member.
#include "cnc/analysis/KantenLage.h"
#include "cnc/records/MaschinenBlatt.h"
#include "cnc/tests/AnalyseTestHilfen.h"
#include "cnc/tests/SchnittKoerper.h"
#include "geometry/solids/BohrMultiPlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace blatt_erkennung_test
{
using analyse_test::Seitenprofil;
using schnitt_koerper::kSchnittFlaeche;

constexpr double L = 4.0;
constexpr double W = 0.1;
constexpr double H = 0.2;
constexpr double kPi = std::numbers::pi;

using Profil = std::vector<CPunkt2D>;

// The side view seen from the other end: x measured from the far end, still counter-clockwise.
Profil Gespiegelt(const Profil& profil)
{
    Profil gespiegelt;
    for (auto it = profil.rbegin(); it != profil.rend(); ++it)
        gespiegelt.push_back({L - it->x, it->y});
    return gespiegelt;
}

// A lap from below at the far end: its floor at z 0.1 from x 3.7 on, its shoulder square.
const Profil kBlattUnten = {{0, 0}, {3.7, 0}, {3.7, 0.1}, {L, 0.1}, {L, H}, {0, H}};
// A lap inclined along the member at the far end: from the edge (3.8, 0.1) one face runs along
// (4, −1) to the end, the other along (1, 4) to the top, square to each other.
const Profil kLaengsBlatt = {{0, 0}, {L, 0}, {L, 0.05}, {3.8, 0.1}, {3.825, H}, {0, H}};
// A right-angled V across the top, its faces opening to both ends.
const Profil kKerbeOben = {{0, 0}, {L, 0}, {L, H}, {2.1, H}, {2.0, 0.1}, {1.9, H}, {0, H}};

class BlattErkennung : public ::testing::Test
{
protected:
    BlattErkennung() { m_pHolz->SetRichtungen({1, 0, 0}, {0, 1, 0}, {0, 0, 1}); }

    // The body current, its cut faces as one group in face order.
    CMaschinenSaetze& Setze(const CRefPointer<CHolzMultiPlane>& koerper)
    {
        m_pKoerper = koerper;
        m_pGruppe = new CESchnittArr(m_pKoerper);
        for (int i = 1; i <= m_pKoerper->GetAnzahlFlaechen(); ++i)
            if (m_pKoerper->GetFlaeche(i)->GetFlaechenArt() == kSchnittFlaeche)
                m_pGruppe->m_Flaechen.Add(m_pKoerper->GetFlaeche(i));
        return m_uebergabe.SetzeKoerper(*m_pHolz, *m_pKoerper, L, W, H);
    }
    CMaschinenSaetze& Setze(const Profil& profil) { return Setze(Seitenprofil(profil, L, W, H)); }

    CRefPointer<CHolz> m_pHolz{new CHolz(0)};
    CRefPointer<CHolzMultiPlane> m_pKoerper;
    CRefPointer<CESchnittArr> m_pGruppe;
    CAnalyseUebergabe m_uebergabe;
};

TEST_F(BlattErkennung, ASideFaceWithACrossFaceIsALapAtTheEndTheCrossFaceLooksTo)
{
    // A shoulder turned in plan from x 3.7 at y 0 to 3.6 at y = W, over a floor at z 0.1.
    const std::vector<CPunkt> vorne = {{0, 0}, {3.7, 0}, {3.7, 0.1}, {L, 0.1}, {L, H}, {0, H}};
    const std::vector<CPunkt> hinten = {{0, 0}, {3.6, 0}, {3.6, 0.1}, {L, 0.1}, {L, H}, {0, H}};
    struct Fall
    {
        const char* was;
        CRefPointer<CHolzMultiPlane> koerper;
        int nArt;
        int nCode;
        int nSeite;
        int nBlattSeite;
        CPunkt position;
        double dWinkel;
        double dTiefe;
    };
    const Fall faelle[] = {
        {"from below at the far end",
         Seitenprofil(kBlattUnten, L, W, H),
         8,
         11,
         6,
         3,
         {3.7, W / 2, 0.1},
         kPi / 2,
         0.3},
        {"from above at the start end",
         Seitenprofil(Gespiegelt(kBlattUnten), L, W, H),
         8,
         11,
         5,
         3,
         {0.3, W / 2, 0.1},
         kPi / 2,
         0.3},
        // The ridge runs from (3.7, 0) to (3.65, W/2): the lap at its middle end, across at 135°; the
        // floor's corner (4, W) lies 0.4/√2 from the shoulder.
        {"a turned shoulder",
         schnitt_koerper::ProfilHolz(vorne, hinten, L, W, H)->GetKoerper(),
         8,
         11,
         6,
         3,
         {3.65, W / 2, 0.1},
         3 * kPi / 4,
         0.4 / std::sqrt(2.0)},
        // An eaves boarding's lap goes to the ridge end farther along the member.
        {"a turned eaves-boarding pair",
         schnitt_koerper::ProfilHolz(vorne, hinten, L, W, H)->GetKoerper(),
         12,
         12,
         6,
         3,
         {3.7, 0, 0.1},
         3 * kPi / 4,
         0.4 / std::sqrt(2.0)},
    };
    for (const Fall& fall : faelle)
    {
        const CMaschinenSaetze& saetze = Setze(fall.koerper);
        ASSERT_EQ(m_pGruppe->GetAnzahl(), 2) << fall.was;
        for (int i = 0; i < 2; ++i)
            m_pGruppe->GetFlaeche(i)->SetFlaechenArt(fall.nArt);
        ASSERT_EQ(m_uebergabe.ErkenneSeitenBlatt(m_pGruppe), 1) << fall.was;
        ASSERT_EQ(saetze.size(), 1u);
        const auto& blatt = dynamic_cast<const CMaschinenBlatt&>(*saetze[0]);
        EXPECT_EQ(blatt.m_nCode, fall.nCode) << fall.was;
        EXPECT_EQ(blatt.m_nSeite, fall.nSeite) << fall.was;
        EXPECT_EQ(blatt.m_nBlattSeite, fall.nBlattSeite) << fall.was;
        EXPECT_NEAR((blatt.m_Position - fall.position).Betrag(), 0.0, 1e-9) << fall.was;
        EXPECT_NEAR(blatt.m_dWinkel1, fall.dWinkel, 1e-9) << fall.was;
        EXPECT_NEAR(blatt.m_dTiefe, fall.dTiefe, 1e-9) << fall.was;
    }

    // Two faces of which neither lies along a side: the V across the top.
    Setze(kKerbeOben);
    EXPECT_EQ(m_uebergabe.ErkenneSeitenBlatt(m_pGruppe), 0);
}

TEST_F(BlattErkennung, AnEdgeAcrossWhoseFacesOpenToOneEndIsALapInclinedAlongTheMember)
{
    const CMaschinenSaetze& saetze = Setze(kLaengsBlatt);
    ASSERT_EQ(m_uebergabe.ErkenneLaengsBlatt(m_pGruppe), 1);
    ASSERT_EQ(saetze.size(), 1u);
    const auto& blatt = dynamic_cast<const CMaschinenBlatt_laengs_geneigt&>(*saetze[0]);
    EXPECT_EQ(blatt.m_nCode, 11);
    EXPECT_EQ(blatt.m_nSeite, 6);
    EXPECT_EQ(blatt.m_nBlattSeite, 1) << "the second face rises to the top";
    EXPECT_NEAR((blatt.m_Position - CPunkt(3.8, W / 2, 0.1)).Betrag(), 0.0, 1e-9);
    EXPECT_NEAR(blatt.m_dWinkel2, std::atan(0.25), 1e-9);
    EXPECT_NEAR(blatt.m_dLaenge, W, 1e-12);
    // Through the body along (4, 0, −1): its farthest corner is (4, y, 0), 0.01 beyond.
    const double t = (0.2 * 4 + 0.1) / std::sqrt(17.0) + 0.01;
    EXPECT_NEAR(blatt.m_dTiefe, t, 1e-9);
    EXPECT_NEAR((blatt.m_Punkt3 - (blatt.m_Position + t / std::sqrt(17.0) * CPunkt(4, 0, -1))).Betrag(), 0.0,
                1e-9);

    // Faces opening to both ends are no such lap.
    Setze(kKerbeOben);
    EXPECT_EQ(m_pGruppe->RechtwinkligeKanten().GetSize(), 1);
    EXPECT_EQ(m_uebergabe.ErkenneLaengsBlatt(m_pGruppe), 0);
}

TEST_F(BlattErkennung, TheP10MakesTheInclinedLapAtTheFarEndOrWithTurnedRaftersAtTheStart)
{
    struct Fall
    {
        int nFamilie;
        int bDrehen;
        bool bAmAnfang;
        int nEnde;
    };
    const Fall faelle[] = {{kFamilieK1, 0, false, 6},   {kFamilieK1, 0, true, 5},  {kFamilieP10, 0, false, 6},
                           {kFamilieP10, 0, true, 0},   {kFamilieP10, 1, true, 5}, {kFamilieP10, 1, false, 0},
                           {kFamilieMafell, 0, true, 5}};
    for (const Fall& fall : faelle)
    {
        m_uebergabe.m_nFamilie = fall.nFamilie;
        m_uebergabe.m_bSparrenDrehen = fall.bDrehen;
        const CMaschinenSaetze& saetze = Setze(fall.bAmAnfang ? Gespiegelt(kLaengsBlatt) : kLaengsBlatt);
        const CObjKanteArray kanten = m_pGruppe->RechtwinkligeKanten();
        ASSERT_EQ(kanten.GetSize(), 1);
        EXPECT_EQ(m_uebergabe.LaengsBlattBestimmen(*kanten.GetAt(0)), fall.nEnde)
            << "family " << fall.nFamilie << ", turned " << fall.bDrehen << ", at the start "
            << fall.bAmAnfang;
        EXPECT_EQ(saetze.size(), fall.nEnde ? 1u : 0u);
    }
}

TEST_F(BlattErkennung, TheBestEdgeAcrossScoresItsLengthLessAHundredTimesItsRunAlongTheMember)
{
    const double c80 = std::cos(80.0 * kPi / 180.0);
    const double s80 = std::sin(80.0 * kPi / 180.0);
    CObjKanteArray kanten(0);
    CRefPointer<CObjKante> quer(new CObjKante(CPunkt(1, 0, 0), CPunkt(1, 0.25, 0)));
    CRefPointer<CObjKante> schraeg(new CObjKante(CPunkt(2, 0, 0), CPunkt(2 + 0.4 * c80, 0.4 * s80, 0)));
    EXPECT_EQ(BesteQuerkante(kanten, *m_pHolz), nullptr);
    kanten.Add(schraeg);
    kanten.Add(quer);
    // 0.25 against 0.40 − 100·cos 80° = −16.96.
    EXPECT_EQ(BesteQuerkante(kanten, *m_pHolz), static_cast<CObjKante*>(quer));

    // Of the edges along the member at either end of the cross edge, the longest.
    CRefPointer<CObjKante> kurz(new CObjKante(CPunkt(1, 0, 0), CPunkt(1.5, 0, 0)));
    CRefPointer<CObjKante> lang(new CObjKante(CPunkt(1, 0.25, 0), CPunkt(2, 0.25, 0)));
    CRefPointer<CObjKante> abseits(new CObjKante(CPunkt(3, 0, 0), CPunkt(5, 0, 0)));
    CRefPointer<CObjKante> schief(new CObjKante(CPunkt(1, 0, 0), CPunkt(3, 0.2, 0)));
    EXPECT_EQ(LaengsteAnschlusskante(*quer, kanten, *m_pHolz), nullptr);
    for (const CRefPointer<CObjKante>& pKante : {kurz, lang, abseits, schief})
        kanten.Add(pKante);
    EXPECT_EQ(LaengsteAnschlusskante(*quer, kanten, *m_pHolz), static_cast<CObjKante*>(lang));

    // The angle of c projected into the plane of a and b, signed by b.
    struct Fall
    {
        CPunkt c;
        double dWinkel;
    };
    const Fall faelle[] = {
        {{1, 1, 1}, kPi / 4}, {{1, -1, 0}, -kPi / 4}, {{0, 2, 5}, kPi / 2}, {{-1, 0, 3}, kPi}};
    for (const Fall& fall : faelle)
        EXPECT_NEAR(ProjektionsWinkel({2, 0, 0}, {0, 3, 0}, fall.c), fall.dWinkel, 1e-12)
            << fall.c.x << " " << fall.c.y << " " << fall.c.z;
}

TEST_F(BlattErkennung, ASquareEndLapIsInclinedAcrossOrDiagonalOnTheMachinesThatMakeThem)
{
    // A half lap on top at the far end whose shoulder leans by the angle from square.
    const auto blatt = [](double dNeigungGrad)
    {
        const double dx = 0.1 * std::tan(dNeigungGrad * kPi / 180.0);
        return Profil{{0, 0}, {L, 0}, {L, 0.1}, {3.7, 0.1}, {3.7 + dx, H}, {0, H}};
    };
    struct Winkelfall
    {
        double dNeigung;
        int nErkannt;
    };
    // The faces meet at 90°, 89.92° and 89.85°.
    for (const Winkelfall& fall : {Winkelfall{0.0, 1}, Winkelfall{0.08, 1}, Winkelfall{0.15, 0}})
    {
        Setze(blatt(fall.dNeigung));
        EXPECT_EQ(m_uebergabe.ErkenneQuerGeneigtesBlatt(m_pGruppe), fall.nErkannt) << fall.dNeigung;
    }

    CMaschinenSaetze& saetze = Setze(blatt(0.0));
    ASSERT_EQ(m_uebergabe.ErkenneQuerGeneigtesBlatt(m_pGruppe), 1);
    const auto& quer = dynamic_cast<const CMaschinenBlatt_quer_geneigt&>(*saetze.at(0));
    EXPECT_EQ(quer.m_nSeite, 6);
    EXPECT_EQ(quer.m_nBlattSeite, 1);
    EXPECT_NEAR(quer.m_dTiefe, 0.31, 1e-9);
    EXPECT_NEAR(quer.m_dWert4, 0.1, 1e-9) << "below the top at side 2";
    EXPECT_NEAR(quer.m_TiefeZweiteSeite, 0.1, 1e-9) << "below the top at side 4";
    saetze.clear();
    ASSERT_EQ(m_uebergabe.ErkenneDiagonalBlatt(m_pGruppe), 1);
    const auto& diagonal = dynamic_cast<const CMaschinenBlatt_diagonal_geneigt&>(*saetze.at(0));
    EXPECT_EQ(diagonal.m_nSeite, 6);
    EXPECT_EQ(diagonal.m_nBlattSeite, 1);
    EXPECT_NEAR(diagonal.m_dTiefe, 0.31, 1e-9) << "through the body, 0.01 beyond";
    EXPECT_NEAR(diagonal.m_dWinkel1, kPi / 2, 1e-9);
    EXPECT_NEAR(diagonal.m_dWinkel2, 0.0, 1e-9);
    EXPECT_NEAR(diagonal.m_dLaenge, W, 1e-12);

    // By machine: the code-49 lap on the K1 family at either end and the P10 at the far end; the
    // two-face diagonal lap on those two families only.
    struct Fall
    {
        int nFamilie;
        bool bAmAnfang;
        int nQuer;
        int nDiagonal;
    };
    const Fall faelle[] = {{kFamilieK1, true, 1, 1},        {kFamilieP10, false, 1, 1},
                           {kFamilieP10, true, 0, 1},       {kFamilieMafell, false, 0, 0},
                           {kFamilieSPL160, false, 0, 0},   {kFamilieSPL270, false, 0, 0},
                           {kFamilieSchmidler, false, 0, 0}};
    for (const Fall& fall : faelle)
    {
        m_uebergabe.m_nFamilie = fall.nFamilie;
        const CMaschinenSaetze& liste = Setze(fall.bAmAnfang ? Gespiegelt(blatt(0.0)) : blatt(0.0));
        EXPECT_EQ(m_uebergabe.ErkenneQuerGeneigtesBlatt(m_pGruppe), fall.nQuer) << "family " << fall.nFamilie;
        EXPECT_EQ(m_uebergabe.ErkenneDiagonalBlatt(m_pGruppe), fall.nDiagonal) << "family " << fall.nFamilie;
        EXPECT_EQ(liste.size(), static_cast<std::size_t>(fall.nQuer + fall.nDiagonal));
        for (const auto& pSatz : liste)
            EXPECT_EQ(pSatz->m_nSeite, fall.bAmAnfang ? 5 : 6);
    }
}

TEST_F(BlattErkennung, ADiagonalLapWithASecondEdgeTakesItsDepthFromTheirSharedCorner)
{
    // A housing on top at the far end between walls at y 0.03 and 0.07 down to z 0.1, its shoulder
    // at x 3.7: four faces, two corners at the shoulder's foot, five square folds.
    using analyse_test::OrientierteFlaeche;
    CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
    CHolzMultiPlane& k = *pKoerper;
    OrientierteFlaeche(k, {{0, 0, 0}, {L, 0, 0}, {L, W, 0}, {0, W, 0}}, {0, 0, -1});
    OrientierteFlaeche(k, {{0, 0, 0}, {L, 0, 0}, {L, 0, H}, {0, 0, H}}, {0, -1, 0});
    OrientierteFlaeche(k, {{0, W, 0}, {L, W, 0}, {L, W, H}, {0, W, H}}, {0, 1, 0});
    OrientierteFlaeche(k, {{0, 0, 0}, {0, W, 0}, {0, W, H}, {0, 0, H}}, {-1, 0, 0});
    OrientierteFlaeche(k,
                       {{L, 0, 0},
                        {L, W, 0},
                        {L, W, H},
                        {L, 0.07, H},
                        {L, 0.07, 0.1},
                        {L, 0.03, 0.1},
                        {L, 0.03, H},
                        {L, 0, H}},
                       {1, 0, 0});
    OrientierteFlaeche(k,
                       {{0, 0, H},
                        {L, 0, H},
                        {L, 0.03, H},
                        {3.7, 0.03, H},
                        {3.7, 0.07, H},
                        {L, 0.07, H},
                        {L, W, H},
                        {0, W, H}},
                       {0, 0, 1});
    OrientierteFlaeche(k, {{3.7, 0.03, 0.1}, {L, 0.03, 0.1}, {L, 0.07, 0.1}, {3.7, 0.07, 0.1}}, {0, 0, 1});
    OrientierteFlaeche(k, {{3.7, 0.03, 0.1}, {L, 0.03, 0.1}, {L, 0.03, H}, {3.7, 0.03, H}}, {0, 1, 0});
    OrientierteFlaeche(k, {{3.7, 0.07, 0.1}, {L, 0.07, 0.1}, {L, 0.07, H}, {3.7, 0.07, H}}, {0, -1, 0});
    OrientierteFlaeche(k, {{3.7, 0.03, 0.1}, {3.7, 0.07, 0.1}, {3.7, 0.07, H}, {3.7, 0.03, H}}, {1, 0, 0});
    analyse_test::SetzeArten(k, L, W, H, kSchnittFlaeche);
    const CMaschinenSaetze& saetze = Setze(pKoerper);
    ASSERT_EQ(m_pGruppe->GetAnzahl(), 4);
    ASSERT_EQ(m_pGruppe->Eckpunkte().size(), 2u);
    ASSERT_EQ(m_pGruppe->RechtwinkligeKanten().GetSize(), 5);
    ASSERT_EQ(m_uebergabe.ErkenneDiagonalBlatt(m_pGruppe), 1);
    ASSERT_EQ(saetze.size(), 1u);
    const auto& blatt = dynamic_cast<const CMaschinenBlatt_diagonal_geneigt&>(*saetze[0]);
    EXPECT_EQ(blatt.m_nSeite, 6);
    EXPECT_EQ(blatt.m_nBlattSeite, 1);
    // The lap edge is the shoulder's foot across the member, the second edge a wall's foot along
    // it; their corner lies in the plane square to the member through the lap edge's middle, and
    // nothing is added to a depth taken from it (through the body it would be 0.31).
    EXPECT_NEAR(blatt.m_dTiefe, 0.0, 1e-12);
    EXPECT_NEAR(blatt.m_dLaenge, 0.04, 1e-12);
    EXPECT_NEAR((blatt.m_Position - CPunkt(3.7, 0.05, 0.1)).Betrag(), 0.0, 1e-9);
    EXPECT_NEAR(blatt.m_dWinkel1, kPi / 2, 1e-9);
    EXPECT_NEAR(blatt.m_dWinkel2, 0.0, 1e-9);
}

TEST_F(BlattErkennung, AButtJointsEndLapIsMeasuredOnItsEndFaceWithTheDrillingsInItsStretch)
{
    const CRefPointer<CBohrMultiPlane> bohrungen[] = {
        new CBohrMultiPlane(CPunkt(0.1, 0.05, 0.2), CPunkt(0.1, 0.05, 0.0), 0.012, 3),
        new CBohrMultiPlane(CPunkt(0.2, 0.05, 0.2), CPunkt(0.2, 0.05, 0.0), 0.016, 4),
        new CBohrMultiPlane(CPunkt(2.0, 0.05, 0.2), CPunkt(2.0, 0.05, 0.0), 0.020, 3),
        new CBohrMultiPlane(CPunkt(3.9, 0.05, 0.2), CPunkt(3.9, 0.05, 0.0), 0.024, 4)};
    for (const CRefPointer<CBohrMultiPlane>& pBohrung : bohrungen)
        m_pHolz->GetBohrungen().Add(pBohrung);
    // A half lap on top at the start end, its shoulder at x 0.3; a lap from side 4 at the start end
    // over half the width.
    const Profil oben = {{0, 0}, {L, 0}, {L, H}, {0.3, H}, {0.3, 0.1}, {0, 0.1}};
    const Profil seitlich = {{0, 0}, {L, 0}, {L, W}, {0.3, W}, {0.3, 0.05}, {0, 0.05}};
    const auto draufsicht = [&seitlich](const Profil& profil)
    {
        auto koerper =
            analyse_test::Prisma(profil, H, [](double u, double v, double w) { return CPunkt(u, v, w); });
        analyse_test::SetzeArten(*koerper, L, W, H, kSchnittFlaeche);
        return koerper;
    };
    struct Fall
    {
        const char* was;
        CRefPointer<CHolzMultiPlane> koerper;
        bool bDrei;
        int nCode;
        int nSeite;
        int nBlattSeite;
        CPunkt position;
        int nBohrungen;
        double dDurchmesser;
    };
    const Fall faelle[] = {
        {"on top at the start", Seitenprofil(oben, L, W, H), false, 14, 5, 1, {0.3, 0, 0.1}, 2, 0.016},
        {"three faces on top at the start",
         Seitenprofil(oben, L, W, H),
         true,
         15,
         5,
         1,
         {0.3, 0, 0.1},
         2,
         0.016},
        {"on top at the far end",
         Seitenprofil(Gespiegelt(oben), L, W, H),
         false,
         14,
         6,
         1,
         {3.7, 0, 0.1},
         1,
         0.024},
        {"from side 4 at the start", draufsicht(seitlich), false, 14, 5, 4, {0.3, 0.05, 0}, 2, 0.016},
    };
    for (const Fall& fall : faelle)
    {
        const CMaschinenSaetze& saetze = Setze(fall.koerper);
        const BOOL bErkannt = fall.bDrei ? m_uebergabe.ErkenneStossBlatt3(m_pGruppe)
                                         : m_uebergabe.ErkenneStossBlatt2(m_pGruppe);
        ASSERT_TRUE(bErkannt) << fall.was;
        ASSERT_EQ(saetze.size(), 1u);
        const auto& blatt = dynamic_cast<const CMaschinenBlatt&>(*saetze[0]);
        EXPECT_EQ(blatt.m_nCode, fall.nCode) << fall.was;
        EXPECT_EQ(blatt.m_nSeite, fall.nSeite) << fall.was;
        EXPECT_EQ(blatt.m_nBlattSeite, fall.nBlattSeite) << fall.was;
        EXPECT_NEAR((blatt.m_Position - fall.position).Betrag(), 0.0, 1e-9) << fall.was;
        EXPECT_EQ(blatt.m_nWert, fall.nBohrungen) << fall.was;
        EXPECT_DOUBLE_EQ(blatt.m_dWert1, fall.dDurchmesser) << fall.was;
    }

    // Without a face square to the member there is no end lap.
    Setze(kKerbeOben);
    EXPECT_FALSE(m_uebergabe.ErkenneStossBlatt2(m_pGruppe));
}

TEST_F(BlattErkennung, AGrooveAcrossIsCode16Or19AndWallsAlongTheSidesAreAnEndLap)
{
    // A groove across the top from x 1.9 to 2.1, 0.05 deep.
    const Profil nut = {{0, 0}, {L, 0}, {L, H}, {2.1, H}, {2.1, 0.15}, {1.9, 0.15}, {1.9, H}, {0, H}};
    for (const auto& [nArt, nCode] : {std::pair{21, 19}, std::pair{8, 16}})
    {
        const CMaschinenSaetze& saetze = Setze(nut);
        ASSERT_EQ(m_pGruppe->GetAnzahl(), 3);
        // The floor first, as the chain's groove test puts it.
        for (int i = 0; i < 3; ++i)
        {
            m_pGruppe->GetFlaeche(i)->SetFlaechenArt(nArt);
            if (m_pGruppe->GetFlaeche(i)->GetNormale()->z > 0.5)
                m_pGruppe->m_Flaechen.Swap(0, i);
        }
        ASSERT_TRUE(m_uebergabe.ErkenneNut(m_pGruppe, nArt == 21));
        ASSERT_EQ(saetze.size(), 1u);
        const auto& blatt = dynamic_cast<const CMaschinenBlatt&>(*saetze[0]);
        EXPECT_EQ(blatt.m_nCode, nCode);
        EXPECT_EQ(blatt.m_nSeite, 5);
        EXPECT_EQ(blatt.m_nBlattSeite, 1);
        EXPECT_NEAR((blatt.m_Position - CPunkt(1.9, W / 2, 0.15)).Betrag(), 0.0, 1e-9);
        EXPECT_NEAR(blatt.m_dWinkel1, kPi / 2, 1e-9) << "across the member";
        EXPECT_NEAR(blatt.m_dTiefe, W, 1e-12);
        EXPECT_NEAR(blatt.m_dLaenge, 0.2, 1e-9);
    }

    // A bounding plane the member's origin lies 0.02 behind narrows the groove.
    CMaschinenSaetze& saetze = Setze(nut);
    const CEbene boden(CPunkt(0, 0, 1), 0.15);
    const CEbene wand1(CPunkt(1, 0, 0), 1.9);
    const CEbene wand2(CPunkt(-1, 0, 0), -2.1);
    const CEbene begrenzung(CPunkt(0, 1, 0), 0.02);
    ASSERT_TRUE(m_uebergabe.ErkenneBlattAusEbenen(boden, wand1, wand2, FALSE, FALSE, &begrenzung));
    const auto& begrenzt = dynamic_cast<const CMaschinenBlatt&>(*saetze.at(0));
    EXPECT_NEAR(begrenzt.m_dTiefe, W - 0.02, 1e-12);
    EXPECT_NEAR(begrenzt.m_Position.y, W / 2 + 0.01, 1e-12);

    // A slot at the far end between walls along the long sides: the three-plane lap.
    for (const auto& [bKeinDreier, nCode] : {std::pair{FALSE, 18}, std::pair{TRUE, 20}})
    {
        saetze.clear();
        ASSERT_TRUE(
            m_uebergabe.ErkenneBlattAusEbenen(CEbene(CPunkt(1, 0, 0), 3.8), CEbene(CPunkt(0, 1, 0), 0.03),
                                              CEbene(CPunkt(0, -1, 0), -0.07), FALSE, bKeinDreier, nullptr));
        EXPECT_EQ(saetze.at(0)->m_nCode, nCode);
    }
    // A floor along a side between walls along the sides is none.
    saetze.clear();
    EXPECT_FALSE(m_uebergabe.ErkenneBlattAusEbenen(CEbene(CPunkt(0, 0, 1), 0.1),
                                                   CEbene(CPunkt(0, 1, 0), 0.03),
                                                   CEbene(CPunkt(0, -1, 0), -0.07), FALSE, FALSE, nullptr));
    EXPECT_TRUE(saetze.empty());
}
} // namespace blatt_erkennung_test
