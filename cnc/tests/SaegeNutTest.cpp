// Saw cuts along an edge and the longitudinal rebate, on a member 2 long, 0.1 wide and 0.2 high:
// a notch 0.05 deep in its top from x 0.8 to 1.2, whose wall at 0.8 is sawn along its bottom edge
// (the blade comes from the top, the row runs across the member), and rebates along its top edges.
#include "cnc/records/MaschinenLaengs.h"
#include "cnc/records/MaschinenSchnitte.h"
#include "cnc/tests/SchnittKoerper.h"
#include "cnc/writers/MaschinenSchreiber.h"

#include <gtest/gtest.h>

#include <cmath>

namespace saegenut_test
{
using namespace schnitt_koerper;

constexpr double L = 2.0;
constexpr double W = 0.1;
constexpr double H = 0.2;
constexpr double kRadius = 0.3675;

// A writer that gives every groove the same depth, its chord points as its two points.
class CFesteNutWerte : public CAnalyseUebergabe
{
public:
    void BerechneSaegeNut(int& nRichtung, BYTE& nWert, double& dTiefe, double& dWinkel, CPunkt& p1,
                          CPunkt& p2) override
    {
        nRichtung = 2;
        nWert = 7;
        dTiefe = m_dTiefe;
        dWinkel = 0.25;
        p1 = m_SaegeNut.ErsterSehnenPunkt;
        p2 = m_SaegeNut.ZweiterSehnenPunkt;
    }
    double m_dTiefe = 0.05;
};

class SaegeNut : public ::testing::Test
{
protected:
    SaegeNut()
    {
        const std::vector<CPunkt> profil = {{0, 0},      {L, 0},      {L, H},   {1.2, H},
                                            {1.2, 0.15}, {0.8, 0.15}, {0.8, H}, {0, H}};
        m_pHolz = ProfilHolz(profil, profil, L, W, H);
        for (CHolzFlaeche* pFlaeche : SchnittFlaechen(*m_pHolz))
            if (std::fabs(pFlaeche->GetNormale()->x - 1) < 1e-9)
                m_pWand = pFlaeche;
        for (int i = 1; m_pWand && i <= m_pWand->GetAnzahlKanten(); ++i)
            if (CObjKante* pKante = m_pWand->GetKante(i, TRUE);
                std::fabs(pKante->GetAnfangsPunkt()->z - 0.15) < 1e-9 &&
                std::fabs(pKante->GetEndPunkt()->z - 0.15) < 1e-9)
                m_pKante = pKante;
    }

    // The member current in the writer, with an empty record list.
    CMaschinenSaetze& Aktuell(CMaschinenUebergabe& uebergabe)
    {
        uebergabe.SetzeAktuellesHolz(m_pHolz);
        return m_pHolz->NeueMaschinenListe();
    }

    CRefPointer<CHolz> m_pHolz;
    CHolzFlaeche* m_pWand = nullptr;
    CObjKante* m_pKante = nullptr;
};

TEST(SaegeNutPunkte, AnEdgeIsDividedIntoEqualStepsNoLongerThanTheStepWithItsEndsExact)
{
    struct Fall
    {
        double dLaenge;
        std::size_t nPunkte;
    };
    const CPunkt a(0.3, 0.7, 0.1);
    const CPunkt richtung(0.6, 0.0, 0.8);
    for (const Fall fall : {Fall{0.50, 6}, Fall{0.30, 4}, Fall{0.10, 2}, Fall{0.0, 2}, Fall{1e12, 2}})
    {
        const CPunkt e = a + fall.dLaenge * richtung;
        const std::vector<CPunkt> punkte = CMaschinenUebergabe::PunkteAufKante(a, e, 0.12);
        ASSERT_EQ(punkte.size(), fall.nPunkte) << fall.dLaenge;
        EXPECT_EQ(punkte.front().x, a.x);
        EXPECT_EQ(punkte.back().z, e.z);
        for (std::size_t i = 1; i + 1 < punkte.size(); ++i)
            EXPECT_NEAR(punkte[i].Abstand(a), i * fall.dLaenge / (fall.nPunkte - 1), 1e-12) << fall.dLaenge;
    }
}

TEST(SaegeNutPunkte, TheBladeCentreIsSearchedWhereTheRimJustReachesTheSegment)
{
    const CPunkt a(0, 0, 0);
    const CPunkt b(1, 0, 0);
    // A foot beyond the segment's end measures to that end.
    EXPECT_NEAR(AbstandZurKante(CPunkt(1.3, 0.4, 0), a, b), 0.5, 1e-12);
    EXPECT_NEAR(AbstandZurKante(CPunkt(0.5, 0.4, 0), a, b), 0.4, 1e-12);

    const CPunkt hoch(0, 0, 1);
    CPunkt ergebnis;
    // From 0.05 inside the radius moving away: the rim reaches the segment 0.05 on.
    SucheSaegePosition(&ergebnis, CPunkt(0.5, 0, kRadius - 0.05), hoch, a, b, kRadius);
    EXPECT_NEAR(ergebnis.z, kRadius, 0.0001);
    // Beyond the radius at −0.01 already, or along the segment where the rim never comes off it
    // within 1.4 radii: the start itself.
    const CPunkt fern(0.5, 0, kRadius + 0.02);
    EXPECT_EQ(*SucheSaegePosition(&ergebnis, fern, hoch, a, b, kRadius), fern);
    const CPunkt entlang(0.1, 0, 0);
    EXPECT_EQ(*SucheSaegePosition(&ergebnis, entlang, CPunkt(1, 0, 0), a, CPunkt(3, 0, 0), kRadius), entlang);
}

TEST_F(SaegeNut, TheBladeStandsInTheFaceFromTheSideItEntersAndCutsTheCutLineOnItsRim)
{
    ASSERT_TRUE(m_pKante);
    CFesteNutWerte uebergabe;
    Aktuell(uebergabe);
    ASSERT_TRUE(uebergabe.SaegeNutVorbereiten(*m_pKante, *m_pWand));
    const SaegeKontext& g = uebergabe.m_SaegeNut;
    EXPECT_EQ(g.BlattRichtung, CPunkt(0, 0, 1)) << "into the wall, up from its bottom edge";
    EXPECT_EQ(g.nSeite, 1);
    EXPECT_EQ(g.ErsteEcke, CPunkt(0.8, 0, H));
    EXPECT_EQ(g.LetzteEcke, CPunkt(0.8, W, H));

    ASSERT_TRUE(uebergabe.SaegeblattLage(CPunkt(0.8, 0.05, 0.15)));
    EXPECT_EQ(g.KonstruktionsPunkt, CPunkt(0.8, 0.05, H));
    for (const CPunkt& p : {g.ErsterSehnenPunkt, g.ZweiterSehnenPunkt, g.BlattRand})
        EXPECT_NEAR(p.Abstand(g.BlattMitte), kRadius, 1e-12);
    EXPECT_NEAR(g.ErsterSehnenPunkt.z, H, 1e-12);
    // 0.9 below the top the blade's rim no longer reaches the top: no groove there.
    EXPECT_FALSE(uebergabe.SaegeblattLage(CPunkt(0.8, 0.05, H - 0.9)));
    EXPECT_EQ(uebergabe.SaegeNutErzeugen(CPunkt(0.8, 0.05, H - 0.9)), nullptr);
}

TEST_F(SaegeNut, TheWritersDepthIsHeldToWhatTheSawMakes)
{
    ASSERT_TRUE(m_pKante);
    struct Fall
    {
        double dTiefe;
        double dSoll;
    };
    for (const Fall fall :
         {Fall{0.27, 0.26}, Fall{0.0009, 0.001}, Fall{0.05, 0.05}, Fall{-0.01, -1}, Fall{0.0, -1}})
    {
        CFesteNutWerte uebergabe;
        uebergabe.m_dTiefe = fall.dTiefe;
        Aktuell(uebergabe);
        uebergabe.SaegeNutVorbereiten(*m_pKante, *m_pWand);
        const std::unique_ptr<CMaschinenSaegeNut> pNut = uebergabe.SaegeNutErzeugen(CPunkt(0.8, 0.05, 0.15));
        if (fall.dSoll < 0)
        {
            EXPECT_EQ(pNut, nullptr) << fall.dTiefe;
            continue;
        }
        ASSERT_NE(pNut, nullptr) << fall.dTiefe;
        EXPECT_EQ(pNut->m_dTiefe, fall.dSoll);
        EXPECT_EQ(pNut->m_nSeite, 1);
        EXPECT_EQ(pNut->m_nRichtung, 2);
        EXPECT_EQ(pNut->m_nWert, 7);
        EXPECT_EQ(pNut->m_dWinkel2, 0.25);
    }
}

TEST_F(SaegeNut, AnEdgeIsSawnByAnEndGrooveAtEachEndAndAGrooveAtEachPointOfTheRow)
{
    ASSERT_TRUE(m_pKante);
    CFesteNutWerte uebergabe;
    const CMaschinenSaetze& saetze = Aktuell(uebergabe);
    EXPECT_TRUE(uebergabe.SaegeSchnittAnKante(m_pKante, m_pWand));
    // The 0.1 edge has its two ends as points: at each the end groove and the groove there.
    ASSERT_EQ(saetze.size(), 4u);
    const auto& ende = static_cast<const CMaschinenSaegeNut&>(*saetze[0]);
    EXPECT_EQ(ende.m_nCode, CMaschinenSaegeNut::kCode);
    // The end groove carries the points the writer gave, the blade's chord on the top; the
    // blade of the row stands r above the edge.
    EXPECT_NEAR(ende.m_Punkt1.z, H, 1e-12);
    EXPECT_NEAR(ende.m_Punkt2.z, H, 1e-12);
    EXPECT_LT(ende.m_Punkt1.y, ende.m_Punkt2.y);
    EXPECT_NEAR(uebergabe.m_SaegeNut.BlattMitte.z, 0.15 + kRadius, 0.0001);

    // A writer that gives no values never gets a groove.
    CAnalyseUebergabe ohneWerte;
    const CMaschinenSaetze& keine = Aktuell(ohneWerte);
    EXPECT_FALSE(ohneWerte.SaegeSchnittAnKante(m_pKante, m_pWand));
    EXPECT_TRUE(keine.empty());
}

TEST(LaengsFalz, ARebateAlongATopEdgeLiesOnTheSideItIsShallowerToWithItsWidthToTheNeighbour)
{
    struct Fall
    {
        const char* pszName;
        std::vector<CPunkt2D> querschnitt;
        int nSeite;
        CPunkt position;
        double dBreite;
        double dTiefe;
    };
    const Fall faelle[] = {
        {"at the right, 0.04 wide and 0.03 deep",
         {{0, 0}, {W, 0}, {W, H}, {0.04, H}, {0.04, 0.17}, {0, 0.17}},
         1,
         CPunkt(0, 0.04, 0.17),
         0.04,
         0.03},
        {"at the left",
         {{0, 0}, {W, 0}, {W, 0.17}, {0.06, 0.17}, {0.06, H}, {0, H}},
         1,
         CPunkt(0, 0.06, 0.17),
         0.04,
         0.03},
        {"at the right, deeper than wide",
         {{0, 0}, {W, 0}, {W, H}, {0.03, H}, {0.03, 0.15}, {0, 0.15}},
         2,
         CPunkt(0, 0.03, 0.15),
         0.05,
         0.03},
    };
    for (const Fall& fall : faelle)
    {
        const CRefPointer<CHolzMultiPlane> pKoerper = analyse_test::Querschnitt(fall.querschnitt, L, W, H);
        const CRefPointer<CHolz> pHolz(new CHolz(0));
        pHolz->SetRichtungen({1, 0, 0}, {0, 1, 0}, {0, 0, 1});
        pHolz->SetKoerper(pKoerper);
        CAnalyseUebergabe uebergabe;
        uebergabe.SetzeAktuellesHolz(pHolz);
        const CMaschinenSaetze& saetze = pHolz->NeueMaschinenListe();
        CESchnittListe schnitte;
        ASSERT_EQ(uebergabe.SammleSchnitte(schnitte, FALSE), 1) << fall.pszName;
        ASSERT_TRUE(uebergabe.ErkenneLaengsFalz(schnitte.GetAt(0))) << fall.pszName;
        ASSERT_EQ(saetze.size(), 1u);
        const auto* pFalz = dynamic_cast<const CMaschinenLaengsFalz*>(saetze[0].get());
        ASSERT_NE(pFalz, nullptr);
        EXPECT_EQ(pFalz->m_nCode, CMaschinenLaengsFalz::kCode);
        EXPECT_EQ(pFalz->m_nSeite, fall.nSeite) << fall.pszName;
        EXPECT_EQ(pFalz->m_Position, fall.position) << fall.pszName;
        EXPECT_NEAR(pFalz->m_Breite.m_Value, fall.dBreite, 1e-9) << fall.pszName;
        EXPECT_NEAR(pFalz->m_Tiefe.m_Value, fall.dTiefe, 1e-9) << fall.pszName;
        EXPECT_EQ(pFalz->m_Wert.m_Value, 0);
    }
}

TEST_F(SaegeNut, TheNotchIsNoRebateItsFoldRunsAcrossTheMember)
{
    CFesteNutWerte uebergabe;
    Aktuell(uebergabe);
    CESchnittArr gruppe(m_pHolz->GetKoerper());
    for (CHolzFlaeche* pFlaeche : SchnittFlaechen(*m_pHolz))
        if (pFlaeche == m_pWand || std::fabs(pFlaeche->GetNormale()->z - 1) < 1e-9)
            gruppe.m_Flaechen.Add(pFlaeche);
    ASSERT_EQ(gruppe.GetAnzahl(), 2);
    EXPECT_FALSE(uebergabe.ErkenneLaengsFalz(&gruppe));
    // Sawn on both its faces along the one fold.
    EXPECT_TRUE(uebergabe.TestSaegeSchnitte(&gruppe));
    EXPECT_FALSE(m_pHolz->GetMaschinenListe()->empty());
    // A writer that makes no grooves leaves the group to be reported.
    CAnalyseUebergabe ohneWerte;
    Aktuell(ohneWerte);
    EXPECT_FALSE(ohneWerte.TestSaegeSchnitte(&gruppe));
}
} // namespace saegenut_test
