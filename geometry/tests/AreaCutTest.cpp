// Intersection and difference of coplanar areas: the polygon booleans for two bounded polygons, the
// area cutting for whole planes, and the cutting run directly on working copies.
#include "geometry/areas/FlaecheSchnittUtility.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <cmath>

namespace
{
// The areas of the result: the outer area (infinite for an open area) less the holes.
double Inhalt(const CRefObjectArray<CFlaeche>& ergebnis)
{
    // An open area reports CFlaeche::dUnendlich, so the rows that expect that value also expect a
    // single area; a second one would be added on top of it.
    double dSumme = 0.0;
    // These arrays count from 1, so the last valid index is GetSize() itself.
    for (int i = 1; i <= ergebnis.GetSize(); ++i)
        dSumme += ergebnis.GetAt(i)->GetInhalt();
    return dSumme;
}

// Every curve of an area beyond its first counts as a hole. A square with an inner square cut out
// has two curves and adds 1. A whole plane has to count a curve for its outside as well, or the
// plane minus a square would not come to the expected 1.
int AnzahlLoecher(const CRefObjectArray<CFlaeche>& ergebnis)
{
    int n = 0;
    for (int i = 1; i <= ergebnis.GetSize(); ++i)
        n += ergebnis.GetAt(i)->GetAnzahlKurven() - 1;
    return n;
}

} // namespace

// Runs each row through Schnittmenge or Differenz, checks number, area, holes and openness of the
// result, then checks that the operands survived. The last two rows list b's corners clockwise and
// expect the same areas as a counter-clockwise square would give.
TEST(AreaCut, EntryPointsOverBoundedAndUnboundedAreas)
{
    struct Fall
    {
        const char* name;
        CRefPointer<CFlaeche> a, b;
        // True for a minus b, where the order of the operands matters; false for the intersection.
        bool bDifferenz;
        int nFlaechen;
        double dInhalt;
        int nLoecher;
        bool bOffen;
    };
    // Squares 0..2 and 1..3 share 1..2 in both directions, area 1, which leaves 4 - 1 = 3 for the
    // difference. The inner square touches no edge of the 4 by 4 one, so 16 - 1 = 15 remains with
    // one hole.
    const Fall faelle[] = {
        {"squares overlapping in a corner", Rechteck(0, 0, 2, 2), Rechteck(1, 1, 3, 3), false, 1, 1.0, 0,
         false},
        {"square minus an overlapping one", Rechteck(0, 0, 2, 2), Rechteck(1, 1, 3, 3), true, 1, 3.0, 0,
         false},
        {"square minus an inner one", Rechteck(0, 0, 4, 4), Rechteck(1, 1, 2, 2), true, 1, 15.0, 1, false},
        {"plane and a square", GanzeEbene(), Rechteck(-1, -1, 1, 1), false, 1, 4.0, 0, false},
        {"plane minus a square", GanzeEbene(), Rechteck(-1, -1, 1, 1), true, 1, CFlaeche::dUnendlich, 1,
         true},
        {"plane and a plane", GanzeEbene(), GanzeEbene(), false, 1, CFlaeche::dUnendlich, 0, true},
        {"square and a square running the other way", Rechteck(0, 0, 2, 2),
         FlaecheAus({{1, 1, 0}, {1, 3, 0}, {3, 3, 0}, {3, 1, 0}}), false, 1, 1.0, 0, false},
        {"plane and a square running the other way", GanzeEbene(),
         FlaecheAus({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}), false, 1, 4.0, 0, false},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        // Read before the cut, because the sign of z tells which way b runs. The comparison
        // afterwards is exact, without a tolerance.
        const double dNormaleVorher = fall.b->GetNormale()->z;
        CRefObjectArray<CFlaeche> ergebnis;
        const int nErgebnis =
            fall.bDifferenz ? fall.a->Differenz(*fall.b, ergebnis) : fall.a->Schnittmenge(*fall.b, ergebnis);
        // The return value is a status and not the number of areas: disjoint squares also return
        // 1, with nothing appended.
        EXPECT_EQ(nErgebnis, 1);
        // Has to hold before GetAt(1) is read below. A failure here leaves the test body, so the
        // remaining rows do not run.
        ASSERT_EQ(ergebnis.GetSize(), fall.nFlaechen);
        EXPECT_NEAR(Inhalt(ergebnis), fall.dInhalt, 1e-9);
        EXPECT_EQ(AnzahlLoecher(ergebnis), fall.nLoecher);
        EXPECT_EQ(static_cast<bool>(ergebnis.GetAt(1)->IsOffen()), fall.bOffen);
        EXPECT_TRUE(SauberVerkettet(ergebnis));
        // Both areas are left as they were, the other one turned back where it was read turned.
        EXPECT_EQ(fall.b->GetNormale()->z, dNormaleVorher);
        EXPECT_FALSE(fall.a->IsLeer());
    }
}

// Tells the two kinds of empty outcome apart: an empty operand on either side returns 0, while two
// valid areas without common points return 1. All four calls share one array, so the single size
// check at the end covers them together.
TEST(AreaCut, EmptyOrDisjointAreasAppendNothing)
{
    // A default-constructed area serves as the empty one.
    const CRefPointer<CFlaeche> leer(new CFlaeche);
    const auto quadrat = Rechteck(0, 0, 1, 1);
    CRefObjectArray<CFlaeche> ergebnis;
    EXPECT_EQ(quadrat->Schnittmenge(*leer, ergebnis), 0);
    EXPECT_EQ(leer->Differenz(*quadrat, ergebnis), 0);
    EXPECT_EQ(leer->Verschneide(*quadrat, ergebnis), 0);
    EXPECT_EQ(Rechteck(5, 5, 6, 6)->Schnittmenge(*quadrat, ergebnis), 1);
    EXPECT_EQ(ergebnis.GetSize(), 0);
}

// The overlap is x 1..2 and the remainder x 0..1, both over the full height, so each call yields
// one area to look at. Both calls use the same a, so the difference also depends on the
// intersection having left a and its information in place.
TEST(AreaCut, DifferenceCopiesTheUserInformationAndTheIntersectionDoesNot)
{
    const auto a = Rechteck(0, 0, 2, 2);
    const CTInfo<int> info(7);
    a->AddInfo(&info);
    const auto b = Rechteck(1, 0, 3, 2);
    CRefObjectArray<CFlaeche> schnitt, differenz;
    ASSERT_EQ(a->Schnittmenge(*b, schnitt), 1);
    ASSERT_EQ(a->Differenz(*b, differenz), 1);
    ASSERT_EQ(schnitt.GetSize(), 1);
    ASSERT_EQ(differenz.GetSize(), 1);
    EXPECT_NE(differenz.GetAt(1)->GetFirstInfo(), nullptr);
    EXPECT_EQ(schnitt.GetAt(1)->GetFirstInfo(), nullptr);
}

// The cutting run directly on working copies that share one set, as the entry points prepare them.
TEST(AreaCut, UtilityChainsLoopsAndHoles)
{
    struct Fall
    {
        const char* name;
        int nModus;
        CRefPointer<CFlaeche> a, b;
        // Edge pieces that go into the result. In the corner overlap each square supplies two
        // sides of the common unit square, 4 in all; for the hole it is 4 outer edges plus 4 inner
        // ones, 8.
        int nKandidaten;
        double dInhalt;
        int nLoecher;
    };
    const Fall faelle[] = {
        {"intersection of squares overlapping in a corner", CFlaecheSchnittUtility::Schnitt,
         Rechteck(0, 0, 2, 2), Rechteck(1, 1, 3, 3), 4, 1.0, 0},
        {"difference cutting a hole", CFlaecheSchnittUtility::Differenz, Rechteck(0, 0, 4, 4),
         Rechteck(1, 1, 2, 2), 8, 15.0, 1},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        const CRefPointer<CGeoSet> set(new CGeoSet);
        // The cutting takes edges out of the areas it is given, so it gets copies and the areas of
        // the table stay whole.
        const CRefPointer<CFlaeche> erste(new CFlaeche(set)), zweite(new CFlaeche(set));
        ASSERT_TRUE(erste->Kopiere(*fall.a));
        ASSERT_TRUE(zweite->Kopiere(*fall.b));
        CFlaecheSchnittUtility utility(erste, zweite, fall.nModus);
        CKandidaten kandidaten(true);
        CKetten ketten(true);
        // Fills both chains and candidates, which BildeErgebnis then needs together; the
        // candidates are inspected in between, before their edges move on.
        ASSERT_EQ(utility.BildeKetten(ketten, kandidaten), 1);
        EXPECT_EQ(kandidaten.GetSize(), fall.nKandidaten);
        // With the difference, the second area's edges run against their own direction.
        for (int i = 1; i <= kandidaten.GetSize(); ++i)
            EXPECT_EQ(kandidaten.GetAt(i)->m_bUmgedreht != 0,
                      kandidaten.GetAt(i)->m_pKurve->GetFlaeche() == zweite &&
                          fall.nModus == CFlaecheSchnittUtility::Differenz);
        CRefObjectArray<CFlaeche> ergebnis;
        utility.BildeErgebnis(ergebnis, ketten, kandidaten);
        ASSERT_EQ(ergebnis.GetSize(), 1);
        EXPECT_NEAR(ergebnis.GetAt(1)->GetInhalt(), fall.dInhalt, 1e-9);
        EXPECT_EQ(ergebnis.GetAt(1)->GetAnzahlKurven() - 1, fall.nLoecher);
        // The result must face up like the first area, also when the edges of the second were
        // taken in reverse.
        EXPECT_GT(ergebnis.GetAt(1)->GetNormale()->z, 0.0);
        EXPECT_TRUE(SauberVerkettet(ergebnis));
        // The edges left the working areas for the result.
        EXPECT_EQ(erste->GetAnzahlKanten(), 0);
    }
}

// Areas bounded by rays or full lines against squares: the quadrant x, y > 0 as a wedge, the
// half-plane y > 0 and the strip 0 < y < 1.
TEST(AreaCut, RayAndLineBoundedAreas)
{
    const double pi = std::acos(-1.0);
    // The boundary comes down the y axis to the apex and leaves along +x. The area lies on its
    // left, which is x > 0 on the first ray and y > 0 on the second.
    const auto quadrant = [] { return Keil(CPunkt(0, 0, 0), Richtung2D(0, -1), Richtung2D(1, 0)); };
    const auto halbebene = [] { return LinksVon({{CPunkt(0, 0, 0), 0.0}}); };
    // The second line runs at azimuth pi, towards -x, so its left side is y < 1; together with the
    // left side of the first line this leaves 0 < y < 1.
    const auto streifen = [pi] { return LinksVon({{CPunkt(0, 0, 0), 0.0}, {CPunkt(0, 1, 0), pi}}); };
    const double unendlich = CFlaeche::dUnendlich;
    struct Fall
    {
        const char* name;
        CRefPointer<CFlaeche> a, b;
        bool bDifferenz;
        int nFlaechen;
        double dInhalt;
        int nLoecher;
        // Expected of each result area, not just of the first.
        bool bBegrenzt;
    };
    // The square minus the strip is the row with two areas: 2 by 3 is 6, the strip takes 2 by 1,
    // and pieces of 2 each remain below y = 0 and above y = 1. A square over the apex cuts through
    // the wedge's boundary and leaves no hole, whereas one lying inside leaves one.
    const Fall faelle[] = {
        {"wedge and a square over its apex", quadrant(), Rechteck(-1, -1, 1, 1), false, 1, 1.0, 0, true},
        {"wedge minus a square over its apex", quadrant(), Rechteck(-1, -1, 1, 1), true, 1, unendlich, 0,
         false},
        {"wedge and a square inside", quadrant(), Rechteck(1, 1, 2, 2), false, 1, 1.0, 0, true},
        {"wedge minus a square inside", quadrant(), Rechteck(1, 1, 2, 2), true, 1, unendlich, 1, false},
        {"wedge and a square across one ray", quadrant(), Rechteck(1, -1, 2, 1), false, 1, 1.0, 0, true},
        {"square and a wedge", Rechteck(-1, -1, 1, 1), quadrant(), false, 1, 1.0, 0, true},
        {"square minus a wedge", Rechteck(-1, -1, 1, 1), quadrant(), true, 1, 3.0, 0, true},
        {"half-plane and a square", halbebene(), Rechteck(-1, -1, 1, 1), false, 1, 2.0, 0, true},
        {"half-plane minus a square", halbebene(), Rechteck(-1, -1, 1, 1), true, 1, unendlich, 0, false},
        {"strip and a square", streifen(), Rechteck(-1, -1, 1, 2), false, 1, 2.0, 0, true},
        {"square minus a strip", Rechteck(-1, -1, 1, 2), streifen(), true, 2, 4.0, 0, true},
        {"strip and a square inside", streifen(), Rechteck(0.25, 0.25, 0.75, 0.75), false, 1, 0.25, 0, true},
    };
    // One case at a time, so that a failed case does not hide the others.
    const auto pruefe = [](const Fall& fall)
    {
        // Guards the fixtures: an empty operand would make the cut return 0 and look like a fault
        // of the cutting.
        ASSERT_FALSE(fall.a->IsLeer());
        ASSERT_FALSE(fall.b->IsLeer());
        CRefObjectArray<CFlaeche> ergebnis;
        const int nErgebnis =
            fall.bDifferenz ? fall.a->Differenz(*fall.b, ergebnis) : fall.a->Schnittmenge(*fall.b, ergebnis);
        EXPECT_EQ(nErgebnis, 1);
        EXPECT_TRUE(Endlich(ergebnis));
        // ASSERT returns from this lambda only, so the loop below goes on with the next row.
        ASSERT_EQ(ergebnis.GetSize(), fall.nFlaechen);
        EXPECT_TRUE(SauberVerkettet(ergebnis));
        EXPECT_NEAR(Inhalt(ergebnis), fall.dInhalt, 1e-9);
        EXPECT_EQ(AnzahlLoecher(ergebnis), fall.nLoecher);
        for (int i = 1; i <= ergebnis.GetSize(); ++i)
            EXPECT_EQ(static_cast<bool>(ergebnis.GetAt(i)->IsBegrenzt()), fall.bBegrenzt);
    };
    for (const Fall& fall : faelle)
    {
        // The trace is still in scope while the lambda runs, so failures reported inside it carry
        // the name of the row.
        SCOPED_TRACE(fall.name);
        pruefe(fall);
    }
}
