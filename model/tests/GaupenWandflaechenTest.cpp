// A dormer's walls as carrier planes of the building: the front outline by kind, which kinds get
// cheeks, the roof-to-wall distance on the upper edges, the cut at a member that keeps the largest
// piece, and no layer planes without the timber-frame switch.
#include "model/openings/Gaupe.h"

#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/groundplan/Wand.h"
#include "model/layers/Schichten.h"
#include "model/openings/FachwerkKennung.h"
#include "model/tests/GaupenTestHilfen.h"
#include "model/tests/TraegerKoerperTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace gaupen_wandflaechen_test
{
namespace
{
struct SBereich
{
    double x0 = 1e9, x1 = -1e9, z0 = 1e9, z1 = -1e9;
};
SBereich Bereich(const std::vector<CPunkt>& punkte)
{
    SBereich b;
    for (const CPunkt& p : punkte)
        b = {std::min(b.x0, p.x), std::max(b.x1, p.x), std::min(b.z0, p.z), std::max(b.z1, p.z)};
    return b;
}
SBereich Bereich(const CTraegerFlaeche& flaeche)
{
    std::vector<CPunkt> punkte;
    for (const CTraegerKante* pKante : flaeche.GetTraegerKanten())
        punkte.push_back(*pKante->GetAnfangsPunkt());
    return Bereich(punkte);
}

// A dormer 2 wide from x = 1, its front 1 into the main roof (the house's first plane, along +x),
// its purlin top at 2.0 under a plate 0.16 deep, its foot at the storey; its sides' roof planes in
// the building's carrier body: the front's rising into the roof at 2.2 to 2.7, the cheeks' at 45°
// falling away from the dormer's middle.
class GaupenWandflaechen : public SchleppGaupeImKoerper
{
protected:
    void SetUp() override
    {
        SchleppGaupeImKoerper::SetUp();
        gaupe.m_EbenenMass[1] = Double(0.16);
        gaupe.m_Holzwerte[CGaupe::kSchwelleLage] = Double(0.0);
        gaupe.m_TrapezLaenge = Double(0.5);
        for (Int* pSchalter :
             {&gaupe.m_WandVorne, &gaupe.m_WandLinks, &gaupe.m_WandRechts, &gaupe.m_WandBacke})
            *pSchalter = Int(1);
        Ablegen(gaupe.GetDachflaechenTyp(1),
                {CPunkt(-5, 0, 1.7), CPunkt(10, 0, 1.7), CPunkt(10, 3, 3.2), CPunkt(-5, 3, 3.2)});
        Ablegen(gaupe.GetDachflaechenTyp(4),
                {CPunkt(2, 0, 3.0), CPunkt(2, 5, 3.0), CPunkt(-5, 5, -4.0), CPunkt(-5, 0, -4.0)});
        Ablegen(gaupe.GetDachflaechenTyp(2),
                {CPunkt(2, 0, 3.0), CPunkt(9, 0, -4.0), CPunkt(9, 5, -4.0), CPunkt(2, 5, 3.0)});
    }
    // A vertical wall plane along the front line y = 1 over x and z.
    static CRefPointer<CTraegerFlaeche> Wand(double x0, double x1, double z0, double z1)
    {
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : {CPunkt(x0, 1, z0), CPunkt(x1, 1, z0), CPunkt(x1, 1, z1), CPunkt(x0, 1, z1)})
            punkte.Add(new CObjPunkt(p));
        CRefPointer<CTraegerFlaeche> pWand(
            new CTraegerFlaeche(CPunkt(x0, 1, z0), CTraegerFlaeche::kArtWand, 0, punkte, nullptr));
        return pWand;
    }
};

TEST_F(GaupenWandflaechen, TheFrontOutlineFollowsTheKind)
{
    CPunkt bezug;
    // A shed dormer's front stands from its foot up to under its plate.
    std::vector<CPunkt> rechteck = gaupe.FrontwandUmriss(bezug);
    ASSERT_EQ(rechteck.size(), 4u);
    SBereich b = Bereich(rechteck);
    EXPECT_NEAR(b.x0, 1.0, 1e-9);
    EXPECT_NEAR(b.x1, 3.0, 1e-9);
    EXPECT_NEAR(b.z0, 0.0, 1e-9);
    EXPECT_NEAR(b.z1, 2.0 - 0.16, 1e-9);
    EXPECT_NEAR(bezug.z, 2.0 - 0.16, 1e-9) << "the reference at the upper level";

    // With the timber-frame switch its top runs in the front's roof plane.
    gaupe.m_Holzrahmen = Int(1);
    rechteck = gaupe.FrontwandUmriss(bezug);
    ASSERT_EQ(rechteck.size(), 4u);
    EXPECT_NEAR(rechteck[2].z, 1.7 + 0.5, 1e-9);
    EXPECT_NEAR(bezug.z, 0.0, 1e-9);
    gaupe.m_Holzrahmen = Int(0);

    // The trapezoid widens by 40224 on either side, its corners raised onto the wing planes.
    gaupe.m_Art = Int(CGaupe::kTrapez);
    const std::vector<CPunkt> trapez = gaupe.FrontwandUmriss(bezug);
    ASSERT_EQ(trapez.size(), 6u);
    b = Bereich(trapez);
    EXPECT_NEAR(b.x0, 0.5, 1e-9);
    EXPECT_NEAR(b.x1, 3.5, 1e-9);
    EXPECT_NEAR(trapez[2].z, 3.0 - 1.5, 1e-9) << "D + w u on side 2's plane";
    EXPECT_NEAR(trapez[3].z, 2.2, 1e-9) << "D on the front's plane";
    EXPECT_NEAR(trapez[5].z, 3.0 - 1.5, 1e-9) << "C - w u on side 4's plane";

    // The gable runs up the cheeks' planes to their ridge over the middle.
    gaupe.m_Art = Int(CGaupe::kGiebel);
    const std::vector<CPunkt> giebel = gaupe.FrontwandUmriss(bezug);
    ASSERT_EQ(giebel.size(), 5u);
    EXPECT_NEAR(giebel[2].z, 2.0, 1e-9);
    EXPECT_NEAR(giebel[3].x, 2.0, 1e-9);
    EXPECT_NEAR(giebel[3].z, 3.0, 1e-9);
    EXPECT_NEAR(giebel[4].z, 2.0, 1e-9);
}

TEST_F(GaupenWandflaechen, TheKindsAndWidthsDecideWhichWallsAreBuilt)
{
    struct Fall
    {
        const char* name;
        int nArt;
        double dBreite2;
        bool bFront, bWangen;
    };
    // The cheeks need the main roof's profile, which this house gives; here they fail to be built
    // for every kind, but only the kinds and widths that allow them are tried.
    const Fall faelle[] = {
        {"trapezoid with widths that differ: a front only", CGaupe::kTrapez, 1.6, true, false},
        {"ox-eye: no cheeks", CGaupe::kOchsenauge, 2.0, false, false},
        {"triangle: no cheeks", CGaupe::kDreieck, 2.0, true, false},
    };
    for (const Fall& f : faelle)
    {
        gaupe.m_Art = Int(f.nArt);
        gaupe.m_Breite2 = Double(f.dBreite2);
        gaupe.ErzeugeWandflaechen();
        EXPECT_EQ(gaupe.GetWandTraegerFlaeche(1) != nullptr, f.bFront) << f.name;
        EXPECT_EQ(gaupe.GetWandTraegerFlaeche(4) != nullptr, f.bWangen) << f.name;
        EXPECT_EQ(gaupe.GetWandTraegerFlaeche(2) != nullptr, f.bWangen) << f.name;
        if (const CTraegerFlaeche* pFront = gaupe.GetWandTraegerFlaeche(1))
        {
            EXPECT_EQ(pFront->GetArt(), CTraegerFlaeche::kArtWand) << f.name;
        }
    }
    EXPECT_EQ(gaupe.GetWandTraegerFlaeche(3), nullptr) << "side 3 is the main roof";
}

// Built again, as every computation of the dormer's walls builds them, the front wall keeps one
// carrier plane, the one it had: what stands on it stays.
TEST_F(GaupenWandflaechen, AWallBuiltAgainKeepsItsOnePlane)
{
    gaupe.m_Art = Int(CGaupe::kTrapez);
    gaupe.m_Breite2 = Double(1.6);
    gaupe.ErzeugeWandflaechen();
    const CTraegerFlaeche* pFront = gaupe.GetWandTraegerFlaeche(1);
    ASSERT_NE(pFront, nullptr);
    const int nFlaechen = m_pKoerper->GetAnzahlFlaechen();
    for (int i = 0; i < 3; ++i)
        gaupe.ErzeugeWandflaechen();
    EXPECT_EQ(m_pKoerper->GetAnzahlFlaechen(), nFlaechen);
    const CTraegerPtrArray* pListe = m_pKoerper->FindKennungsListe(gaupe.GetFachwerkKennung(1));
    ASSERT_NE(pListe, nullptr);
    EXPECT_EQ(pListe->GetSize(), 1);
    EXPECT_EQ(gaupe.GetWandTraegerFlaeche(1), pFront);
}

TEST_F(GaupenWandflaechen, WithoutTheTimberFrameSwitchNoSideKeepsALayerBuildUp)
{
    for (int n = 1; n <= 4; ++n)
        gaupe.GetHausseite(n)->GetSchichten()->SetStaerke(0, 0.1);
    gaupe.ErzeugeWandflaechen();
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(gaupe.GetHausseite(n)->GetSchichten()->GetSize(), 0) << "side " << n;
    ASSERT_NE(gaupe.GetWandTraegerFlaeche(1), nullptr);

    // With it the side keeps its build-up (none comes from a material database here), and each
    // layer gets its planes on both faces.
    gaupe.m_Holzrahmen = Int(1);
    CSchichten& schichten = *gaupe.GetHausseite(1)->GetSchichten();
    schichten.SetStaerke(0, 0.1);
    gaupe.ErzeugeWandflaechen();
    ASSERT_EQ(schichten.GetSize(), 1);
    EXPECT_NE(gaupe.GetWandTraegerFlaeche(1), nullptr);
}

TEST_F(GaupenWandflaechen, TheRoofToWallDistanceMovesTheUpperEdgesByItsSlopedMeasure)
{
    struct Fall
    {
        const char* name;
        int nArt, nSeite;
        double dAbstand, dOben;
    };
    // A cheek of the gable family under its 45° plane: 0.05 / cos 45°; the shed family's front under
    // the front's plane (about 26.6°); a distance of 0 leaves the top.
    const double c1 = std::cos(std::atan(0.5));
    const Fall faelle[] = {
        {"gable family, left cheek", CGaupe::kGiebel, 4, 0.05, 2.0 - 0.05 / std::cos(kPi / 4)},
        {"shed family, front", CGaupe::kSchlepp, 1, 0.05, 2.0 - 0.05 / c1},
        {"no distance", CGaupe::kGiebel, 4, 0.0, 2.0},
    };
    for (const Fall& f : faelle)
    {
        gaupe.m_Art = Int(f.nArt);
        gaupe.m_WandAbstandVorne = Double(f.dAbstand);
        gaupe.m_WandAbstandLinks = Double(f.dAbstand);
        CRefPointer<CTraegerFlaeche> pWand = Wand(1.0, 3.0, 0.0, 2.0);
        gaupe.WandAbstandAnwenden(pWand, f.nSeite);
        ASSERT_NE(pWand, nullptr) << f.name;
        const SBereich b = Bereich(*pWand);
        EXPECT_NEAR(b.z1, f.dOben, 1e-9) << f.name;
        EXPECT_NEAR(b.z0, 0.0, 1e-9) << f.name << ": the foot stays";
        EXPECT_NEAR(b.x0, 1.0, 1e-9) << f.name << ": the sides stay";
        EXPECT_NEAR(b.x1, 3.0, 1e-9) << f.name;
    }
    EXPECT_NEAR(0.05 / std::cos(kPi / 4), 0.0707, 1e-4);
}

TEST_F(GaupenWandflaechen, AMemberAcrossTheWallLeavesItsLargestPiece)
{
    struct Fall
    {
        const char* name;
        CPunkt a, b;
        double x0, x1;
    };
    // The wall runs from x = 0 to 4; a member crossing at x = 1 leaves the piece from 1 to 4
    // whichever its direction, one crossing at 3 the piece from 0 to 3; one along the wall, none.
    const Fall faelle[] = {
        {"crossing at 1", CPunkt(1, 0, 0.5), CPunkt(1, 2, 0.9), 1.0, 4.0},
        {"crossing at 1 the other way", CPunkt(1, 2, 0.5), CPunkt(1, 0, 0.5), 1.0, 4.0},
        {"crossing at 3", CPunkt(3, 0, 0.5), CPunkt(3, 2, 0.5), 0.0, 3.0},
        {"along the wall", CPunkt(0, 1, 1.0), CPunkt(4, 1, 1.0), 0.0, 4.0},
    };
    for (const Fall& f : faelle)
    {
        CRefPointer<CTraegerFlaeche> pWand = Wand(0.0, 4.0, 0.0, 2.0);
        const CPunkt bezug = pWand->GetBezugspunkt();
        CGaupe::SchneideAnHoelzern(pWand, {{f.a, f.b}});
        ASSERT_NE(pWand, nullptr) << f.name;
        const SBereich b = Bereich(*pWand);
        EXPECT_NEAR(b.x0, f.x0, 1e-9) << f.name;
        EXPECT_NEAR(b.x1, f.x1, 1e-9) << f.name;
        EXPECT_NEAR(b.z1, 2.0, 1e-9) << f.name;
        EXPECT_EQ(pWand->GetArt(), CTraegerFlaeche::kArtWand) << f.name;
        EXPECT_NEAR((pWand->GetBezugspunkt() - bezug).Betrag(), 0.0, 1e-12) << f.name;
    }
}
} // namespace
} // namespace gaupen_wandflaechen_test
