// Building areas from point lists, curves, a plane and loops of edges, with the degenerate inputs
// that must leave an area unchanged.
#include "geometry/areas/Flaeche.h"
#include "geometry/areas/RingFlaechen.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <initializer_list>
#include <vector>

namespace
{
// A square of side 4, counter-clockwise seen from +z: area 16, normal (0,0,1). The expected values
// below rest on this order.
const CPunkt A(0, 0, 0), B(4, 0, 0), C(4, 4, 0), D(0, 4, 0);

struct AufbauFixture : ::testing::Test
{
    // The set must be declared before f, since members are initialised in order of declaration and
    // f is built with it.
    CRefPointer<CGeoSet> set{new CGeoSet};
    CRefPointer<CFlaeche> f{new CFlaeche(set)};

    // A closed or open curve on the fixture's set.
    CRefPointer<CKurve> Kurve(std::initializer_list<CPunkt> punkte, BOOL bSchliessen)
    {
        return KurveDurch(set, punkte, bSchliessen);
    }
    // Segments of the set along the points, closed back to the first.
    CObjKanteArray Schleife(std::initializer_list<CPunkt> punkte, BOOL bSchliessen = TRUE)
    {
        const std::vector<CPunkt> p(punkte);
        CObjKanteArray kanten;
        // A closed chain has as many edges as points, an open one has one fewer. With four points
        // the modulo makes the last edge run from p[3] back to p[0].
        const std::size_t n = bSchliessen ? p.size() : p.size() - 1;
        for (std::size_t i = 0; i < n; ++i)
            kanten.Add(set->ShareStrecke(p[i], p[(i + 1) % p.size()]));
        return kanten;
    }
};
} // namespace

TEST_F(AufbauFixture, PointArraysDropRepeatsInEitherDirection)
{
    // A stands twice at the start, so five points must give four edges, not five with one of
    // length zero.
    const CPunkt punkte[] = {A, A, B, C, D};
    for (const bool bVorwaerts : {true, false})
    {
        const CRefPointer<CFlaeche> g(new CFlaeche);
        ASSERT_TRUE(g->SetPunkteArray(punkte, 5, bVorwaerts, true, 0)) << bVorwaerts;
        EXPECT_EQ(g->GetAussenKurve()->GetAnzahlKanten(), 4);
        EXPECT_NEAR(g->GetInhalt(), 16.0, 1e-12);
        EXPECT_TRUE(g->IsBegrenzt());
        // Reading the points backwards turns the normal to -z, while the area stays positive at
        // 16.
        EXPECT_NEAR(g->GetNormale()->z, bVorwaerts ? 1.0 : -1.0, 1e-12);
        // Built once, the area refuses to be built again until its owner clears the bit.
        EXPECT_FALSE(g->SetPunkteArray(punkte, 5, bVorwaerts, true, 0));
    }
}

TEST_F(AufbauFixture, DirectionsAtTheEndsMakeAnUnboundedAreaAndInnerPointsArePositions)
{
    // This corner is off in two ways: it lies 0.5 above the plane of the others and is marked as a
    // direction. The call has to correct both.
    CPunkt innen(4, 0, 0.5);
    innen.SetPosition(FALSE);
    CPunkt punkte[] = {Richtung(-1, 0, 0), A, innen, C, Richtung(0, 1, 0)};
    // The call takes pointers and writes through them, so its corrections can be read from punkte
    // afterwards.
    std::vector<CPunkt*> zeiger;
    for (CPunkt& p : punkte)
        zeiger.push_back(&p);
    ASSERT_TRUE(f->SetPunkteZeiger(zeiger.data(), 5, true, false, 0));
    EXPECT_TRUE(f->IsUnbegrenzt() || f->IsOffen());
    EXPECT_TRUE(punkte[2].IsPosition());
    // Only inner points are turned into positions; the first and last entry stay directions,
    // because they stand for the rays to infinity.
    EXPECT_FALSE(punkte[0].IsPosition());
    // Every point was moved into the plane of the polygon.
    for (const CPunkt& p : punkte)
        EXPECT_NEAR(p.IsPosition() ? f->GetEbene()->Abstand(p) : 0.0, 0.0, 1e-9);
}

TEST_F(AufbauFixture, WedgesBoundedByRaysLieLeftOfTheirRaysSeenFromAbove)
{
    struct Fall
    {
        const char* name;
        CPunkt spitze, dEin, dAus;
    };
    // The boundary comes in along dEin and leaves along dAus. (0,-1) followed by (1,0) is a left
    // turn and encloses a quarter plane; (0,1) followed by (1,0) turns right and leaves three
    // quarters. In the last two rows a direction has the same numbers as the apex and must not be
    // dropped as a repeated point.
    const Fall faelle[] = {
        {"convex", CPunkt(0, 0, 0), Richtung(0, -1, 0), Richtung(1, 0, 0)},
        {"reflex", CPunkt(0, 0, 0), Richtung(0, 1, 0), Richtung(1, 0, 0)},
        {"a ray with the apex's coordinates", CPunkt(1, 0, 0), Richtung(1, 0, 0), Richtung(0, 1, 0)},
        {"a ray out with the apex's coordinates", CPunkt(0, 1, 0), Richtung(-1, 0, 0), Richtung(0, 1, 0)},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        const auto keil = Keil(fall.spitze, fall.dEin, fall.dAus);
        ASSERT_TRUE(keil->IsGeometrieGesetzt());
        EXPECT_TRUE(keil->IsUnbegrenzt());
        ASSERT_EQ(keil->GetAussenKurve()->GetAnzahlKanten(), 2);
        // The reflex wedge must face up as well, although the turn at its apex taken alone would
        // give -z.
        EXPECT_TRUE(PunktNahe(*keil->GetNormale(), CPunkt(0, 0, 1)));
    }
}

TEST_F(AufbauFixture, DegenerateInputLeavesTheAreaAsItWas)
{
    // Three points on the x axis span no plane, so neither a plane nor a curve may remain after
    // the refusal.
    const CPunkt gerade[] = {A, B, CPunkt(8, 0, 0)};
    EXPECT_FALSE(f->SetPunkteArray(gerade, 3, true, true, 0));
    EXPECT_EQ(f->GetObjEbene(), nullptr);
    EXPECT_EQ(f->GetAnzahlKurven(), 0);

    // The third point runs back between the first two: the loop closes but encloses nothing. The
    // same points serve as a hole further down.
    CRefObjectArray<CObjPunkt> flach;
    for (const CPunkt& p : {A, B, CPunkt(2, 0, 0)})
        flach.Add(new CObjPunkt(p));
    EXPECT_FALSE(f->SetPunkte(flach));
    EXPECT_EQ(f->GetAnzahlKurven(), 0);

    EXPECT_FALSE(f->SetEbene(CEbene(), 0));
    EXPECT_EQ(f->GetAnzahlKurven(), 0);

    // Nor does a hole without an area.
    const CPunkt quadrat[] = {A, B, C, D};
    ASSERT_TRUE(f->SetPunkteArray(quadrat, 4, true, true, 0));
    // The refused hole must not leave a curve behind: the count stays at the outer curve alone,
    // and the area at 16.
    EXPECT_FALSE(f->AddLochAusPunkten(flach));
    EXPECT_EQ(f->GetAnzahlKurven(), 1);
    EXPECT_NEAR(f->GetInhalt(), 16.0, 1e-12);
}

TEST_F(AufbauFixture, AWholePlane)
{
    ASSERT_TRUE(f->SetEbene(CEbene(CPunkt(0, 0, 1), 2.0), 0));
    EXPECT_TRUE(f->IsOffen());
    EXPECT_EQ(f->GetInhalt(), CFlaeche::dUnendlich);
    // A whole plane still has its outer curve, but one without edges, so code that walks the
    // curves can't assume a first edge.
    EXPECT_EQ(f->GetAnzahlKurven(), 1);
    EXPECT_EQ(f->GetAnzahlKanten(), 0);
    // The value is the signed distance of the origin from z = 2, that is 0 - 2.
    EXPECT_NEAR(f->GetUrsprungsAbstand(), -2.0, 1e-12);
}

TEST_F(AufbauFixture, CurvesBecomeTheAreasCurves)
{
    CRefObjectArray<CKurve> kurven;
    kurven.Add(Kurve({A, B, C, D}, TRUE));
    // The hole runs clockwise, against the outer curve; the area is 16 - 1 = 15.
    kurven.Add(Kurve({CPunkt(1, 1, 0), CPunkt(1, 2, 0), CPunkt(2, 2, 0), CPunkt(2, 1, 0)}, TRUE));
    ASSERT_TRUE(f->SetKurven(kurven, nullptr, 1, 0, 0));
    // The area takes over the curve objects themselves and enters itself as their owner area.
    // Curves and these arrays count from 1.
    EXPECT_EQ(f->GetKurve(1), kurven.GetAt(1));
    EXPECT_EQ(f->GetKurve(2)->GetFlaeche(), f);
    EXPECT_NEAR(f->GetInhalt(), 15.0, 1e-12);
    EXPECT_TRUE(f->IsBegrenzt());
    EXPECT_TRUE(PunktNahe(*f->GetNormale(), CPunkt(0, 0, 1)));

    // An open outer curve leaves the area infinite; without an area and a plane nothing is kept.
    const CRefPointer<CFlaeche> offen(new CFlaeche(set));
    CRefObjectArray<CKurve> linie;
    linie.Add(Kurve({A, B, C}, FALSE));
    // Three corners would span a plane, but the chain A, B, C isn't closed and no plane is passed
    // in, so the curve isn't kept.
    EXPECT_FALSE(offen->SetKurven(linie, nullptr, 1, 0, 0));
    EXPECT_EQ(offen->GetAnzahlKurven(), 0);
    CRefObjectArray<CKurve> leer;
    // An empty list isn't an error: the call succeeds with nothing to add.
    EXPECT_TRUE(offen->SetKurven(leer, nullptr, 1, 0, 0));
}

TEST_F(AufbauFixture, OneCurveHandsItsEdgesToTheOuterCurve)
{
    const auto k = Kurve({A, B, C, D}, TRUE);
    ASSERT_TRUE(f->SetKurve(*k, nullptr, 0));
    EXPECT_EQ(f->GetAussenKurve()->GetAnzahlKanten(), 4);
    // In contrast to SetKurven, the area builds an outer curve of its own and takes only the edges
    // from k.
    EXPECT_NE(f->GetAussenKurve(), k);
    EXPECT_NEAR(f->GetInhalt(), 16.0, 1e-12);
    EXPECT_TRUE(f->GetAussenKurve()->IsEben());

    const auto linie = Kurve({A, B}, FALSE);
    const CRefPointer<CFlaeche> g(new CFlaeche(set));
    // A single segment determines no plane, and none may be left set after the failure.
    EXPECT_FALSE(g->SetKurve(*linie, nullptr, 0));
    EXPECT_EQ(g->GetObjEbene(), nullptr);
}

TEST_F(AufbauFixture, EdgeLoopsGiveAnOuterCurveAndHoles)
{
    CObjKanteArray kanten = Schleife({A, B, C, D});
    // The hole's edges come in any direction; one of them turned round.
    CObjKanteArray loch = Schleife({CPunkt(1, 1, 0), CPunkt(1, 2, 0), CPunkt(2, 2, 0), CPunkt(2, 1, 0)});
    // With one edge reversed, the loop can't be followed from end to start alone; SetKanten has to
    // join edges at either end.
    loch.GetAt(2)->Umdrehen();
    // Inserting behind the upper bound appends the hole, so one array holds both loops with
    // nothing to mark where the second begins.
    kanten.InsertAt(kanten.GetUpperBound() + 1, &loch);
    ASSERT_TRUE(f->SetKanten(kanten, true, 0));
    ASSERT_EQ(f->GetAnzahlKurven(), 2);
    EXPECT_NEAR(f->GetInhalt(), 15.0, 1e-12);
    EXPECT_TRUE(f->IsBegrenzt());
    EXPECT_TRUE(f->IsGeometrieGesetzt());

    const CRefPointer<CFlaeche> g(new CFlaeche(new CGeoSet));
    CObjKanteArray offen = Schleife({A, B, C, D});
    // Three points without closing give two edges that form no loop.
    CObjKanteArray stueck = Schleife({CPunkt(1, 1, 0), CPunkt(1, 2, 0), CPunkt(2, 2, 0)}, FALSE);
    offen.InsertAt(offen.GetUpperBound() + 1, &stueck);
    EXPECT_FALSE(g->SetKanten(offen, true, 0));
    // This failure leaves a trace: one curve without edges and an area of 0, although the outer
    // square alone would have been complete.
    EXPECT_EQ(g->GetAnzahlKurven(), 1);
    EXPECT_EQ(g->GetAnzahlKanten(), 0);
    EXPECT_EQ(g->GetInhalt(), 0.0);
}

TEST_F(AufbauFixture, EdgesMeetInEitherDirection)
{
    const CRefPointer<CObjKante> ab(new CObjKante(A, B)), bc(new CObjKante(B, C)), cb(new CObjKante(C, B)),
        ad(new CObjKante(A, D)), da(new CObjKante(D, A));
    // bErste tells that the first edge touches with its start, bZweite that the second touches
    // with its end. AB and CB share B, the end of both, which gives false and true. Both flags
    // false with a connection is the plain case of one edge following the other.
    struct Fall
    {
        CObjKante *e1, *e2;
        BOOL bVerbunden;
        bool bErste, bZweite;
    } faelle[] = {
        {ab, bc, TRUE, false, false}, {ab, cb, TRUE, false, true},   {ab, ad, TRUE, true, false},
        {ab, da, TRUE, true, true},   {bc, ad, FALSE, false, false},
    };
    for (const Fall& fall : faelle)
    {
        // Both start as true, so the rows expecting false show that the flags are written, even
        // when the edges don't meet.
        bool bErste = true, bZweite = true;
        EXPECT_EQ(CFlaeche::KantenVerbunden(fall.e1, fall.e2, bErste, bZweite), fall.bVerbunden);
        EXPECT_EQ(bErste, fall.bErste);
        EXPECT_EQ(bZweite, fall.bZweite);
    }
}

TEST_F(AufbauFixture, OneLoopOfEdgesIsAppended)
{
    CObjKanteArray kanten = Schleife({A, B, C, D});
    std::vector<CObjKante*> zeiger;
    // CObjKanteArray counts from 1, the plain pointer array handed over counts from 0.
    for (int i = 1; i <= 4; ++i)
        zeiger.push_back(kanten.GetAt(i));
    ASSERT_TRUE(f->SetKantenZeiger(zeiger.data(), 4, nullptr));
    // The status is compared as a whole, so no further bit may be set besides these two.
    EXPECT_EQ(f->GetStatus(), CFlaeche::StatusBegrenzt | CFlaeche::StatusGeometrie);
    EXPECT_NEAR(f->GetInhalt(), 16.0, 1e-12);
    EXPECT_EQ(f->GetKante(1, TRUE)->GetKurveVorwaerts(), static_cast<CRefObject*>(f->GetAussenKurve()));

    // Two edges in one straight line: no plane, hence no curve may be appended.
    CObjKanteArray gerade = Schleife({A, B, CPunkt(8, 0, 0)}, FALSE);
    CObjKante* linie[] = {gerade.GetAt(1), gerade.GetAt(2)};
    const CRefPointer<CFlaeche> g(new CFlaeche(set));
    EXPECT_FALSE(g->SetKantenZeiger(linie, 2, nullptr));
    EXPECT_EQ(g->GetAnzahlKurven(), 0);
}

TEST(FlaechenAusRingen, AHoleTouchingItsFacesBoundaryFindsTheFace)
{
    const auto ring = [](std::initializer_list<CPunkt> punkte)
    {
        CRing r(1);
        for (const CPunkt& p : punkte)
            r.Add(new CObjPunkt(p));
        return r;
    };
    struct Fall
    {
        const char* name;
        CRing loch;
        int nFehler;
    };
    // The second hole joins the midpoints of the square's sides. None of its corners lies strictly
    // inside, so looking at corners alone can't settle whether it belongs to the face. All three
    // holes run clockwise about +z, against the face.
    const Fall faelle[] = {
        {"first corner on the boundary", ring({{2, 0, 0}, {1, 2, 0}, {3, 2, 0}}), 0},
        {"every corner on the boundary", ring({{2, 0, 0}, {0, 2, 0}, {2, 4, 0}, {4, 2, 0}}), 0},
        {"outside the face", ring({{5, 1, 0}, {5, 2, 0}, {6, 1, 0}}), 1},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        std::vector<CRing> ringe{ring({A, B, C, D}), fall.loch};
        CRefObjectArray<CFlaeche> flaechen;
        // The result counts the holes that found no face. Such a hole is left out, but the face
        // itself is still built, with its outer curve only.
        EXPECT_EQ(BaueFlaechenAusRingen(ringe, CPunkt(0, 0, 1), [] { return new CFlaeche; }, flaechen),
                  fall.nFehler);
        ASSERT_EQ(flaechen.GetSize(), 1);
        EXPECT_EQ(flaechen.GetAt(1)->GetAnzahlKurven(), fall.nFehler == 0 ? 2 : 1);
    }
}

// An area handed to the polygon booleans as a face and built back from it keeps its loops and size;
// each cut edge names the edge it came from.
TEST(FlaecheKantenFlaeche, RoundTripThroughAFace)
{
    const auto quelle = Rechteck(0, 0, 4, 4);
    AddLoch(*quelle, {{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}});
    KantenFlaeche flaeche;
    ASSERT_EQ(quelle->GetKantenFlaeche(flaeche), 1);
    ASSERT_EQ(flaeche.GetSize(), 2);
    for (int l = 0; l < 2; ++l)
    {
        ASSERT_EQ(flaeche.GetAt(l)->GetSize(), 4);
        // The face counts its loops and edges from 0, the area its curves and edges from 1; hence
        // l + 1 and GetKante(1) for the same edge.
        const CSchnittKante& k = *flaeche.GetAt(l)->GetAt(0);
        ASSERT_EQ(k.GetQuellKanten().size(), 1u);
        // The source is the edge object itself, not an equal copy, so a result can be traced back
        // to its area.
        EXPECT_EQ(k.GetQuellKanten()[0], quelle->GetKurve(l + 1)->GetKante(1, TRUE));
    }

    const CRefPointer<CFlaeche> ziel(new CFlaeche);
    ASSERT_EQ(ziel->SetAusFlaeche(flaeche, 0), 1);
    EXPECT_EQ(ziel->GetAnzahlKurven(), 2);
    // 16 - 1 = 15 shows that the inner loop came back as a hole and not as added area.
    EXPECT_NEAR(ziel->GetInhalt(), 15.0, 1e-9);
    EXPECT_TRUE(PunktNahe(*ziel->GetNormale(), *quelle->GetNormale()));
    // DataTransfer accepts an area whose geometry is already set, which SetAusFlaeche refuses with
    // 0.
    EXPECT_EQ(ziel->DataTransfer(flaeche), 1);
    // Built once, it refuses until its owner clears the geometry.
    EXPECT_EQ(ziel->SetAusFlaeche(flaeche, 0), 0);
    // The area here is fresh, so this 0 comes from the face having no loops, not from geometry set
    // earlier.
    EXPECT_EQ(CFlaeche().SetAusFlaeche(KantenFlaeche(), 0), 0);
}
