// The saw grooves the writers make of a face sawn along its edge: on a member 3 long, 0.10 wide
// and 0.20 high (0.50 wide where the edge must be long) with a notch in its top from x 1.4 to 1.6,
// whose wall at 1.4 is sawn along its floor edge; and at a blade placed by hand in the saw-cut
// state.
#include "cnc/records/MaschinenSchnitte.h"
#include "cnc/tests/SchnittKoerper.h"
#include "cnc/writers/BurmekSPL.h"
#include "cnc/writers/MafellUebergabe.h"
#include "cnc/writers/MaschinenSchreiber.h"
#include "cnc/writers/SchmidlerUebergabe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace hundegger_saegenut_test
{
using namespace schnitt_koerper;

constexpr double L = 3.0;
constexpr double W = 0.10;
constexpr double H = 0.20;
constexpr double kWand = 1.4;

// The member whose notch floor lies at the depth given at its front and back face, its wall at
// 1.4 leaning back from the floor by the angle given against the vertical; the wall and its floor
// edge.
struct SKerbe
{
    SKerbe(double dTiefeVorn, double dTiefeHinten, double dLehneGrad = 0.0, double dBreite = W)
    {
        const auto profil = [&](double dTiefe)
        {
            const double dLehne = dTiefe * std::tan(dLehneGrad * kPi / 180.0);
            return std::vector<CPunkt>{
                {0, 0}, {L, 0}, {L, H}, {1.6, H}, {1.6, H - dTiefe}, {kWand, H - dTiefe}, {kWand - dLehne, H},
                {0, H}};
        };
        pHolz = ProfilHolz(profil(dTiefeVorn), profil(dTiefeHinten), L, dBreite, H);
        for (CHolzFlaeche* pFlaeche : SchnittFlaechen(*pHolz))
            if (pFlaeche->GetNormale()->x > 0.1)
                pWand = pFlaeche;
        for (int i = 1; pWand && i <= pWand->GetAnzahlKanten(); ++i)
            if (CObjKante* pKante = pWand->GetKante(i, TRUE);
                pKante->GetAnfangsPunkt()->z < H - 1e-6 && pKante->GetEndPunkt()->z < H - 1e-6)
                pKante_ = pKante;
    }

    // The grooves the writer makes of the wall along its floor edge.
    const CMaschinenSaetze& Saege(CMaschinenUebergabe& uebergabe)
    {
        uebergabe.SetzeAktuellesHolz(pHolz);
        CMaschinenSaetze& saetze = pHolz->NeueMaschinenListe();
        EXPECT_NE(pKante_, nullptr);
        if (pKante_)
            uebergabe.SaegeSchnittAnKante(pKante_, pWand);
        return saetze;
    }

    CRefPointer<CHolz> pHolz;
    CHolzFlaeche* pWand = nullptr;
    CObjKante* pKante_ = nullptr;
};

const CMaschinenSaegeNut& Nut(const CMaschinenSaetze& saetze, std::size_t i)
{
    const auto* pNut = dynamic_cast<const CMaschinenSaegeNut*>(saetze.at(i).get());
    EXPECT_NE(pNut, nullptr);
    return *pNut;
}

TEST(HundeggerSaegeNut, TheSenseOfAGrooveIsContraryWhenTheTripleProductIsNotPositive)
{
    const CPunkt n(0, 0, 1);
    const CPunkt a(1, 0, 0);
    const CPunkt b(0, 0, 0);
    EXPECT_TRUE(CHundegger_K1_Uebergabe::IstGegenlaeufig(n, a, b, CPunkt(0, 1, 0)));
    EXPECT_FALSE(CHundegger_K1_Uebergabe::IstGegenlaeufig(n, a, b, CPunkt(0, -1, 0)));
    EXPECT_TRUE(CHundegger_K1_Uebergabe::IstGegenlaeufig(n, a, b, b)) << "a zero product counts";
}

TEST(HundeggerSaegeNut, AK1SawsALevelEdgeInOneGrooveAcrossTheSide)
{
    SKerbe kerbe(0.025, 0.025);
    CHundegger_K1_Uebergabe k1;
    const CMaschinenSaetze& saetze = kerbe.Saege(k1);
    ASSERT_EQ(saetze.size(), 1u) << "one record and no grooves along the edge";
    const CMaschinenSaegeNut& nut = Nut(saetze, 0);
    EXPECT_EQ(nut.m_nCode, CMaschinenSaegeNut::kCode);
    EXPECT_EQ(nut.m_nSeite, 1);
    EXPECT_NEAR(nut.m_dTiefe, 0.025, 1e-12);
    EXPECT_NEAR(nut.m_dWinkel2, 0.0, 1e-12);
    EXPECT_EQ(nut.m_nWert, 0);
    // The cut plane's crossings of the top's two long edges.
    EXPECT_EQ(nut.m_Punkt1, CPunkt(kWand, 0, H));
    EXPECT_EQ(nut.m_Punkt2, CPunkt(kWand, W, H));
}

TEST(HundeggerSaegeNut, AK1SawsACutTiltedMoreThanSixtyDegreesFromTheNextSide)
{
    // The wall 25° off the top's plane: the cut tilts 65° against the top.
    SKerbe kerbe(0.025, 0.025, 65.0);
    ASSERT_NE(kerbe.pWand, nullptr);
    CHundegger_K1_Uebergabe k1;
    const CMaschinenSaetze& saetze = kerbe.Saege(k1);
    ASSERT_EQ(saetze.size(), 1u);
    const CMaschinenSaegeNut& nut = Nut(saetze, 0);
    EXPECT_EQ(nut.m_nSeite, 2);
    EXPECT_NEAR(nut.m_dTiefe, 0.2, 1e-12);
    EXPECT_NEAR(nut.m_dWinkel2, 0.0, 1e-12);
    // From where the edge meets the front, along the wall by the blade's chord 0.2 deep.
    EXPECT_EQ(nut.m_Punkt1, CPunkt(kWand, 0, H - 0.025));
    EXPECT_NEAR(nut.m_Punkt1.Abstand(nut.m_Punkt2), 2 * std::sqrt((2 * 0.3675 - 0.2) * 0.2), 1e-9);
    EXPECT_NEAR(nut.m_Punkt2.y, 0.0, 1e-12);
    EXPECT_LT(nut.m_Punkt2.x, kWand) << "up the wall, away from the notch";
}

TEST(HundeggerSaegeNut, AnEdgeOutOfLevelIsSawnInGroovesAlongIt)
{
    // 1.5 mm deeper at the back of a member 0.50 wide: six points along the edge.
    SKerbe kerbe(0.025, 0.0265, 0.0, 0.5);
    CHundegger_K1_Uebergabe k1;
    const CMaschinenSaetze& saetze = kerbe.Saege(k1);
    // Six grooves and, at the first and the last point, the grooves against sides 2 and 4.
    ASSERT_EQ(saetze.size(), 8u);
    int nZeile = 0;
    for (std::size_t i = 0; i < saetze.size(); ++i)
    {
        const CMaschinenSaegeNut& nut = Nut(saetze, i);
        EXPECT_EQ(nut.m_nSeite, 1);
        EXPECT_EQ(nut.m_nWert, 1);
        // 50 mm across the member from the blade's point towards the deeper back.
        const CPunkt schritt = nut.m_Punkt2 - nut.m_Punkt1;
        EXPECT_NEAR(schritt.y, 0.05, 1e-9) << i;
        EXPECT_NEAR(schritt.x, 0.0, 1e-9) << i;
        EXPECT_NEAR(nut.m_dWinkel2, 0.0, 1e-6) << i;
        if (std::fabs(nut.m_dTiefe - (H - nut.m_Punkt1.z)) < 1e-9)
            ++nZeile;
    }
    EXPECT_EQ(nZeile, 8) << "each as deep as its blade point lies under the top";

    // A P10 never saws the face in one: 100 mm grooves centred on the cut line, flag 0.
    SKerbe eben(0.025, 0.025);
    CHundegger_P10_Uebergabe p10;
    const CMaschinenSaetze& p10Saetze = eben.Saege(p10);
    ASSERT_FALSE(p10Saetze.empty());
    for (std::size_t i = 0; i < p10Saetze.size(); ++i)
    {
        const CMaschinenSaegeNut& nut = Nut(p10Saetze, i);
        EXPECT_EQ(nut.m_nWert, 0);
        EXPECT_NEAR(nut.m_Punkt1.Abstand(nut.m_Punkt2), 0.1, 1e-9);
        EXPECT_NEAR(0.5 * (nut.m_Punkt1.z + nut.m_Punkt2.z), H, 1e-9) << "on the top's cut line";
        EXPECT_EQ(nut.m_nRichtung, 1) << "the wall faces along the member";
    }
}

// The saw-cut state of a cut plane tilted against the top, its blade placed by hand: the cut
// line across the member at x 1, M on it and S below M on the blade.
class SaegeKontextVonHand : public ::testing::Test
{
protected:
    void Setze(CMaschinenUebergabe& uebergabe, double dNeigungGrad, const CPunkt& a, const CPunkt& b,
               double dTiefeS)
    {
        uebergabe.SetzeHolzRahmen(CAffineAbbildung(), L, W, H);
        SaegeKontext& g = uebergabe.m_SaegeNut;
        const double t = dNeigungGrad * kPi / 180.0;
        g.nSeite = 1;
        g.SeitenEbene = uebergabe.SeitenEbene(1);
        g.ArbeitsEbene = CEbene(CPunkt(1, 0, H), CPunkt(std::cos(t), 0, std::sin(t)));
        g.FlaechenNormale = g.ArbeitsEbene.GetNormale();
        g.SegmentAnfang = a;
        g.SegmentEnde = b;
        g.SchnittLinienRichtung = CPunkt(0, 1, 0);
        g.KonstruktionsPunkt = CPunkt(1, 0.05, H);
        g.BlattRand = CPunkt(1, 0.05, H - dTiefeS);
    }

    struct SWerte
    {
        int nAnzahl = 1;
        BYTE nFlag = 0;
        double dTiefe = 0.0;
        double dWinkel = 0.0;
        CPunkt p1;
        CPunkt p2;
    };
    static SWerte Berechne(CMaschinenUebergabe& uebergabe)
    {
        SWerte w;
        uebergabe.BerechneSaegeNut(w.nAnzahl, w.nFlag, w.dTiefe, w.dWinkel, w.p1, w.p2);
        return w;
    }
};

TEST_F(SaegeKontextVonHand, TheK1GrooveRunsFromTheBladePointTowardsTheDeeperEndOfTheEdge)
{
    struct Fall
    {
        const char* pszName;
        CPunkt a;
        CPunkt b;
        double dVonS;
    };
    const CPunkt flach(1, 0, H - 0.02);
    const CPunkt tief(1, W, H - 0.03);
    for (const Fall& fall :
         {Fall{"deeper along the cut line", flach, tief, 0.05},
          Fall{"the edge given the other way round", tief, flach, 0.05},
          Fall{"deeper against the cut line", tief - CPunkt(0, W, 0), flach + CPunkt(0, W, 0), -0.05}})
    {
        CHundegger_K1_Uebergabe k1;
        Setze(k1, 0.0, fall.a, fall.b, 0.04);
        const SWerte w = Berechne(k1);
        EXPECT_EQ(w.nFlag, 1) << fall.pszName;
        EXPECT_NEAR(w.dTiefe, 0.04, 1e-12) << fall.pszName;
        const CPunkt s = k1.m_SaegeNut.BlattRand;
        const CPunkt ende = w.p1 == s ? w.p2 : w.p1;
        EXPECT_TRUE(w.p1 == s || w.p2 == s) << fall.pszName;
        EXPECT_NEAR(ende.y - s.y, fall.dVonS, 1e-12) << fall.pszName;
    }
}

TEST_F(SaegeKontextVonHand, TheP10GrooveIsCentredOnTheCutLineAndMeasuredAlongTheBlade)
{
    CHundegger_P10_Uebergabe p10;
    Setze(p10, 60.0, CPunkt(1, 0, H - 0.05), CPunkt(1, W, H - 0.05), 0.05);
    const SWerte w = Berechne(p10);
    EXPECT_EQ(w.nFlag, 0);
    EXPECT_NEAR(w.dWinkel, kPi / 3, 1e-12);
    EXPECT_NEAR(w.dTiefe, 0.1, 1e-12) << "0.05 below the top at a 60° tilt";
    EXPECT_EQ(0.5 * (w.p1 + w.p2), CPunkt(1, 0.05, H));
    EXPECT_NEAR(w.p1.Abstand(w.p2), 0.1, 1e-12);
    EXPECT_EQ(w.nAnzahl, 1);

    EXPECT_EQ(p10.ErzeugeSaegeNut(CPunkt(0, 0, 1), 1, CPunkt(0, 1, 0), p10.m_SaegeNut.ArbeitsEbene, nullptr,
                                  nullptr),
              nullptr);

    // Side 2 (y = 0) after side 1: the middle 0.2 mm outside it is refused, 0.05 mm accepted.
    for (const double dAussen : {0.0002, 0.00005})
        EXPECT_EQ(p10.AkzeptiereSaegeNut(1, 1, 0, 0.01, 0, CPunkt(1, -dAussen - 0.03, H),
                                         CPunkt(1, -dAussen + 0.03, H)),
                  dAussen < 0.0001)
            << dAussen;
}

TEST(HundeggerSaegeNut, WritersWithoutSawGroovesMakeNone)
{
    SKerbe kerbe(0.025, 0.025);
    CMafellUebergabe mafell;
    CBurmekSPL160Uebergabe spl160;
    CBurmekSPL270Uebergabe spl270;
    CSchmidlerUebergabe btl;
    for (CMaschinenUebergabe* pUebergabe :
         std::initializer_list<CMaschinenUebergabe*>{&mafell, &spl160, &spl270, &btl})
        EXPECT_TRUE(kerbe.Saege(*pUebergabe).empty());
}
} // namespace hundegger_saegenut_test
