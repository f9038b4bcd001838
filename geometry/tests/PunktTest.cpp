/*
 * Checks the point in space: comparison, arithmetic, angles and mapping, together with the flags
 * and the grid word it carries. One flag tells positions from directions, and it decides whether a
 * translation applies. Arithmetic, assignment and copying each pass on a different share of this
 * extra data, so the tests set it by hand and look at what arrives.
 */
#include "geometry/Punkt.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <numbers>

TEST(CPunktTest, EqualityUsesTheSquaredToleranceStrictly)
{
    // Squares are compared: 0.9e-5 gives 0.81e-10, below 1e-10, while 1.1e-5 gives 1.21e-10.
    struct Fall
    {
        CPunkt a, b;
        bool gleich;
    } faelle[] = {
        {CPunkt(1, 0, 0), CPunkt(1 + 0.9e-5, 0, 0), true},
        {CPunkt(1, 0, 0), CPunkt(1 + 1.1e-5, 0, 0), false},
        {CPunkt(1, 2, 3), CPunkt(1, 2, 3), true},
    };
    for (const Fall& f : faelle)
    {
        EXPECT_EQ(f.a == f.b, f.gleich);
        EXPECT_EQ(f.a != f.b, !f.gleich);
    }
}

TEST(CPunktTest, ParallelTestCountsOppositeAndNullVectors)
{
    struct Fall
    {
        CPunkt a, b;
        BOOL parallel;
    } faelle[] = {
        {CPunkt(1, 0, 0), CPunkt(-1, 0, 0), TRUE},    {CPunkt(1, 0, 0), CPunkt(0, 0, 0), TRUE},
        {CPunkt(1, 0, 0), CPunkt(1, 1e-3, 0), FALSE}, {CPunkt(2, 2, 0), CPunkt(1, 1, 0), TRUE},
        {CPunkt(1, 0, 0), CPunkt(0, 1, 0), FALSE},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.a.IsParallel(f.b), f.parallel) << f.b.x << "," << f.b.y;
    // The limit is in degrees: 0.01 is a slope of about 0.57 degrees, 0.03 one of about 1.72.
    EXPECT_TRUE(CPunkt(1, 0, 0).IsParallelWinkel(CPunkt(1, 0.01, 0), 1.0));
    EXPECT_FALSE(CPunkt(1, 0, 0).IsParallelWinkel(CPunkt(1, 0.03, 0), 1.0));
}

TEST(CPunktTest, ArithmeticCarriesThePositionBit)
{
    const CPunkt a(1, 2, 3), b(0.5, 0.5, 0.5);
    CPunkt r(1, 0, 0);
    // Without the position flag r is a direction; a sum is a position as soon as one operand is.
    r.SetFlags(0);
    EXPECT_TRUE((a - b).IsPosition());
    EXPECT_FALSE((2.0 * r).IsPosition());
    EXPECT_TRUE((a + r).IsPosition());
    EXPECT_FALSE((-r).IsPosition());
    CPunkt e(1, 1, 1, FALSE, TRUE, TRUE);
    // Of the flags set in e, the sum takes over the position and drops the rest.
    EXPECT_EQ((e + b).GetFlags(), CPunkt::FlagPosition);
    EXPECT_DOUBLE_EQ(CPunkt::Spatprodukt(CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1)), 1.0);
    EXPECT_TRUE(PunktNahe(CPunkt(1, 0, 0).Kreuzprodukt(CPunkt(0, 1, 0)), CPunkt(0, 0, 1)));
}

TEST(CPunktTest, AssignmentCopiesOnlyThePointBits)
{
    CPunkt ziel(0, 0, 0);
    ziel.SetFlags(0x10);
    CPunkt quelle(1, 2, 3, FALSE, FALSE, TRUE);
    quelle.SetGitterWort(7);
    ziel = quelle;
    // Assignment leaves the target's bit 0x10 standing and brings in the source's point flags and
    // grid word. The copy constructor below has no former state to keep and takes all flags.
    EXPECT_EQ(ziel.GetFlags(), 0x10 | CPunkt::FlagKantenEnde);
    EXPECT_EQ(ziel.GetGitterWort(), 7);
    const CPunkt kopie(quelle);
    EXPECT_EQ(kopie.GetFlags(), quelle.GetFlags());
    EXPECT_EQ(kopie.GetGitterWort(), 7);
    EXPECT_EQ((quelle + kopie).GetGitterWort(), 0) << "results of arithmetic start without a grid word";
    CPunktGitterObj* pTeil = new CPunkt(quelle);
    EXPECT_EQ(pTeil->GetMathSet()->GetGitterWort(), 7);
    delete pTeil;
}

TEST(CPunktTest, NormalisingAShortVectorFails)
{
    CPunkt kurz(0, 0, 0.5e-5);
    EXPECT_FALSE(kurz.Normiere());
    // The length is below 1e-5, so the vector is refused and left unchanged.
    EXPECT_DOUBLE_EQ(kurz.z, 0.5e-5);
    CPunkt lang(0, 3, 4);
    EXPECT_TRUE(lang.Normiere());
    EXPECT_TRUE(PunktNahe(lang, CPunkt(0, 0.6, 0.8)));
}

TEST(CPunktTest, AnglesAndCyclicIndices)
{
    const double pi = std::numbers::pi;
    struct Fall
    {
        CPunkt p;
        // The azimuth runs anticlockwise from +x without negative values. It is 0 when x and y are
        // both below the tolerance, yet the elevation still uses their true length, as the second
        // row shows.
        double azimut, elevation;
    } faelle[] = {
        {CPunkt(0, -1, 5), 1.5 * pi, std::atan2(5.0, 1.0)},
        {CPunkt(0.5e-5, 0.5e-5, 1), 0.0, std::atan2(1.0, std::sqrt(0.5e-10))},
        {CPunkt(0, 0, 0), 0.0, 0.0},
        {CPunkt(-1, 0, -1), pi, -pi / 4},
    };
    for (const Fall& f : faelle)
    {
        EXPECT_NEAR(f.p.GetWinkelXY(), f.azimut, 1e-12);
        EXPECT_NEAR(f.p.GetNeigungswinkel(), f.elevation, 1e-12);
    }
    // The computed cosine of (1, 1, 1) and (2, 2, 2) is 1.0000000000000002; it is clamped.
    const CPunkt a(1, 1, 1);
    EXPECT_DOUBLE_EQ(a.GetWinkel(2.0 * a), 0.0);
    EXPECT_NEAR(CPunkt(1, 0, 0).GetWinkel(CPunkt(-1, 0, 0)), pi, 1e-12);
    // A null vector has no angle; the result is 0 and not a division by zero.
    EXPECT_DOUBLE_EQ(CPunkt(1, 0, 0).GetWinkel(CPunkt(0, 0, 0)), 0.0);

    const CPunkt p(1, 2, 3);
    // Indices 1, 2, 3 stand for x, y, z and repeat every three in both directions: 7 and 4 lead to
    // x, 0 to z, -1 to y.
    EXPECT_EQ(p[7], 1);
    EXPECT_EQ(p[0], 3);
    EXPECT_EQ(p[-1], 2);
    EXPECT_EQ(p[4], 1);
}

TEST(CPunktTest, SphericalConstruction)
{
    // With TRUE the numbers are radius, azimuth and elevation; the FALSE after it makes the result
    // a direction.
    const CPunkt r(2.0, std::numbers::pi / 2, 0.0, TRUE, FALSE);
    EXPECT_TRUE(PunktNahe(r, CPunkt(0, 2, 0)));
    EXPECT_FALSE(r.IsPosition());
}

TEST(CPunktTest, MappingKeepsTheFlagsAndTranslatesOnlyPositions)
{
    CAffineAbbildung m;
    m.SetVerschiebung(CPunkt(1, 0, 0));
    CPunkt position(1, 2, 3, FALSE, TRUE, TRUE);
    position.Abbilden(m);
    EXPECT_TRUE(PunktNahe(position, CPunkt(2, 2, 3)));
    EXPECT_EQ(position.GetFlags(), CPunkt::FlagsPunkt);
    // The last FALSE makes this a direction, so the shift by 1 along x, which moved the position
    // from 1 to 2, leaves it alone.
    CPunkt richtung(1, 2, 3, FALSE, FALSE);
    const MengePtr bild(richtung.CreateAbbild(m));
    EXPECT_TRUE(PunktNahe(*static_cast<CPunkt*>(bild.get()), CPunkt(1, 2, 3)));
    EXPECT_EQ(bild->GetDimension(), 0);
}
