/*
 * Checks bounded and unbounded edges in the plane: crossing points, overlaps, distances, foot
 * points, validity and storage, with a few comparisons against the same template in space and a
 * rectangle test at the end. Results come back through reference arguments while the return value
 * tells whether the question has a positive answer, so the tests look at both. The tolerance eps
 * is 1e-5, and many cases sit just inside or just outside it.
 */
#include "geometry/Kante2D.h"
#include "geometry/Punkt.h"
#include "geometry/Rect2D.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <numbers>

TEST(CKante2DTest, CrossingPointsOfBoundedAndUnboundedEdges)
{
    struct Fall
    {
        const char* name;
        CKante2D kante, k;
        // TRUE lets the crossing count only within both edges, FALSE extends both to infinite
        // lines.
        BOOL begrenzt;
        BOOL ergebnis;
        CPunkt2D p;
    } faelle[] = {
        {"crossing", {{0, 0}, {2, 0}}, {{1, -1}, {1, 1}}, TRUE, TRUE, {1, 0}},
        {"beyond the end, bounded", {{0, 0}, {2, 0}}, {{3, -1}, {3, 1}}, TRUE, FALSE, {3, 0}},
        {"beyond the end, unbounded", {{0, 0}, {2, 0}}, {{3, -1}, {3, 1}}, FALSE, TRUE, {3, 0}},
        {"collinear, touching in one point", {{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}, TRUE, TRUE, {1, 0}},
        {"collinear, sharing a piece", {{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}, TRUE, FALSE, {1, 0}},
        {"collinear, apart", {{0, 0}, {1, 0}}, {{2, 0}, {3, 0}}, TRUE, FALSE, {0, 0}},
        // The window is strict: a crossing exactly eps beyond an end misses.
        {"eps beyond the end", {{0, 0}, {1, 0}}, {{1 + 1e-5, -1}, {1 + 1e-5, 1}}, TRUE, FALSE, {1 + 1e-5, 0}},
        {"within eps of the end",
         {{0, 0}, {1, 0}},
         {{1 + 0.5e-5, -1}, {1 + 0.5e-5, 1}},
         TRUE,
         TRUE,
         {1 + 0.5e-5, 0}},
        // Edges of a few millimetres have a cross product below eps at any angle; they still cross.
        {"short edges at a right angle",
         {{0, 0}, {0.003, 0}},
         {{0.0015, -0.0015}, {0.0015, 0.0015}},
         TRUE,
         TRUE,
         {0.0015, 0}},
    };
    // In the case of the short edges both are 0.003 long, so their cross product is 9e-6 and lies
    // below eps of 1e-5 although they meet at a right angle. A parallel test on the raw product
    // would reject them; it has to take the lengths into account.
    for (const Fall& f : faelle)
    {
        CPunkt2D p(-7, -7);
        EXPECT_EQ(f.kante.Schnittpunkt(p, f.k, f.begrenzt), f.ergebnis) << f.name;
        // The point is compared for FALSE results too. A bounded crossing that misses still
        // delivers the crossing of the lines, (3, 0) in the second case, so a caller must go by
        // the return value and not by whether p has changed.
        EXPECT_TRUE(Punkt2DNahe(p, f.p, 1e-12)) << f.name;
    }

    CPunkt2D p(-7, -7);
    EXPECT_FALSE(CKante2D({0, 0}, {1, 0}).Schnittpunkt(p, CKante2D({0, 1}, {1, 1}), FALSE));
    EXPECT_TRUE(p == CPunkt2D(-7, -7)) << "distinct parallels leave the point";
}

TEST(CKante2DTest, OverlapOfCollinearAndCrossingEdges)
{
    const CKante2D kante({0, 0}, {2, 0});
    CKante2D r;
    ASSERT_TRUE(kante.Ueberlappung(r, CKante2D({3, 0}, {1, 0}), TRUE));
    // k runs from 3 to 1, against this edge, yet the common piece keeps this edge's direction and
    // goes from 1 to 2.
    EXPECT_TRUE(r.a == CPunkt2D(1, 0) && r.b == CPunkt2D(2, 0));
    // k covers the whole edge: the common piece keeps this edge's ends.
    ASSERT_TRUE(kante.Ueberlappung(r, CKante2D({-1, 0}, {5, 0}), TRUE));
    EXPECT_TRUE(r.a == CPunkt2D(0, 0) && r.b == CPunkt2D(2, 0));
    // A vertical edge measures its parameters in y.
    ASSERT_TRUE(CKante2D({0, 0}, {0, 4}).Ueberlappung(r, CKante2D({0, 3}, {0, 9}), TRUE));
    EXPECT_TRUE(r.a == CPunkt2D(0, 3) && r.b == CPunkt2D(0, 4));

    // Apart: the lines coincide, which only the unbounded question answers with true.
    EXPECT_FALSE(kante.Ueberlappung(r, CKante2D({5, 0}, {6, 0}), TRUE));
    ASSERT_TRUE(kante.Ueberlappung(r, CKante2D({5, 0}, {6, 0}), FALSE));
    EXPECT_EQ(r.GetArt(), CKante2D::Unbegrenzt);
    // The result is itself of the unbounded kind, so 5.5 lies on it even when the bounded question
    // is asked.
    EXPECT_TRUE(r.IsAufKante(CPunkt2D(5.5, 0), TRUE));

    // Crossing lines: the point twice; bounded, only this edge's extent counts.
    ASSERT_TRUE(kante.Ueberlappung(r, CKante2D({1, 5}, {1, 6}), TRUE));
    EXPECT_TRUE(r.a == CPunkt2D(1, 0) && r.b == CPunkt2D(1, 0));
    EXPECT_FALSE(kante.Ueberlappung(r, CKante2D({3, 5}, {3, 6}), TRUE));
    EXPECT_FALSE(kante.Ueberlappung(r, CKante2D({0, 1}, {1, 1}), FALSE)) << "distinct parallels";

    // An edge of one point at k's start has no direction to measure along: it overlaps k in that
    // point, without dividing by its zero length.
    ASSERT_TRUE(CKante2D({0, 0}, {0, 0}).Ueberlappung(r, kante, TRUE));
    EXPECT_TRUE(r.a == CPunkt2D(0, 0) && r.b == CPunkt2D(0, 0));
}

TEST(CKante2DTest, DistancesNormalAndSides)
{
    const CKante2D x({0, 0}, {1, 0});
    // The distance is signed: negative to the left of the direction from a to b, positive to the
    // right, the side the normal points to. Seite below uses the opposite signs, 1 for left and -1
    // for right, so the two must not be mixed.
    EXPECT_DOUBLE_EQ(x.Abstand({0, 1}), -1.0);
    EXPECT_DOUBLE_EQ(x.Abstand({0, -1}), 1.0);
    // The template's distance has no sign.
    const CTKante<CPunkt2D>& vorlage = static_cast<const CTKante<CPunkt2D>&>(x);
    // The qualified name picks the template's own function, whatever the derived class declares
    // under the same name.
    EXPECT_DOUBLE_EQ(vorlage.CTKante<CPunkt2D>::Abstand({0, 1}), 1.0);
    EXPECT_DOUBLE_EQ(vorlage.CTKante<CPunkt2D>::Abstand({0, -1}), 1.0);
    // An edge of one point has no line to measure from, so the distance to the point itself
    // counts: 3 and 4 give 5.
    EXPECT_DOUBLE_EQ(CKante2D({1, 1}, {1, 1}).Abstand({4, 5}), 5.0);

    EXPECT_TRUE(Punkt2DNahe(CKante2D({0, 0}, {0, 2}).GetNormale(), {1, 0}));
    EXPECT_EQ(x.Seite({0, 1}), 1);
    EXPECT_EQ(x.Seite({0, -1}), -1);
    EXPECT_EQ(x.Seite({5, 0}), 0);
    // Where the other edge lies along x does not matter, only the gap of 2 between the lines. An
    // edge that is not parallel yields 0, which therefore does not prove that the two touch.
    EXPECT_DOUBLE_EQ(x.AbstandParallel(CKante2D({7, -2}, {9, -2})), 2.0);
    EXPECT_DOUBLE_EQ(x.AbstandParallel(CKante2D({7, -2}, {9, 0})), 0.0);

    // In the plane the angle runs counterclockwise over the full circle, so from +x to -y it is
    // 270 degrees. In space there is no such sense of rotation and the same pair gives 90.
    EXPECT_NEAR(x.GetWinkel(CKante2D({0, 0}, {0, -1})), 1.5 * std::numbers::pi, 1e-12);
    EXPECT_NEAR(CTKante<CPunkt>(CPunkt(0, 0, 0), CPunkt(1, 0, 0))
                    .GetWinkel(CTKante<CPunkt>(CPunkt(0, 0, 0), CPunkt(0, -1, 0))),
                std::numbers::pi / 2, 1e-12);
    EXPECT_DOUBLE_EQ(CTKante<CPunkt>(CPunkt(0, 0, 0), CPunkt(1, 0, 0)).Abstand(CPunkt(5, 3, 4)), 5.0);
}

TEST(CKante2DTest, FootPointsAndPointsOnTheEdge)
{
    const CKante2D kante({0, 0}, {2, 0});
    CPunkt2D fuss;
    double abstand = 0;
    EXPECT_TRUE(kante.GetLotfusspunkt({1, 3}, fuss, abstand));
    EXPECT_TRUE(fuss == CPunkt2D(1, 0));
    EXPECT_DOUBLE_EQ(abstand, 3.0);
    // The foot (3, 0) is beyond the end at x = 2, so the bounded edge says no while the unbounded
    // one below accepts it.
    EXPECT_FALSE(kante.GetLotfusspunkt({3, 1}, fuss, abstand));
    EXPECT_TRUE(CKante2D({0, 0}, {2, 0}, CKante2D::Unbegrenzt).GetLotfusspunkt({3, 1}, fuss, abstand));
    // A point within eps of the line is its own foot.
    EXPECT_TRUE(kante.GetLotfusspunkt({1, 0.5e-5}, fuss, abstand));
    EXPECT_DOUBLE_EQ(fuss.y, 0.5e-5);

    EXPECT_TRUE(kante.IsAufKante({1, 0.5e-5}, TRUE));
    EXPECT_FALSE(kante.IsAufKante({1, 2e-5}, TRUE));
    EXPECT_FALSE(kante.IsAufKante({3, 0}, TRUE));
    EXPECT_TRUE(kante.IsAufKante({3, 0}, FALSE));

    double seite = 0;
    // The side is -1 before the start and 1 past the end, and the distance goes to that end point:
    // from (5, 4) to (2, 0) it is 3 and 4, hence 5. Between the ends the distance is DBL_MAX.
    kante.AbstandZumEnde({-1, 1}, abstand, seite);
    EXPECT_EQ(seite, -1.0);
    EXPECT_DOUBLE_EQ(abstand, std::sqrt(2.0));
    kante.AbstandZumEnde({5, 4}, abstand, seite);
    EXPECT_EQ(seite, 1.0);
    EXPECT_DOUBLE_EQ(abstand, 5.0);
    kante.AbstandZumEnde({1.5, 0}, abstand, seite);
    EXPECT_EQ(abstand, DBL_MAX);

    // The distance is that between the two given points, and the sign tells how the step from the
    // first to the second runs: -1 against the edge's direction, 1 along it.
    kante.AbstandUndSeite({4, 0}, {1, 0}, abstand, seite);
    EXPECT_DOUBLE_EQ(abstand, 3.0);
    EXPECT_EQ(seite, -1.0);
    kante.AbstandUndSeite({1, 0}, {4, 0}, abstand, seite);
    EXPECT_EQ(seite, 1.0);
}

TEST(CTKanteTest, ValidityInThePlaneAndInSpace)
{
    EXPECT_FALSE(CKante2D({0, 0}, {0.5e-5, 0}).IsValid());
    EXPECT_TRUE(CKante2D({0, 0}, {2e-5, 0}).IsValid());
    EXPECT_FALSE(CTKante<CPunkt>(CPunkt(0, 0, 0), CPunkt(0.5e-5, 0, 0)).IsValid());
    EXPECT_TRUE(CTKante<CPunkt>(CPunkt(0, 0, 0), CPunkt(2e-5, 0, 0)).IsValid());
    EXPECT_FALSE(CKante2D().IsValid()) << "a new edge has two equal points";

    CKante2D kante({1, 2}, {3, 4});
    kante.Umdrehen();
    EXPECT_TRUE(kante.a == CPunkt2D(3, 4) && kante.b == CPunkt2D(1, 2));
}

TEST(CTKanteTest, StoredAsTwoPointsAndTheKind)
{
    CMemFile datei;
    {
        CArchive ar(&datei, CArchive::store);
        CKante2D({1, 2}, {3, 4}, CKante2D::Unbegrenzt).Serialize(ar);
        CTKante<CPunkt>(CPunkt(1, 2, 3), CPunkt(4, 5, 6)).Serialize(ar);
    }
    // A plane point takes 16 bytes, a space point 26, which is two more than its three doubles,
    // and the kind 4. These sums fill the whole file, so nothing marks where an edge begins or
    // which type it has, and loading must follow the order of storing.
    EXPECT_EQ(datei.GetData().size(), 16u + 16u + 4u + 26u + 26u + 4u);
    CMemFile lesen(reinterpret_cast<const BYTE*>(datei.GetData().data()),
                   static_cast<UINT>(datei.GetData().size()));
    CArchive ar(&lesen, CArchive::load);
    CKante2D kante;
    CTKante<CPunkt> raum;
    kante.Serialize(ar);
    raum.Serialize(ar);
    EXPECT_TRUE(kante.a == CPunkt2D(1, 2) && kante.b == CPunkt2D(3, 4));
    EXPECT_EQ(kante.GetArt(), CKante2D::Unbegrenzt);
    EXPECT_TRUE(PunktNahe(raum.b, CPunkt(4, 5, 6)));
    EXPECT_EQ(raum.GetArt(), CKante2D::Begrenzt);
}

TEST(CRect2DTest, SegmentsMeetingTheRectangle)
{
    const CRect2D rechteck(CPunkt2D(0, 0), CPunkt2D(2, 1));
    struct Fall
    {
        CPunkt2D a, b;
        BOOL trifft;
    } faelle[] = {
        {{-1, 0.5}, {3, 0.5}, TRUE}, // across, no end inside
        {{1, 0.5}, {5, 5}, TRUE},    // one end inside
        {{-1, 2}, {3, 2}, FALSE},    // above it
        {{-1, -1}, {3, 3}, TRUE},    // through a corner region
        {{3, 0}, {3, 1}, FALSE},     // beside it
        {{-1, 1}, {3, 1}, TRUE},     // along the top side
    };
    // Touching is enough, as the segment along the top side shows, and neither end has to lie
    // inside.
    for (const Fall& f : faelle)
        EXPECT_EQ(rechteck.SchneidetStrecke(f.a, f.b), f.trifft) << f.a.x << "," << f.a.y;
    EXPECT_FALSE(CRect2D().SchneidetStrecke({-1, 0}, {1, 0})) << "an empty rectangle is met by nothing";
}
