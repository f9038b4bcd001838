/*
 * Checks points and rectangles in the plane against values worked out by hand. Points compare with
 * a tolerance of 1e-5, and many rectangle checks rely on that comparison for their corners. Calls
 * that can fail report it by their return value, and the tests also look at what such a call
 * leaves in its result.
 */
#include "geometry/Punkt2D.h"
#include "geometry/Rect2D.h"

#include <gtest/gtest.h>

#include <numbers>

TEST(CPunkt2DTest, FixedToleranceMakesExactlyOneTenThousandthNeitherEqualNorUnequal)
{
    EXPECT_TRUE(CPunkt2D(0, 0) == CPunkt2D(0.9e-5, 0));
    EXPECT_FALSE(CPunkt2D(0, 0) != CPunkt2D(0.9e-5, 0));
    // Equal means nearer than 1e-5 and unequal means farther, so at the limit both are false and
    // neither operator may be replaced by the negation of the other.
    EXPECT_FALSE(CPunkt2D(0, 0) == CPunkt2D(1e-5, 0));
    EXPECT_FALSE(CPunkt2D(0, 0) != CPunkt2D(1e-5, 0));
    EXPECT_TRUE(CPunkt2D(0, 0) != CPunkt2D(2e-5, 0));
}

TEST(CPunkt2DTest, PolarFormsAndDirections)
{
    const double pi = std::numbers::pi;
    // The TRUE makes the two numbers a radius and an angle.
    const CPunkt2D polar(2.0, pi / 2, TRUE);
    EXPECT_NEAR(polar.x, 0.0, 1e-12);
    EXPECT_NEAR(polar.y, 2.0, 1e-12);
    // The angle belongs to (1, 0) - (1, 1) = (0, -1): it is the direction from the argument to the
    // point.
    EXPECT_NEAR(CPunkt2D(1, 0).GetRichtungZu(CPunkt2D(1, 1)), 1.5 * pi, 1e-12);
    // Both coordinates are below the tolerance, so the point counts as the origin and gets the
    // angle 0.
    EXPECT_DOUBLE_EQ(CPunkt2D(0.5e-5, -0.5e-5).GetWinkel(), 0.0);
    // Turning is counted anticlockwise and not as a negative angle: from a quarter turn on to a
    // full one is 1.5 pi.
    EXPECT_NEAR(CPunkt2D(0, 1).GetDrehwinkelZu(CPunkt2D(1, 0)), 1.5 * pi, 1e-12);
    CPunkt2D p(2, 1);
    p.Drehe(CPunkt2D(1, 1), pi / 2);
    EXPECT_NEAR(p.x, 1.0, 1e-12);
    EXPECT_NEAR(p.y, 2.0, 1e-12);
    EXPECT_DOUBLE_EQ(CPunkt2D(0, 1).AbstandZurGeraden(CPunkt2D(0, 0), CPunkt2D(2, 0)), 1.0);
}

TEST(CPunkt2DTest, DistanceToSegment)
{
    // The distance is that to the endless line, also when the foot lies off the segment: (-1, 1)
    // gives 1 and not the root of 2 to the end (0, 0). The return value tells whether the foot is
    // on the segment.
    struct Fall
    {
        CPunkt2D p, a, b;
        double abstand;
        CPunkt2D fuss;
        BOOL aufStrecke;
    } faelle[] = {
        {{2, 0}, {0, 0}, {1, 0}, 0.0, {2, 0}, FALSE},
        {{0.5, 1}, {0, 0}, {1, 0}, 1.0, {0.5, 0}, TRUE},
        {{0.5, 0}, {0, 0}, {1, 0}, 0.0, {0.5, 0}, TRUE},
        {{-1, 1}, {0, 0}, {1, 0}, 1.0, {-1, 0}, FALSE},
        // A segment without length: its one point is the foot.
        {{3, 4}, {0, 0}, {0, 0}, 5.0, {0, 0}, FALSE},
    };
    for (const Fall& f : faelle)
    {
        CPunkt2D fuss;
        double abstand = -1;
        EXPECT_EQ(f.p.AbstandZurStrecke(f.a, f.b, fuss, abstand), f.aufStrecke) << f.p.x << "," << f.p.y;
        EXPECT_NEAR(abstand, f.abstand, 1e-12);
        EXPECT_TRUE(fuss == f.fuss);
    }
}

TEST(CRect2DTest, CornersSortingAndEmptiness)
{
    const CRect2D r(CPunkt2D(3, 1), CPunkt2D(1, 4));
    EXPECT_DOUBLE_EQ(r.GetMin().x, 1);
    EXPECT_DOUBLE_EQ(r.GetMax().y, 4);
    const CRect2D unsortiert(3, 4, 1, 1);
    EXPECT_TRUE(unsortiert.GetLinksUnten() == CPunkt2D(1, 1));
    EXPECT_TRUE(unsortiert.GetRechtsOben() == CPunkt2D(3, 4));
    // Whole numbers come from cutting off the fraction towards zero: -1.7 becomes -1, 3.999
    // becomes 3. The bottom is the larger y.
    const auto i = CRect2D(-1.7, 0.2, 2.9, 3.999).GetRect();
    EXPECT_EQ(i.left, -1);
    EXPECT_EQ(i.right, 2);
    EXPECT_EQ(i.bottom, 3);
    EXPECT_TRUE(CRect2D().IsLeer());
    CRect2D leer;
    leer.Erweitere(CPunkt2D(-1, 2));
    EXPECT_DOUBLE_EQ(leer.GetMin().x, -1);
    EXPECT_DOUBLE_EQ(leer.GetMax().y, 2);
    CRect2D klein(0, 0, 1, 1);
    // Negative amounts shrink, and a side of 1 has nothing left after that.
    EXPECT_FALSE(klein.Vergroessere(-1, -1));
}

TEST(CRect2DTest, OverlapAndUnion)
{
    CRect2D r;
    EXPECT_TRUE(r.Schneide(CRect2D(0, 0, 2, 2), CRect2D(1, 1, 3, 3)));
    EXPECT_TRUE(r.GetMin() == CPunkt2D(1, 1));
    // Sharing the edge x = 1 is no overlap. The result is set to zero and does not keep the
    // corners of the call before.
    EXPECT_FALSE(r.Schneide(CRect2D(0, 0, 1, 1), CRect2D(1, 0, 2, 1)));
    EXPECT_TRUE(r.GetMin() == CPunkt2D(0, 0) && r.GetMax() == CPunkt2D(0, 0));

    CRect2D u(0, 0, 1, 1);
    // The second rectangle has its left at 300 and its right at 0; it counts as empty and adds
    // nothing to the union.
    EXPECT_TRUE(u.Vereinige(CRect2D(0, 0, 1, 1), CRect2D(300, 0, 0, 1)));
    EXPECT_TRUE(u.GetMax() == CPunkt2D(1, 1));
    EXPECT_TRUE(u.Vereinige(CRect2D(0, 0, 1, 1), CRect2D(2, 2, 3, 3)));
    EXPECT_TRUE(u.GetMax() == CPunkt2D(3, 3));
    // The flag decides whether the border belongs to the rectangle.
    EXPECT_TRUE(u.Enthaelt(CPunkt2D(3, 3), TRUE));
    EXPECT_FALSE(u.Enthaelt(CPunkt2D(3, 3), FALSE));
}

TEST(CRect2DTest, AspectRatioWidensAboutTheCentre)
{
    CRect2D s(0, 0, 1, 1);
    // For the ratio 2 to 1 the height 1 stays and the width grows to 2 about the centre 0.5, so x
    // runs from -0.5 to 1.5.
    EXPECT_TRUE(PasseSeitenverhaeltnisAn(CRect2D(0, 0, 2, 1), s));
    EXPECT_TRUE(s.GetMin() == CPunkt2D(-0.5, 0));
    EXPECT_TRUE(s.GetMax() == CPunkt2D(1.5, 1));
    CRect2D t(0, 0, 1, 1);
    // A width of 0 gives no ratio to follow; the target stays untouched.
    EXPECT_FALSE(PasseSeitenverhaeltnisAn(CRect2D(0, 0, 0, 1), t));
    EXPECT_TRUE(t.GetMax() == CPunkt2D(1, 1));
}

TEST(CPunkt2DTest, NormalIsTheUnitVectorAQuarterTurnAnticlockwise)
{
    // Turned, (3, 4) becomes (-4, 3), and its length 5 divides it to (-0.8, 0.6).
    const CPunkt2D normale = CPunkt2D(3.0, 4.0).GetNormale();
    EXPECT_DOUBLE_EQ(normale.x, -0.8);
    EXPECT_DOUBLE_EQ(normale.y, 0.6);
    EXPECT_DOUBLE_EQ(CPunkt2D(0.0, -2.0).GetNormale().x, 1.0);
    // The null vector has no direction and gives exact zeros instead of a division by zero.
    const CPunkt2D keine = CPunkt2D(0.0, 0.0).GetNormale();
    EXPECT_EQ(keine.x, 0.0);
    EXPECT_EQ(keine.y, 0.0);
}
