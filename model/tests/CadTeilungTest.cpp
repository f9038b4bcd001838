/*
 * Divides circles and arcs into polylines and lays parallel copies beside a line, then checks the
 * number of pieces, their positions and the pen they take over. Punkte turns a polyline's edges
 * back into the points along it, so the division can be compared point by point. Counts outside
 * the permitted range are corrected and not refused.
 */
#include "geometry/NumberFunctions.h"
#include "graphics/tests/TestArbeitsBereich.h"
#include "model/cad/CadObjekte.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cadteilung_test
{
// Takes the start of each edge and then the end of the last, so n edges give n + 1 points, and a
// closed polyline lists its first point twice. The polyline must have at least one edge.
std::vector<CPunkt> Punkte(const CGOCadPolyline& zug)
{
    std::vector<CPunkt> punkte;
    const CRefObjectArray<CObjKante>& kanten = zug.GetKanten();
    for (int i = kanten.m_nBase; i <= kanten.GetUpperBound(); ++i)
        punkte.push_back(*kanten.GetAt(i)->GetAnfangsPunkt());
    punkte.push_back(*kanten.GetAt(kanten.GetUpperBound())->GetEndPunkt());
    return punkte;
}

TEST(CadTeilungTest, CirclesAndArcsBreakIntoEqualPieces)
{
    CTestArbeitsBereich bereich;
    CRefPointer<CGOCadCircle> pVoll =
        new CGOCadCircle(CPunkt(0, 0, 0), 1.0, 7, 9, &bereich, CGOCadObj::kStatusGezeichnet, 0);
    CRefPointer<CGOCadPolyline> pQuadrat = CreateKreisTeilung(*pVoll, bereich, 4);
    // Four pieces give five points, the last on top of the first. The sides of a square inscribed
    // in a circle of radius 1 are sqrt(2) long.
    const std::vector<CPunkt> quadrat = Punkte(*pQuadrat);
    ASSERT_EQ(quadrat.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(quadrat[i].Abstand(CPunkt(0, 0, 0)), 1.0, 1e-12) << "corner " << i << " on the circle";
        EXPECT_NEAR(quadrat[i].Abstand(quadrat[i + 1]), std::sqrt(2.0), 1e-12) << "side " << i;
    }
    EXPECT_TRUE(pQuadrat->IstGeschlossen());
    EXPECT_EQ(pQuadrat->GetStift(), 7);
    EXPECT_EQ(pQuadrat->GetLayer(), 9);
    EXPECT_EQ(pQuadrat->GetStatus(), 0x580u);

    CRefPointer<CGOCadCircle> pBogen =
        new CGOCadCircle(CPunkt(0, 0, 0), 0.0, kPi / 2, 1.0, 7, 9, &bereich, CGOCadObj::kStatusGezeichnet, 0);
    // An arc is divided between its own ends and stays open: two pieces of a quarter circle give
    // three points, 45 degrees apart.
    const std::vector<CPunkt> bogen = Punkte(*CRefPointer<CGOCadPolyline>(CreateKreisTeilung(*pBogen, bereich, 2)));
    ASSERT_EQ(bogen.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(std::atan2(bogen[i].y, bogen[i].x), i * kPi / 4, 1e-12) << "0°, 45°, 90°";

    struct Case
    {
        int nEingabe, nTeile;
    };
    // The count is held between 2 and 50: 0 and 1 give 2 pieces, 60 gives 50.
    for (const Case& c : {Case{1, 2}, Case{0, 2}, Case{60, 50}, Case{50, 50}})
        EXPECT_EQ(CRefPointer<CGOCadPolyline>(CreateKreisTeilung(*pVoll, bereich, c.nEingabe))->GetKanten().GetSize(),
                  c.nTeile)
            << c.nEingabe;
}

TEST(CadTeilungTest, CopiesOfALineAddUpTheirDistance)
{
    CTestArbeitsBereich bereich;
    CRefPointer<CGOCadLine> pLinie =
        new CGOCadLine(CPunkt(0, 0, 0), CPunkt(1, 0, 0), 7, 9, &bereich, CGOCadObj::kStatusGezeichnet, 0);
    CRefObjectArray<CGOCadLine> kopien;
    // Copy k lies k times the distance away, not the distance from its neighbour added anew: y is
    // -0.1, -0.2 and -0.3.
    CreateParallelKopien(*pLinie, bereich, 0.1, 3, TRUE, kopien);
    ASSERT_EQ(kopien.GetSize(), 3);
    for (int k = 1; k <= 3; ++k)
    {
        const CGOCadLine& kopie = *kopien.GetAt(kopien.m_nBase + k - 1);
        EXPECT_NEAR(kopie.GetAnfang().y, -0.1 * k, 1e-12) << "on the (0, -1) side, copy " << k;
        EXPECT_NEAR(kopie.GetEnde().x, 1.0, 1e-12);
        EXPECT_EQ(kopie.GetStift(), 7);
    }
    CRefObjectArray<CGOCadLine> andere;
    // A count of 0 still makes one copy, and FALSE puts it on the side of positive y.
    CreateParallelKopien(*pLinie, bereich, 0.1, 0, FALSE, andere);
    ASSERT_EQ(andere.GetSize(), 1) << "no copies means one";
    EXPECT_NEAR(andere.GetAt(andere.m_nBase)->GetAnfang().y, 0.1, 1e-12) << "the other side";
}
} // namespace cadteilung_test
