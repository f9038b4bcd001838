// Extents of areas along directions and from planes, projecting an area onto a plane, and
// classifying a point against a list of areas.
#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <cmath>

TEST(FlaecheAusdehnung, RangesOverAllCorners)
{
    const auto f = Rechteck(0, 0, 4, 2, 1.0);
    AddLoch(*f, {{1, 0.5, 1}, {2, 0.5, 1}, {2, 1.5, 1}});
    double dMin = 0.0, dMax = 0.0;
    // The extent is the range of the corners' scalar products with the direction, which is not
    // brought to unit length: x + y runs from 0 at (0, 0) to 4 + 2 = 6 at (4, 2). The hole's
    // corners give 1.5 to 3.5 and widen nothing.
    GetFlaechenAusdehnung(*f, CPunkt(1, 1, 0), dMin, dMax);
    EXPECT_DOUBLE_EQ(dMin, 0.0);
    EXPECT_DOUBLE_EQ(dMax, 6.0);
    // A plane holds the points with n·p = D, so the distance here is y − 1 with its sign kept: −1
    // along the side y = 0 and 1 along y = 2.
    GetFlaechenAbstandsbereich(*f, CEbene(CPunkt(0, 1, 0), 1.0), dMin, dMax);
    EXPECT_DOUBLE_EQ(dMin, -1.0);
    EXPECT_DOUBLE_EQ(dMax, 1.0);

    // Without corners the start values come back as they are: a minimum above the maximum, by
    // which a caller can tell an empty range from one of width 0.
    const CRefPointer<CFlaeche> leer(new CFlaeche);
    GetFlaechenAusdehnung(*leer, CPunkt(1, 0, 0), dMin, dMax);
    EXPECT_EQ(dMin, 1000000.0);
    EXPECT_EQ(dMax, -1000000.0);
    GetFlaechenAbstandsbereich(*leer, CEbene(CPunkt(0, 0, 1), 0.0), dMin, dMax);
    EXPECT_EQ(dMin, 1000000.0);
    EXPECT_EQ(dMax, -1000000.0);
}

TEST(FlaecheAusdehnung, ProjectingOntoASlopedPlane)
{
    const auto f = Rechteck(0, 0, 2, 2);
    AddLoch(*f, {{0.5, 0.5, 0}, {1.5, 0.5, 0}, {1.5, 1.5, 0}, {0.5, 1.5, 0}});
    // The plane z = x, reached straight up.
    const CEbene dach(CPunkt(-1, 0, 1), 0.0);
    CFlaeche* pZiel = nullptr;
    // Moving along (0, 0, 1) takes a corner (x, y, 0) to (x, y, x), which is what the loop over
    // outline and hole checks.
    ASSERT_TRUE(dach.ProjiziereFlaeche(*f, pZiel, CPunkt(0, 0, 1)));
    const CRefPointer<CFlaeche> ziel(pZiel);
    EXPECT_NE(ziel->GetGeoSet(), f->GetGeoSet());
    ASSERT_EQ(ziel->GetAnzahlKurven(), 2);
    for (int i = 1; i <= ziel->GetAnzahlKanten(); ++i)
    {
        const CPunkt& p = *ziel->GetKante(i, FALSE)->GetAnfangsPunkt();
        EXPECT_NEAR(p.z, p.x, 1e-9);
    }
    // Seen from above the area is 4 − 1 = 3; a plane at 45 degrees stretches that by √2.
    EXPECT_NEAR(ziel->GetInhalt(), 3.0 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(ziel->GetNormale()->Skalarprodukt(dach.GetNormale()), 1.0, 1e-9);

    // Nothing to project, or no plane to project onto.
    CFlaeche* pNichts = f;
    const CRefPointer<CFlaeche> leer(new CFlaeche);
    // The pointer starts out non-null, so finding null afterwards shows that the failing call has
    // cleared it.
    EXPECT_FALSE(dach.ProjiziereFlaeche(*leer, pNichts, CPunkt(0, 0, 1)));
    EXPECT_EQ(pNichts, nullptr);
    EXPECT_FALSE(CEbene().ProjiziereFlaeche(*f, pNichts, CPunkt(0, 0, 1)));
    // A direction along the plane reaches it nowhere: no area, not one of stray corners.
    pNichts = f;
    EXPECT_FALSE(dach.ProjiziereFlaeche(*f, pNichts, CPunkt(1, 0, 1)));
    EXPECT_EQ(pNichts, nullptr);
}

TEST(FlaecheAusdehnung, PointAgainstAreas)
{
    CRefObjectArray<CFlaeche> flaechen;
    const CPunkt oben(0, 0, 1);
    EXPECT_EQ(KlassifizierePunktFlaechen(CPunkt(0.5, 0.5, 0), flaechen, oben), 0);
    flaechen.Add(Rechteck(0, 0, 1, 1));
    flaechen.Add(Rechteck(1, 0, 2, 1));
    struct Fall
    {
        const char* name;
        CPunkt p;
        int nSoll;
    };
    // The first point lies 3 above the areas and still counts as inside, as the position is judged
    // along the direction given. The edge x = 1 belongs to both outlines, and a point on it gives
    // −1 even though the two areas together surround it.
    const Fall faelle[] = {
        {"inside the first, above its plane", {0.5, 0.5, 3}, 1},
        {"inside the second", {1.5, 0.5, 0}, 1},
        {"on the common edge", {1, 0.5, 0}, -1},
        {"outside both", {3, 0.5, 0}, 0},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(KlassifizierePunktFlaechen(fall.p, flaechen, oben), fall.nSoll);
    }
    // A later area holding the point wins over a boundary.
    flaechen.Add(Rechteck(0.5, 0, 1.5, 1));
    // The third area spans x from 0.5 to 1.5 and has (1, 0.5) in its interior, so the search may
    // not stop at the −1 found for an earlier area.
    EXPECT_EQ(KlassifizierePunktFlaechen(CPunkt(1, 0.5, 0), flaechen, oben), 1);
}

TEST(FlaecheAusdehnung, AConvexAreaHoldsAnotherOnlyWithAllItsCornersInItsPlane)
{
    const auto quadrat = [] { return FlaecheAus({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}); };
    const auto gegensinnig = [] { return FlaecheAus({{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}}); };
    const auto winkel = [] {
        return FlaecheAus({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {2, 4, 0}, {0, 4, 0}});
    };
    const auto gelocht = []
    {
        auto f = FlaecheAus({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
        AddLoch(*f, {{3, 3, 0}, {3.5, 3, 0}, {3.5, 3.5, 0}});
        return f;
    };
    struct Fall
    {
        const char* name;
        CRefPointer<CFlaeche> aussen, innen;
        bool bSoll;
    };
    // False does not prove that the inner area sticks out: the square from 0.5 to 1.5 does lie in
    // the angle, yet a concave outer area is refused. Sides may overstep within GeoEps(), but a
    // hole must stay clear by more than that: 3 − GeoEps() / 10 is too close to the hole's corner
    // (3, 3).
    const Fall faelle[] = {
        {"inside", quadrat(), Rechteck(1, 1, 2, 2), true},
        {"inside, the outline turning the other way", gegensinnig(), Rechteck(1, 1, 2, 2), true},
        {"the same area", quadrat(), quadrat(), true},
        {"touching a side from inside", quadrat(), Rechteck(0, 1, 2, 2), true},
        {"one corner out by more than eps", quadrat(), Rechteck(1, 1, 4.001, 2), false},
        {"one corner out within eps", quadrat(), Rechteck(1, 1, 4 + GeoEps() / 10, 2), true},
        {"above the plane", quadrat(), Rechteck(1, 1, 2, 2, 0.01), false},
        {"in a concave area's convex part", winkel(), Rechteck(0.5, 0.5, 1.5, 1.5), false},
        {"an area with a hole clear of it", gelocht(), Rechteck(1, 1, 2, 2), true},
        {"an area with a hole it reaches into", gelocht(), Rechteck(2.5, 2.5, 3.2, 3.2), false},
        {"an area with a hole it holds", gelocht(), Rechteck(2.5, 2.5, 3.8, 3.8), false},
        {"an area with a hole within eps of it", gelocht(),
         Rechteck(1, 1, 3 - GeoEps() / 10, 3 - GeoEps() / 10), false},
        {"a concave area beside a hole", gelocht(),
         FlaecheAus({{0.5, 0.5, 0}, {2, 0.5, 0}, {2, 2, 0}, {1.5, 1, 0}, {0.5, 2, 0}}), false},
        {"an area without corners", quadrat(), CRefPointer<CFlaeche>(new CFlaeche), false},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(UmschliesstKonvex(*fall.aussen, *fall.innen), fall.bSoll);
    }
}
