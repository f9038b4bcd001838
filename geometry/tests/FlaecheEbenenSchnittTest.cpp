// Cutting an area with a plane through its polygon of corners: crossing points, rebuilt rings,
// holes kept or opened, and the areas that remain on the plane's non-positive side.
#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/areas/Poligon.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <set>
#include <vector>

namespace
{
CRefObjectArray<CFlaeche> Schneide(CFlaeche& f, const CEbene& ebene)
{
    CRefObjectArray<CFlaeche> ergebnis;
    SchneidePoligonMitEbene(ebene, &f, ergebnis);
    return ergebnis;
}

// Whether the area's outer corners are the given points, in any order.
::testing::AssertionResult HatEcken(const CFlaeche& f, std::vector<CPunkt> soll)
{
    const CKurve* k = f.GetAussenKurve();
    // An area without an outer curve is reported as 0 corners. Past this check the two counts
    // agree, so with an empty list of expected points the loop is not entered and soll.front() has
    // an element whenever it is read.
    if (k == nullptr || k->GetAnzahlKanten() != static_cast<int>(soll.size()))
        return ::testing::AssertionFailure() << (k ? k->GetAnzahlKanten() : 0) << " corners";
    for (int i = 1; i <= k->GetAnzahlKanten(); ++i)
    {
        bool bGefunden = false;
        for (const CPunkt& p : soll)
            bGefunden = bGefunden || PunktNahe(*k->GetKante(i)->GetAnfangsPunkt(), p, 1e-9);
        if (!bGefunden)
            return PunktNahe(*k->GetKante(i)->GetAnfangsPunkt(), soll.front(), 1e-9)
                   << " is no expected corner";
    }
    return ::testing::AssertionSuccess();
}
} // namespace

TEST(FlaecheEbenenSchnitt, UprightSquareCutAtMidHeight)
{
    const auto f = FlaecheAus({{0, 0, -1}, {1, 0, -1}, {1, 0, 1}, {0, 0, 1}});
    Poligon poligon(f);
    // Four corners, and the first one again as the ring's closing entry. Schlusspunkt marks that
    // entry, and RingAnfang leads back to the position of the ring's first corner, here 1.
    ASSERT_EQ(poligon.GetSize(), 5);
    EXPECT_EQ(poligon.GetEckinfo(5).Schlusspunkt, 1);
    EXPECT_EQ(poligon.GetEckinfo(5).RingAnfang, 1);
    EXPECT_EQ(poligon.GetEckinfo(2).Index, 2);
    // Pointer equality: the polygon refers to the area's own point objects, not to copies.
    EXPECT_EQ(poligon.GetAt(2), f->GetKante(2, FALSE)->GetAnfangsPunkt());

    poligon.SchneideMitEbene(CEbene(CPunkt(0, 0, 1), 0.0));
    // A crossing corner comes from no edge of the area, so a null Kante tells it from the original
    // corners. It may stand in the sequence several times; the set counts objects, one at (1, 0,
    // 0) and one at (0, 0, 0).
    std::set<const CObjPunkt*> kreuzungen;
    for (int i = 1; i <= poligon.GetSize(); ++i)
        if (poligon.GetEckinfo(i).Kante == nullptr)
            kreuzungen.insert(poligon.GetAt(i));
    ASSERT_EQ(kreuzungen.size(), 2u);
    // A rebuilt ring starts and ends with the same corner object.
    EXPECT_EQ(poligon.GetAt(1), poligon.GetAt(poligon.GetSize()));

    CRefObjectArray<CFlaeche> ergebnis;
    poligon.ErzeugeFlaechen(ergebnis);
    ASSERT_EQ(ergebnis.GetSize(), 1);
    const CFlaeche& unten = *ergebnis.GetAt(1);
    EXPECT_TRUE(HatEcken(unten, {{0, 0, -1}, {1, 0, -1}, {1, 0, 0}, {0, 0, 0}}));
    EXPECT_NEAR(unten.GetInhalt(), 1.0, 1e-9);
    EXPECT_TRUE(PunktNahe(*unten.GetNormale(), *f->GetNormale(), 1e-9));
}

TEST(FlaecheEbenenSchnitt, WhatRemainsBelowThePlane)
{
    struct Fall
    {
        const char* name;
        std::initializer_list<CPunkt> ecken;
        CEbene ebene;
        std::vector<double> inhalte;
    };
    // Copying an initializer_list copies no elements, so the table entries below refer to the
    // points of this named list, which has to live as long as the table. The outline is a 3 × 3
    // square less a 1 × 2 notch, area 7.
    const std::initializer_list<CPunkt> u = {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {2, 3, 0},
                                             {2, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}};
    // The cut keeps the points with n·p ≤ D. The normal (0, −1, 0) with −2 thus keeps y ≥ 2, the
    // two 1 × 1 leg ends, while y ≤ 2 leaves the 3 × 1 base and two 1 × 1 pieces of leg, together
    // 5.
    const Fall faelle[] = {
        {"wholly above", {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}}, CEbene(CPunkt(0, 0, 1), 0.5), {}},
        {"wholly below", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, CEbene(CPunkt(0, 0, 1), 0.5), {0.5}},
        {"U cut across its base", u, CEbene(CPunkt(0, 1, 0), 0.5), {1.5}},
        {"U cut across both legs", u, CEbene(CPunkt(0, -1, 0), -2.0), {1.0, 1.0}},
        {"U keeping its lower part", u, CEbene(CPunkt(0, 1, 0), 2.0), {5.0}},
        {"empty plane leaves it whole", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, CEbene(), {0.5}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        const auto f = FlaecheAus(fall.ecken);
        const CRefObjectArray<CFlaeche> ergebnis = Schneide(*f, fall.ebene);
        ASSERT_EQ(ergebnis.GetSize(), static_cast<int>(fall.inhalte.size()));
        for (int i = 0; i < ergebnis.GetSize(); ++i)
            EXPECT_NEAR(ergebnis.GetAt(i + 1)->GetInhalt(), fall.inhalte[i], 1e-9);
    }
}

TEST(FlaecheEbenenSchnitt, CornerOnThePlaneCountsAsBelow)
{
    // The pentagon's corners (1,0,0) and (0,0,0) lie on the plane; only its tip is above.
    const auto f = FlaecheAus({{0, 0, -1}, {1, 0, -1}, {1, 0, 0}, {0.5, 0, 1}, {0, 0, 0}});
    Poligon poligon(f);
    // With (1, 0, 0) and (0, 0, 0) taken as below, the crossings fall on the two edges of the tip
    // and coincide with these corners. The result still has four corners, so the doubled points
    // must not survive as edges of length 0.
    poligon.SchneideMitEbene(CEbene(CPunkt(0, 0, 1), 0.0));
    std::set<const CObjPunkt*> kreuzungen;
    for (int i = 1; i <= poligon.GetSize(); ++i)
        if (poligon.GetEckinfo(i).Kante == nullptr)
        {
            kreuzungen.insert(poligon.GetAt(i));
            EXPECT_NEAR(poligon.GetAt(i)->z, 0.0, 1e-12);
        }
    EXPECT_EQ(kreuzungen.size(), 2u);
    CRefObjectArray<CFlaeche> ergebnis;
    poligon.ErzeugeFlaechen(ergebnis);
    ASSERT_EQ(ergebnis.GetSize(), 1);
    EXPECT_TRUE(HatEcken(*ergebnis.GetAt(1), {{0, 0, -1}, {1, 0, -1}, {1, 0, 0}, {0, 0, 0}}));
}

TEST(FlaecheEbenenSchnitt, HolesStayOrOpenUp)
{
    struct Fall
    {
        const char* name;
        CEbene ebene;
        double dInhalt;
        int nLoecher;
    };
    // The 4 × 4 square less the 2 × 2 hole is 12. Cut at x = 3.5 it is 14 − 4 = 10 with the hole
    // untouched; cut at x = 2 it is 8 − 2 = 6, and half of the hole becomes a notch in the
    // outline, which leaves one curve.
    const Fall faelle[] = {
        {"plane far away keeps the hole", CEbene(CPunkt(0, 0, 1), 5.0), 12.0, 1},
        {"cut beside the hole keeps it", CEbene(CPunkt(1, 0, 0), 3.5), 10.0, 1},
        {"cut through the hole opens it", CEbene(CPunkt(1, 0, 0), 2.0), 6.0, 0},
        {"the other side", CEbene(CPunkt(-1, 0, 0), -2.0), 6.0, 0},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        const auto f = Rechteck(0, 0, 4, 4);
        AddLoch(*f, {{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}});
        const CRefObjectArray<CFlaeche> ergebnis = Schneide(*f, fall.ebene);
        ASSERT_EQ(ergebnis.GetSize(), 1);
        EXPECT_NEAR(ergebnis.GetAt(1)->GetInhalt(), fall.dInhalt, 1e-9);
        EXPECT_EQ(ergebnis.GetAt(1)->GetAnzahlKurven(), 1 + fall.nLoecher);
    }
}

TEST(FlaecheEbenenSchnitt, EmptyPolygonMakesNoArea)
{
    const CRefPointer<CFlaeche> leer(new CFlaeche);
    Poligon poligon(leer);
    EXPECT_EQ(poligon.GetSize(), 0);
    poligon.SchneideMitEbene(CEbene(CPunkt(0, 0, 1), 0.0));
    CRefObjectArray<CFlaeche> ergebnis;
    poligon.ErzeugeFlaechen(ergebnis);
    EXPECT_EQ(ergebnis.GetSize(), 0);
}

TEST(FlaecheEbenenSchnitt, HoleTouchingTheBoundaryStaysAHole)
{
    // The hole's first corner is the outer corner (0,0).
    const auto f = Rechteck(0, 0, 4, 4);
    AddLoch(*f, {{0, 0, 0}, {1, 2, 0}, {2, 1, 0}});
    ASSERT_NEAR(f->GetInhalt(), 14.5, 1e-9);
    // The cut at x = 3 misses the hole, whose area is 1.5, so 12 − 1.5 = 10.5 remains. Joining the
    // rings because two corners coincide at (0, 0) would lose the second curve.
    const CRefObjectArray<CFlaeche> ergebnis = Schneide(*f, CEbene(CPunkt(1, 0, 0), 3.0));
    ASSERT_EQ(ergebnis.GetSize(), 1);
    EXPECT_EQ(ergebnis.GetAt(1)->GetAnzahlKurven(), 2);
    EXPECT_NEAR(ergebnis.GetAt(1)->GetInhalt(), 10.5, 1e-9);
}

TEST(FlaecheEbenenSchnitt, ARingWithoutItsClosingCornerIsClosedAtTheEnd)
{
    // Each ring ends in its closing corner; a sequence whose last ring lost it must keep that ring.
    const auto f = Rechteck(0, 0, 4, 4);
    AddLoch(*f, {{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}});
    Poligon poligon(f);
    // Two rings of four corners with a closing entry each; entry 10 closes the hole. Were the
    // unfinished ring dropped, the area would come out as 16 instead of 12.
    ASSERT_EQ(poligon.GetSize(), 10);
    ASSERT_EQ(poligon.GetEckinfo(10).Schlusspunkt, 1);
    poligon.RemoveAt(10);
    CRefObjectArray<CFlaeche> ergebnis;
    poligon.ErzeugeFlaechen(ergebnis);
    ASSERT_EQ(ergebnis.GetSize(), 1);
    EXPECT_EQ(ergebnis.GetAt(1)->GetAnzahlKurven(), 2);
    EXPECT_NEAR(ergebnis.GetAt(1)->GetInhalt(), 12.0, 1e-9);
}
