// The corner notch, the eaves-boarding face and the operations the recognisers share, on a member 4
// long, 0.1 wide and 0.2 high.
#include "cnc/analysis/ESchnittArr.h"
#include "cnc/records/MaschinenBlatt.h"
#include "cnc/records/MaschinenSchnitte.h"
#include "cnc/tests/AnalyseTestHilfen.h"
#include "cnc/tests/SchnittKoerper.h"
#include "core/ProgramExceptions.h"
#include "geometry/Matrix.h"
#include "geometry/solids/BohrMultiPlane.h"
#include "platform/tests/Throws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace eck_kerve_test
{
using analyse_test::OrientierteFlaeche;

constexpr double L = 4.0;
constexpr double W = 0.1;
constexpr double H = 0.2;
// The housing at the start end's upper edge of side 4: 0.1 long, 0.03 deep across, 0.05 down.
constexpr double kCX = 0.1;
constexpr double kY0 = W - 0.03;
constexpr double kZ0 = H - 0.05;

// The member with the housing whose cheek, square to the member at the housing's wall, is turned in
// plan by the angle; the housing's wall, floor and cheek, in this order.
struct FEckKoerper
{
    explicit FEckKoerper(double dWinkelGrad)
    {
        const double cW = kCX + 0.03 * std::tan(dWinkelGrad * std::numbers::pi / 180.0);
        CHolzMultiPlane& k = *m_pKoerper;
        OrientierteFlaeche(k, {{0, 0, 0}, {L, 0, 0}, {L, W, 0}, {0, W, 0}}, {0, 0, -1});
        OrientierteFlaeche(k, {{0, 0, 0}, {L, 0, 0}, {L, 0, H}, {0, 0, H}}, {0, -1, 0});
        OrientierteFlaeche(k, {{L, 0, 0}, {L, W, 0}, {L, W, H}, {L, 0, H}}, {1, 0, 0});
        OrientierteFlaeche(k, {{0, 0, H}, {L, 0, H}, {L, W, H}, {cW, W, H}, {kCX, kY0, H}, {0, kY0, H}},
                           {0, 0, 1});
        OrientierteFlaeche(k, {{0, W, 0}, {L, W, 0}, {L, W, H}, {cW, W, H}, {cW, W, kZ0}, {0, W, kZ0}},
                           {0, 1, 0});
        OrientierteFlaeche(k, {{0, 0, 0}, {0, 0, H}, {0, kY0, H}, {0, kY0, kZ0}, {0, W, kZ0}, {0, W, 0}},
                           {-1, 0, 0});
        m_pWand =
            OrientierteFlaeche(k, {{0, kY0, kZ0}, {0, kY0, H}, {kCX, kY0, H}, {kCX, kY0, kZ0}}, {0, 1, 0});
        m_pBoden =
            OrientierteFlaeche(k, {{0, kY0, kZ0}, {kCX, kY0, kZ0}, {cW, W, kZ0}, {0, W, kZ0}}, {0, 0, 1});
        m_pWange =
            OrientierteFlaeche(k, {{kCX, kY0, kZ0}, {kCX, kY0, H}, {cW, W, H}, {cW, W, kZ0}}, {-1, 0, 0});
        analyse_test::SetzeArten(k, L, W, H, 8);
        m_gruppe->m_Flaechen.Add(m_pWand);
        m_gruppe->m_Flaechen.Add(m_pWange);
        m_gruppe->m_Flaechen.Add(m_pBoden);
    }

    CRefPointer<CHolzMultiPlane> m_pKoerper{new CHolzMultiPlane};
    CHolzFlaeche* m_pWand = nullptr;
    CHolzFlaeche* m_pBoden = nullptr;
    CHolzFlaeche* m_pWange = nullptr;
    CRefPointer<CESchnittArr> m_gruppe{new CESchnittArr(m_pKoerper)};
};

class EckKerve : public ::testing::Test
{
protected:
    CMaschinenSaetze& Setze(CHolzMultiPlane& koerper)
    {
        return m_uebergabe.SetzeKoerper(*m_pHolz, koerper, L, W, H);
    }

    CRefPointer<CHolz> m_pHolz{new CHolz(0)};
    CAnalyseUebergabe m_uebergabe;
};

TEST_F(EckKerve, AHousingOfThreeSquareFacesIsACornerNotchAndOneTurnedByAFifthOfADegreeIsNot)
{
    FEckKoerper ecke(0.0);
    Setze(*ecke.m_pKoerper);
    CPunkt punkt;
    CObjKanteArray kanten(0);
    ASSERT_TRUE(m_uebergabe.IstEckKerve(*ecke.m_gruppe, punkt, kanten));
    EXPECT_NEAR((punkt - CPunkt(kCX, kY0, kZ0)).Betrag(), 0.0, 1e-12);
    EXPECT_EQ(kanten.GetSize(), 3);

    // The floor is square to side 4 and looks up to side 1; its first corner edge runs from the
    // corner along the wall (−x) or along the cheek (+y).
    int nSeite = 0;
    CPunkt flaeche;
    CPunkt kante;
    CPunkt quer;
    EXPECT_EQ(m_uebergabe.EckKerveSeite(*ecke.m_gruppe, nSeite, punkt, kanten, flaeche, kante, quer), 2);
    EXPECT_EQ(nSeite, 1);
    EXPECT_TRUE(flaeche == CPunkt(0, 0, -1));
    EXPECT_TRUE(kante == CPunkt(-1, 0, 0) || kante == CPunkt(0, 1, 0))
        << kante.x << " " << kante.y << " " << kante.z;
    EXPECT_TRUE(quer == flaeche.Kreuzprodukt(kante));

    FEckKoerper schief(0.2);
    Setze(*schief.m_pKoerper);
    EXPECT_FALSE(m_uebergabe.IstEckKerve(*schief.m_gruppe, punkt, kanten));
    EXPECT_EQ(m_uebergabe.ErkenneEckKerve(schief.m_gruppe), 0);

    // Two of its faces are no corner.
    ecke.m_gruppe->m_Flaechen.RemoveAt(0);
    Setze(*ecke.m_pKoerper);
    EXPECT_FALSE(m_uebergabe.IstEckKerve(*ecke.m_gruppe, punkt, kanten));
}

TEST_F(EckKerve, ThreePlanesGiveTheLapOfTheirFloorsSideMeasuredFromTheEndTheEndFaces)
{
    m_uebergabe.SetzeHolz(*m_pHolz, L, W, H);
    // The end face leans across the member (normal (0.6, 0.8, 0) through x 3.9 at y 0); the second
    // wall is level at z 0.15.
    const CEbene ende(CPunkt(3.9, 0, 0), CPunkt(0.6, 0.8, 0));
    const CEbene wand(CPunkt(0, 0, 0.15), CPunkt(0, 0, 1));
    struct Fall
    {
        CPunkt bodenNormale;
        BOOL bFlag;
        int nCode;
        int nBlattSeite;
        double dRest;
    };
    // From the reference point at the far end in the middle of the side the floor faces: with the
    // floor towards z (face code 3) R = (4, 0.05, 0), 0.6·4 + 0.8·0.05 − 2.34 = 0.1; towards y (face
    // code 2) R = (4, 0, 0.1), 0.06.
    const Fall faelle[] = {{{0, 0.2, 0.98}, TRUE, 20, 3, 0.1},
                           {{0, 0.2, 0.98}, FALSE, 18, 3, 0.1},
                           {{0, 0.98, 0.2}, TRUE, 20, 2, 0.06}};
    for (const Fall& fall : faelle)
    {
        CMaschinenSaetze& saetze = m_pHolz->NeueMaschinenListe();
        const CEbene boden(CPunkt(0, 0.04, 0.1), fall.bodenNormale);
        EXPECT_EQ(m_uebergabe.BlattAusDreiEbenen(ende, boden, wand, fall.bFlag), 1);
        ASSERT_EQ(saetze.size(), 1u);
        const auto& blatt = dynamic_cast<const CMaschinenBlatt&>(*saetze[0]);
        EXPECT_EQ(blatt.m_nCode, fall.nCode);
        EXPECT_EQ(blatt.m_nSeite, 6);
        EXPECT_EQ(blatt.m_nBlattSeite, fall.nBlattSeite);
        EXPECT_NEAR(blatt.m_dWert4, fall.dRest, 1e-9);
    }

    // Face code 3 meets the side y = 0: with the end at x 3.9, the floor at z 0.106 / 0.98 and the
    // wall at 0.15; the end's horizontal angle is that of (−0.8, 0.6).
    CMaschinenSaetze& saetze = m_pHolz->NeueMaschinenListe();
    const CEbene boden(CPunkt(0, 0.04, 0.1), CPunkt(0, 0.2, 0.98));
    m_uebergabe.BlattAusDreiEbenen(ende, boden, wand, TRUE);
    const auto& blatt = dynamic_cast<const CMaschinenBlatt&>(*saetze.at(0));
    const double zBoden = 0.106 / 0.98;
    EXPECT_NEAR(blatt.m_dLaenge, 0.15 - zBoden, 1e-9);
    EXPECT_NEAR((blatt.m_Position - CPunkt(3.9, 0, (zBoden + 0.15) / 2)).Betrag(), 0.0, 1e-9);
    EXPECT_NEAR(blatt.m_dWinkel1, std::numbers::pi - std::atan(0.75), 1e-9);
}

TEST_F(EckKerve, AnEavesBoardingGroupBecomesABevelPlacedAtTheEndItsLaterFacesLookTo)
{
    // A chamfer along the member's upper edge of side 4 (normal (0, 0.6, 0.8)), followed by a face of
    // a notch: the face leaning to the start end (normal (−0.6, 0, −0.8), x from 1 to 1.24) places
    // the bevel at the start end at its largest x, the one leaning to the far end (normal
    // (0.8, 0, −0.6), x from 0.865 to 1) at the far end at its least.
    const auto pKoerper =
        analyse_test::Querschnitt({{0, 0}, {W, 0}, {W, H - 0.03}, {W - 0.04, H}, {0, H}}, L, W, H);
    CHolzFlaeche* pFase = nullptr;
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
        if (pKoerper->GetFlaeche(i)->GetFlaechenArt() == 8)
            pFase = pKoerper->GetFlaeche(i);
    const std::vector<CPunkt> profil = {{0, 0}, {0.865, 0}, {1.0, 0.18}, {1.24, 0},
                                        {4, 0}, {4, 0.24},  {0, 0.24}};
    const CRefPointer<CHolz> pKerbe = schnitt_koerper::ProfilHolz(profil, profil, L, W, 0.24);
    const std::vector<CHolzFlaeche*> kerbe = schnitt_koerper::SchnittFlaechen(*pKerbe);
    ASSERT_TRUE(pFase);
    ASSERT_EQ(kerbe.size(), 2u);
    CHolzFlaeche* pZumAnfang = kerbe[0]->GetNormale()->x < 0.0 ? kerbe[0] : kerbe[1];
    CHolzFlaeche* pZumEnde = kerbe[0]->GetNormale()->x < 0.0 ? kerbe[1] : kerbe[0];
    struct Fall
    {
        CHolzFlaeche* pDanach;
        int nEnde;
        double dX;
    };
    const Fall faelle[] = {{pZumAnfang, 5, 1.24}, {pZumEnde, 6, 0.865}};
    for (const Fall& fall : faelle)
    {
        CMaschinenSaetze& saetze = Setze(*pKoerper);
        CESchnittArr gruppe(pKoerper);
        gruppe.m_Flaechen.Add(pFase);
        EXPECT_EQ(m_uebergabe.ErkenneTraufschalungsFlaeche(&gruppe), 0) << "one face";
        gruppe.m_Flaechen.Add(fall.pDanach);
        EXPECT_EQ(m_uebergabe.ErkenneTraufschalungsFlaeche(&gruppe), 1);
        ASSERT_EQ(saetze.size(), 1u);
        const auto& abgratung = dynamic_cast<const CMaschinenAbgratung&>(*saetze[0]);
        EXPECT_EQ(abgratung.m_nCode, 4);
        EXPECT_EQ(abgratung.m_nEndCode, fall.nEnde);
        EXPECT_NEAR(abgratung.m_Position.x, fall.dX, 1e-9);
    }

    // Without the member's frame the group cannot be measured.
    CTestUebergabe ohneRahmen;
    CESchnittArr gruppe(pKoerper);
    EXPECT_TRUE(Throws<CNullPointerException>([&] { ohneRahmen.ErkenneTraufschalungsFlaeche(&gruppe); }));
}

TEST_F(EckKerve, TheNearerOfTwoEdgesAndTheFaceBeyondIt)
{
    // The floor's edges at the wall (middle x 0.05) and at the cheek (x 0.1), against the plane x = 0.05:
    // the wall's edge is the nearer in either order, and the floor's face beyond it is the wall.
    FEckKoerper ecke(0.0);
    CObjKante* pAnWand = CMaschinenUebergabe::GemeinsameKante(*ecke.m_pBoden, *ecke.m_pWand);
    CObjKante* pAnWange = CMaschinenUebergabe::GemeinsameKante(*ecke.m_pBoden, *ecke.m_pWange);
    ASSERT_TRUE(pAnWand && pAnWange);
    const CEbene ebene(CPunkt(0.05, 0, 0), CPunkt(1, 0, 0));
    for (const auto& [pA, pB] : {std::pair{pAnWand, pAnWange}, std::pair{pAnWange, pAnWand}})
    {
        CHolzFlaeche* pFlaeche = ecke.m_pBoden;
        EXPECT_EQ(m_uebergabe.NaehereKante(ebene, *pA, *pB, pFlaeche), pAnWand);
        EXPECT_EQ(pFlaeche, ecke.m_pWand);
    }
}

TEST_F(EckKerve, TheMemberFrameHelpersOfTheRecognisers)
{
    // The member lies 10 further along x in the model than in its frame.
    FEckKoerper ecke(0.0);
    Setze(*ecke.m_pKoerper);
    const CPunkt verschiebung(-10, 0, 0);
    m_uebergabe.SetzeHolzRahmen(CAffineAbbildung(CMatrix(), &verschiebung), L, W, H);

    std::vector<CPunkt> ecken;
    ASSERT_EQ(m_uebergabe.EckenImHolzSystem(ecken, *ecke.m_pWand), 4);
    for (const CPunkt& p : ecken)
        EXPECT_TRUE(p.x == -10.0 || p.x == kCX - 10.0) << p.x;
    CEbene imHolz;
    m_uebergabe.EbeneImHolzSystem(imHolz, CEbene(CPunkt(11, 0, 0), CPunkt(1, 0, 0)));
    EXPECT_NEAR(imHolz.Abstand(CPunkt(1, 0.3, 0.7)), 0.0, 1e-12);

    // The body's corners may lie up to 5·eps beyond a bounding plane.
    struct Fall
    {
        double dZ;
        BOOL bRand;
    };
    const Fall faelle[] = {{H, TRUE}, {H - 4e-5, TRUE}, {H - 6e-5, FALSE}, {0.1, FALSE}};
    for (const Fall& fall : faelle)
        EXPECT_EQ(m_uebergabe.IstRandEbene(CEbene(CPunkt(0, 0, fall.dZ), CPunkt(0, 0, 1))), fall.bRand)
            << fall.dZ;

    // The first of equally low points counts.
    CPunkt tief;
    CPunkt hoch;
    CMaschinenUebergabe::TiefsterHoechsterPunkt(tief, hoch,
                                                {{1, 0, 0.3}, {2, 1, -0.1}, {3, 2, 0.5}, {4, 3, -0.1}});
    EXPECT_TRUE(tief == CPunkt(0, 1, -0.1));
    EXPECT_TRUE(hoch == CPunkt(0, 2, 0.5));
}

TEST_F(EckKerve, TheSharedOperations)
{
    struct FSenkrecht
    {
        CPunkt a;
        CPunkt b;
        CPunkt erwartet;
    };
    const FSenkrecht senkrecht[] = {{{1, 1, 0}, {1, 0, 0}, {0, 1, 0}},
                                    {{2, 0, 1}, {0, 0, 3}, {1, 0, 0}},
                                    {{0, 3, 4}, {0, 0, 1}, {0, 1, 0}}};
    for (const FSenkrecht& fall : senkrecht)
        EXPECT_NEAR((SenkrechtAnteil(fall.a, fall.b) - fall.erwartet).Betrag(), 0.0, 1e-12);

    // The lap drillings strictly inside the stretch count; the last one in range gives the diameter.
    m_uebergabe.SetzeHolz(*m_pHolz, L, W, H);
    const CRefPointer<CBohrMultiPlane> bohrungen[] = {
        new CBohrMultiPlane(CPunkt(1.0, 0.05, 0.2), CPunkt(1.0, 0.05, 0.0), 0.012, 3),
        new CBohrMultiPlane(CPunkt(1.5, 0.05, 0.2), CPunkt(1.5, 0.05, 0.0), 0.016, 4),
        new CBohrMultiPlane(CPunkt(2.0, 0.05, 0.2), CPunkt(2.0, 0.05, 0.0), 0.020, 0),
        new CBohrMultiPlane(CPunkt(2.5, 0.05, 0.2), CPunkt(2.5, 0.05, 0.0), 0.018, 3),
        new CBohrMultiPlane(CPunkt(3.0, 0.05, 0.2), CPunkt(3.0, 0.05, 0.0), 0.024, 4)};
    for (const CRefPointer<CBohrMultiPlane>& pBohrung : bohrungen)
        m_pHolz->GetBohrungen().Add(pBohrung);
    int nAnzahl = 0;
    double dDurchmesser = 0.0;
    m_uebergabe.ZaehleBohrungenImBereich(1.0, 3.0, nAnzahl, dDurchmesser);
    EXPECT_EQ(nAnzahl, 2);
    EXPECT_EQ(dDurchmesser, 0.018);
    m_pHolz->GetBohrungen().RemoveAll();
}
} // namespace eck_kerve_test
