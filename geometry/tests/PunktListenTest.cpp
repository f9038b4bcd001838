/*
 * Checks normals, areas, fitted planes and extents computed from lists of points or edges. The
 * same area calculation is reached through raw pointers, point arrays, pointer arrays and edge
 * arrays, and these forms differ in what they return and write for degenerate input. Results are
 * preset with odd values in several places, to show whether a failing call touched them.
 */
#include "geometry/PunktListen.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <vector>

namespace
{
// The pointers lead into the caller's vector, which must live on and keep its size while they are
// used; a temporary would leave them dangling.
std::vector<const CPunkt*> Zeiger(const std::vector<CPunkt>& punkte)
{
    std::vector<const CPunkt*> z;
    for (const CPunkt& p : punkte)
        z.push_back(&p);
    return z;
}
} // namespace

TEST(PunktListenTest, NewellNormalAndArea)
{
    const std::vector<CPunkt> quadrat = {CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(1, 1, 0), CPunkt(0, 1, 0)};
    const std::vector<CPunkt> rueckwaerts(quadrat.rbegin(), quadrat.rend());
    // One side has the length root of 8, the other 3, and the slope of 45 degrees gives a normal
    // with equal parts in -x and +z.
    const std::vector<CPunkt> schraeg = {CPunkt(0, 0, 0), CPunkt(2, 0, 2), CPunkt(2, 3, 2), CPunkt(0, 3, 0)};
    const std::vector<CPunkt> kollinear = {CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(2, 0, 0)};
    const double w = std::sqrt(0.5);
    struct Fall
    {
        const char* name;
        const std::vector<CPunkt>& punkte;
        BOOL ergebnis;
        CPunkt normale;
        double inhalt;
    } faelle[] = {
        {"square", quadrat, TRUE, CPunkt(0, 0, 1), 1.0},
        {"reversed", rueckwaerts, TRUE, CPunkt(0, 0, -1), 1.0},
        {"sloped", schraeg, TRUE, CPunkt(-w, 0, w), 3.0 * std::sqrt(8.0)},
        {"collinear", kollinear, TRUE, CPunkt(0, 0, 0), 0.0},
    };
    for (const Fall& f : faelle)
    {
        const auto z = Zeiger(f.punkte);
        CPunkt n;
        double inhalt = -1;
        // In the pointer form three collinear points are still a success, with a null normal and
        // the area 0. A caller who needs a direction must look at the normal, not just at the
        // return value.
        EXPECT_EQ(GetNormaleUndInhalt(z.data(), static_cast<int>(z.size()), n, inhalt), f.ergebnis) << f.name;
        EXPECT_TRUE(PunktNahe(n, f.normale, 1e-12)) << f.name;
        // The normal is a direction, without the position mark that would let a translation move
        // it.
        EXPECT_FALSE(n.IsPosition()) << f.name;
        EXPECT_NEAR(inhalt, f.inhalt, 1e-12) << f.name;
    }
    const auto z = Zeiger(quadrat);
    CPunkt n;
    double inhalt;
    // Fewer than three points fail, but the area is still written as 0.
    EXPECT_FALSE(GetNormaleUndInhalt(z.data(), 2, n, inhalt));
    EXPECT_EQ(inhalt, 0.0);
}

TEST(PunktListenTest, NewellOverEdges)
{
    CRefObjectArray<CObjKante> dreieck;
    dreieck.Add(new CObjKante(CPunkt(0, 0, 0), CPunkt(2, 0, 0)));
    dreieck.Add(new CObjKante(CPunkt(2, 0, 0), CPunkt(2, 2, 0)));
    dreieck.Add(new CObjKante(CPunkt(2, 2, 0), CPunkt(0, 0, 0)));
    CPunkt n;
    double inhalt;
    EXPECT_TRUE(GetNormaleUndInhalt(dreieck, n, inhalt));
    EXPECT_TRUE(PunktNahe(n, CPunkt(0, 0, 1)));
    EXPECT_DOUBLE_EQ(inhalt, 2.0);

    CRefObjectArray<CObjKante> kollinear;
    kollinear.Add(new CObjKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0)));
    kollinear.Add(new CObjKante(CPunkt(1, 0, 0), CPunkt(2, 0, 0)));
    kollinear.Add(new CObjKante(CPunkt(2, 0, 0), CPunkt(0, 0, 0)));
    // The edge form reports the same collinear points as a failure and overwrites the triangle's
    // results with zeros.
    EXPECT_FALSE(GetNormaleUndInhalt(kollinear, n, inhalt));
    EXPECT_TRUE(PunktNahe(n, CPunkt(0, 0, 0)));
    EXPECT_EQ(inhalt, 0.0);
}

TEST(PunktListenTest, BestFitPlaneAcceptsOnlyCoplanarPoints)
{
    struct Fall
    {
        // Lifts one corner of the unit square out of the plane of the other three.
        double hub;
        BOOL eben;
    } faelle[] = {{1e-6, TRUE}, {1e-3, FALSE}, {0.0, TRUE}};
    for (const Fall& f : faelle)
    {
        const std::vector<CPunkt> punkte = {CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(1, 1, f.hub),
                                            CPunkt(0, 1, 0)};
        const auto z = Zeiger(punkte);
        // Starts with another normal and d = 7, so that a rejected fit can be seen to leave the
        // plane alone.
        CEbene ebene(CPunkt(1, 0, 0), 7.0);
        EXPECT_EQ(BildeAusgleichsEbene(z.data(), 4, ebene), f.eben) << f.hub;
        if (f.eben)
        {
            // Moved by the mean distance: the points lie evenly around the plane.
            double summe = 0.0;
            for (const CPunkt& p : punkte)
                summe += ebene.Abstand(p);
            EXPECT_NEAR(summe, 0.0, 1e-12) << f.hub;
            EXPECT_TRUE(ebene.GetNormale().IsParallel(CPunkt(0, 0, 1))) << f.hub;
        }
        else
        {
            EXPECT_DOUBLE_EQ(ebene.GetD(), 7.0);
        }
    }
    // The points differ by 1e-6, less than the tolerance, so they count as one point and span no
    // plane. The points on a line further down fail as well.
    const std::vector<CPunkt> gleich = {CPunkt(1, 1, 1), CPunkt(1, 1, 1 + 1e-6), CPunkt(1, 1, 1)};
    const auto z = Zeiger(gleich);
    CEbene ebene;
    EXPECT_FALSE(BildeAusgleichsEbene(z.data(), 3, ebene));
    const std::vector<CPunkt> linie = {CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(2, 0, 0)};
    const auto zl = Zeiger(linie);
    EXPECT_FALSE(BildeAusgleichsEbene(zl.data(), 3, ebene));
}

TEST(PunktListenTest, ArraysOfPoints)
{
    CRefObjectArray<CObjPunkt> leer;
    CPunkt n(5, 5, 5);
    double inhalt = 7;
    EXPECT_FALSE(GetNormaleUndInhalt(leer, n, inhalt));
    // An empty array leaves the area as it was, unlike the pointer form, which sets it to 0 for
    // too few points.
    EXPECT_EQ(inhalt, 7.0);
    CRefObjectArray<CObjPunkt> quadrat;
    // Clockwise seen from above, so the normal points to -z.
    for (const CPunkt& p : {CPunkt(0, 0, 0), CPunkt(0, 1, 0), CPunkt(1, 1, 0), CPunkt(1, 0, 0)})
        quadrat.Add(new CObjPunkt(p));
    EXPECT_TRUE(GetNormaleUndInhalt(quadrat, n, inhalt));
    EXPECT_TRUE(PunktNahe(n, CPunkt(0, 0, -1)));
    CArray<CPunkt*, CPunkt*> zeiger;
    EXPECT_FALSE(GetNormaleUndInhalt(zeiger, n, inhalt));
    // Arrays count from 1. The pointers are borrowed from quadrat, which has to outlive their use.
    for (int i = 1; i <= 4; ++i)
        zeiger.Add(quadrat.GetAt(i));
    EXPECT_TRUE(GetNormaleUndInhalt(zeiger, n, inhalt));
    EXPECT_DOUBLE_EQ(inhalt, 1.0);
}

TEST(PunktListenTest, RangesStartInvertedAndWiden)
{
    CRefObjectArray<CObjPunkt> z;
    for (const CPunkt& p : {CPunkt(1, 0, 2), CPunkt(-3, 0, 5), CPunkt(2, 0, -1)})
        z.Add(new CObjPunkt(p));
    double dMin, dMax;
    // The extent along a direction is the range of the products with it, here the x values 1, -3
    // and 2.
    GetPunkteAusdehnung(z, CPunkt(1, 0, 0), dMin, dMax);
    EXPECT_EQ(dMin, -3.0);
    EXPECT_EQ(dMax, 2.0);
    // Signed distances to z = 1: the heights 2, 5 and -1 give 1, 4 and -2.
    GetPunkteAbstandsbereich(z, CEbene(CPunkt(0, 0, 1), 1.0), dMin, dMax);
    EXPECT_EQ(dMin, -2.0);
    EXPECT_EQ(dMax, 4.0);
    // Without points the start values remain, with the minimum above the maximum; a caller can
    // tell an empty range by that.
    GetPunkteAusdehnung(CRefObjectArray<CObjPunkt>(), CPunkt(1, 0, 0), dMin, dMax);
    EXPECT_EQ(dMin, 1000000.0);
    EXPECT_EQ(dMax, -1000000.0);
    CRefObjectArray<CObjKante> kanten;
    kanten.Add(new CObjKante(CPunkt(0, 0, 0), CPunkt(0, 0, 3)));
    GetKantenAusdehnung(kanten, CPunkt(0, 0, 1), dMin, dMax);
    EXPECT_EQ(dMin, 0.0);
    EXPECT_EQ(dMax, 3.0);
}
