/*
 * Checks functions on straight lines: nearest points, feet and projections, angle tests, cyclic
 * remainders, quadratic roots and the corners of offset edges. Several tests run a table of
 * hand-computed cases through one loop. Results after a failure are checked too, since some calls
 * then write a fallback and others leave the output alone. In the offset tests a positive offset
 * moves an edge to the left of its direction, seen from above.
 */
#include "geometry/GeradenFunktionen.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <climits>
#include <numbers>

namespace
{
CKante Gerade(const CPunkt& p, const CPunkt& r)
{
    // FALSE marks r as a direction, not a second point: (5, 2, 0) with (-1, 0, 0) is a line
    // parallel to the x axis.
    return CKante(p, r, FALSE);
}
} // namespace

TEST(GeradenFunktionenTest, NearestPointsOfTwoLines)
{
    struct Fall
    {
        CKante k1, k2;
        double abstand;
        CPunkt p1, p2;
    } faelle[] = {
        {Gerade(CPunkt(0, 0, 0), CPunkt(1, 0, 0)), Gerade(CPunkt(0, 0, 1), CPunkt(0, 1, 0)), 1.0,
         CPunkt(0, 0, 0), CPunkt(0, 0, 1)},
        {Gerade(CPunkt(0, 0, 0), CPunkt(1, 0, 0)), Gerade(CPunkt(5, 2, 0), CPunkt(-1, 0, 0)), 2.0,
         CPunkt(2.5, 0, 0), CPunkt(2.5, 2, 0)},
        {CKante(CPunkt(0, 0, 0), CPunkt(4, 0, 0)), CKante(CPunkt(1, 1, 3), CPunkt(1, -1, 3)), 3.0,
         CPunkt(1, 0, 0), CPunkt(1, 0, 3)},
    };
    for (const Fall& f : faelle)
    {
        CPunkt p1, p2;
        EXPECT_NEAR(KuerzesteVerbindung(f.k1, f.k2, p1, p2), f.abstand, 1e-12);
        EXPECT_NEAR(p1.Abstand(p2), f.abstand, 1e-12);
        // The parallel pair, picked out by its distance 2, has no unique nearest points. Another
        // row with distance 2 would skip this check as well.
        if (f.abstand != 2.0)
        {
            EXPECT_TRUE(PunktNahe(p1, f.p1, 1e-12));
            EXPECT_TRUE(PunktNahe(p2, f.p2, 1e-12));
        }
    }
}

TEST(GeradenFunktionenTest, PlanesFeetAndProjections)
{
    CPunkt p;
    EXPECT_TRUE(SchnittpunktDreiEbenen(p, CEbene(CPunkt(1, 0, 0), 1.0), CEbene(CPunkt(0, 1, 0), 2.0),
                                       CEbene(CPunkt(0, 0, 1), 3.0)));
    EXPECT_TRUE(PunktNahe(p, CPunkt(1, 2, 3)));
    EXPECT_FALSE(SchnittpunktDreiEbenen(p, CEbene(CPunkt(1, 0, 0), 1.0), CEbene(CPunkt(1, 0, 0), 2.0),
                                        CEbene(CPunkt(0, 0, 1), 3.0)));
    EXPECT_FALSE(
        SchnittpunktDreiEbenen(p, CEbene(), CEbene(CPunkt(1, 0, 0), 2.0), CEbene(CPunkt(0, 0, 1), 3.0)));

    CPunkt r;
    // z = 0 and x = 0 meet along the y axis; the third argument picks the sense, here (0, -1, 0)
    // rather than (0, 1, 0).
    EXPECT_TRUE(
        GetSchnittRichtung(CEbene(CPunkt(0, 0, 1), 0.0), CEbene(CPunkt(1, 0, 0), 0.0), CPunkt(0, -1, 0), r));
    EXPECT_TRUE(PunktNahe(r, CPunkt(0, -1, 0)));
    EXPECT_FALSE(GetSchnittRichtung(CEbene(CPunkt(0, 0, 1), 0.0), CEbene(CPunkt(0, 0, 1), 3.0), CPunkt(), r));
    EXPECT_TRUE(PunktNahe(r, CPunkt(0, 0, 0)));
    EXPECT_FALSE(r.IsPosition());

    CPunkt fuss;
    EXPECT_TRUE(GetLotfusspunkt(fuss, CPunkt(0, 0, 0), CPunkt(2, 0, 0), CPunkt(5, 3, 1)));
    EXPECT_TRUE(PunktNahe(fuss, CPunkt(5, 0, 0)));
    EXPECT_FALSE(GetLotfusspunkt(fuss, CPunkt(1, 1, 1), CPunkt(1, 1, 1), CPunkt(5, 3, 1)));
    EXPECT_TRUE(PunktNahe(fuss, CPunkt(1, 1, 1)));
    EXPECT_TRUE(GetLotfusspunktKante(fuss, Gerade(CPunkt(0, 1, 0), CPunkt(1, 0, 0)), CPunkt(4, 4, 0)));
    EXPECT_TRUE(PunktNahe(fuss, CPunkt(4, 1, 0)));

    CPunkt proj, lot;
    // The length of the direction cancels out: 3 * 2 / 4 = 1.5 times (2, 0, 0) is (3, 0, 0).
    // LotAufRichtung gives the rest, (0, 4, 0).
    ProjektionAufRichtung(proj, CPunkt(3, 4, 0), CPunkt(2, 0, 0));
    LotAufRichtung(lot, CPunkt(3, 4, 0), CPunkt(2, 0, 0));
    EXPECT_TRUE(PunktNahe(proj, CPunkt(3, 0, 0)));
    EXPECT_TRUE(PunktNahe(lot, CPunkt(0, 4, 0)));
    ProjektionAufRichtung(proj, CPunkt(3, 4, 0), CPunkt(0, 0, 0));
    EXPECT_TRUE(PunktNahe(proj, CPunkt(0, 0, 0)));

    double x, y;
    EXPECT_TRUE(SchnittpunktGeradenXY(0, 0, 2, 2, 0, 2, 2, 0, x, y));
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 1.0);
    EXPECT_FALSE(SchnittpunktGeradenXY(0, 0, 1, 0, 0, 1, 1, 1, x, y));

    CPunkt mitte;
    GetMittelpunkt(CKante(CPunkt(0, 0, 0), CPunkt(2, 4, 6)), mitte);
    EXPECT_TRUE(PunktNahe(mitte, CPunkt(1, 2, 3)));
}

TEST(GeradenFunktionenTest, AngleTestsAndArcSine)
{
    const double pi = std::numbers::pi;
    // The limit is in degrees and the sense does not matter: 0.01 sideways on a length of 1 is
    // about 0.57 degrees, 0.1 about 5.7.
    EXPECT_TRUE(IstParallelImWinkel(CPunkt(1, 0, 0), CPunkt(-1, 0.01, 0), 1.0));
    EXPECT_FALSE(IstParallelImWinkel(CPunkt(1, 0, 0), CPunkt(1, 0.1, 0), 1.0));
    EXPECT_TRUE(IstSenkrechtImWinkel(CPunkt(1, 0, 0), CPunkt(0.01, 1, 0), 1.0));
    EXPECT_FALSE(IstSenkrechtImWinkel(CPunkt(1, 0, 0), CPunkt(1, 1, 0), 1.0));
    // Arguments beyond 1 or -1 are held at the limit, where std::asin would return NaN.
    EXPECT_DOUBLE_EQ(ArcusSinus(1.5), pi / 2);
    EXPECT_DOUBLE_EQ(ArcusSinus(-1.0000001), -pi / 2);
    EXPECT_DOUBLE_EQ(ArcusSinus(0.5), std::asin(0.5));
}

TEST(GeradenFunktionenTest, CyclicRemainders)
{
    // The remainder lies from 0 up to but not including |m|, whatever the signs: -1 gives 359, and
    // 725 with -360 gives 5. A modulus of 0 returns x.
    struct FallReell
    {
        double x, m, r;
    } reell[] = {{-1, 360, 359}, {720, 360, 0}, {725, -360, 5}, {3, 0, 3}, {-0.5, 1, 0.5}};
    for (const FallReell& f : reell)
        EXPECT_DOUBLE_EQ(ModuloReell(f.x, f.m), f.r) << f.x << " mod " << f.m;
    // The index version counts from 1 to |m|, so 0 and 4 both give 4 and 5 gives 1. Moduli 0 and
    // INT_MIN return the index; INT_MIN has no positive int counterpart.
    struct FallIndex
    {
        int i, m, r;
    } index[] = {{0, 4, 4}, {5, 4, 1}, {-1, 4, 3}, {4, 4, 4}, {8, -4, 4}, {7, 0, 7}, {7, INT_MIN, 7}};
    for (const FallIndex& f : index)
        EXPECT_EQ(ModuloIndex(f.i, f.m), f.r) << f.i << " mod " << f.m;
}

TEST(GeradenFunktionenTest, QuadraticRoots)
{
    struct Fall
    {
        double a, b, c;
        int n;
        double x1, x2;
    } faelle[] = {
        {1, -3, 2, 2, 2, 1}, {0, 2, -4, 1, 2, 2}, {0, 0, 1, 0, 0, 0}, {1, 0, 1, 0, 0, 0}, {1, -2, 1, 1, 1, 1},
    };
    for (const Fall& f : faelle)
    {
        // Preset to 9 to show that both are written even without a real root, as 0. The roots 2
        // and 1 come larger first; a single root fills both.
        double x1 = 9, x2 = 9;
        EXPECT_EQ(LoeseQuadratischeGleichung(f.a, f.b, f.c, x1, x2), f.n);
        EXPECT_DOUBLE_EQ(x1, f.x1);
        EXPECT_DOUBLE_EQ(x2, f.x2);
    }
    double naechste;
    EXPECT_EQ(NaechsteLoesung(1, -3, 2, 1.2, naechste), 2);
    EXPECT_DOUBLE_EQ(naechste, 1.0);
    // 1.5 lies midway between the roots 1 and 2, and the smaller one is expected. The return value
    // is the number of roots.
    EXPECT_EQ(NaechsteLoesung(1, -3, 2, 1.5, naechste), 2);
    EXPECT_DOUBLE_EQ(naechste, 1.0);
    EXPECT_EQ(NaechsteLoesung(1, 0, 1, 1.5, naechste), 0);
    EXPECT_DOUBLE_EQ(naechste, 0.0);
}

TEST(GeradenFunktionenTest, OffsetCornersInPlan)
{
    const CKante a(CPunkt(0, 0, 0), CPunkt(10, 0, 0));
    const CKante b(CPunkt(10, 0, 0), CPunkt(10, 10, 0));
    const CKante c(CPunkt(10, 0, 0), CPunkt(20, 0, 0));
    struct Fall
    {
        const char* name;
        const CKante *k1, *k2;
        double h1, h2;
        int ergebnis;
        double x, y, x2, y2;
    } faelle[] = {
        {"corner", &a, &b, 1, 1, 1, 9, 1, -9.99, -9.99},
        {"collinear, same offset", &a, &c, 1, 1, 1, 10, 1, 10, 1},
        {"collinear, other offset", &a, &c, 1, 2, 2, 10, 1, 10, 2},
        {"only edge 1", &a, nullptr, 1, 0, 1, 10, 1, 5, 5},
        {"only edge 2", nullptr, &b, 0, 2, 1, 8, 0, 5, 5},
        {"none", nullptr, nullptr, 1, 1, 0, 5, 5, 5, 5},
    };
    // With offset 1, a moves to y = 1 and b to x = 9, which meet at (9, 1). Collinear edges with
    // different offsets give two points, (10, 1) and (10, 2), and the result 2. An edge alone
    // gives its own corner end moved aside. Outputs still at 5 were not written.
    for (const Fall& f : faelle)
    {
        double x = 5, y = 5, x2 = 5, y2 = 5;
        EXPECT_EQ(VersatzSchnittpunkt(f.k1, f.h1, f.k2, f.h2, x, y, x2, y2), f.ergebnis) << f.name;
        EXPECT_NEAR(x, f.x, 1e-12) << f.name;
        EXPECT_NEAR(y, f.y, 1e-12) << f.name;
        EXPECT_NEAR(x2, f.x2, 1e-12) << f.name;
        EXPECT_NEAR(y2, f.y2, 1e-12) << f.name;
        double kx = 5, ky = 5;
        EXPECT_EQ(VersatzSchnittpunkt(f.k1, f.h1, f.k2, f.h2, kx, ky), f.ergebnis == 2 ? 1 : f.ergebnis)
            << f.name;
    }

    CPunkt ecke;
    EXPECT_EQ(VersatzSchnittpunktMitHoehe(&a, 1, &b, 1, ecke), 1);
    EXPECT_TRUE(PunktNahe(ecke, CPunkt(9, 1, 0)));
    const CPunkt p(0, 0, 3), q(10, 0, 3), r(10, 10, 3);
    EXPECT_EQ(VersatzSchnittpunktPunkte(&p, &q, 1, &q, &r, 1, ecke), 1);
    EXPECT_TRUE(PunktNahe(ecke, CPunkt(9, 1, 3)));
    // An edge from p to p has no direction and the other is missing: the result is 0, yet the
    // corner is set to p.
    EXPECT_EQ(VersatzSchnittpunktPunkte(&p, &p, 1, nullptr, nullptr, 1, ecke), 0);
    EXPECT_TRUE(PunktNahe(ecke, p));

    double x1, y1, x2, y2;
    EXPECT_FALSE(GetVersatzPunkte(CKante(CPunkt(1, 1, 0), CPunkt(1, 1, 5)), 1, x1, y1, x2, y2));
}

TEST(GeradenFunktionenTest, OffsetCornersInAPlaneAndAlongPolylines)
{
    const CPunkt oben(0, 0, 1);
    const CKante a(CPunkt(0, 0, 0), CPunkt(10, 0, 0));
    const CKante b(CPunkt(10, 0, 0), CPunkt(10, 10, 0));
    const CKante c(CPunkt(10, 0, 0), CPunkt(20, 0, 0));
    const CKante punkt(CPunkt(10, 0, 0), CPunkt(10, 0, 0), TRUE);
    struct Fall
    {
        const char* name;
        const CKante *k1, *k2;
        int ergebnis;
        CPunkt ecke;
    } faelle[] = {
        {"corner", &a, &b, 1, CPunkt(9, 1, 0)},
        {"collinear", &a, &c, 101, CPunkt(10, 1, 0)},
        {"edge without direction", &a, &punkt, 102, CPunkt(10, 0, 0)},
        {"only edge 1", &a, nullptr, 11, CPunkt(10, 1, 0)},
        {"only edge 2", nullptr, &b, 12, CPunkt(9, 0, 0)},
    };
    // The code tells how the corner came about: 1 a true crossing, 101 collinear edges, 102 an
    // edge without direction, 11 or 12 just the first or second edge. For 102 the corner stays at
    // (10, 0, 0), without any offset.
    for (const Fall& f : faelle)
    {
        CPunkt ecke;
        EXPECT_EQ(GetVersatzEckpunkt(oben, f.k1, 1, f.k2, 1, ecke), f.ergebnis) << f.name;
        EXPECT_TRUE(PunktNahe(ecke, f.ecke, 1e-12)) << f.name;
    }
    CPunkt ecke;
    EXPECT_EQ(GetVersatzEckpunkt(oben, nullptr, 1, nullptr, 1, ecke), 0);

    EXPECT_TRUE(
        SchnittpunktVersetzterRichtungen(CPunkt(0, 0, 0), CPunkt(10, 0, 0), CPunkt(10, 10, 0), 1, 1, ecke));
    EXPECT_TRUE(PunktNahe(ecke, CPunkt(9, 1, 0), 1e-12));
    // Collinear directions have no crossing; the fallback adds both offsets at the middle point, 1
    // + 2 = 3, giving (10, 3, 0).
    EXPECT_FALSE(
        SchnittpunktVersetzterRichtungen(CPunkt(0, 0, 0), CPunkt(10, 0, 0), CPunkt(20, 0, 0), 1, 2, ecke));
    EXPECT_TRUE(PunktNahe(ecke, CPunkt(10, 3, 0), 1e-12));
    EXPECT_TRUE(
        SchnittpunktVersetzterGeraden(CPunkt(0, 0, 0), CPunkt(10, 0, 0), std::numbers::pi / 2, 1, 1, ecke));
    EXPECT_TRUE(PunktNahe(ecke, CPunkt(9, 1, 0), 1e-12));
    EXPECT_FALSE(SchnittpunktVersetzterGeraden(CPunkt(0, 0, 0), CPunkt(10, 0, 0), 0.0, 1, 1, ecke));
    EXPECT_TRUE(PunktNahe(ecke, CPunkt(10, 2, 0), 1e-12));
}
