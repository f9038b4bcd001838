/*
 * Computes touching points, sides and common tangents for circles and arcs and compares them with
 * values derived from right triangles. Picked points select one solution among several: the nearer
 * touching point, or the side of the centre line on which a tangent touches. Results come back
 * through reference parameters, which must stay untouched when the call returns false.
 */
#include "geometry/circles/Kreis2D.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <numbers>

namespace
{
const double pi = std::numbers::pi;
const double h = std::sqrt(3.0) / 2; // sin 60°

// Start angle 0 and sweep 0 stand for the full circle, not an empty arc: the rows built this way
// accept touching points above and below the axis.
CKreis2D Kreis(double x, double y, double r)
{
    return CKreis2D(CPunkt2D(x, y), 0.0, 0.0, r);
}
} // namespace

TEST(CKreis2DTangentenTest, TouchingPointOfATangentFromAPoint)
{
    struct Fall
    {
        const char* name;
        CKreis2D kreis;
        CPunkt2D q;
        CPunkt2D ergebnis;
    } faelle[] = {
        {"the one nearer to q above", Kreis(0, 0, 5), {0, 10}, {2.5, 5 * h}},
        {"the one nearer to q below", Kreis(0, 0, 5), {0, -10}, {2.5, -5 * h}},
        // The touching point nearer to q is off the quarter arc; the other lies on it.
        {"on the arc", CKreis2D(CPunkt2D(0, 0), 0.0, pi / 2, 5.0), {0, -10}, {2.5, 5 * h}},
        // Neither touching point lies on the arc: its end nearer to q.
        {"the arc's end",
         CKreis2D(CPunkt2D(0, 0), 0.75 * pi, 0.5 * pi, 5.0),
         {0, 10},
         CPunkt2D(5.0, 0.75 * pi, TRUE)},
    };
    // All rows start from p = (10, 0) with radius 5, so the touching points lie at ±acos(5/10) =
    // ±60°, that is (2.5, ±4.33). The last arc runs from 135° to 225° and contains neither; its
    // end at 135° is nearer to (0, 10).
    for (const Fall& f : faelle)
    {
        CPunkt2D ergebnis;
        ASSERT_TRUE(f.kreis.GetTangentenpunkt({10, 0}, f.q, ergebnis)) << f.name;
        EXPECT_TRUE(Punkt2DNahe(ergebnis, f.ergebnis, 1e-9)) << f.name;
    }
    // A marker that no tangent here yields, so a write by a failing call shows up.
    CPunkt2D ergebnis(-7, -7);
    EXPECT_FALSE(Kreis(0, 0, 5).GetTangentenpunkt({5, 0}, {0, 10}, ergebnis)) << "p on the circle";
    EXPECT_FALSE(Kreis(0, 0, 5).GetTangentenpunkt({1, 1}, {0, 10}, ergebnis)) << "p inside";
    EXPECT_TRUE(ergebnis == CPunkt2D(-7, -7));
}

TEST(CKreis2DTangentenTest, SideOfAPickedPoint)
{
    const CKreis2D kreis = Kreis(0, 0, 1);
    // The side is relative to the edge's direction: +1 is left, -1 right. Reversing the edge flips
    // the sign for the same point.
    const CKante2D nachOsten({-10, 0}, {10, 0}), nachWesten({10, 0}, {-10, 0});
    EXPECT_EQ(kreis.GetSeite(nachOsten, {0.3, 2}), 1) << "left of the axis";
    EXPECT_EQ(kreis.GetSeite(nachOsten, {0.3, -2}), -1);
    EXPECT_EQ(kreis.GetSeite(nachWesten, {0.3, 2}), -1);
    EXPECT_EQ(kreis.GetSeite(nachWesten, {0.3, -2}), 1);
}

TEST(CKreis2DTangentenTest, CommonTangentsOfTwoCircles)
{
    struct Fall
    {
        const char* name;
        CKreis2D dieser;
        CPunkt2D p1;
        CKreis2D k;
        CPunkt2D p2;
        // t1 lies on k and t2 on the circle the method is called on, the reverse of the order of
        // p1 and p2.
        CPunkt2D t1, t2;
    } faelle[] = {
        {"outer, equal radii", Kreis(0, 0, 1), {0, 2}, Kreis(4, 0, 1), {4, 2}, {4, 1}, {0, 1}},
        {"crossing", Kreis(4, 0, 1), {4, -2}, Kreis(0, 0, 1), {0, 2}, {0.5, h}, {3.5, -h}},
        // The outer tangent above both runs through (12, 0), where it meets the centre line.
        {"outer, the larger this",
         Kreis(0, 0, 2),
         {0, 3},
         Kreis(6, 0, 1),
         {6, 3},
         CPunkt2D(6, 0) + CPunkt2D(1.0, std::acos(1.0 / 6), TRUE),
         CPunkt2D(2.0, std::acos(1.0 / 6), TRUE)},
        {"outer, the larger k",
         Kreis(6, 0, 1),
         {6, 3},
         Kreis(0, 0, 2),
         {0, 3},
         CPunkt2D(2.0, std::acos(1.0 / 6), TRUE),
         CPunkt2D(6, 0) + CPunkt2D(1.0, std::acos(1.0 / 6), TRUE)},
        {"touching from outside", Kreis(0, 0, 2), {0, 3}, Kreis(5, 0, 3), {5, -4}, {2, 2.5}, {2, -2.5}},
        {"touching from inside", Kreis(0, 0, 5), {0, 6}, Kreis(2, 0, 3), {2, 4}, {5, 4}, {5, -4}},
    };
    // Picks on the same side of the centre line ask for an outer tangent, picks on opposite sides
    // for a crossing one. The crossing row has acos((1 + 1) / 4) = 60°, hence (0.5, h). Where the
    // circles touch, both touching points coincide, so the result is a stretch centred there, as
    // long as the sum of the radii: 5 and 8.
    for (const Fall& f : faelle)
    {
        CPunkt2D t1, t2;
        ASSERT_TRUE(f.dieser.GetTangente(f.p1, f.k, f.p2, t1, t2)) << f.name;
        EXPECT_TRUE(Punkt2DNahe(t1, f.t1, 1e-9)) << f.name;
        EXPECT_TRUE(Punkt2DNahe(t2, f.t2, 1e-9)) << f.name;
    }

    // Overlapping circles at distance 3 < 2 + 2 have no crossing tangent, and one at distance 1 <
    // 5 - 1 lies inside the other. With a common centre there is no centre line to tell sides by.
    struct Keine
    {
        const char* name;
        CKreis2D dieser;
        CPunkt2D p1;
        CKreis2D k;
        CPunkt2D p2;
    } keine[] = {
        {"crossing of overlapping circles", Kreis(0, 0, 2), {0, 3}, Kreis(3, 0, 2), {3, -3}},
        {"outer of a circle inside the other", Kreis(0, 0, 5), {0, 6}, Kreis(1, 0, 1), {1, 2}},
        {"the same circle", Kreis(1, 1, 2), {1, 4}, Kreis(1, 1, 2), {1, 4}},
        {"concentric", Kreis(1, 1, 2), {1, 4}, Kreis(1, 1, 1), {1, 4}},
    };
    for (const Keine& f : keine)
    {
        CPunkt2D t1(-7, -7), t2(-7, -7);
        EXPECT_FALSE(f.dieser.GetTangente(f.p1, f.k, f.p2, t1, t2)) << f.name;
        // Both outputs are checked together, so a call that fails after setting just one point is
        // caught.
        EXPECT_TRUE(t1 == CPunkt2D(-7, -7) && t2 == CPunkt2D(-7, -7)) << f.name;
    }
}
