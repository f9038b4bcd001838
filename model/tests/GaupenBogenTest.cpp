// A curved dormer's arcs: their 5-degree samples and walking steps, one list across the front from
// the left foot to the right, the front outline with its feet, the penetration steps split where
// the main roof's profile kinks, and the penetration body lying between the arcs and the roof.
#include "model/openings/GaupenBogen.h"

#include "geometry/NumberFunctions.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/curves/Kurve.h"
#include "geometry/solids/MultiPlane.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/openings/GaupenProfil.h"
#include "model/tests/GaupenTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gaupen_bogen_test
{
namespace
{
constexpr double kGrad = kPi / 180.0;

TEST(GaupenBogen, ArcsAreSampledEveryFiveDegreesThenAtTheirEnd)
{
    struct Fall
    {
        double dAnfang, dEnde;
        int nRichtung;
        std::vector<double> erwartet;
    };
    const Fall faelle[] = {
        {30, 52, +1, {30, 35, 40, 45, 52}},
        {10, 347, -1, {10, 5, 0, 355, 347}},
        {0, 12, +1, {0, 5, 12}},
        {0, 3, +1, {0}},
        {350, 20, +1, {350, 355, 0, 5, 10, 15, 20}},
    };
    for (const Fall& f : faelle)
    {
        const SGaupenBogen bogen{0.0, 0.0, 1.0, f.dAnfang * kGrad, f.dEnde * kGrad, f.nRichtung};
        const std::vector<double> winkel = AbtastWinkel(bogen);
        ASSERT_EQ(winkel.size(), f.erwartet.size()) << f.dAnfang << " to " << f.dEnde;
        for (std::size_t i = 0; i < winkel.size(); ++i)
            EXPECT_NEAR(winkel[i], f.erwartet[i] * kGrad, 1e-12)
                << f.dAnfang << " to " << f.dEnde << " #" << i;
    }
}

TEST(GaupenBogen, AWalkStepsFiveDegreesAndEndsExactlyAtTheEnd)
{
    const SGaupenBogen bogen{0.0, 0.0, 1.0, 30 * kGrad, 52 * kGrad, 1};
    const std::vector<double> schritte = SchrittWinkel(bogen);
    const std::vector<double> erwartet{30, 35, 40, 45, 50, 52};
    ASSERT_EQ(schritte.size(), erwartet.size());
    for (std::size_t i = 0; i < schritte.size(); ++i)
        EXPECT_NEAR(schritte[i], erwartet[i] * kGrad, 1e-12) << i;
    // Turned round, the arc runs through the same points.
    const SGaupenBogen umgekehrt = bogen.Umgekehrt();
    EXPECT_EQ(umgekehrt.nRichtung, -1);
    EXPECT_DOUBLE_EQ(umgekehrt.GetSpanne(), bogen.GetSpanne());
    EXPECT_NEAR(SchrittWinkel(SGaupenBogen{0, 0, 1, 3 * kGrad, 0, -1}).back(), 0.0, 1e-15);
}

// A round dormer 2 wide from x = 1 whose arc of radius 1 rises from 3 to 4.
void MacheRund(CGaupe& gaupe)
{
    gaupe.m_Art = Int(CGaupe::kRund);
    gaupe.m_Abstand = Double(1.0);
    gaupe.m_Versatz = Double(1.0);
    gaupe.m_Breite = Double(2.0);
    gaupe.m_Hoehe = Double(4.0);
    gaupe.m_Hoehenversatz = Double(3.0);
    gaupe.m_dBogenRadius = 1.0;
    gaupe.m_dBogenmass = 1.0;
}

TEST(GaupenBogen, TheListRunsFromTheLeftFootOverTheTopToTheRightFoot)
{
    const CRefPointer<CGaupe> pRund(new CGaupe);
    MacheRund(*pRund);
    const std::vector<SGaupenBogen> liste = GaupenBogenListe(*pRund, SFrontBogenUmgebung{}, 1.0);
    ASSERT_EQ(liste.size(), 2u);
    for (const SGaupenBogen& bogen : liste)
        EXPECT_EQ(bogen.nRichtung, -1) << "clockwise across the front";
    EXPECT_NEAR(liste[0].GetX(liste[0].dAnfang), 1.0, 1e-12);
    EXPECT_NEAR(liste[0].GetZ(liste[0].dAnfang), 3.0, 1e-12);
    EXPECT_NEAR(liste[0].GetZ(liste[0].dEnde), 4.0, 1e-12);
    EXPECT_NEAR(liste[1].GetZ(liste[1].dAnfang), 4.0, 1e-12);
    EXPECT_NEAR(liste[1].GetX(liste[1].dEnde), 3.0, 1e-12);
    EXPECT_NEAR(liste[1].GetZ(liste[1].dEnde), 3.0, 1e-12);
}

// A main roof of 45 degrees that kinks to 30 degrees at (2, 2), walked from y = 0 at slope 0.
TEST(GaupenBogen, AStepOverTheRoofsKinkIsSplitAtTheKink)
{
    const CGaupenProfil profil({{0.0, 0.0}, {2.0, 2.0}}, 30 * kGrad);
    const CAffineAbbildung identitaet;
    const CBogenDurchdringung durchdringung(profil, 0.0, 0.0, 0.0, identitaet);
    // From -3 to 3 degrees about (0, 2): the first step, to 2 degrees, crosses the height 2 at 0.
    const SGaupenBogen bogen{0.0, 2.0, 1.0, -3 * kGrad, 3 * kGrad, 1};

    std::vector<std::vector<CPunkt>> abschnitte(20);
    durchdringung.AddDachPunkte(bogen, abschnitte);
    ASSERT_EQ(abschnitte[0].size(), 2u);
    ASSERT_EQ(abschnitte[1].size(), 3u);
    // The profile's sections meet within the tolerance, which the split point is found to.
    const CPunkt knick(1.0, 2.0, 2.0);
    EXPECT_LT(abschnitte[0][1].Abstand(knick), 4 * GeoEps()) << "the kink closes the first section";
    EXPECT_LT(abschnitte[1][0].Abstand(knick), 4 * GeoEps()) << "and opens the second";
    EXPECT_NEAR(abschnitte[0][0].z, 2.0 + std::sin(-3 * kGrad), 1e-12);
    EXPECT_NEAR(abschnitte[0][0].y, abschnitte[0][0].z, 1e-12) << "on the 45-degree section";
    const CPunkt& ende = abschnitte[1][2];
    EXPECT_NEAR(ende.y, 2.0 + (ende.z - 2.0) / std::tan(30 * kGrad), 1e-12) << "on the 30-degree section";

    const CRefPointer<CTraegerMultiPlane> pKoerper(new CTraegerMultiPlane);
    durchdringung.AddFlaechen(bogen, *pKoerper);
    ASSERT_EQ(pKoerper->GetAnzahlFlaechen(), 3) << "two faces for the split step, one for the other";
}

// The round dormer on the house's first roof plane, 30 degrees from the eaves at 2.5.
class GaupenBogenAufHaus : public GaupeAufHaus
{
protected:
    void SetUp() override
    {
        GaupeAufHaus::SetUp();
        Dach30Grad();
        MacheRund(gaupe);
    }
    double Dach(double y) const { return 2.5 + std::tan(kPi / 6) * y; }
    CPunkt Lokal(const CPunkt& p) const { return gaupe.GetDachRahmen().GetUrbildPunkt(p); }
};

TEST_F(GaupenBogenAufHaus, TheOutlineRunsFromTheRightFootOverTheArcsToTheLeftFoot)
{
    std::vector<CPunkt> kontur;
    gaupe.BaueBogenKontur(kontur, FALSE);
    // Two quarter circles of 18 steps each, both with their ends, and the two feet.
    ASSERT_EQ(kontur.size(), 2u * 19u + 2u);
    const CPunkt rechts = Lokal(kontur.front()), links = Lokal(kontur.back());
    EXPECT_LT(rechts.Abstand(CPunkt(3.0, 1.0, Dach(1.0))), 1e-9);
    EXPECT_LT(links.Abstand(CPunkt(1.0, 1.0, Dach(1.0))), 1e-9);
    for (std::size_t i = 1; i + 1 < kontur.size(); ++i)
    {
        const CPunkt p = Lokal(kontur[i]);
        EXPECT_NEAR(p.y, 1.0, 1e-9) << i;
        EXPECT_NEAR(std::hypot(p.x - 2.0, p.z - 3.0), 1.0, 1e-9) << "on the arc: " << i;
    }
    EXPECT_GT(Lokal(kontur[5]).x, 2.0) << "the right side first";

    gaupe.BaueBogenKontur(kontur, TRUE);
    EXPECT_NEAR(Lokal(kontur.front()).z, 0.0, 1e-9) << "the feet at the storey height";

    // A side overhang stands the arc on the purlin top at that side.
    gaupe.m_SeitenMass[1] = Double(0.1);
    gaupe.BaueBogenKontur(kontur, FALSE);
    EXPECT_NEAR(Lokal(kontur[kontur.size() - 2]).z, 3.0, 1e-9);
    EXPECT_NEAR(Lokal(kontur[kontur.size() - 2]).x, 1.0, 1e-9);

    gaupe.m_dBogenmass = 0.0;
    gaupe.BaueBogenKontur(kontur, FALSE);
    EXPECT_TRUE(kontur.empty()) << "no arc dimension, no outline";
}

TEST_F(GaupenBogenAufHaus, TheFrontFaceIsTheFrontPlaneOfSideOne)
{
    gaupe.BaueFrontflaeche();
    ASSERT_TRUE(gaupe.m_pUmrissKoerper);
    ASSERT_EQ(gaupe.m_pUmrissKoerper->GetAnzahlFlaechen(), 1);
    const CTraegerFlaeche* pFront = gaupe.m_pUmrissKoerper->GetFlaeche(0);
    EXPECT_EQ(pFront->GetArt(), CTraegerFlaeche::kArtGaupenFront);
    EXPECT_EQ(pFront->GetKennungsObjekt(), gaupe.GetHausseite(1));
    // Built again, it replaces the old face.
    gaupe.BaueFrontflaeche();
    EXPECT_EQ(gaupe.m_pUmrissKoerper->GetAnzahlFlaechen(), 1);
}

TEST_F(GaupenBogenAufHaus, ThePenetrationBodyLiesBetweenTheArcsAndTheRoof)
{
    gaupe.m_SeitenMass[0] = Double(0.25);
    gaupe.BaueBogenDurchdringung();
    ASSERT_TRUE(gaupe.m_pBogenKoerper);
    const CTraegerMultiPlane& koerper = *gaupe.m_pBogenKoerper;
    ASSERT_EQ(koerper.GetAnzahlFlaechen(), 36) << "one face per 5-degree step of the two quarter circles";
    const double y0 = 0.75;
    for (int i = 0; i < koerper.GetAnzahlFlaechen(); ++i)
    {
        CRefObjectArray<CObjPunkt> punkte;
        koerper.GetFlaeche(i)->GetEckpunkte(punkte);
        for (int k = punkte.m_nBase; k <= punkte.GetUpperBound(); ++k)
        {
            const CPunkt p = Lokal(*punkte.GetAt(k));
            const bool bAmBogen =
                std::fabs(p.y - y0) < 1e-9 && std::fabs(std::hypot(p.x - 2.0, p.z - 3.0) - 1.0) < 1e-9;
            const bool bAmDach = std::fabs(p.z - Dach(p.y)) < 1e-9;
            EXPECT_TRUE(bAmBogen || bAmDach) << "face " << i << " point " << k;
        }
    }
    gaupe.m_Art = Int(CGaupe::kGiebel);
    gaupe.BaueBogenDurchdringung();
    EXPECT_TRUE(gaupe.m_pBogenKoerper->IsLeer()) << "only the curved kinds";
}
// With the main roof's carrier plane in the building's carrier body, the round dormer's opening is
// the main roof within its arcs and its upright sides down to its foot line.
TEST_F(GaupenBogenAufHaus, TheRoundDormersOpeningIsTheRoofWithinItsArcsAndSides)
{
    const CRefPointer<CTraegerMultiPlane> pGebaeude(new CTraegerMultiPlane(haus.pGeschoss));
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p :
         {CPunkt(-1, 0, Dach(0)), CPunkt(6, 0, Dach(0)), CPunkt(6, 5, Dach(5)), CPunkt(-1, 5, Dach(5))})
        punkte.Add(new CObjPunkt(gaupe.GetDachRahmen().GetBild(p)));
    CTraegerFlaeche* pDach = pGebaeude->AddFlaeche(punkte, TRUE);
    ASSERT_TRUE(pDach);
    pDach->SetKennungsObjekt(&haus[1]);
    ASSERT_EQ(gaupe.GetDachTraegerFlaeche(), pDach);
    // The arc rises from 3.2, where the roof lies behind the dormer's foot line at 1.
    gaupe.m_Hoehenversatz = Double(3.2);

    CRefObjectArray<CFlaeche> flaechen;
    ASSERT_EQ(gaupe.GetDachoeffnung(flaechen), 1) << "one section of the main roof";
    CRefObjectArray<CObjPunkt> ecken;
    flaechen.GetAt(flaechen.m_nBase)->GetAussenKurve()->GetPunkte(ecken, nullptr);
    ASSERT_GT(ecken.GetSize(), 4);
    bool bFussLinks = false, bFussRechts = false;
    for (int i = ecken.m_nBase; i <= ecken.GetUpperBound(); ++i)
    {
        const CPunkt p = Lokal(*ecken.GetAt(i));
        EXPECT_NEAR(p.z, Dach(p.y), 1e-9) << "in the main roof: " << i;
        EXPECT_GE(p.x, 1.0 - 1e-9) << i;
        EXPECT_LE(p.x, 3.0 + 1e-9) << i;
        bFussLinks |= p.Abstand(CPunkt(1.0, 1.0, Dach(1.0))) < 1e-9;
        bFussRechts |= p.Abstand(CPunkt(3.0, 1.0, Dach(1.0))) < 1e-9;
    }
    EXPECT_TRUE(bFussLinks && bFussRechts) << "the upright sides reach the foot line";
}

} // namespace
} // namespace gaupen_bogen_test
