/*
 * Checks the distance ranges of corners from planes, the overlap of parallel areas, the faces
 * beside an edge, and the building of regular polygons. Distances are measured from two planes
 * through the origin, so that they can be read directly as x and y. The range functions write
 * their outputs only on success, which the tests make visible by presetting them to -9.
 */
#include "geometry/areas/FlaechenAbstaende.h"
#include "geometry/solids/Vieleck.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "geometry/tests/MultiPlaneTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const CEbene ebeneX(CPunkt(1, 0, 0), 0.0);
const CEbene ebeneY(CPunkt(0, 1, 0), 0.0);
} // namespace

TEST(FlaechenAbstaende, CornerRangesOfAreasAndBodies)
{
    auto f = Rechteck(0, 0, 4, 2);
    // One corner of the hole lies at x = 5, outside the rectangle, so the result tells whether
    // holes were counted: 5 with them, 4 without.
    AddLoch(*f, {{1, 0.5, 0}, {1, 1.5, 0}, {5, 1.5, 0}, {3, 0.5, 0}});
    double dMin = -9, dMax = -9;
    ASSERT_TRUE(GetEckenAbstandsbereich(dMin, dMax, *f, ebeneX));
    EXPECT_EQ(dMin, 0.0);
    EXPECT_EQ(dMax, 5.0) << "holes count";

    double dMin1 = -9, dMax1 = -9, dMin2 = -9, dMax2 = -9;
    ASSERT_TRUE(GetFlaechenAbstaende(dMin1, dMax1, dMin2, dMax2, *f, ebeneX, ebeneY));
    EXPECT_EQ(dMax1, 4.0) << "the outer curve only";
    EXPECT_EQ(dMin2, 0.0);
    EXPECT_EQ(dMax2, 2.0);

    CRefObjectArray<CFlaeche> flaechen;
    flaechen.Add(Rechteck(-3, 1, -1, 7));
    flaechen.Add(f);
    // The range spans all areas of the list: x from -3 in the first to 4 in the second, y from 0
    // in the second to 7 in the first.
    ASSERT_TRUE(GetFlaechenAbstaende(dMin1, dMax1, dMin2, dMax2, flaechen, ebeneX, ebeneY));
    EXPECT_EQ(dMin1, -3.0);
    EXPECT_EQ(dMax1, 4.0);
    EXPECT_EQ(dMin2, 0.0);
    EXPECT_EQ(dMax2, 7.0);

    // A body: the second face reaches further from the plane.
    const Koerper k = AusFlaechen({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {{0, 0, 0}, {3, 0, 0}, {0, 0, 1}}});
    ASSERT_TRUE(GetKoerperEckenAbstandsbereich(dMin, dMax, *k, ebeneX));
    EXPECT_EQ(dMin, 0.0);
    EXPECT_EQ(dMax, 3.0);
}

TEST(FlaechenAbstaende, MissingCornersLeaveTheOutputs)
{
    const CFlaeche ohneKurve;
    double a = -9, b = -9, c = -9, d = -9;
    EXPECT_FALSE(GetEckenAbstandsbereich(a, b, ohneKurve, ebeneX));
    EXPECT_FALSE(GetFlaechenAbstaende(a, b, c, d, ohneKurve, ebeneX, ebeneY));
    EXPECT_FALSE(GetKoerperEckenAbstandsbereich(a, b, *NeuerKoerper(), ebeneX));
    CRefObjectArray<CFlaeche> flaechen;
    flaechen.Add(new CFlaeche);
    EXPECT_FALSE(GetFlaechenAbstaende(a, b, c, d, flaechen, ebeneX, ebeneY));
    // One check at the end covers all the failed calls above, since they share these four
    // variables.
    EXPECT_EQ(std::vector<double>({a, b, c, d}), std::vector<double>(4, -9.0));
}

TEST(FlaechenAbstaende, ParallelAreasOverlapAlongBothDirections)
{
    const auto a = Rechteck(0, 0, 2, 2);
    const CPunkt x(1, 0, 0), y(0, 1, 0);
    // The second area lies 5 higher, which does not matter; only the ranges along x and y are
    // compared, and both overlap from 1 to 2.
    EXPECT_TRUE(ParalleleFlaechenUeberlappen(*a, *Rechteck(1, 1, 3, 3, 5), x, y));
    EXPECT_FALSE(ParalleleFlaechenUeberlappen(*a, *Rechteck(2, 0, 3, 2, 5), x, y)) << "touching";
    // The ranges overlap along x but not along y (0 to 2 against 3 to 4), and one separated
    // direction is enough.
    EXPECT_FALSE(ParalleleFlaechenUeberlappen(*a, *Rechteck(1, 3, 3, 4), x, y));
    const auto steil = FlaecheAus({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}});
    EXPECT_FALSE(ParalleleFlaechenUeberlappen(*a, *steil, x, y)) << "planes not parallel";
}

TEST(FlaechenAbstaende, NeighboursAndVertexCopies)
{
    const Koerper k = AusFlaechen(Kiste(CPunkt(0, 0, 0), CPunkt(1, 1, 1)));
    CObjKante* kante = k->GetFlaeche(1)->GetKante(1, FALSE);
    CFlaeche *f1 = nullptr, *f2 = nullptr;
    ASSERT_TRUE(GetNachbarFlaechen(f1, f2, *kante));
    EXPECT_EQ(f1, kante->GetFlaecheVorwaerts(TRUE));
    EXPECT_EQ(f2, kante->GetFlaecheRueckwaerts(TRUE));
    EXPECT_NE(f1, f2);
    const CRefPointer<CObjKante> frei(new CObjKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0)));
    EXPECT_FALSE(GetNachbarFlaechen(f1, f2, *frei));
    // Unlike the range functions, this one clears its output on failure, so f1 no longer holds the
    // face found before.
    EXPECT_EQ(f1, nullptr);

    CArray<CPunkt*> punkte;
    // The box's twelve edges have 24 ends, but each of the 8 corners is collected once. The array
    // holds plain pointers, so LoeschePunktZeiger has to be called to release the points and empty
    // it.
    EXPECT_EQ(SammleKantenEndpunkte(punkte, *k), 8);
    LoeschePunktZeiger(punkte);
    EXPECT_EQ(punkte.GetSize(), 0);
}

TEST(Vieleck, RegularPolygonStartsStraightAbove)
{
    CRefObjectArray<CObjPunkt> punkte;
    EXPECT_FALSE(BildeRegelmaessigesVieleck(2, 1.0, CPunkt(), punkte));
    EXPECT_EQ(punkte.GetSize(), 0);
    ASSERT_TRUE(BildeRegelmaessigesVieleck(4, 1.0, CPunkt(0, 0, 9), punkte));
    // The corners run counter-clockwise from straight above, and the centre's z of 9 does not
    // enter into them.
    const CPunkt soll[] = {{0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(PunktNahe(*punkte.GetAt(i + 1), soll[i])) << i;

    // Stood up by a quarter turn about x and moved: the first corner points up.
    CRefObjectArray<CObjPunkt> raum;
    ASSERT_TRUE(BildeVieleckImRaum(4, 1.0, CPunkt(5, 5, 5), 0.0, kPi / 2, raum));
    // The quarter turn takes (0, 1, 0) to (0, 0, 1), and adding the centre gives (5, 5, 6). The
    // second corner lies on the x axis, so it is only moved.
    EXPECT_TRUE(PunktNahe(*raum.GetAt(1), CPunkt(5, 5, 6)));
    EXPECT_TRUE(PunktNahe(*raum.GetAt(2), CPunkt(4, 5, 5)));

    const CRefPointer<CMultiPlane> koerper(BildeVieleckKoerper(6, 2.0, CPunkt(), 0.0, 0.0));
    ASSERT_NE(koerper, nullptr);
    ASSERT_EQ(koerper->GetAnzahlFlaechen(), 1);
    // The radius 2 reaches to the corners: six equilateral triangles of side 2 have √3 each.
    EXPECT_NEAR(koerper->GetFlaeche(1)->GetInhalt(), 6 * std::sqrt(3.0), 1e-9);
    EXPECT_EQ(BildeVieleckKoerper(2, 2.0, CPunkt(), 0.0, 0.0), nullptr);
}
