// What a dormer answers of its place in the main roof: its opening, the faces of its roof body
// against the main roof cut back where its sides or its front overhang, none for a curved dormer
// without its arc, a shed dormer's by its wing planes; its ridge line, the shed family's front edge or the
// roof body's level edge between two faces.
#include "model/openings/Gaupe.h"

#include "geometry/areas/Flaeche.h"
#include "geometry/curves/Kurve.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/MittlungsEbene.h"
#include "model/tests/GaupenTestHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace gaupen_oeffnung_test
{
namespace
{
// A ridge dormer 2 wide from x = 2, its front at 3 up the roof plane, on the house's first roof
// plane; its roof body's faces are given in the roof plane's frame.
class GaupenOeffnung : public GaupeAufHaus
{
protected:
    void SetUp() override
    {
        GaupeAufHaus::SetUp();
        gaupe.m_Art = Int(CGaupe::kGiebel);
        gaupe.m_Abstand = Double(2.0);
        gaupe.m_Breite = Double(2.0);
        gaupe.m_Versatz = Double(3.0);
    }
    void TearDown() override
    {
        m_ebenen.clear();
        GaupeAufHaus::TearDown();
    }
    void Flaeche(const std::vector<CPunkt>& ecken, int nSeite)
    {
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : ecken)
            punkte.Add(new CObjPunkt(gaupe.GetDachRahmen().GetBild(p)));
        m_ebenen.emplace_back(new CMittlungsEbene(CPunkt(0, 0, 1), 0.0, gaupe.GetHausseite(nSeite), 0));
        CObArray kennung;
        kennung.Add(m_ebenen.back());
        CFlaeche* pFlaeche = nullptr;
        ASSERT_TRUE(gaupe.m_pDachKoerper->AddFlaecheMitKennung(punkte, kennung, &pFlaeche));
    }
    // The main roof under the dormer at 45 degrees, reaching past both sides and the front.
    void Hauptdach() { Flaeche({{1.5, 2.5, 2.5}, {4.5, 2.5, 2.5}, {4.5, 5.0, 5.0}, {1.5, 5.0, 5.0}}, 3); }
    // The corner points of each area of the opening in the roof plane's frame.
    std::vector<std::vector<CPunkt>> Oeffnung()
    {
        CRefObjectArray<CFlaeche> flaechen;
        const int nAnzahl = gaupe.GetDachoeffnung(flaechen);
        EXPECT_EQ(nAnzahl, flaechen.GetSize());
        std::vector<std::vector<CPunkt>> ecken;
        for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        {
            CRefObjectArray<CObjPunkt> punkte;
            flaechen.GetAt(i)->GetAussenKurve()->GetPunkte(punkte, nullptr);
            ecken.emplace_back();
            for (int k = punkte.m_nBase; k <= punkte.GetUpperBound(); ++k)
                ecken.back().push_back(gaupe.GetDachRahmen().GetUrbildPunkt(*punkte.GetAt(k)));
        }
        return ecken;
    }
    std::vector<CRefPointer<CMittlungsEbene>> m_ebenen;
};

TEST_F(GaupenOeffnung, TheFacesAgainstTheMainRoofAreCutBackWhereTheDormerOverhangs)
{
    struct Fall
    {
        const char* name;
        int nArt;
        double dLinks, dRechts, dVorne;
        double xMin, xMax, yMin;
    };
    const Fall faelle[] = {
        {"no overhang: the face untrimmed", CGaupe::kGiebel, 0.0, 0.0, 0.0, 1.5, 4.5, 2.5},
        {"a left overhang: its left plane only", CGaupe::kGiebel, 0.2, 0.0, 0.0, 2.0, 4.5, 2.5},
        {"a right overhang: its right plane only", CGaupe::kGiebel, 0.0, 0.2, 0.0, 1.5, 4.0, 2.5},
        {"a front overhang: the front plane", CGaupe::kGiebel, 0.0, 0.0, 0.3, 1.5, 4.5, 3.0},
        {"all three", CGaupe::kGiebel, 0.2, 0.2, 0.3, 2.0, 4.0, 3.0},
        {"a shed dormer: its upright wing planes, whatever the side overhangs", CGaupe::kSchlepp, 0.2, 0.2,
         0.0, 2.0, 4.0, 2.5},
    };
    // The shed dormer's wings rise from its front at 2.5 to its top at 4 two metres up the roof.
    gaupe.m_Breite2 = Double(2.0);
    gaupe.m_dBasishoehe = 2.5;
    gaupe.m_dPlanTiefe = 2.0;
    gaupe.m_Hoehe = Double(4.0);
    Hauptdach();
    Flaeche({{2.0, 3.0, 3.0}, {2.0, 5.0, 3.0}, {2.0, 5.0, 4.0}}, 4);
    for (const Fall& f : faelle)
    {
        gaupe.m_Art = Int(f.nArt);
        gaupe.m_SeitenMass[0] = Double(f.dVorne);
        gaupe.m_SeitenMass[1] = Double(f.dLinks);
        gaupe.m_SeitenMass[2] = Double(f.dRechts);
        const auto oeffnung = Oeffnung();
        ASSERT_EQ(oeffnung.size(), 1u) << f.name << ": the cheek's face is no part of it";
        const auto& ecken = oeffnung[0];
        const auto x = std::minmax_element(ecken.begin(), ecken.end(),
                                           [](const CPunkt& a, const CPunkt& b) { return a.x < b.x; });
        const auto y = std::min_element(ecken.begin(), ecken.end(),
                                        [](const CPunkt& a, const CPunkt& b) { return a.y < b.y; });
        EXPECT_NEAR(x.first->x, f.xMin, 1e-9) << f.name;
        EXPECT_NEAR(x.second->x, f.xMax, 1e-9) << f.name;
        EXPECT_NEAR(y->y, f.yMin, 1e-9) << f.name;
        for (const CPunkt& p : ecken)
            EXPECT_NEAR(p.z, p.y, 1e-9) << f.name << ": in the main roof";
    }
}

TEST_F(GaupenOeffnung, ACurvedDormerWithoutItsArcOrARoofBelowHasNoOpening)
{
    Hauptdach();
    for (const double dBogenmass : {0.0, 1.0})
    {
        gaupe.m_Art = Int(CGaupe::kRund);
        gaupe.m_dBogenmass = dBogenmass;
        EXPECT_TRUE(Oeffnung().empty()) << dBogenmass;
    }
}

TEST_F(GaupenOeffnung, WithoutRoofBodyOpeningAndRidgeAreNullPointerFailures)
{
    gaupe.m_pDachKoerper = nullptr;
    CRefObjectArray<CFlaeche> flaechen;
    CPunkt a, b;
    EXPECT_TRUE(WirftNullzeiger([&] { gaupe.GetDachoeffnung(flaechen); }));
    EXPECT_TRUE(WirftNullzeiger([&] { gaupe.GetFirstLinie(a, b); }));
}

TEST_F(GaupenOeffnung, AShedDormersRidgeIsItsUpperFrontEdgeCentredOnItsWidth)
{
    gaupe.m_Art = Int(CGaupe::kSchlepp);
    gaupe.m_Breite = Double(1.6);
    gaupe.m_Breite2 = Double(1.2);
    gaupe.m_dPlanTiefe = 1.5;
    gaupe.m_Hoehe = Double(4.2);
    CPunkt a, b;
    gaupe.GetFirstLinie(a, b);
    const CAffineAbbildung rahmen = gaupe.GetDachRahmen();
    EXPECT_LT(rahmen.GetUrbildPunkt(a).Abstand(CPunkt(2.2, 4.5, 4.2)), 1e-9);
    EXPECT_LT(rahmen.GetUrbildPunkt(b).Abstand(CPunkt(3.4, 4.5, 4.2)), 1e-9);
}

TEST_F(GaupenOeffnung, ARidgeDormersRidgeIsTheLevelEdgeBetweenTwoFaces)
{
    CPunkt a(9, 9, 9), b(9, 9, 9);
    gaupe.GetFirstLinie(a, b);
    EXPECT_TRUE(a == CPunkt(9, 9, 9) && b == CPunkt(9, 9, 9)) << "no edge, the points untouched";

    // Two roof halves meeting at the ridge from (3, 3, 4) to (3, 5, 4); their eaves are level too,
    // but have a face on one side only.
    Flaeche({{2, 3, 3}, {3, 3, 4}, {3, 5, 4}, {2, 5, 3}}, 4);
    Flaeche({{3, 3, 4}, {4, 3, 3}, {4, 5, 3}, {3, 5, 4}}, 2);
    gaupe.GetFirstLinie(a, b);
    const CAffineAbbildung rahmen = gaupe.GetDachRahmen();
    const CPunkt la = rahmen.GetUrbildPunkt(a), lb = rahmen.GetUrbildPunkt(b);
    EXPECT_NEAR(la.x, 3.0, 1e-9);
    EXPECT_NEAR(lb.x, 3.0, 1e-9);
    EXPECT_NEAR(la.z, 4.0, 1e-9);
    EXPECT_NEAR(std::fabs(la.y - lb.y), 2.0, 1e-9);
}
} // namespace
} // namespace gaupen_oeffnung_test
