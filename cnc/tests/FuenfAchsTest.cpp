// The K2 5-axis writer's free cuts and head joints: a square notch 0.05 deep in the top of a member
// 2 long, 0.1 wide and 0.2 high from x 0.8 to 1.2, whose fold at 0.8 and whose floor between its
// two walls become free five-axis cuts, and a tenon and a dovetail at the far end of a purlin 4
// long, 0.12 wide and 0.2 high, square cut.
#include "cnc/records/MaschinenSchnitte.h"
#include "cnc/records/MaschinenZapfen.h"
#include "cnc/tests/SchnittKoerper.h"
#include "cnc/writers/MaschinenSchreiber.h"
#include "model/machining/Schwalbe.h"
#include "model/tests/HolzTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace fuenfachs_test
{
using namespace schnitt_koerper;
constexpr double kPi = std::numbers::pi;

// A head joint at the far end whose centre line runs down the end face from S to E, its long side
// pointing up.
template <class Kopf> class CStehenderKopf : public Kopf
{
public:
    CStehenderKopf() : Kopf(1) {}
    CPunkt GetZapfenAnfang() const override { return CPunkt(4, 0.06, 0.15); }
    CPunkt GetZapfenEnde() const override { return CPunkt(4, 0.06, 0.05); }
    CPunkt GetZapfenRichtung() const override { return CPunkt(0, 0, 1, FALSE, FALSE); }
};

class CZapfenEnde : public CZapfen
{
public:
    explicit CZapfenEnde(int nAmEnde) : CZapfen(nAmEnde, false, FALSE) {}
};

class FuenfAchs : public ::testing::Test
{
protected:
    FuenfAchs()
    {
        const std::vector<CPunkt> profil = {{0, 0},      {2, 0},      {2, 0.2},   {1.2, 0.2},
                                            {1.2, 0.15}, {0.8, 0.15}, {0.8, 0.2}, {0, 0.2}};
        m_pHolz = ProfilHolz(profil, profil, 2.0, 0.1, 0.2);
    }

    // The notch's faces of the normals' x components, as a group on the current member.
    CRefPointer<CESchnittArr> Gruppe(CMaschinenUebergabe& uebergabe, std::initializer_list<double> normalenX)
    {
        uebergabe.SetzeAktuellesHolz(m_pHolz);
        m_pHolz->NeueMaschinenListe();
        CRefPointer<CESchnittArr> pGruppe(new CESchnittArr(m_pHolz->GetKoerper()));
        for (const double x : normalenX)
            for (CHolzFlaeche* pFlaeche : SchnittFlaechen(*m_pHolz))
                if (std::fabs(pFlaeche->GetNormale()->x - x) < 1e-9)
                    pGruppe->m_Flaechen.Add(pFlaeche);
        return pGruppe;
    }

    CRefPointer<CHolz> m_pHolz;
};

TEST_F(FuenfAchs, AFoldBecomesAFreeCutTurnedInTheReferenceSideAndOnlyOnTheFiveAxisMachine)
{
    // The floor (normal up) and the wall at 0.8 (normal along x).
    CHundegger_K2_5Achser_Uebergabe fuenfAchser;
    const CRefPointer<CESchnittArr> pFalte = Gruppe(fuenfAchser, {0.0, 1.0});
    ASSERT_EQ(pFalte->GetAnzahl(), 2);
    ASSERT_TRUE(fuenfAchser.SchnittErkennenMaschine(*pFalte));
    const CMaschinenSaetze& saetze = *m_pHolz->GetMaschinenListe();
    ASSERT_EQ(saetze.size(), 1u);
    const auto* pSchnitt = dynamic_cast<const CMaschinenFuenfAchser*>(saetze[0].get());
    ASSERT_TRUE(pSchnitt);
    // The floor is face a (its direction from the fold runs along the member): reference side 1;
    // the cut runs across the member, turned a quarter in the top face, not tilted; the floor's
    // reach behind the wall is the depth; the fold's ends ordered along side 2's normal.
    EXPECT_EQ(pSchnitt->m_nCode, 52);
    EXPECT_EQ(pSchnitt->m_nSeite, 1);
    EXPECT_NEAR(pSchnitt->m_dWinkel1, kPi / 2, 1e-12);
    EXPECT_NEAR(pSchnitt->m_dWinkel2, 0.0, 1e-12);
    EXPECT_EQ(pSchnitt->m_dFlaechenWinkel, 0.0) << "on side 1 a face angle of 0 stays 0";
    EXPECT_NEAR(pSchnitt->m_dTiefe, 0.4, 1e-12);
    EXPECT_EQ(pSchnitt->m_Punkt1, CPunkt(0.8, 0.1, 0.15));
    EXPECT_EQ(pSchnitt->m_Punkt2, CPunkt(0.8, 0.0, 0.15));
    EXPECT_EQ(pSchnitt->m_nWert, 0);

    // The other writers leave the fold to the chain.
    CHundegger_K2_Uebergabe k2;
    EXPECT_FALSE(k2.SchnittErkennenMaschine(*Gruppe(k2, {0.0, 1.0})));
    EXPECT_FALSE(k2.FreienSchnittErkennen(*Gruppe(k2, {0.0, 1.0, -1.0})));
    EXPECT_TRUE(m_pHolz->GetMaschinenListe()->empty());
}

TEST_F(FuenfAchs, AFloorBetweenTwoFacingWallsBecomesTheFreeCutOfOneWall)
{
    CHundegger_K2_5Achser_Uebergabe fuenfAchser;
    const CRefPointer<CESchnittArr> pNut = Gruppe(fuenfAchser, {0.0, 1.0, -1.0});
    ASSERT_EQ(pNut->GetAnzahl(), 3);
    ASSERT_TRUE(fuenfAchser.FreienSchnittErkennen(*pNut));
    const CMaschinenSaetze& saetze = *m_pHolz->GetMaschinenListe();
    ASSERT_EQ(saetze.size(), 1u);
    EXPECT_EQ(saetze[0]->m_nCode, 52);
    EXPECT_EQ(saetze[0]->m_nSeite, 1) << "the floor's side";
    // Two faces are no floor between walls.
    EXPECT_FALSE(fuenfAchser.FreienSchnittErkennen(*Gruppe(fuenfAchser, {0.0, 1.0})));
}

TEST(FuenfAchsWinkel, TiltAgainstAPlaneAndAzimuthSeenInASide)
{
    const CEbene oben(CPunkt(0, 0, 1), 0.2);
    EXPECT_NEAR(NeigungZurEbene(CPunkt(1, 0, 1), oben), kPi / 4, 1e-12);
    EXPECT_NEAR(NeigungZurEbene(CPunkt(0, 3, 0), oben), 0.0, 1e-12);
    EXPECT_NEAR(NeigungZurEbene(CPunkt(0, 0, -2), oben), -kPi / 2, 1e-12);
    struct Fall
    {
        CPunkt normale;
        double dSoll;
    };
    // (1, 1, 0) seen in each side: from above (x, y), from below (x, −y); (1, 0, 1) from +y
    // (x, −z) and from −y (x, z).
    for (const Fall& fall : {Fall{CPunkt(0, 0, 1), kPi / 4}, Fall{CPunkt(0, 0, -1), 7 * kPi / 4}})
        EXPECT_NEAR(AzimutInSeite(CPunkt(1, 1, 0), CEbene(fall.normale, 0.0)), fall.dSoll, 1e-12);
    for (const Fall& fall : {Fall{CPunkt(0, 1, 0), 7 * kPi / 4}, Fall{CPunkt(0, -1, 0), kPi / 4}})
        EXPECT_NEAR(AzimutInSeite(CPunkt(1, 0, 1), CEbene(fall.normale, 0.0)), fall.dSoll, 1e-12);
}

class FuenfAchsKopf : public ::testing::Test
{
protected:
    FuenfAchsKopf()
    {
        m_uebergabe.SetzeAktuellesHolz(m_pfette);
        m_pfette->NeueMaschinenListe();
    }
    const CMaschinenSaetze& Saetze() const { return *m_pfette->GetMaschinenListe(); }

    CRefPointer<CHolz> m_pfette = HolzEntlang(CPunkt(0, 0, 0), CPunkt(4, 0.12, 0.2), CPunkt(1, 0, 0));
    CHundegger_K2_5Achser_Uebergabe m_uebergabe;
};

TEST_F(FuenfAchsKopf, ATenonAtTheFarSquareEndIsPlacedByItsEndFaceAndWhereItsCentreLineMeetsTheSide)
{
    const CRefPointer<CStehenderKopf<CZapfenEnde>> pZapfen(new CStehenderKopf<CZapfenEnde>);
    ASSERT_TRUE(m_uebergabe.ZapfenUmwandeln(*pZapfen));
    ASSERT_EQ(Saetze().size(), 1u);
    const auto* pSatz = dynamic_cast<const CMaschinenZapfen_5Achser*>(Saetze()[0].get());
    ASSERT_TRUE(pSatz);
    EXPECT_EQ(pSatz->m_nCode, 21);
    EXPECT_EQ(pSatz->m_nSeite, 6);
    EXPECT_NEAR(pSatz->m_dWinkel1, 0.0, 1e-12);
    EXPECT_NEAR(pSatz->m_dWinkel2, kPi / 2, 1e-12);
    EXPECT_EQ(pSatz->m_Position, CPunkt(4, 0.06, 0.05));
    EXPECT_EQ(pSatz->m_Position2, CPunkt(4, 0.06, 0.2)) << "the centre line meets side 1";
    EXPECT_EQ(pSatz->m_nZapfenSeite, 1);
    EXPECT_NEAR(pSatz->m_dLaenge, 0.1, 1e-12);
    EXPECT_EQ(pSatz->m_dWert2, pZapfen->GetDicke().m_Value);
    EXPECT_EQ(pSatz->m_dWert3, pZapfen->GetLaenge().m_Value);
    EXPECT_EQ(pSatz->m_dWert4, 0.0);
    EXPECT_EQ(pSatz->m_dWert5, pZapfen->GetAbsatzLinks().m_Value);
    EXPECT_NEAR(pSatz->m_Wert6.m_Value, 4.0, 1e-12);
    EXPECT_NEAR(pSatz->m_Wert7.m_Value, 0.06, 1e-12) << "Q below side 2";
}

TEST_F(FuenfAchsKopf, TheFiveAxisDovetailConversionMakesAFiveAxisRecordTheOrdinaryOneNone)
{
    const CRefPointer<CStehenderKopf<CSchwalbe>> pSchwalbe(new CStehenderKopf<CSchwalbe>);
    pSchwalbe->SetKonus(0.3);
    // The ordinary conversion on a square end face makes no five-axis record.
    m_uebergabe.SchwalbeUmwandeln(*pSchwalbe, FALSE);
    for (const auto& pSatz : Saetze())
        EXPECT_NE(pSatz->m_nCode, 46);

    m_pfette->NeueMaschinenListe();
    ASSERT_TRUE(m_uebergabe.Schwalbe5AchsenUmwandeln(*pSchwalbe));
    ASSERT_EQ(Saetze().size(), 1u);
    const auto* pSatz = dynamic_cast<const CMaschinenSchwalbe_5Achser*>(Saetze()[0].get());
    ASSERT_TRUE(pSatz);
    EXPECT_EQ(pSatz->m_nCode, 46);
    EXPECT_EQ(pSatz->m_nSeite, 6);
    EXPECT_NEAR(pSatz->m_dWinkel2, kPi / 2, 1e-12);
    EXPECT_EQ(pSatz->m_dLaenge, 0.0);
    EXPECT_EQ(pSatz->m_nSchwalbenSeite, 1);
    EXPECT_NEAR(pSatz->m_dWert6, 0.06, 1e-12);
    EXPECT_NEAR(pSatz->m_dWert7, 0.3, 1e-12) << "the cone angle";
    EXPECT_NEAR(pSatz->m_Wert10.m_Value, 4.0, 1e-12);

    // A tenon through a body without a far end face makes none.
    const CRefPointer<CHolz> pOhneEnde = HolzEntlang(CPunkt(0, 0, 0), CPunkt(4, 0.12, 0.2), CPunkt(1, 0, 0));
    for (int i = 1; i <= pOhneEnde->GetKoerper()->GetAnzahlFlaechen(); ++i)
        if (pOhneEnde->GetKoerper()->GetFlaeche(i)->GetFlaechenArt() == CHolzFlaeche::kEndKopf)
            pOhneEnde->GetKoerper()->GetFlaeche(i)->SetFlaechenArt(8);
    m_uebergabe.SetzeAktuellesHolz(pOhneEnde);
    pOhneEnde->NeueMaschinenListe();
    const CRefPointer<CStehenderKopf<CZapfenEnde>> pZapfen(new CStehenderKopf<CZapfenEnde>);
    EXPECT_FALSE(m_uebergabe.ZapfenUmwandeln(*pZapfen));
    EXPECT_TRUE(pOhneEnde->GetMaschinenListe()->empty());
}
} // namespace fuenfachs_test
