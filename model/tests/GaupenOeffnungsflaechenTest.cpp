// The planes a dormer adds to its main roof's carrier plane: the opening as wide as the narrower of
// its widths and centred, narrowed by the fixed-rafter distance, across the roof in either sense,
// its upper line cut level; the two fixed-rafter strips; none without an extent across; the opening
// between two valleys.
#include "model/openings/Gaupe.h"

#include "geometry/Parameter.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/positions/KantenPosition.h"
#include "model/tests/GaupenTestHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace gaupen_oeffnungsflaechen_test
{
namespace
{
// A dormer from x = 1, 2 wide and 1.4 at the top, with its opening from 1.5 up the slope of a
// 30-degree carrier plane over [0, 10] x [0, 5] in plan.
class GaupenOeffnungsflaechen : public GaupeAufHaus
{
protected:
    void SetUp() override
    {
        GaupeAufHaus::SetUp();
        gaupe.m_Art = Int(CGaupe::kGiebel);
        gaupe.m_Abstand = Double(1.0);
        gaupe.m_Breite = Double(2.0);
        // The opening takes the smaller of the two widths, centred on the larger: with 2.0 and 1.4
        // it starts at 1.0 + (2.0 - 1.4) / 2 = 1.3 and ends at 2.7, the numbers most expectations
        // below rest on.
        gaupe.m_Breite2 = Double(1.4);
        gaupe.m_FirstAbstand = Double(1.5);
        gaupe.m_FirstVersatz = Double(1.0);
        // Over 5 m in plan the plane rises by 5 · tan 30°, about 2.89, which makes it about 5.77
        // long up its slope. The openings end at 2.5 up the slope at most and so stay inside it.
        const double h = 5.0 * std::tan(kPi / 6);
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : {CPunkt(0, 0, 0), CPunkt(10, 0, 0), CPunkt(10, 5, h), CPunkt(0, 5, h)})
            punkte.Add(new CObjPunkt(p));
        m_pDach = new CTraegerFlaeche(CPunkt(0, 0, 0), CTraegerFlaeche::kArtDach, 0, punkte, nullptr);
    }
    void TearDown() override
    {
        // A fatal assertion leaves the test body early, after its local valleys are gone, so the
        // plain pointers to them are dropped here as well.
        m_kehlen.clear();
        m_pDach = nullptr;
        GaupeAufHaus::TearDown();
    }
    // A point of the roof plane's own frame and back.
    CPunkt Bild(double x, double y) const
    {
        // Here y is a length up the slope, not a distance in plan: on this roof y = 2 lies 2 · cos
        // 30°, about 1.73, behind the eaves.
        return m_pDach->GetBezugspunkt() + x * m_pDach->GetRichtungsvektor() +
               y * m_pDach->GetSteigungsvektor();
    }
    // Undoes Bild by projecting on the same two vectors, which holds as long as they are
    // perpendicular and of length one. A distance off the plane is lost, as z is set to 0.
    CPunkt Lage(const CPunkt& p) const
    {
        const CPunkt d = p - m_pDach->GetBezugspunkt();
        return CPunkt(d.Skalarprodukt(m_pDach->GetRichtungsvektor()),
                      d.Skalarprodukt(m_pDach->GetSteigungsvektor()), 0.0);
    }
    // The smallest rectangle along the roof plane's axes around an area. It gives only the
    // extremes, so slanting sides need a look at the corners themselves.
    struct SBereich
    {
        double x0, x1, y0, y1;
    };
    SBereich Bereich(const CTraegerFlaeche& flaeche) const
    {
        // Starts inside out so that the first corner sets all four bounds. In a closed outline
        // each corner is the start of one edge, so the start points are enough.
        SBereich b{1e9, -1e9, 1e9, -1e9};
        for (const CTraegerKante* pKante : flaeche.GetTraegerKanten())
        {
            const CPunkt p = Lage(*pKante->GetAnfangsPunkt());
            b = {std::min(b.x0, p.x), std::max(b.x1, p.x), std::min(b.y0, p.y), std::max(b.y1, p.y)};
        }
        return b;
    }
    void Ebenen(CTraegerArray& flaechen, double& dAnfang, double& dEnde, BOOL bModus = TRUE)
    {
        gaupe.OeffnungsBereich(flaechen, *m_pDach, bModus, m_kehlen, dAnfang, dEnde);
    }
    CRefPointer<CTraegerFlaeche> m_pDach;
    std::vector<CKantenPosition*> m_kehlen;
};

TEST_F(GaupenOeffnungsflaechen, TheOpeningIsTheNarrowerWidthCentredAndItsUpperLineIsCutLevel)
{
    struct Fall
    {
        const char* name;
        double dBreite2;
        int nFest;
        double dFestAbstand, dVersatz;
        double dAnfang, dEnde, dUnten, dOben;
    };
    const double eps = GeoEps();
    // With fixed rafters a negative distance moves both sides inwards by its amount and 10 eps
    // more: 1.3 + 0.1 + 10 eps and 2.7 - 0.1 - 10 eps. A positive one leaves 1.3 to 2.7. The
    // extent across counts from 1.5 with its sign: 1.0 gives 1.5 to 2.5, -0.8 gives 0.7 to 1.5.
    const Fall faelle[] = {
        {"narrower at the top: centred", 1.4, 0, 0.0, 1.0, 1.3, 2.7, 1.5, 2.5},
        {"wider at the top: the width from the start", 2.6, 0, 0.0, 1.0, 1.0, 3.0, 1.5, 2.5},
        {"fixed rafters inside", 1.4, 1, -0.1, 1.0, 1.4 + 10 * eps, 2.6 + 10 * eps, 1.5, 2.5},
        {"fixed rafters outside keep the width", 1.4, 1, 0.1, 1.0, 1.3, 2.7, 1.5, 2.5},
        {"across downwards", 1.4, 0, 0.0, -0.8, 1.3, 2.7, 0.7, 1.5},
    };
    for (const Fall& f : faelle)
    {
        gaupe.m_Breite2 = Double(f.dBreite2);
        gaupe.m_Flankenhoelzer = Int(f.nFest);
        gaupe.m_SeitenAbstand = Double(f.dFestAbstand);
        gaupe.m_FirstVersatz = Double(f.dVersatz);
        // Set back to zero, with a new array, for each case, so no result of the case before can
        // satisfy the checks.
        double dAnfang = 0.0, dEnde = 0.0;
        CTraegerArray flaechen;
        Ebenen(flaechen, dAnfang, dEnde);
        EXPECT_NEAR(dAnfang, f.dAnfang, 1e-12) << f.name;
        EXPECT_NEAR(dEnde, f.dEnde, 1e-12) << f.name;
        ASSERT_EQ(flaechen.GetSize(), 1) << f.name;
        const CTraegerFlaeche& oeffnung = *flaechen.GetAt(flaechen.m_nBase);
        const SBereich b = Bereich(oeffnung);
        EXPECT_NEAR(b.x0, f.dAnfang, 1e-9) << f.name;
        EXPECT_NEAR(b.x1, f.dEnde, 1e-9) << f.name;
        EXPECT_NEAR(b.y0, f.dUnten, 1e-9) << f.name;
        EXPECT_NEAR(b.y1, f.dOben, 1e-9) << f.name;
        for (const CTraegerKante* pKante : oeffnung.GetTraegerKanten())
        {
            // Both ends have to lie on the upper line, since the two side edges touch it with one
            // end as well. In the downward case that line is the starting one at 1.5, so the cut
            // belongs to the higher line and not to the one farther along the extent.
            const bool bOben = std::fabs(Lage(*pKante->GetAnfangsPunkt()).y - f.dOben) < 1e-9 &&
                               std::fabs(Lage(*pKante->GetEndPunkt()).y - f.dOben) < 1e-9;
            ASSERT_TRUE(pKante->GetKopfMuster()) << f.name;
            EXPECT_EQ(pKante->GetKopfMuster()->GetElement(0).GetArt(), bOben ? 1 : 0) << f.name;
        }
    }
}

TEST_F(GaupenOeffnungsflaechen, FixedRafterModeThreeAddsTwoStripsAndNoExtentNoOpening)
{
    gaupe.m_Flankenhoelzer = Int(3);
    gaupe.m_Versatz = Double(0.5);
    // This value is the length of the strips: from 0.5 up the slope they run 2.0 further, to 2.5.
    gaupe.m_Holzwerte[1] = Double(2.0);
    gaupe.m_FirstVersatz = Double(0.0);
    double dAnfang = 0.0, dEnde = 0.0;
    CTraegerArray flaechen;
    Ebenen(flaechen, dAnfang, dEnde);
    ASSERT_EQ(flaechen.GetSize(), 2) << "the two strips, no opening without an extent across";
    const double eps = GeoEps();
    for (int i = 0; i < 2; ++i)
    {
        const SBereich b = Bereich(*flaechen.GetAt(flaechen.m_nBase + i));
        // The strips are centred on the sides of the opening, the left one first, and are 30 eps
        // wide in all.
        const double x = i == 0 ? 1.3 : 2.7;
        EXPECT_NEAR(b.x0, x - 15 * eps, 1e-9);
        EXPECT_NEAR(b.x1, x + 15 * eps, 1e-9);
        EXPECT_NEAR(b.y0, 0.5, 1e-9);
        EXPECT_NEAR(b.y1, 2.5, 1e-9);
    }
}

TEST_F(GaupenOeffnungsflaechen, WithTwoValleysAndNoModeTheOpeningLiesBetweenThem)
{
    std::vector<CRefPointer<CTraegerKante>> kanten;
    std::vector<CRefPointer<CKantenPosition>> positionen;
    // The right valley first and running down: the two are ordered along the eaves and turned alike.
    for (const auto& [a, b] :
         {std::pair{CPunkt(2.4, 3.0, 0), CPunkt(2.8, 1.0, 0)}, {CPunkt(1.2, 1.0, 0), CPunkt(1.6, 3.0, 0)}})
    {
        // The local vectors hold the references that keep edges and positions alive, while
        // m_kehlen has plain pointers only.
        kanten.emplace_back(new CTraegerKante(Bild(a.x, a.y), Bild(b.x, b.y), 2));
        positionen.emplace_back(new CKantenPosition(nullptr, kanten.back(), FALSE, m_pDach));
        m_kehlen.push_back(positionen.back());
    }
    double dAnfang = 0.0, dEnde = 0.0;
    CTraegerArray mitModus;
    Ebenen(mitModus, dAnfang, dEnde, TRUE);
    ASSERT_EQ(mitModus.GetSize(), 1);
    EXPECT_NEAR(Bereich(*mitModus.GetAt(mitModus.m_nBase)).x0, 1.3, 1e-9) << "the mode keeps the rectangle";

    CTraegerArray flaechen;
    Ebenen(flaechen, dAnfang, dEnde, FALSE);
    ASSERT_EQ(flaechen.GetSize(), 1);
    std::vector<CPunkt> ecken;
    for (const CTraegerKante* pKante : flaechen.GetAt(flaechen.m_nBase)->GetTraegerKanten())
        ecken.push_back(Lage(*pKante->GetAnfangsPunkt()));
    ASSERT_EQ(ecken.size(), 4u);
    // The left valley gains 0.2 across for each 1.0 up: from (1.2, 1.0) it passes x = 1.3 at 1.5
    // and x = 1.5 at 2.5, and the right one mirrors it with 2.7 and 2.5. The lower corners equal
    // those of the rectangle, so the upper two show that the valleys bound the opening. The order
    // of the corners is left open.
    for (const CPunkt& erwartet :
         {CPunkt(1.3, 1.5, 0), CPunkt(2.7, 1.5, 0), CPunkt(2.5, 2.5, 0), CPunkt(1.5, 2.5, 0)})
        EXPECT_TRUE(std::any_of(ecken.begin(), ecken.end(),
                                [&](const CPunkt& p) { return p.Abstand(erwartet) < 1e-9; }))
            << erwartet.x << ", " << erwartet.y;
    // Emptied before the local vectors release the positions at the end of the test.
    m_kehlen.clear();
}

TEST_F(GaupenOeffnungsflaechen, TheDormerGivesItsOpeningAsTheRoofPlanesMissingFace)
{
    CTraegerArray fehlFlaechen;
    gaupe.FehlFlaechen(fehlFlaechen, m_pDach);
    ASSERT_EQ(fehlFlaechen.GetSize(), 1);
    EXPECT_NEAR(Bereich(*fehlFlaechen.GetAt(fehlFlaechen.m_nBase)).x1, 2.7, 1e-9);
    // The array still holds the opening of the first call, so a size of 1 shows that this call
    // neither adds to it nor empties it.
    gaupe.FehlFlaechen(fehlFlaechen, nullptr);
    EXPECT_EQ(fehlFlaechen.GetSize(), 1) << "nothing without a roof plane";
}
} // namespace
} // namespace gaupen_oeffnungsflaechen_test
