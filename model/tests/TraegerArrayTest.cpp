/*
 * Checks an array of carrier planes from the outside: sharing or copying its planes, adding up
 * areas, sorting, rebuilding from the result of an area operation, and measuring distances and
 * extents. Level rectangles, one unit high unless told otherwise, keep the expected areas easy to
 * add up by hand. Indices start at 1, and planes are compared as pointers where identity matters
 * and by kind, number or area where it does not. VereinigeFlaechen and BehalteGemeinsames change
 * their first array in place, while SchneideMitFlaeche puts its parts into a separate target.
 */
#include "model/carriers/TraegerArray.h"
#include "model/tests/TraegerTestHilfen.h"

#include "geometry/Ebene.h"
#include "geometry/booleans/KantenFlaeche.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A level carrier plane over the rectangle [x0, x1] × [0, h].
CRefPointer<CTraegerFlaeche> Rechteck(double x0, double x1, double h = 1.0)
{
    return TraegerRechteck(x0, x1, 0.0, h);
}

// The list's pointers keep freshly made planes alive until they are added; from then on the
// array's own references do. Planes already in the array stay, as nothing is emptied first.
CTraegerArray& Mit(CTraegerArray& flaechen, std::initializer_list<CRefPointer<CTraegerFlaeche>> liste)
{
    for (const CRefPointer<CTraegerFlaeche>& p : liste)
        flaechen.Add(p);
    return flaechen;
}
} // namespace

TEST(TraegerArray, TakingOverSharesOrCopiesThePlanes)
{
    CTraegerArray quelle;
    quelle.Add(Rechteck(0, 2));
    quelle.GetAt(1)->SetArt(2, CTraegerFlaeche::kArtWand);
    quelle.GetAt(1)->SetNummer(4);

    CTraegerArray geteilt;
    geteilt.Uebernehme(quelle, FALSE);
    EXPECT_EQ(geteilt.GetAt(1), quelle.GetAt(1));
    EXPECT_TRUE(geteilt.Enthaelt(quelle.GetAt(1)));

    CTraegerArray kopiert;
    kopiert.Uebernehme(quelle, TRUE);
    ASSERT_EQ(kopiert.GetSize(), 1);
    CTraegerFlaeche* pKopie = kopiert.GetAt(1);
    EXPECT_NE(pKopie, quelle.GetAt(1));
    EXPECT_FALSE(kopiert.Enthaelt(quelle.GetAt(1)));
    EXPECT_EQ(pKopie->GetArt(), CTraegerFlaeche::kArtWand);
    EXPECT_EQ(pKopie->GetUnterArt(), 2);
    EXPECT_EQ(pKopie->GetNummer(), 4);
    EXPECT_NEAR(kopiert.GetInhalt(), 2.0, 1e-9);
    // Changing the source after both takeovers tells the two modes apart: the shared entry is the
    // same object and shows 5, while the copy has a number of its own and stays at 4.
    quelle.GetAt(1)->SetNummer(5);
    EXPECT_EQ(geteilt.GetAt(1)->GetNummer(), 5);
    EXPECT_EQ(pKopie->GetNummer(), 4);
}

TEST(TraegerArray, AreasAddUpAndAnEmptyArrayHasNone)
{
    CTraegerArray flaechen;
    EXPECT_EQ(flaechen.GetInhalt(), 0.0);
    EXPECT_EQ(flaechen.GetAussenInhalt(), 0.0);
    flaechen.Add(Rechteck(0, 2));
    flaechen.Add(Rechteck(5, 6, 3));
    // The second rectangle is 3 high, so the sum is 2 × 1 + 1 × 3 = 5. Neither plane has an
    // opening, which is why the outer area comes to the same.
    EXPECT_NEAR(flaechen.GetInhalt(), 5.0, 1e-9);
    EXPECT_NEAR(flaechen.GetAussenInhalt(), 5.0, 1e-9);
}

TEST(TraegerArray, PlanesAreOrderedAlongADirection)
{
    CTraegerArray flaechen;
    CRefPointer<CTraegerFlaeche> pDrei = Rechteck(4, 5);
    CRefPointer<CTraegerFlaeche> pEins = Rechteck(0, 1);
    CRefPointer<CTraegerFlaeche> pZweiA = Rechteck(2, 3);
    CRefPointer<CTraegerFlaeche> pZweiB = Rechteck(2, 3);
    for (CTraegerFlaeche* p : {static_cast<CTraegerFlaeche*>(pDrei), static_cast<CTraegerFlaeche*>(pZweiA),
                               static_cast<CTraegerFlaeche*>(pZweiB), static_cast<CTraegerFlaeche*>(pEins)})
        flaechen.Add(p);
    // The planes go in starting at x = 4, 2 (A), 2 (B) and 0, and come out as 0, 2 (B), 2 (A) and
    // 4. The sort is not stable, so planes level with each other along the direction need not keep
    // the order in which they were added.
    flaechen.SortiereNachRichtung(CPunkt(1, 0, 0));
    EXPECT_EQ(flaechen.GetAt(1), pEins);
    EXPECT_EQ(flaechen.GetAt(4), pDrei);
    EXPECT_EQ(flaechen.GetAt(2), pZweiB) << "the exchange with a smaller plane carries an equal one along";
    EXPECT_EQ(flaechen.GetAt(3), pZweiA);

    // Against the x axis the plane furthest along x comes first. Only the two ends are checked
    // here; the order of the equal pair is left open.
    flaechen.SortiereNachRichtung(CPunkt(-1, 0, 0));
    EXPECT_EQ(flaechen.GetAt(1), pDrei);
    EXPECT_EQ(flaechen.GetAt(4), pEins);
}

TEST(TraegerArray, AResultIsRebuiltAsPlanesOfKind8FacingTheBasePlane)
{
    CRefPointer<CTraegerFlaeche> pBezug = Rechteck(0, 1);
    struct Fall
    {
        // A new plane is turned when this product is below a limit that lies above 0.05 and not
        // above 0.1. A slightly positive 0.05 is therefore still turned and ends at -0.05, while
        // 0.1 stays as it is and -0.5 becomes 0.5.
        double dProdukt;
        bool bGedreht;
    };
    for (const Fall& fall : {Fall{0.05, true}, Fall{0.1, false}, Fall{-0.5, true}, Fall{1.0, false}})
    {
        // A unit square whose normal makes the product with the base plane's normal (0, 0, 1).
        const CPunkt v(0.0, fall.dProdukt, std::sqrt(1.0 - fall.dProdukt * fall.dProdukt));
        // The sides run along (1, 0, 0) and v = (0, p, √(1 - p²)), whose cross product has the z
        // component p. That is exactly the product with the base plane's normal.
        CRefPointer<CTraegerFlaeche> pQuelle =
            TraegerRechteck(0, 1, 0, 1, CPunkt(0, 0, 0), CPunkt(1, 0, 0), v);
        KantenFlaeche teil;
        ASSERT_TRUE(pQuelle->GetKantenFlaeche(teil));
        KantenFlaechenArray ergebnis;
        ergebnis.Add(teil);

        CTraegerArray flaechen;
        flaechen.SetBezugsFlaeche(pBezug);
        // This plane is in the array beforehand, so a count of 1 after the rebuild shows that the
        // result replaces the old planes instead of joining them.
        Mit(flaechen, {Rechteck(5, 6)});
        ASSERT_EQ(flaechen.SetzeAusErgebnis(ergebnis), 1) << fall.dProdukt;
        const CTraegerFlaeche& neu = *flaechen.GetAt(1);
        EXPECT_NEAR(neu.GetNormale()->z, fall.bGedreht ? -fall.dProdukt : fall.dProdukt, 1e-9)
            << fall.dProdukt;
        EXPECT_EQ(neu.GetArt(), CTraegerFlaeche::kArtErgebnis);
        EXPECT_EQ(neu.GetUnterArt(), 0);
    }
}

TEST(TraegerArray, AreaOperationsOnEmptyArraysRunNoBoolean)
{
    // With zero failures asked for, the helper serves only as a counter of the boolean operations
    // that were run.
    FlaechenFehlschlaege fehlschlaege(0);
    CTraegerArray a, b, leer;
    Mit(b, {Rechteck(0, 2)});
    EXPECT_EQ(VereinigeFlaechen(a, b), 1);
    EXPECT_EQ(a.GetAt(1), b.GetAt(1)) << "an empty array takes the other's planes as they are";
    EXPECT_EQ(VereinigeFlaechen(a, leer), 1);
    EXPECT_EQ(BehalteGemeinsames(leer, b), 0);
    // Unlike a union with an empty array, which leaves a as it was, keeping what is common with an
    // empty array empties a.
    EXPECT_EQ(BehalteGemeinsames(a, leer), 0);
    EXPECT_EQ(a.GetSize(), 0) << "nothing is common with no plane";
    CTraegerArray ziel;
    Mit(ziel, {Rechteck(7, 8)});
    // Cutting an empty array, or cutting with a null plane, adds nothing to the target and does
    // not clear it: the rectangle put in before is still its only plane.
    leer.SchneideMitFlaeche(b.GetAt(1), ziel);
    b.SchneideMitFlaeche(nullptr, ziel);
    EXPECT_EQ(ziel.GetSize(), 1);
    EXPECT_EQ(fehlschlaege.GetOperationen(), 0);
}

TEST(TraegerArray, AreaOperationsRebuildFromTheBoolean)
{
    CTraegerArray a, b;
    Mit(a, {Rechteck(0, 2), Rechteck(4, 5)});
    Mit(b, {Rechteck(1, 3)});
    // [0, 2] and [1, 3] merge into [0, 3], and [4, 5] stays apart: two planes with an area of 3 +
    // 1 = 4.
    EXPECT_EQ(VereinigeFlaechen(a, b), 2);
    EXPECT_NEAR(a.GetInhalt(), 4.0, 1e-9);

    CTraegerArray c;
    Mit(c, {Rechteck(0, 2), Rechteck(4, 5)});
    // Only [1, 2] lies in both arrays. The rectangle [4, 5] meets nothing in b and drops out.
    EXPECT_EQ(BehalteGemeinsames(c, b), 1);
    EXPECT_NEAR(c.GetInhalt(), 1.0, 1e-9);
    EXPECT_EQ(c.GetAt(1)->GetArt(), CTraegerFlaeche::kArtErgebnis);

    CTraegerArray teile;
    // The cutting plane need not lie inside the array's planes: [1, 3] and [2, 6] share [2, 3], an
    // area of 1.
    b.SchneideMitFlaeche(Rechteck(2, 6), teile);
    EXPECT_EQ(teile.GetSize(), 1);
    EXPECT_NEAR(teile.GetInhalt(), 1.0, 1e-9);
}

TEST(TraegerArray, AFailedBooleanLeavesTheTargetAndIsTold)
{
    FMeldungen meldungen;
    FlaechenFehlschlaege fehlschlaege(3);
    CTraegerArray a, b;
    Mit(a, {Rechteck(0, 2)});
    Mit(b, {Rechteck(1, 3)});
    CTraegerFlaeche* pVorher = a.GetAt(1);
    // The three operations use up the three failures. The returned 1 is the count of planes still
    // in a, so a failed intersection can be told from a truly empty one, which would give 0 and
    // clear a.
    EXPECT_EQ(VereinigeFlaechen(a, b), 1);
    EXPECT_EQ(BehalteGemeinsames(a, b), 1);
    CTraegerArray ziel;
    b.SchneideMitFlaeche(pVorher, ziel);
    EXPECT_EQ(a.GetAt(1), pVorher);
    EXPECT_EQ(ziel.GetSize(), 0);
    EXPECT_EQ(fehlschlaege.GetOperationen(), 3);
    EXPECT_EQ(meldungen.m_nMeldungen, 3);
}

TEST(TraegerArray, TheDistanceRangeSpansEveryCornerAndPlanesWithoutOutlineGiveNone)
{
    const CEbene hoehe1(CPunkt(0, 0, 1), 1.0);
    const CPunkt x(1, 0, 0), z(0, 0, 1);
    // These start values show that the results are left untouched as long as the answer is FALSE.
    double dMin = 42.0, dMax = 43.0;

    CTraegerArray flaechen;
    EXPECT_FALSE(flaechen.GetAbstandsBereich(dMin, dMax, hoehe1));
    flaechen.Add(CRefPointer<CTraegerFlaeche>(new CTraegerFlaeche));
    EXPECT_FALSE(flaechen.GetAbstandsBereich(dMin, dMax, hoehe1));
    EXPECT_EQ(dMin, 42.0);
    EXPECT_EQ(dMax, 43.0);

    flaechen.Add(TraegerRechteck(0, 1, 3, 5, CPunkt(0, 0, 0), x, z));
    ASSERT_TRUE(flaechen.GetAbstandsBereich(dMin, dMax, hoehe1));
    // The upright rectangle spans z = 3 to 5, and measured from the level z = 1 that is 2 to 4. A
    // range merely widened from the values passed in would have kept 43 as its maximum.
    EXPECT_NEAR(dMin, 2.0, 1e-9) << "set from the first plane that answers";
    EXPECT_NEAR(dMax, 4.0, 1e-9);
    flaechen.Add(TraegerRechteck(0, 1, 0, 0.5, CPunkt(0, 0, 0), x, z));
    ASSERT_TRUE(flaechen.GetAbstandsBereich(dMin, dMax, hoehe1));
    // Distances carry a sign: the corners at z = 0 lie one below the level, so the minimum drops
    // to -1 while the maximum stays.
    EXPECT_NEAR(dMin, -1.0, 1e-9);
    EXPECT_NEAR(dMax, 4.0, 1e-9);
}

TEST(TraegerArray, ExtentsAreTakenFromTheBasePlanesReferencePoint)
{
    double x0 = 9, x1 = 9, y0 = 9, y1 = 9;
    CTraegerArray flaechen;
    EXPECT_FALSE(flaechen.GetAusdehnung(x0, x1, y0, y1));
    // In contrast to the distance range, a FALSE here does overwrite the results, with zeros.
    EXPECT_EQ(x0, 0.0);
    EXPECT_EQ(x1, 0.0);
    EXPECT_EQ(y0, 0.0);
    EXPECT_EQ(y1, 0.0);

    // The corners furthest back and forth along x are (0, 0) and (4, 1), and (10, 5) and (12, 6).
    CRefPointer<CTraegerFlaeche> pBasis = TraegerVieleck({{0, 0, 0}, {4, 1, 0}, {3, 3, 0}, {1, 2, 0}});
    CRefPointer<CTraegerFlaeche> pDreieck = TraegerVieleck({{10, 5, 0}, {12, 6, 0}, {11, 8, 0}});
    pBasis->SetBezugspunkt(CPunkt(1, 1, 0));
    pDreieck->SetBezugspunkt(CPunkt(7, 7, 7));
    flaechen.Add(pBasis);
    flaechen.Add(pDreieck);

    ASSERT_TRUE(flaechen.GetAusdehnung(x0, x1, y0, y1));
    EXPECT_NEAR(x0, 0.0, 1e-9) << "without base plane the origin is the reference point";
    EXPECT_NEAR(x1, 12.0, 1e-9);
    EXPECT_NEAR(y0, 0.0, 1e-9);
    // The y range comes from the corners that are extreme along x, not from the highest corner:
    // (12, 6) gives 6, although the triangle reaches y = 8 at (11, 8).
    EXPECT_NEAR(y1, 6.0, 1e-9);

    flaechen.SetBezugsFlaeche(pBasis);
    ASSERT_TRUE(flaechen.GetAusdehnung(x0, x1, y0, y1));
    // Measured from the base plane's point (1, 1), both ranges shift by one: x from 0..12 to
    // -1..11 and y from 0..6 to -1..5. The triangle's own point (7, 7, 7) has no part in it.
    EXPECT_NEAR(x0, -1.0, 1e-9);
    EXPECT_NEAR(x1, 11.0, 1e-9);
    EXPECT_NEAR(y0, -1.0, 1e-9);
    EXPECT_NEAR(y1, 5.0, 1e-9);
    EXPECT_EQ(pDreieck->GetBezugspunkt(), CPunkt(7, 7, 7)) << "each plane keeps its own reference point";
}

TEST(TraegerArray, AnArrayMadeFromASetTakesItsBasePlaneAndPlanes)
{
    CTraegerArray quelle;
    quelle.Add(Rechteck(0, 2));
    quelle.Add(Rechteck(3, 4));
    quelle.SetBezugsFlaeche(quelle.GetAt(1));

    CTraegerArray geteilt(quelle, FALSE);
    EXPECT_EQ(geteilt.GetBezugsFlaeche(), quelle.GetAt(1));
    ASSERT_EQ(geteilt.GetSize(), 2);
    EXPECT_EQ(geteilt.GetAt(2), quelle.GetAt(2));

    // Copying applies to the planes in the array only. The base plane remains the source's object,
    // so it must not be looked for by pointer among the copied planes.
    CTraegerArray kopiert(quelle, TRUE);
    EXPECT_EQ(kopiert.GetBezugsFlaeche(), quelle.GetAt(1)) << "the base plane is the source's, not a copy";
    ASSERT_EQ(kopiert.GetSize(), 2);
    EXPECT_NE(kopiert.GetAt(2), quelle.GetAt(2));
    EXPECT_NEAR(kopiert.GetInhalt(), 3.0, 1e-9);
}
