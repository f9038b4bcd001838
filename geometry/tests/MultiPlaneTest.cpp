/*
 * Builds bodies out of flat faces in several ways (prisms between two polygons, cuboids,
 * extrusions, index lists, corner blocks, single faces) and compares each with numbers worked out
 * by hand. Most cases go the same way: a body is created, a building call either succeeds or
 * returns false, and the counts of faces, edges and points, the closedness, the volume and the
 * extents are read back. The edge counts matter most, because they come out right only when
 * neighbouring faces share one edge object in the body's set. Calls meant to fail often start from
 * an existing cube, so that it shows whether the old content was kept or cleared. The later tests
 * cover moving, comparing, archiving and removing parts, and last whether a shared search index
 * changes the result.
 */
#include "geometry/AffineAbbildung.h"
#include "geometry/GeoSetIndex.h"
#include "geometry/Parameter.h"
#include "geometry/SetElemente.h"
#include "geometry/curves/Kurve.h"
#include "geometry/solids/TMultiPlane.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "geometry/tests/MultiPlaneTestHilfen.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace multi_plane_test
{
namespace
{
// Makes a new point object for each corner and keeps the given order, which sets the polygon's
// sense of rotation. An empty list gives an empty array.
CRefObjectArray<CObjPunkt> Polygon(std::initializer_list<CPunkt> ecken)
{
    CRefObjectArray<CObjPunkt> punkte(1);
    for (const CPunkt& p : ecken)
        punkte.Add(new CObjPunkt(p));
    return punkte;
}

// The cube reaches from the given corner to that corner plus a on each axis. The check inside is
// an EXPECT because the ASSERT macros return without a value and so cannot stand in a function
// that returns a body.
Koerper Wuerfel(const CPunkt& ursprung, double a = 1.0)
{
    Koerper k = NeuerKoerper();
    const CAffineAbbildung verschiebung(CMatrix(), &ursprung);
    EXPECT_TRUE(k->CreateQuader(a, a, a, &verschiebung));
    return k;
}

// For n corners a prism has n + 2 faces, 3n edges and 2n points; the L with 6 corners gives 8, 18
// and 12. dHoehe is the signed z offset of the second polygon from the first.
struct PrismenFall
{
    const char* name;
    std::vector<CPunkt> p;
    double dHoehe;
    int nFlaechen, nKanten, nPunkte;
    double dVolumen;
};

} // namespace

TEST(MultiPlane, PrismsBetweenPolygonsShareTheirEdgesAndFaceOutwards)
{
    // The expected volume is the base area times the height without its sign: the L covers 3
    // units, times 0.3 makes 0.9. It stays positive for Q on either side and for a clockwise
    // outline, so neither may turn the faces inwards.
    const std::vector<PrismenFall> faelle = {
        {"square, Q below", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, -1.0, 6, 12, 8, 1.0},
        {"square, Q above", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1.0, 6, 12, 8, 1.0},
        {"triangle, Q above", {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}}, 0.5, 5, 9, 6, 0.5},
        {"clockwise L",
         {{0, 0, 0}, {0, 2, 0}, {1, 2, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}},
         0.3,
         8,
         18,
         12,
         0.9},
    };
    for (const PrismenFall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        CRefObjectArray<CObjPunkt> p(1);
        CRefObjectArray<CObjPunkt> q(1);
        for (const CPunkt& ecke : fall.p)
        {
            p.Add(new CObjPunkt(ecke));
            // Corner i of q lies straight above or below corner i of p; the two arrays are matched
            // by position.
            q.Add(new CObjPunkt(ecke + CPunkt(0, 0, fall.dHoehe)));
        }
        const CRefPointer<CMultiPlane> k(new CMultiPlane);
        ASSERT_TRUE(k->CreateAusPolygonen(p, q));
        EXPECT_EQ(k->GetAnzahlFlaechen(), fall.nFlaechen);
        // Unshared, the square prism would have 6 times 4 = 24 edges; 12 means that each one
        // serves two faces.
        EXPECT_EQ(static_cast<int>(k->GetKantenSet().GetAnzahl()), fall.nKanten);
        CRefObjectArray<CObjPunkt> punkte(1);
        // GetPunkte fills the array and returns the count, here with each corner once although
        // several faces meet in it.
        EXPECT_EQ(k->GetPunkte(punkte), fall.nPunkte);
        EXPECT_TRUE(k->IsGueltig());
        EXPECT_TRUE(k->IsGeschlossen());
        EXPECT_NEAR(Volumen(*k), fall.dVolumen, 1e-9);
        for (int i = 1; i <= k->GetAnzahlFlaechen(); ++i)
            EXPECT_EQ(k->GetFlaeche(i)->GetMultiPlane(), static_cast<CMultiPlane*>(k));
    }
}

// A roof-like polygon folded along y = 1 (corners 3 and 6 lie on the fold) over a flat one at z = -1
// or under one at z = 1.5: the body's cross-section is 2.5 over a length of 2. Over its own copy
// 1 lower, both caps fold: two flat faces each, the body the plan's 4 by 1.
TEST(MultiPlane, AFoldedPrismHasTwoFlatFacesForItsFoldedCapOrIsRefusedForAChordThatFoldsNothing)
{
    // Between the roof and z = -1 the cross-section is 2 by 1 plus a triangle of 0.5, so 2.5, and
    // times the length 2 the volume is 5. Under z = 1.5 it is 3 minus 0.5, again 2.5.
    const std::vector<CPunkt> dach = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0.5}, {2, 2, 0}, {0, 2, 0}, {0, 1, 0.5}};
    struct Fall
    {
        const char* name;
        double dEbeneQ;
        // One-based corner numbers of the two ends of the fold; 3 and 6 name the corners at z =
        // 0.5, and their order must not matter.
        int nFalteA, nFalteB;
        bool bQGefaltet;
    };
    for (const Fall& fall :
         {Fall{"Q below", -1.0, 3, 6, false}, Fall{"Q above", 1.5, 3, 6, false},
          Fall{"the fold named backwards", -1.0, 6, 3, false}, Fall{"Q the copy 1 lower", -1.0, 3, 6, true}})
    {
        SCOPED_TRACE(fall.name);
        CRefObjectArray<CObjPunkt> p(1);
        CRefObjectArray<CObjPunkt> q(1);
        for (const CPunkt& ecke : dach)
        {
            p.Add(new CObjPunkt(ecke));
            // A flat Q puts all corners at the height dEbeneQ, while a folded one keeps the roof's
            // z values and shifts them by dEbeneQ.
            q.Add(new CObjPunkt(
                CPunkt(ecke.x, ecke.y, fall.bQGefaltet ? ecke.z + fall.dEbeneQ : fall.dEbeneQ)));
        }
        const CRefPointer<CMultiPlane> k(new CMultiPlane);
        ASSERT_TRUE(k->CreateAusGefaltetenPolygonen(p, q, fall.nFalteA, fall.nFalteB));
        // Six side faces and two halves of the folded cap, plus one flat cap or two more halves,
        // make 9 or 10. The edges are the 18 of a six-cornered prism plus one chord for each
        // folded cap, so 19 or 20.
        EXPECT_EQ(k->GetAnzahlFlaechen(), fall.bQGefaltet ? 10 : 9);
        EXPECT_EQ(static_cast<int>(k->GetKantenSet().GetAnzahl()), fall.bQGefaltet ? 20 : 19)
            << "the chords among them";
        EXPECT_TRUE(k->IsGueltig());
        EXPECT_TRUE(k->IsGeschlossen());
        EXPECT_NEAR(Volumen(*k), fall.bQGefaltet ? 4.0 : 5.0, 1e-9);
        for (int i = 1; i <= k->GetAnzahlFlaechen(); ++i)
        {
            const CFlaeche& f = *k->GetFlaeche(i);
            const CKurve& rand = *f.GetAussenKurve();
            // Measures the start of each outline edge against the face's own plane. A cap left in
            // one piece across the fold would have corners off its plane and fail here.
            for (int e = 1; e <= rand.GetAnzahlKanten(); ++e)
                EXPECT_LT(std::fabs(f.GetEbene()->Abstand(*rand.GetKante(e)->GetAnfangsPunkt())), 1e-12)
                    << "face " << i << " is flat";
        }
    }
    // Corners 1 and 2 are neighbours, and so are 6 and 1 across the end of the list, so these
    // chords would cut nothing off. The other two pairs name corners outside 1 to 6.
    for (const auto& [nA, nB] : {std::pair{1, 2}, std::pair{6, 1}, std::pair{3, 7}, std::pair{-1, 3}})
    {
        SCOPED_TRACE(testing::Message() << "chord " << nA << "-" << nB);
        CRefObjectArray<CObjPunkt> p(1);
        CRefObjectArray<CObjPunkt> q(1);
        for (const CPunkt& ecke : dach)
        {
            p.Add(new CObjPunkt(ecke));
            q.Add(new CObjPunkt(CPunkt(ecke.x, ecke.y, -1.0)));
        }
        // Starting from a finished cube makes the refusal visible: its six faces must still be
        // there afterwards.
        Koerper k = Wuerfel(CPunkt(5, 5, 5));
        EXPECT_FALSE(k->CreateAusGefaltetenPolygonen(p, q, nA, nB));
        EXPECT_EQ(k->GetAnzahlFlaechen(), 6);
    }
}

TEST(MultiPlane, DegeneratePrismsAreRefusedWithTheBodyUnchanged)
{
    // The arrays hold references to their points, so a case can be moved into the vector and still
    // own its polygons.
    struct Fall
    {
        const char* name;
        CRefObjectArray<CObjPunkt> p, q;
    };
    std::vector<Fall> faelle;
    // Each case breaks one condition: three corners against four, a polygon without area, no
    // corners at all, and two polygons that coincide.
    faelle.push_back({"unequal counts", Polygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}),
                      Polygon({{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}})});
    faelle.push_back({"collinear", Polygon({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}),
                      Polygon({{0, 0, 1}, {1, 0, 1}, {2, 0, 1}})});
    faelle.push_back({"empty", Polygon({}), Polygon({})});
    faelle.push_back({"no height", Polygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}),
                      Polygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}})});
    for (Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        Koerper k = Wuerfel(CPunkt(5, 5, 5));
        // Counting the edges as well would reveal a refused call that left some of its own edges
        // in the set while the faces stayed the same.
        const int nKanten = static_cast<int>(k->GetKantenSet().GetAnzahl());
        EXPECT_FALSE(k->CreateAusPolygonen(fall.p, fall.q));
        EXPECT_EQ(k->GetAnzahlFlaechen(), 6);
        EXPECT_EQ(static_cast<int>(k->GetKantenSet().GetAnzahl()), nKanten);
        EXPECT_TRUE(k->IsGeschlossen());
    }
}

TEST(MultiPlane, CuboidsRefuseTooThinSidesAndFollowTheirMap)
{
    Koerper k = Wuerfel(CPunkt(0, 0, 0));
    // Unlike a refused prism, a refused cuboid leaves the body empty: the cube that was there
    // before is gone.
    EXPECT_FALSE(k->CreateQuader(1, 1, 1e-6));
    EXPECT_TRUE(k->IsLeer());
    EXPECT_FALSE(k->CreateQuader(1, -1, 1));
    EXPECT_TRUE(k->IsLeer());

    // Turned a quarter round z: the x and y extents swap their lengths.
    const CAffineAbbildung drehung(CPunkt(0, 0, 1), M_PI / 2, nullptr);
    ASSERT_TRUE(k->CreateQuader(2, 3, 4, &drehung));
    EXPECT_EQ(k->GetAnzahlFlaechen(), 6);
    EXPECT_TRUE(k->IsGeschlossen());
    EXPECT_NEAR(Volumen(*k), 24.0, 1e-9);
    // The quarter turn takes (x, y) to (-y, x), so the box from 0 to 2 in x and 0 to 3 in y ends
    // up from -3 to 0 in x and 0 to 2 in y. The z extent keeps its 4.
    EXPECT_NEAR(k->GetAusdehnungX().m_anfang, -3.0, 1e-9);
    EXPECT_NEAR(k->GetAusdehnungX().m_ende, 0.0, 1e-9);
    EXPECT_NEAR(k->GetAusdehnungY().m_ende - k->GetAusdehnungY().m_anfang, 2.0, 1e-9);
    EXPECT_NEAR(k->GetAusdehnungZ().m_ende, 4.0, 1e-9);
}

TEST(MultiPlane, ExtrusionOnlyAgainstThePolygonsNormal)
{
    const CPunkt quadrat[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    Koerper k = NeuerKoerper();
    // The square runs counterclockwise seen from above, so its normal is +z. An extrusion along +z
    // is refused and leaves the body empty; along -z it builds the block from z = -1 to 0.
    EXPECT_FALSE(k->ExtrudiereWennGegenlaeufig(quadrat, 4, CPunkt(0, 0, 1), 0));
    EXPECT_TRUE(k->IsLeer());
    ASSERT_TRUE(k->ExtrudiereWennGegenlaeufig(quadrat, 4, CPunkt(0, 0, -1), 0));
    EXPECT_EQ(k->GetAnzahlFlaechen(), 6);
    EXPECT_TRUE(k->IsGeschlossen());
    EXPECT_TRUE(Volumen(*k) > 0.0);
    EXPECT_NEAR(k->GetAusdehnungZ().m_anfang, -1.0, 1e-9);

    // Extruding a line of points builds nothing.
    const CPunkt linie[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    Koerper leer = NeuerKoerper();
    EXPECT_FALSE(leer->Extrudiere(linie, 3, CPunkt(0, 0, 1), 0));
    EXPECT_TRUE(leer->IsLeer());
    // The refused extrusion must not leave edges behind either; a body without faces could still
    // hold some in its set.
    EXPECT_EQ(leer->GetKantenSet().GetAnzahl(), 0u);
}

TEST(MultiPlane, BoxTestIsStrict)
{
    Koerper einheit = Wuerfel(CPunkt(0, 0, 0));
    struct Fall
    {
        const char* name;
        CPunkt ursprung;
        bool bUeberschneidung;
    };
    // Boxes that merely share a plane or a corner do not overlap, and a gap on one axis is enough
    // to keep them apart even if the other two coincide.
    const Fall faelle[] = {
        {"shares the plane x = 1", {1, 0, 0}, false},
        {"apart only in z", {0, 0, 1.5}, false},
        {"overlapping", {0.5, 0.5, 0.5}, true},
        {"touching a corner", {1, 1, 1}, false},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        Koerper anderer = Wuerfel(fall.ursprung);
        // Asked from both sides through two different methods, which must agree whichever body
        // comes first.
        EXPECT_EQ(einheit->HuellKoerperUeberschneidung(*anderer), fall.bUeberschneidung);
        EXPECT_EQ(anderer->PruefeHuellUeberschneidung(*einheit), fall.bUeberschneidung);
    }

    // An empty body's box is (0, 0) on every axis.
    Koerper leer = NeuerKoerper();
    EXPECT_TRUE(leer->IsGueltig());
    EXPECT_EQ(leer->GetAusdehnungX().m_anfang, 0.0);
    EXPECT_EQ(leer->GetAusdehnungX().m_ende, 0.0);
    // The empty body's box is the single point at the origin. It lies strictly inside the cube
    // from -0.5 to 0.5, which counts as overlap, but just on the corner of the unit cube, which
    // does not.
    EXPECT_TRUE(leer->HuellKoerperUeberschneidung(*Wuerfel(CPunkt(-0.5, -0.5, -0.5))));
    EXPECT_FALSE(leer->HuellKoerperUeberschneidung(*einheit));
}

TEST(MultiPlane, TransformMovesEachSharedVertexOnce)
{
    Koerper k = Wuerfel(CPunkt(0, 0, 0));
    EXPECT_NEAR(k->GetAusdehnungX().m_ende, 1.0, 1e-12);
    // Moved by exactly its own width, so images land where other corners were.
    const CPunkt v(1, 0, 0);
    CAffineAbbildung verschiebung(CMatrix(), &v);
    ASSERT_TRUE(k->Transformiere(&verschiebung));
    CRefObjectArray<CObjPunkt> punkte(1);
    EXPECT_EQ(k->GetPunkte(punkte), 8);
    // Three faces meet in each corner, so a move carried out per face or per edge would shift it
    // repeatedly: a corner at x = 1 moved twice would stand at 3. The exact comparison is fine
    // because 0 + 1 and 1 + 1 have no rounding error.
    for (int i = 1; i <= punkte.GetSize(); ++i)
        EXPECT_TRUE(punkte.GetAt(i)->x == 1.0 || punkte.GetAt(i)->x == 2.0);
    EXPECT_EQ(k->GetKantenSet().GetAnzahl(), 12u);
    EXPECT_NEAR(k->GetAusdehnungX().m_anfang, 1.0, 1e-12);
    EXPECT_NEAR(k->GetAusdehnungX().m_ende, 2.0, 1e-12);
    EXPECT_TRUE(k->IsGeschlossen());
    EXPECT_TRUE(Volumen(*k) > 0.0);
    EXPECT_TRUE(k->IsGleich(*Wuerfel(CPunkt(1, 0, 0))));

    // The third vector is the sum of the first two, so the matrix has determinant 0 and would
    // flatten the body. The call is refused and the six faces remain.
    CAffineAbbildung singulaer(CMatrix(CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(1, 1, 0), TRUE), nullptr);
    EXPECT_FALSE(k->Transformiere(&singulaer));
    EXPECT_EQ(k->GetAnzahlFlaechen(), 6);
}

TEST(MultiPlane, EqualityComparesVerticesWithinTheTolerance)
{
    Koerper a = Wuerfel(CPunkt(0, 0, 0));
    // The same cube from polygons given in another corner order.
    Koerper b = NeuerKoerper();
    // Both polygons run clockwise seen from above and start at another corner, so points, edges
    // and faces are created in a different order than in the cuboid. Equality must not depend on
    // that order.
    auto p = Polygon({{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}});
    auto q = Polygon({{0, 1, 1}, {1, 1, 1}, {1, 0, 1}, {0, 0, 1}});
    ASSERT_TRUE(b->CreateAusPolygonen(p, q));
    EXPECT_TRUE(a->IsGleich(*b));
    // A shift of a tenth of the tolerance still counts as the same body, one of 0.01 does not.
    EXPECT_TRUE(a->IsGleich(*Wuerfel(CPunkt(GeoEps() / 10, 0, 0))));
    EXPECT_FALSE(a->IsGleich(*Wuerfel(CPunkt(0.01, 0, 0))));
    EXPECT_FALSE(a->IsGleich(*NeuerKoerper()));
}

TEST(MultiPlane, TypedBodyMakesItsOwnKindAndSurvivesTheArchive)
{
    Koerper k = Wuerfel(CPunkt(1, 2, 3), 0.5);
    EXPECT_STREQ(k->GetRuntimeClass()->m_lpszClassName, "CTMultiPlane_SimplePlane");
    EXPECT_EQ(k->GetFlaeche(1)->GetRuntimeClass(), CTFlaeche<CObjKante>::GetThisClass());
    // Clone yields an empty body of the same class with a set of its own, not a copy of the faces.
    const Koerper klon(k->Clone());
    EXPECT_EQ(klon->GetRuntimeClass(), k->GetRuntimeClass());
    EXPECT_TRUE(klon->IsLeer());
    EXPECT_NE(klon->GetGeoSet(), k->GetGeoSet());
    EXPECT_EQ(klon->GetGeoSet()->GetPunktSet().GetAnzahl(), 0u);

    const Koerper geladen(Lade(Speichere(k)));
    ASSERT_NE(geladen, nullptr);
    EXPECT_EQ(geladen->GetRuntimeClass(), k->GetRuntimeClass());
    EXPECT_EQ(geladen->GetAnzahlFlaechen(), 6);
    EXPECT_TRUE(geladen->IsGleich(*k));
    EXPECT_TRUE(geladen->IsGeschlossen());
    for (int i = 1; i <= 6; ++i)
    {
        // The back links have to lead to the loaded body and its set, or later changes to a face
        // would work on the wrong one.
        EXPECT_EQ(geladen->GetFlaeche(i)->GetGeoSet(), geladen->GetGeoSet());
        EXPECT_EQ(geladen->GetFlaeche(i)->GetMultiPlane(), static_cast<CMultiPlane*>(geladen));
    }
}

TEST(MultiPlane, UnknownVersionIsRefused)
{
    // Made as the base class, so that the name searched for below is the one written in the class
    // tag.
    Koerper leer(new CMultiPlane);
    std::string bytes = Speichere(leer);
    // The version word follows the class tag and the keep word; make it 2.
    const std::string eins("\x01\x00", 2);
    // The 11 skips the letters of the class name and the 2 the keep word, so the search cannot
    // stop at an earlier 01 00. The length passed to the string above is needed because the
    // literal contains a zero byte.
    const size_t nVersion = bytes.find(eins, bytes.find("CMultiPlane") + 11 + 2);
    ASSERT_NE(nVersion, std::string::npos);
    // Changes the low byte, which comes first in the archive: 01 00 becomes 02 00.
    bytes[nVersion] = 2;
    try
    {
        Lade(bytes);
        FAIL() << "version 2 was read";
    }
    catch (CArchiveException* e)
    {
        EXPECT_EQ(e->m_cause, CArchiveException::badSchema);
        // The exception arrives as a pointer, so the handler has to release it with Delete.
        e->Delete();
    }
}

TEST(MultiPlane, CheckedCuboidIsClosedOrRefused)
{
    const CAffineAbbildung drehung(CPunkt(0, 0, 1), M_PI / 2, nullptr);
    struct Fall
    {
        const char* name;
        double x, y, z;
        bool bGebaut;
    };
    const Fall faelle[] = {
        {"turned", 2, 3, 4, true},
        {"flat", 1, 1, 0, false},
        {"negative", 1, -1, 1, false},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        Koerper k = Wuerfel(CPunkt(5, 5, 5));
        EXPECT_EQ(k->CreateQuaderGeprueft(fall.x, fall.y, fall.z, &drehung), fall.bGebaut);
        // Refused cases end here; the numbers below belong to the turned box of 2 by 3 by 4. What
        // a refusal leaves in a body that was empty before is checked after the loop.
        if (!fall.bGebaut)
            continue;
        EXPECT_EQ(k->GetAnzahlFlaechen(), 6);
        EXPECT_EQ(AnzahlKanten(*k), 12);
        EXPECT_NEAR(Volumen(*k), 24.0, 1e-9);
        EXPECT_NEAR(k->GetAusdehnungX().m_anfang, -3.0, 1e-9);
        EXPECT_NEAR(k->GetAusdehnungY().m_ende, 2.0, 1e-9);
        EXPECT_NEAR(k->GetAusdehnungZ().m_ende, 4.0, 1e-9);
    }
    Koerper k = NeuerKoerper();
    EXPECT_FALSE(k->CreateQuaderGeprueft(1, -1, 1));
    EXPECT_TRUE(k->IsLeer());
}

// A face that others still hold, removed, keeps its outline on a set of its own; the body's edges
// then bound only the faces that stay. Built again at its place, as each recomputation rebuilds a
// face, it shares the neighbours' edges and closes the box as before; left on them, the held face
// would keep their second side and the new one would bring four edges of its own.
TEST(MultiPlane, AHeldFaceThatIsRemovedLeavesTheBodysEdgesToTheFacesThatStay)
{
    const std::vector<Ecken> kiste = Kiste(CPunkt(0, 0, 0), CPunkt(2, 1, 1));
    Koerper k = AusFlaechen(kiste);
    ASSERT_EQ(AnzahlKanten(*k), 12);
    // How many sides of each edge of the body bound a face of the body, and how many a curve of
    // something else.
    const auto seiten = [&]
    {
        std::pair<int, int> anzahl;
        for (const CObjKante* e : SetElemente(k->GetKantenSet()))
            for (const CRefObject* pKurve : {e->GetKurveVorwaerts(), e->GetKurveRueckwaerts()})
                if (const auto* pK = dynamic_cast<const CKurve*>(pKurve))
                    ++(k->FindFlaeche(pK->GetFlaeche()) ? anzahl.first : anzahl.second);
        return anzahl;
    };
    // Keeps the removed faces alive over both runs, so the second run removes the rebuilt top
    // while the first one still exists.
    std::vector<CRefPointer<CFlaeche>> gehalten;
    for (int nLauf = 1; nLauf <= 2; ++nLauf)
    {
        SCOPED_TRACE(nLauf);
        gehalten.emplace_back(k->GetFlaeche(k->FindFlaecheMitNormale(CPunkt(0, 0, 1), 1)));
        CFlaeche& deckel = *gehalten.back();
        ASSERT_TRUE(k->RemoveFlaeche(&deckel));
        EXPECT_NE(deckel.GetGeoSet(), k->GetGeoSet());
        EXPECT_EQ(deckel.GetMultiPlane(), nullptr);
        ASSERT_EQ(deckel.GetAnzahlKanten(), 4);
        EXPECT_NEAR(deckel.GetInhalt(), 2.0, 1e-12);
        EXPECT_NEAR(deckel.GetNormale()->z, 1.0, 1e-12);
        const CKurve& umriss = *deckel.GetAussenKurve();
        for (int i = 1; i <= 4; ++i)
        {
            const CObjKante& e = *umriss.GetKante(i);
            // The outline now runs on edges used by this one curve, in their forward direction,
            // with the reverse side free.
            EXPECT_EQ(e.GetKurveVorwaerts(), &umriss) << i;
            EXPECT_EQ(e.GetKurveRueckwaerts(), nullptr) << i;
        }
        for (const CPunkt& ecke : kiste[1])
            EXPECT_GT(umriss.FindPunkt(ecke, 0, 1), 0) << "an edge starts at each corner of the top";
        EXPECT_EQ(AnzahlKanten(*k), 12);
        // Five remaining faces with four edges each use 20 sides. With the new top below it is 6
        // times 4 = 24, and the edge count stays at 12 because the rim edges are found again and
        // not doubled.
        EXPECT_EQ(seiten(), std::make_pair(20, 0)) << "the rim edges bound the walls alone";

        Flaeche(*k, kiste[1]);
        EXPECT_EQ(AnzahlKanten(*k), 12);
        EXPECT_EQ(seiten(), std::make_pair(24, 0));
        EXPECT_NEAR(Volumen(*k), 2.0, 1e-12);
    }
}

TEST(MultiPlane, IndexListDropsFacesItCannotBuild)
{
    const CPunkt ecken[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}};
    struct Fall
    {
        const char* name;
        std::vector<WORD> liste;
        int nFlaechen;
    };
    // The list starts with the number of faces; each face follows as its corner count and that
    // many zero-based indices. In the second case index 9 lies beyond the 5 points, yet the face
    // after it is still read. In the last one, three faces are announced, but the second wants 4
    // corners and finds 2, so one face remains.
    const std::vector<Fall> faelle = {
        {"two faces", {2, 4, 0, 1, 2, 3, 3, 0, 4, 1}, 2},
        {"a corner outside the points", {2, 4, 0, 1, 2, 9, 3, 0, 4, 1}, 1},
        {"a collinear face", {2, 3, 0, 1, 1, 3, 0, 4, 1}, 1},
        {"the list ends early", {3, 3, 0, 4, 1, 4, 0, 1}, 1},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        Koerper k = NeuerKoerper();
        k->AddFlaechenAusIndexListe(ecken, 5, fall.liste.data(), static_cast<int>(fall.liste.size()), 1);
        EXPECT_EQ(k->GetAnzahlFlaechen(), fall.nFlaechen);
        EXPECT_TRUE(k->IsGueltig());
    }
}

TEST(MultiPlane, CornerBlockReachesIntoTheBody)
{
    Koerper wuerfel = Wuerfel(CPunkt(0, 0, 0));
    CRefObjectArray<CObjPunkt> punkte(1);
    wuerfel->GetPunkte(punkte);
    // CreateEckBlock is given the body's own point object, so the corner is looked up by position
    // among the body's points.
    CObjPunkt* ecke = nullptr;
    for (int i = 1; i <= punkte.GetSize(); ++i)
        if (PunktNahe(*punkte.GetAt(i), CPunkt(0, 0, 0)))
            ecke = punkte.GetAt(i);
    ASSERT_NE(ecke, nullptr);
    // Outward normals of the three faces that meet in the origin.
    const CPunkt normalen[3] = {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
    CFlaeche* seiten[3] = {};
    for (int a = 0; a < 3; ++a)
        ASSERT_GT(wuerfel->FindFlaecheMitNormale(normalen[a], 1, &seiten[a]), 0);
    Koerper block = NeuerKoerper();
    ASSERT_TRUE(block->CreateEckBlock(ecke, seiten[0], seiten[1], seiten[2], 0.1, 0.1, 0.1));
    EXPECT_EQ(block->GetAnzahlFlaechen(), 6);
    EXPECT_TRUE(block->IsGeschlossen());
    // Edges of 0.1 make a volume of 0.001. The extents from 0 to 0.1 show that the block lies on
    // the inner side of the faces, against their normals.
    EXPECT_NEAR(Volumen(*block), 0.001, 1e-12);
    EXPECT_NEAR(block->GetAusdehnungX().m_ende, 0.1, 1e-12);
    EXPECT_NEAR(block->GetAusdehnungZ().m_anfang, 0.0, 1e-12);
    EXPECT_FALSE(block->CreateEckBlock(ecke, seiten[0], nullptr, seiten[2], 0.1, 0.1, 0.1));
}
TEST(MultiPlane, FacesBuiltUnderOneIndexMakeTheSameBody)
{
    // Boxes on a coarse grid touch each other in corners, edges and whole faces, some stand twice
    // in one place; their faces come in no order, so that an edge often has several candidates.
    // Some corners lie within the tolerance of a neighbour's. Built under one index held over all faces, as a
    // scene builder does, the body must store exactly as when every face searches the set on its own.
    std::mt19937 zufall(20261230);
    std::uniform_int_distribution<int> ort(0, 8), mass(1, 3), wahl(0, 9);
    const double e = std::sqrt(GeoEps2());
    std::vector<std::pair<CPunkt, CPunkt>> kisten;
    for (int n = 0; n < 150; ++n)
    {
        // Corners lie on a grid of 0.5 and sides measure 0.25, 0.5 or 0.75, so coordinates of
        // different boxes often coincide exactly.
        const CPunkt a(0.5 * ort(zufall), 0.5 * ort(zufall), 0.5 * ort(zufall));
        kisten.emplace_back(a, a + 0.25 * CPunkt(mass(zufall), mass(zufall), mass(zufall)));
        // In about three of ten rounds a box already in the list is added again, which puts equal
        // faces in the same place.
        if (wahl(zufall) < 3)
            kisten.push_back(kisten[static_cast<size_t>(zufall() % kisten.size())]);
    }
    std::vector<Ecken> flaechen;
    for (const auto& [a, b] : kisten)
        for (Ecken ecken : Kiste(a, b))
        {
            // About one corner in ten is moved by 0.47 e, the length of (0.3, -0.3, 0.2) e, so it
            // still has to be matched with its unmoved neighbours. The corners are a copy made for
            // this loop.
            for (CPunkt& p : ecken)
                if (wahl(zufall) == 0)
                    p = p + CPunkt(0.3 * e, -0.3 * e, 0.2 * e);
            flaechen.push_back(ecken);
        }
    std::shuffle(flaechen.begin(), flaechen.end(), zufall);
    const auto bauen = [&](bool bIndex)
    {
        Koerper k = NeuerKoerper();
        // The index exists for one of the two variants and spans the building of all faces; it is
        // dropped before the body is stored.
        std::optional<CGeoSetIndex> index;
        if (bIndex)
            index.emplace(*k->GetGeoSet(), static_cast<int>(8 * flaechen.size()));
        for (const Ecken& ecken : flaechen)
        {
            CRefObjectArray<CObjPunkt> punkte(1);
            for (const CPunkt& p : ecken)
                punkte.Add(new CObjPunkt(p));
            k->AddFlaecheAusPunkten(punkte, TRUE);
        }
        index.reset();
        return std::pair(k->GetAnzahlFlaechen(), Speichere(k.operator->()));
    };
    const auto ohne = bauen(false);
    const auto mit = bauen(true);
    // At least 150 boxes with six faces each are offered. The lower bound keeps the comparison
    // from succeeding on two nearly empty bodies.
    EXPECT_GT(ohne.first, 800);
    EXPECT_EQ(mit.first, ohne.first);
    // Equal bytes mean the same objects in the same order, which is stricter than equal geometry.
    // Comparing inside EXPECT_TRUE keeps the raw archive bytes out of a failure message.
    EXPECT_TRUE(mit.second == ohne.second);
}
} // namespace multi_plane_test
