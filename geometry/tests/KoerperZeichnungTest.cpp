// A body drawn and picked as the edges of its set: one line per edge, the nearest edge deciding a
// pick within the pick distance on the sheet, the rectangle of its edge ends.
#include "geometry/Rect2D.h"
#include "geometry/tests/MultiPlaneTestHilfen.h"
#include "geometry/tests/ZeichenBereichTestHilfen.h"

#include <gtest/gtest.h>

namespace koerper_zeichnung_test
{
// The test sheet is 100 pixels a unit and shows the drawing moved by (10, 0): a pick reaches 0.2.
struct Bereich
{
    Bereich()
    {
        bereich.m_pBlatt = &blatt;
        bereich.m_blattVersatz = CPunkt2D(10.0, 0.0);
    }
    CTestBlatt blatt;
    CTestBereich bereich;
};

TEST(KoerperZeichnung, AnEdgeIsPickedByItsImageOnTheSheetWithinThePickDistance)
{
    Bereich b;
    const CRefPointer<CObjKante> kante(new CObjKante(CPunkt(0, 0, 0), CPunkt(2, 0, 0)));
    const struct
    {
        double x, y;
        bool bGetroffen;
        double dAbstand;
    } faelle[] = {
        {11.0, 0.1, true, 0.1},  // on the sheet, beside the edge's image
        {1.0, 0.1, false, 0.0},  // the drawing point without the sheet's offset
        {11.0, 0.3, false, 0.0}, // beyond the pick distance
        {12.5, 0.0, false, 0.0}, // past its end
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.x);
        const CPunkt2D punkt(fall.x, fall.y);
        double d = 0.0;
        EXPECT_EQ(kante->GetAbstand(&b.bereich, &punkt, &d), fall.bGetroffen);
        if (fall.bGetroffen)
        {
            EXPECT_NEAR(d, fall.dAbstand, 1e-12);
        }
    }
}

TEST(KoerperZeichnung, ABodyIsPickedByItsNearestEdge)
{
    Bereich b;
    const Koerper k = AusFlaechen(Kiste(CPunkt(0, 0, 0), CPunkt(4, 1, 1)));
    double d = 0.0;
    const CPunkt2D innen(12.0, 0.85);
    ASSERT_TRUE(k->GetAbstand(&b.bereich, &innen, &d));
    EXPECT_NEAR(d, 0.15, 1e-12);
    const CPunkt2D mitte(12.0, 0.5);
    EXPECT_FALSE(k->GetAbstand(&b.bereich, &mitte, &d)) << "no edge near the middle";
    EXPECT_FALSE(NeuerKoerper()->GetAbstand(&b.bereich, &innen, &d));
}

TEST(KoerperZeichnung, ABodyDrawsEachEdgeOnceAndHasTheRectangleOfItsEdgeEnds)
{
    Bereich b;
    const Koerper k = AusFlaechen(Kiste(CPunkt(-1, 2, 0), CPunkt(3, 5, 1)));
    EXPECT_TRUE(k->Paint(&b.bereich, nullptr, FALSE));
    EXPECT_EQ(static_cast<int>(b.bereich.m_linien.size()), 12);
    for (const GezeichneteLinie& linie : b.bereich.m_linien)
        EXPECT_EQ(linie.nStift, CZeichenBereich::kKeinStift);
    CRect2D r;
    ASSERT_TRUE(k->GetRect(&b.bereich, &r));
    EXPECT_EQ(r.GetMin(), CPunkt2D(-1, 2));
    EXPECT_EQ(r.GetMax(), CPunkt2D(3, 5));
    EXPECT_FALSE(NeuerKoerper()->GetRect(&b.bereich, &r));
}
} // namespace koerper_zeichnung_test
