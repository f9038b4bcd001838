/*
 * Checks 2D working circles and arcs against figures that can be worked out by hand: points on an
 * arc, arc lengths, crossings with circles and lines, and an arc laid through three points. Angles
 * are radians, counted counterclockwise, and CPunkt2D(r, w, TRUE) gives a point by its distance
 * and direction. Where a method hands results back through its arguments, the tests preset these
 * with values that cannot be a result, so that an untouched argument can be told from a written
 * one.
 */
#include "geometry/circles/Kreis2D.h"
#include "geometry/NumberFunctions.h"
#include "geometry/circles/Kreis.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "geometry/tests/ZeichenBereichTestHilfen.h"

#include <cfloat>
#include <numbers>

namespace kreis2d_test
{
namespace
{
const double pi = std::numbers::pi;

// Directions are reduced to [0, 2π): a start a hair below 0 reads as 2π.
::testing::AssertionResult WinkelNahe(double ist, double soll)
{
    // The difference is reduced, not the two angles: for 2π - 1e-12 against 0 the plain difference
    // is almost 2π, the reduced one about -1e-12.
    if (std::fabs(NormalizeAngleSym(ist - soll)) < 1e-9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ist << " is not the direction " << soll;
}

// Two zero angles stand for the full circle here, not for an arc of no length.
CKreis2D Kreis(double x, double y, double r)
{
    return CKreis2D(CPunkt2D(x, y), 0.0, 0.0, r);
}
} // namespace

TEST(CKreis2DTest, MadeFromAStoredCircleThroughTheWorkArea)
{
    EXPECT_TRUE(CKreis2D().IsVollkreis()) << "a new working circle is full";
    CTestBereich bereich;
    const CKreis2D bogen(bereich, CKreis(CPunkt(1, 2, 7), 0.5, 1.0, 3.0));
    EXPECT_TRUE(Punkt2DNahe(bogen.GetMittelpunkt(), {1, 2}));
    EXPECT_EQ(bogen.GetStartwinkel(), 0.5);
    EXPECT_EQ(bogen.GetBogenwinkel(), 1.0);
    EXPECT_EQ(bogen.GetRadius(), 3.0);
    EXPECT_FALSE(bogen.IsVollkreis());
    // The start point lies at direction 0.5; the end point below lies at 0.5 + 1.0 = 1.5, since
    // the second angle is a sweep and not an end direction.
    EXPECT_TRUE(Punkt2DNahe(bogen.GetAnfangspunkt(), CPunkt2D(1, 2) + CPunkt2D(3, 0.5, TRUE)));
    EXPECT_TRUE(Punkt2DNahe(bogen.GetEndpunkt(), CPunkt2D(1, 2) + CPunkt2D(3, 1.5, TRUE)));
}

TEST(CKreis2DTest, PointsOnTheArc)
{
    // Runs from 1.5π over 2π to 2.5π. Direction 0.1 is inside only when read as 2π + 0.1; a plain
    // comparison with the start angle would refuse it.
    const CKreis2D ueberNull(CPunkt2D(0, 0), 1.5 * pi, pi, 1.0);
    EXPECT_TRUE(ueberNull.IsAufBogen(CPunkt2D(1.0, 0.1, TRUE))) << "the arc passes the zero direction";
    EXPECT_FALSE(ueberNull.IsAufBogen(CPunkt2D(1.0, pi, TRUE)));
    EXPECT_FALSE(ueberNull.IsAufBogen(CPunkt2D(1.5, 0.1, TRUE))) << "off the circle";

    // No tolerance at the start, eps at the end.
    const CKreis2D viertel(CPunkt2D(0, 0), 0.5, pi / 2, 1.0);
    EXPECT_FALSE(viertel.IsAufBogen(CPunkt2D(1.0, 0.5 - 1e-9, TRUE)));
    EXPECT_TRUE(viertel.IsAufBogen(CPunkt2D(1.0, 0.5, TRUE)));
    // The tolerance at the end lies between 0.5e-5 and 2e-5. With radius 1 an angle and its arc
    // length are the same number, so these cases do not tell which of the two is compared.
    EXPECT_TRUE(viertel.IsAufBogen(CPunkt2D(1.0, 0.5 + pi / 2 + 0.5e-5, TRUE)));
    EXPECT_FALSE(viertel.IsAufBogen(CPunkt2D(1.0, 0.5 + pi / 2 + 2e-5, TRUE)));
    EXPECT_TRUE(Kreis(0, 0, 1).IsAufBogen(CPunkt2D(1.0, 4.0, TRUE))) << "a full circle is all arc";

    double abstand = 0;
    EXPECT_TRUE(Punkt2DNahe(Kreis(1, 1, 2).NaechsterPunkt({1, 5}, abstand), {1, 3}));
    EXPECT_DOUBLE_EQ(abstand, 2.0);
    // From inside, the way leads outwards: the point is 0.5 from the centre, so 2 - 0.5 = 1.5 is
    // left, and the distance stays positive.
    EXPECT_TRUE(Punkt2DNahe(Kreis(1, 1, 2).NaechsterPunkt({1.5, 1}, abstand), {3, 1}));
    EXPECT_DOUBLE_EQ(abstand, 1.5);
}

TEST(CKreis2DTest, ArcLengths)
{
    const CKreis2D kreis = Kreis(0, 0, 2);
    const CPunkt2D ost(2, 0), nord(0, 2), west(-2, 0), sued(0, -2);
    EXPECT_NEAR(kreis.GetBogenlaenge(ost, nord), pi, 1e-12);
    // The order of the points matters: north to east counterclockwise is three quarters of the
    // circumference 4π.
    EXPECT_NEAR(kreis.GetBogenlaenge(nord, ost), 3 * pi, 1e-12);
    EXPECT_NEAR(kreis.GetKuerzesteBogenlaenge(nord, ost), pi, 1e-12);
    EXPECT_NEAR(kreis.GetKuerzesteBogenlaenge(ost, west), 2 * pi, 1e-12);
    EXPECT_EQ(kreis.GetBogenlaenge(ost, CPunkt2D(3, 0)), DBL_MAX) << "a point off the circle";
    EXPECT_EQ(kreis.GetKuerzesteBogenlaenge(CPunkt2D(0, 0), ost), DBL_MAX);
    // Both points do lie on this circle of radius 0, yet no length is given.
    EXPECT_EQ(Kreis(0, 0, 0).GetBogenlaenge(CPunkt2D(0, 0), CPunkt2D(0, 0)), DBL_MAX) << "radius 0";

    double ccw = 0, rest = 0;
    // The two lengths add up to the whole circumference, 3π + π = 4π.
    kreis.GetBogenlaengen(ost, sued, ccw, rest);
    EXPECT_NEAR(ccw, 3 * pi, 1e-12);
    EXPECT_NEAR(rest, pi, 1e-12);

    const CKreis2D viertel(CPunkt2D(0, 0), 0.0, pi / 2, 2.0);
    double vomAnfang = -1, zumEnde = -1;
    EXPECT_FALSE(viertel.GetAbstaendeZumBogen(CPunkt2D(2.0, pi / 4, TRUE), vomAnfang, zumEnde));
    EXPECT_EQ(vomAnfang, 0.0);
    EXPECT_EQ(zumEnde, 0.0);
    // Both distances run counterclockwise: from the arc's start at 0 to west is π · 2, and from
    // west on to the arc's end at 2.5π is 1.5π · 2, not the short quarter back.
    EXPECT_TRUE(viertel.GetAbstaendeZumBogen(west, vomAnfang, zumEnde));
    EXPECT_NEAR(vomAnfang, 2 * pi, 1e-12);
    EXPECT_NEAR(zumEnde, 3 * pi, 1e-12);
}

TEST(CKreis2DTest, CrossingsOfTwoCircles)
{
    struct Fall
    {
        const char* name;
        CKreis2D dieser, k;
        int anzahl;
        // Expected points; {-7, -7} means the argument is left as it was. A touching point is
        // counted once but written to both.
        CPunkt2D s1, s2;
    } faelle[] = {
        {"two points", Kreis(0, 0, 5), Kreis(6, 0, 5), 2, {3, 4}, {3, -4}},
        {"touching from outside", Kreis(0, 0, 2), Kreis(5, 0, 3), 1, {2, 0}, {2, 0}},
        {"touching from inside", Kreis(0, 0, 5), Kreis(2, 0, 3), 1, {5, 0}, {5, 0}},
        {"touching from inside, the other larger", Kreis(2, 0, 3), Kreis(0, 0, 5), 1, {5, 0}, {5, 0}},
        {"apart", Kreis(0, 0, 1), Kreis(5, 0, 1), 0, {-7, -7}, {-7, -7}},
        {"one inside the other", Kreis(0, 0, 5), Kreis(1, 0, 1), 0, {-7, -7}, {-7, -7}},
        {"concentric", Kreis(0, 0, 5), Kreis(0, 0, 3), 0, {-7, -7}, {-7, -7}},
        {"the same circle", Kreis(1, 1, 5), Kreis(1, 1, 5), 0, {-7, -7}, {-7, -7}},
    };
    for (const Fall& f : faelle)
    {
        CPunkt2D s1(-7, -7), s2(-7, -7);
        EXPECT_EQ(f.dieser.SchneideKreis(f.k, s1, s2), f.anzahl) << f.name;
        EXPECT_TRUE(Punkt2DNahe(s1, f.s1)) << f.name;
        EXPECT_TRUE(Punkt2DNahe(s2, f.s2)) << f.name;
    }
}

TEST(CKreis2DTest, CrossingsWithALine)
{
    struct Fall
    {
        const char* name;
        CKante2D kante;
        // With TRUE the return value still counts the crossings of the endless line, so it does
        // not tell which points were written.
        BOOL nurAufKante;
        int anzahl;
        CPunkt2D s1, s2;
    } faelle[] = {
        {"horizontal", {{-10, 0}, {10, 0}}, FALSE, 2, {5, 0}, {-5, 0}},
        {"vertical", {{3, -10}, {3, 10}}, FALSE, 2, {3, 4}, {3, -4}},
        {"vertical, drawn downwards", {{3, 10}, {3, -10}}, FALSE, 2, {3, 4}, {3, -4}},
        {"sloped", {{0, -5}, {5, 0}}, FALSE, 2, {5, 0}, {0, -5}},
        {"missing", {{-10, 6}, {10, 6}}, FALSE, 0, {-7, -7}, {-7, -7}},
        // Counted on the line, written only where the segment reaches.
        {"segment holding one crossing", {{0, 0}, {10, 0}}, TRUE, 2, {5, 0}, {-7, -7}},
        {"segment holding none", {{-1, 0}, {1, 0}}, TRUE, 2, {-7, -7}, {-7, -7}},
    };
    const CKreis2D kreis = Kreis(0, 0, 5);
    for (const Fall& f : faelle)
    {
        CPunkt2D s1(-7, -7), s2(-7, -7);
        EXPECT_EQ(kreis.SchneideKante(f.kante, s1, s2, f.nurAufKante), f.anzahl) << f.name;
        EXPECT_TRUE(Punkt2DNahe(s1, f.s1, 1e-9)) << f.name;
        EXPECT_TRUE(Punkt2DNahe(s2, f.s2, 1e-9)) << f.name;
    }
}

TEST(CKreis2DTest, ArcThroughThreePoints)
{
    CKreis2D bogen;
    bogen.SetzeBogenDurch({5, 0}, {0, 5}, CPunkt2D(5.0, pi / 4, TRUE));
    EXPECT_TRUE(Punkt2DNahe(bogen.GetMittelpunkt(), {0, 0}, 1e-9));
    EXPECT_NEAR(bogen.GetRadius(), 5.0, 1e-9);
    EXPECT_TRUE(WinkelNahe(bogen.GetStartwinkel(), 0.0));
    EXPECT_NEAR(bogen.GetBogenwinkel(), pi / 2, 1e-9);
    EXPECT_FALSE(bogen.IsVollkreis());

    // Through the far side the arc runs from the end round to the start.
    bogen.SetzeBogenDurch({5, 0}, {0, 5}, CPunkt2D(5.0, 1.25 * pi, TRUE));
    EXPECT_TRUE(WinkelNahe(bogen.GetStartwinkel(), pi / 2));
    EXPECT_NEAR(bogen.GetBogenwinkel(), 1.5 * pi, 1e-9);

    // Three points on a line have no circle: the centre stays.
    CKreis2D gerade(CPunkt2D(1, 1), 0.0, 0.0, 1.0);
    // The radius is set all the same, as the distance from the kept centre (1, 1) to the second
    // point (4, 0): √(9 + 1) = √10.
    gerade.SetzeBogenDurch({0, 0}, {4, 0}, {2, 0});
    EXPECT_TRUE(Punkt2DNahe(gerade.GetMittelpunkt(), {1, 1}));
    EXPECT_NEAR(gerade.GetRadius(), std::sqrt(10.0), 1e-12);
}
} // namespace kreis2d_test
