// Curves of shared model edges: building, reading in their own direction, sharing with a
// neighbour, editing, joining, reshaping, transforming and storing.
#include "geometry/AffineAbbildung.h"
#include "geometry/curves/TKurve.h"
#include "geometry/curves/TransformStruct.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <random>
#include <set>
#include <vector>

namespace kurve_test
{
namespace
{
// A, B, C, D go round a square of side 2, and B, E, F, C round a second one to its right. Both run
// counterclockwise, so they pass their common side B-C in opposite directions. A, B and E lie on
// one line.
const CPunkt A(0, 0, 0), B(2, 0, 0), C(2, 2, 0), D(0, 2, 0), E(4, 0, 0), F(4, 2, 0);

// Curves built in the same set find each other's points and edges there, which is what most tests
// rely on. Each test gets a new fixture and so an empty set.
struct KurvenFixture : ::testing::Test
{
    CRefPointer<CGeoSet> set{new CGeoSet};

    CRefPointer<CKurve> Baue(const std::vector<CPunkt>& punkte, BOOL bSchliessen)
    {
        return KurveDurch(set, punkte, bSchliessen);
    }
    // The start points of the edges read through the curve.
    static std::vector<CPunkt> Ecken(const CKurve& k)
    {
        // Edges are numbered from 1. Reading them through k turns a shared edge to run along k, so
        // this helper can change which curve is the edge's forward one, although k is const.
        std::vector<CPunkt> ecken;
        for (int i = 1; i <= k.GetAnzahlKanten(); ++i)
            ecken.push_back(*k.GetKante(i)->GetAnfangsPunkt());
        return ecken;
    }
    static void ErwarteEcken(const CKurve& k, std::initializer_list<CPunkt> soll)
    {
        const std::vector<CPunkt> ist = Ecken(k);
        // Guards the indexing below. A failed ASSERT leaves just this helper, and the calling test
        // goes on.
        ASSERT_EQ(ist.size(), soll.size());
        // Raised inside the check, before the message is put together, so the message counts
        // corners from 1.
        int i = 0;
        for (const CPunkt& p : soll)
            EXPECT_TRUE(PunktNahe(ist[i++], p)) << "corner " << i;
    }
};
} // namespace

TEST_F(KurvenFixture, NewCurveIsEmpty)
{
    CKurve k(set);
    EXPECT_TRUE(k.IsEmpty());
    EXPECT_EQ(k.GetStatus(), 0x1F);
    EXPECT_EQ(k.GetAnzahlKanten(), 0);
    // Since edges count from 1, 0 is free to mean "not found".
    EXPECT_EQ(k.FindKante(nullptr, 255), 0);
}

TEST_F(KurvenFixture, ClosedAndOpenSquares)
{
    const auto quadrat = Baue({A, B, C, D}, TRUE);
    EXPECT_EQ(quadrat->GetAnzahlKanten(), 4);
    EXPECT_EQ(quadrat->GetStatus(), 0x3C);
    CPunkt n;
    double dFlaeche = 0;
    // Counterclockwise corners give a normal towards +z; the area is 2 · 2 = 4.
    EXPECT_TRUE(quadrat->GetNormale(n, dFlaeche));
    EXPECT_TRUE(PunktNahe(n, CPunkt(0, 0, 1)));
    EXPECT_NEAR(dFlaeche, 4.0, 1e-12);
    // The edge number wraps round on a closed curve: 0 is the last edge, which starts at D, and 5
    // is the first one again.
    EXPECT_TRUE(PunktNahe(*quadrat->GetKante(0)->GetAnfangsPunkt(), D));
    EXPECT_TRUE(PunktNahe(*quadrat->GetKante(5)->GetAnfangsPunkt(), A));

    const auto offen = Baue({A, B, C, D}, FALSE);
    EXPECT_EQ(offen->GetAnzahlKanten(), 3);
    EXPECT_TRUE(offen->IsOffen());
    // B is a corner of the curve, but an open curve cannot be made to begin elsewhere.
    EXPECT_FALSE(offen->SetStartPunkt(B));
    EXPECT_EQ(offen->GetVorherigeKante(offen->GetKante(1)), nullptr);

    // Reversing keeps A as the first corner and runs the others backwards, so the normal flips to
    // -z.
    quadrat->Umdrehen();
    ErwarteEcken(*quadrat, {A, D, C, B});
    EXPECT_TRUE(quadrat->GetNormale(n, dFlaeche));
    EXPECT_TRUE(PunktNahe(n, CPunkt(0, 0, -1)));
    EXPECT_EQ(quadrat->GetVorherigeKante(quadrat->GetKante(1)), quadrat->GetKante(4));
}

TEST_F(KurvenFixture, DegeneratePointListsBuildNoZeroEdges)
{
    // Repeated points are skipped, which leaves A-B and B-C.
    const auto doppelt = Baue({A, A, B, B, C}, FALSE);
    EXPECT_EQ(doppelt->GetAnzahlKanten(), 2);
    // Points on one line do not fix a single plane, yet the curve counts as flat.
    const auto kollinear = Baue({A, B, E}, FALSE);
    EXPECT_TRUE(kollinear->IsEben());
    // One point makes no edge, but the geometry counts as set, so "empty" and "not set" are two
    // different states.
    const auto einer = Baue({A}, FALSE);
    EXPECT_TRUE(einer->IsEmpty());
    EXPECT_TRUE(einer->IsGeometrieGesetzt());
}

TEST_F(KurvenFixture, FlatnessCountsTheDirectionsOfRays)
{
    // Each list yields three edges. Where the corners lie on one line, the directions of the rays
    // decide whether there is a common plane: A-B with (0, -1, 0) spans z = 0, which (0, 1, 1)
    // leaves and (0, 1, 0) does not.
    struct Fall
    {
        const char* name;
        std::vector<CPunkt> punkte;
        BOOL bEben;
    };
    const Fall faelle[] = {
        {"rays into and out of a segment, corners on one line",
         {Richtung(0, -1, 0), A, B, Richtung(0, 1, 0)},
         TRUE},
        {"the ray out leaves the plane of the others", {Richtung(0, -1, 0), A, B, Richtung(0, 1, 1)}, FALSE},
        {"ray, segment and ray along one line", {Richtung(1, 0, 0), A, B, Richtung(1, 0, 0)}, TRUE},
        {"corners in a plane, the ray out across it", {A, B, C, Richtung(0, 0, 1)}, FALSE},
        {"corners in a plane, the ray out along it", {A, B, C, Richtung(-1, 0, 0)}, TRUE},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        const CRefPointer<CKurve> k = Baue(f.punkte, FALSE);
        ASSERT_EQ(k->GetAnzahlKanten(), 3);
        EXPECT_EQ(k->IsEben(), f.bEben);
    }
}

TEST_F(KurvenFixture, RaysAndLinesRoundTripThroughPointLists)
{
    // With the position flag cleared, a point in the list is a direction: in front of the first
    // corner it makes a ray coming in, behind the last one a ray going out.
    CPunkt richtung(-1, 0, 0);
    richtung.SetPosition(FALSE);
    CPunkt weiter(1, 0, 0);
    weiter.SetPosition(FALSE);
    const auto k = Baue({richtung, A, B, weiter}, FALSE);
    ASSERT_EQ(k->GetAnzahlKanten(), 3);
    EXPECT_EQ(k->GetKante(1)->GetArt(), CKante::HalbgeradeBis);
    EXPECT_EQ(k->GetKante(3)->GetArt(), CKante::HalbgeradeAb);
    // A curve that runs to infinity at both ends has no loose end point, so it is neither open nor
    // bounded.
    EXPECT_FALSE(k->IsOffen());
    EXPECT_FALSE(k->IsBegrenzt());
    CPunkt* pListe = nullptr;
    // Five entries for three edges: direction, A, A, B, direction. A comes twice.
    EXPECT_EQ(k->GetPunkte(pListe, nullptr), 5);
    // The array was allocated by the call and belongs to the caller.
    const std::unique_ptr<CPunkt[]> liste(pListe);
    EXPECT_FALSE(liste[0].IsPosition());
    EXPECT_FALSE(liste[4].IsPosition());
    EXPECT_TRUE(PunktNahe(liste[1], A));
    EXPECT_TRUE(PunktNahe(liste[2], A));
    EXPECT_TRUE(PunktNahe(liste[3], B));

    // The direction ends the curve: B behind it is dropped, and one ray from A remains.
    const auto nurAb = Baue({A, weiter, B}, FALSE);
    ASSERT_EQ(nurAb->GetAnzahlKanten(), 1);
    EXPECT_EQ(nurAb->GetKante(1)->GetArt(), CKante::HalbgeradeAb);

    CRefObjectArray<CObjPunkt> dreieck;
    Baue({A, B, C}, TRUE)->GetPunkte(dreieck, nullptr);
    ASSERT_EQ(dreieck.GetSize(), 3);
    // This list holds the end points of the edges, counted from 1, so it begins with B and closes
    // with A.
    EXPECT_TRUE(PunktNahe(*dreieck.GetAt(1), B));
    EXPECT_TRUE(PunktNahe(*dreieck.GetAt(3), A));
}

TEST_F(KurvenFixture, NeighboursShareTheirCommonEdgeInOppositeDirections)
{
    const auto links = Baue({A, B, C, D}, TRUE);
    const auto rechts = Baue({B, E, F, C}, TRUE);
    // The calls with TRUE serve here to compare the edge object itself; its direction is read
    // further down by the calls without it.
    CObjKante* gemeinsam = links->GetKante(2, TRUE);
    EXPECT_EQ(rechts->GetKante(4, TRUE), gemeinsam);
    // The left square made the edge as B to C, the right one needs C to B. It now runs along the
    // right curve and against the left one.
    EXPECT_EQ(gemeinsam->GetKurveVorwaerts(), static_cast<CRefObject*>(rechts));
    EXPECT_EQ(gemeinsam->GetKurveRueckwaerts(), static_cast<CRefObject*>(links));

    // Reading through the backward curve turns it; again through the same curve changes nothing.
    EXPECT_TRUE(PunktNahe(*links->GetKante(2)->GetAnfangsPunkt(), B));
    EXPECT_EQ(gemeinsam->GetKurveVorwaerts(), static_cast<CRefObject*>(links));
    EXPECT_TRUE(PunktNahe(*links->GetKante(2)->GetAnfangsPunkt(), B));
    EXPECT_TRUE(PunktNahe(*rechts->GetKante(4)->GetAnfangsPunkt(), C));

    // Both sides taken: a third curve cannot attach it, and asks the set for a new edge instead.
    CKurve dritte(set);
    EXPECT_FALSE(dritte.AttachKante(gemeinsam));
    // Both requests must give one object: a second free edge between the same corners would break
    // the sharing with later neighbours.
    EXPECT_EQ(links->CreateKante(B, C), links->CreateKante(B, C));
    EXPECT_NE(links->CreateKante(B, C), gemeinsam);

    // A curve that never held it lets go of nothing: the edge stays in the set with its curves.
    EXPECT_FALSE(dritte.DetachKante(gemeinsam));
    EXPECT_TRUE(set->GetKantenSet().Contains(gemeinsam));
    // Letting go clears one side of the edge. It leaves the set only when the second curve has let
    // go as well.
    EXPECT_TRUE(links->DetachKante(gemeinsam));
    EXPECT_TRUE(set->GetKantenSet().Contains(gemeinsam));
    EXPECT_FALSE(links->DetachKante(gemeinsam)) << "once only";
    EXPECT_TRUE(set->GetKantenSet().Contains(gemeinsam)) << "it still bounds the right curve";
    EXPECT_TRUE(rechts->DetachKante(gemeinsam));
    EXPECT_FALSE(set->GetKantenSet().Contains(gemeinsam));
}

TEST_F(KurvenFixture, ALongOutlineSharesEveryEdgeAndCornerOfTheFacesAlongIt)
{
    // The faces of a round building's hipped roof, each a triangle from two eaves corners to the
    // top, and then its floor: the eaves ring the other way round, some corners asked again within
    // the tolerance. The floor must take each face's eaves edge, turned, and merge every corner
    // with the face's, as an outline of few corners does.
    std::mt19937 zufall(17);
    // Uneven radii keep the corners off a regular circle. The generator has a fixed seed, so a
    // failure can be repeated.
    std::uniform_real_distribution<double> radius(19.5, 20.5);
    std::uniform_int_distribution<int> wahl(0, 4);
    // GeoEps2 gives the tolerance squared, so the root is needed for a length.
    const double e = std::sqrt(GeoEps2());
    const int n = 600;
    std::vector<CPunkt> ring;
    for (int i = 0; i < n; ++i)
    {
        const double w = 2.0 * std::numbers::pi * i / n, r = radius(zufall);
        ring.emplace_back(r * std::cos(w), r * std::sin(w), 0.0);
    }
    const CPunkt spitze(0, 0, 8);
    // Keeps the faces alive; without a holder their edges would be gone before the floor looks for
    // them.
    std::vector<CRefPointer<CKurve>> flaechen;
    for (int i = 0; i < n; ++i)
        flaechen.push_back(Baue({ring[i], ring[(i + 1) % n], spitze}, TRUE));
    std::vector<CPunkt> boden;
    for (int i = n; i > 0; --i)
    {
        const CPunkt& p = ring[i % n];
        // About one corner in five is shifted by 0.3 e in x and in y, which is about 0.42 e in all
        // and so still the same point.
        boden.push_back(wahl(zufall) == 0 ? CPunkt(p.x + 0.3 * e, p.y - 0.3 * e, p.z) : p);
    }
    const auto unten = Baue(boden, TRUE);
    ASSERT_EQ(unten->GetAnzahlKanten(), n);
    // The ring corners and the top. A shifted corner that was not merged would add one more.
    EXPECT_EQ(set->GetPunktSet().GetAnzahl(), static_cast<DWORD>(n + 1));
    for (int i = 0; i < n; ++i)
    {
        // The floor's side k runs from ring corner n - k + 1 to n - k: the eaves of face n - k.
        const int nFlaeche = (2 * n - i - 1) % n;
        // For i = 0 the face is (1200 - 1) % 600 = 599, whose eaves run from corner 599 to corner
        // 0, and the floor's first side runs back from 0 to 599.
        EXPECT_EQ(unten->GetKante(i + 1, TRUE), flaechen[nFlaeche]->GetKante(1, TRUE)) << "side " << i + 1;
        // Face i climbs from corner i + 1 to the top, and face i + 1 comes down the same way, so
        // they share this edge too.
        EXPECT_EQ(flaechen[i]->GetKante(2, TRUE), flaechen[(i + 1) % n]->GetKante(3, TRUE)) << "face " << i;
    }
}

TEST_F(KurvenFixture, APolygonBuiltAgainGetsBackTheEdgeItSharedWithItsNeighbour)
{
    // Whichever of two neighbouring polygons lets go of its edges and is built again through the
    // same corners, it takes the common edge back from the set instead of a second one beside it,
    // however the common edge was left turned.
    const auto polygon = [&](CKurve& k, std::initializer_list<CPunkt> ecken)
    {
        // The points are new objects on every call, so an edge can be found again only by the
        // place of its corners.
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : ecken)
            punkte.Add(new CObjPunkt(p));
        k.SetPolygon(punkte);
    };
    for (const bool bRechtsNeu : {false, true})
    {
        set = new CGeoSet;
        const CRefPointer<CKurve> links(new CKurve(set)), rechts(new CKurve(set));
        polygon(*links, {A, B, C, D});
        polygon(*rechts, {B, E, F, C});
        ASSERT_EQ(links->GetKante(2, TRUE), rechts->GetKante(4, TRUE));
        CKurve& neu = bRechtsNeu ? *rechts : *links;
        // The common edge survives this because the other curve still holds it; the other three
        // edges of this curve have no second holder.
        ASSERT_TRUE(neu.RemoveAllKanten(TRUE));
        if (bRechtsNeu)
            polygon(neu, {B, E, F, C});
        else
            polygon(neu, {A, B, C, D});
        CObjKante* gemeinsam = links->GetKante(2, TRUE);
        EXPECT_EQ(rechts->GetKante(4, TRUE), gemeinsam) << "rebuilt: " << (bRechtsNeu ? "right" : "left");
        // Two squares of four sides with one in common: 4 + 4 - 1 = 7. A second edge beside the
        // common one would make it 8.
        EXPECT_EQ(set->GetKantenSet().GetAnzahl(), 7);
        EXPECT_TRUE(PunktNahe(*links->GetKante(2)->GetAnfangsPunkt(), B));
        EXPECT_TRUE(PunktNahe(*rechts->GetKante(4)->GetAnfangsPunkt(), C));
    }
}

TEST_F(KurvenFixture, SplittingTheSharedEdgeGivesBothCurvesTheParts)
{
    const auto links = Baue({A, B, C, D}, TRUE);
    const auto rechts = Baue({B, E, F, C}, TRUE);
    // Held by a counted pointer, so that the old edge can still be looked up after both curves
    // have dropped it.
    const CRefPointer<CObjKante> alt(links->GetKante(2));
    const CPunkt mitte(2, 1, 0);
    CRefPointer<CObjKante> teil1, teil2;
    ASSERT_TRUE(links->TeileKante(mitte, alt, 1, TRUE, &teil1, &teil2));
    ErwarteEcken(*links, {A, B, mitte, C, D});
    // The right curve passes the side from C to B, so the new corner comes after C and ends its
    // list.
    ErwarteEcken(*rechts, {B, E, F, C, mitte});
    EXPECT_EQ(links->FindKante(alt, 1), 0);
    EXPECT_EQ(rechts->FindKante(alt, 1), 0);
    // The parts pair up crosswise: the left curve meets B-mitte first, the right one meets it
    // last.
    EXPECT_EQ(links->GetKante(2, TRUE), rechts->GetKante(5, TRUE));
    EXPECT_EQ(links->GetKante(3, TRUE), rechts->GetKante(4, TRUE));
    EXPECT_TRUE(KantenZusammenhaengend(*links, true));
    EXPECT_TRUE(KantenZusammenhaengend(*rechts, true));

    // At an end point nothing is split and the edge comes back twice.
    const CRefPointer<CObjKante> erste(links->GetKante(1));
    ASSERT_TRUE(links->TeileKante(B, erste, 1, TRUE, &teil1, &teil2));
    EXPECT_EQ(static_cast<CObjKante*>(teil1), static_cast<CObjKante*>(erste));
    EXPECT_EQ(links->GetAnzahlKanten(), 5);

    // Joining on one curve joins the run in the neighbour as well.
    EXPECT_EQ(links->VereinigeKanten(), 2);
    EXPECT_EQ(links->GetAnzahlKanten(), 4);
    EXPECT_EQ(rechts->GetAnzahlKanten(), 4);
    EXPECT_EQ(links->GetKante(2, TRUE), rechts->GetKante(4, TRUE));
    EXPECT_TRUE(KantenZusammenhaengend(*rechts, true));
}

TEST_F(KurvenFixture, CuttingAnIntervalOutOfTheSharedEdge)
{
    const CPunkt p05(2, 0.5, 0), p1(2, 1, 0), p15(2, 1.5, 0);
    struct Fall
    {
        // Start and end of the interval as distances along the common edge, which is 2 long. An
        // end beyond it, such as 5.0, is cut back to the edge's end.
        double a, b;
        BOOL bErgebnis;
        // Whether a piece is left over before and behind the interval. An interval that begins or
        // ends with the edge leaves none on that side.
        bool bVorn, bHinten;
        std::vector<CPunkt> links, rechts;
    };
    const Fall faelle[] = {
        {0.5, 1.5, TRUE, true, true, {A, B, p05, p15, C, D}, {B, E, F, C, p15, p05}},
        {0.0, 1.0, TRUE, false, true, {A, B, p1, C, D}, {B, E, F, C, p1}},
        {1.0, 5.0, TRUE, true, false, {A, B, p1, C, D}, {B, E, F, C, p1}},
        {1.0, 1.0, FALSE, false, false, {A, B, C, D}, {B, E, F, C}},
        {1.5, 0.5, FALSE, false, false, {A, B, C, D}, {B, E, F, C}},
    };
    for (const Fall& f : faelle)
    {
        set = new CGeoSet;
        const auto links = Baue({A, B, C, D}, TRUE);
        const auto rechts = Baue({B, E, F, C}, TRUE);
        // The plain pointer stays good because the edge is shortened to the interval and not
        // replaced.
        CObjKante* k = links->GetKante(2, TRUE);
        CRefPointer<CObjKante> vorn, hinten;
        EXPECT_EQ(links->TeileKanteIntervall(k, f.a, f.b, nullptr, &vorn, &hinten), f.bErgebnis);
        EXPECT_EQ(vorn != nullptr, f.bVorn) << f.a;
        EXPECT_EQ(hinten != nullptr, f.bHinten) << f.b;
        for (auto [kurve, soll] : {std::pair{links, f.links}, std::pair{rechts, f.rechts}})
        {
            const std::vector<CPunkt> ist = Ecken(*kurve);
            ASSERT_EQ(ist.size(), soll.size()) << f.a << " " << f.b;
            for (size_t i = 0; i < ist.size(); ++i)
                EXPECT_TRUE(PunktNahe(ist[i], soll[i])) << f.a << " " << f.b << " corner " << i;
            EXPECT_TRUE(KantenZusammenhaengend(*kurve, true));
        }
        // k stays the middle piece, in both curves.
        EXPECT_GT(links->FindKante(k, 1), 0);
        EXPECT_GT(rechts->FindKante(k, 1), 0);
        for (const CRefPointer<CObjKante>& stueck : {vorn, hinten})
            if (stueck)
            {
                EXPECT_TRUE(set->GetKantenSet().Contains(stueck));
                // Reading the curves above turned the pieces; both curves stay linked.
                const std::set<CRefObject*> seiten{stueck->GetKurveVorwaerts(),
                                                   stueck->GetKurveRueckwaerts()};
                // Compared as a set, because which of the two curves is the forward one depends on
                // who read the piece last.
                EXPECT_EQ(seiten, (std::set<CRefObject*>{links, rechts}));
            }
    }

    // An edge of another curve is not cut.
    const auto links = Baue({A, B, C, D}, TRUE);
    const auto fremd = Baue({B, E, F}, TRUE);
    // The edge lies in the same set, but links does not hold it, so the call refuses. The three
    // outputs may be null.
    EXPECT_FALSE(links->TeileKanteIntervall(fremd->GetKante(1, TRUE), 0.5, 1.0, nullptr, nullptr, nullptr));
    EXPECT_EQ(fremd->GetAnzahlKanten(), 3);
}

TEST_F(KurvenFixture, CutIntervalTakesThePartnersPlaceInItsCurve)
{
    // Two curves on the edge B–C, each with an edge of its own: the cut edge of one takes the
    // other's place and the two curves share it from then on.
    const auto links = Baue({A, B, C, D}, TRUE);
    const CRefPointer<CObjKante> k(links->GetKante(2, TRUE));
    // Makes a separate edge on the place of k. Going through the curve would hand out k itself,
    // and there would be no partner to replace.
    CRefPointer<CObjKante> partner(set->InsertStrecke(C, B));
    const auto rechts = Baue({E, F, C}, FALSE);
    ASSERT_TRUE(rechts->AddKante(partner));
    ASSERT_TRUE(rechts->AddKante(rechts->CreateKante(B, E)));
    // Remembered because the cut edge must take over exactly this place in the list; elsewhere the
    // curve would no longer hang together.
    const int nPartner = rechts->FindKante(partner, 1);
    ASSERT_GT(nPartner, 0);
    ASSERT_EQ(k->GetKurveRueckwaerts(), nullptr);

    // The interval covers the edge from end to end, so nothing is cut off and the exchange of the
    // partner is all that happens.
    ASSERT_TRUE(links->TeileKanteIntervall(k, 0.0, 5.0, partner, nullptr, nullptr));
    EXPECT_EQ(k->GetKurveRueckwaerts(), static_cast<CRefObject*>(rechts));
    EXPECT_EQ(partner->GetKurveVorwaerts(), nullptr);
    EXPECT_EQ(rechts->GetKante(nPartner, TRUE), static_cast<CObjKante*>(k));
    EXPECT_TRUE(KantenZusammenhaengend(*rechts, false));
}

TEST_F(KurvenFixture, SplittingOffTheLineBendsTheCurve)
{
    const auto k = Baue({A, B, C, D}, TRUE);
    // The point is taken as the new corner although it lies below A-B. That adds a triangle of
    // base 2 and height 1 to the square: 4 + 1 = 5.
    ASSERT_TRUE(k->TeileKante(CPunkt(1, -1, 0), k->GetKante(1), 1, TRUE));
    ErwarteEcken(*k, {A, CPunkt(1, -1, 0), B, C, D});
    CPunkt n;
    double dFlaeche = 0;
    k->GetNormale(n, dFlaeche);
    EXPECT_NEAR(dFlaeche, 5.0, 1e-12);
}

TEST_F(KurvenFixture, SplittingALineAtItsStoredPointGivesTwoRays)
{
    CRefPointer<CKurve> k(new CKurve(set));
    double dAzimut = 0.0, dElevation = 0.0;
    // With both angles zero the line runs along +x.
    ASSERT_TRUE(k->SetGerade(A, &dAzimut, &dElevation, nullptr));
    CRefPointer<CObjKante> teil1, teil2;
    ASSERT_TRUE(k->TeileKante(A, k->GetKante(1), 1, FALSE, &teil1, &teil2));
    ASSERT_EQ(k->GetAnzahlKanten(), 2);
    EXPECT_EQ(k->GetKante(1)->GetArt(), CKante::HalbgeradeBis);
    EXPECT_EQ(k->GetKante(2)->GetArt(), CKante::HalbgeradeAb);
    for (int i = 1; i <= 2; ++i)
    {
        // A ray has one finite point, so the ray that comes in gives A as its start point too,
        // although it ends there.
        EXPECT_TRUE(PunktNahe(*k->GetKante(i)->GetAnfangsPunkt(), A));
        CPunkt r;
        k->GetKante(i)->GetRichtung(r, k);
        // Both rays keep the direction of the line; the one coming in does not point away from A.
        EXPECT_TRUE(PunktNahe(r, CPunkt(1, 0, 0))) << "edge " << i;
    }
    EXPECT_FALSE(k->IsOffen());
    EXPECT_FALSE(k->IsBegrenzt());
}

TEST_F(KurvenFixture, JoiningSplitEdges)
{
    const auto quadrat =
        Baue({A, CPunkt(1, 0, 0), B, CPunkt(2, 1, 0), C, CPunkt(1, 2, 0), D, CPunkt(0, 1, 0)}, TRUE);
    // All eight half sides went into a join, two for each of the four sides that remain.
    EXPECT_EQ(quadrat->VereinigeKanten(), 8);
    ErwarteEcken(*quadrat, {A, B, C, D});

    struct Fall
    {
        CPunkt a, b, c;
        BOOL bVereinbar;
    };
    // Edges can be joined if they run on in the same direction. A-B-A lies on one line as well,
    // but turns back at B and must stay two edges.
    const Fall faelle[] = {{A, B, E, TRUE}, {A, CPunkt(2, 1, 0), E, FALSE}, {A, B, A, FALSE}};
    for (const Fall& f : faelle)
    {
        const auto k = Baue({f.a, f.b, f.c}, FALSE);
        ASSERT_EQ(k->GetAnzahlKanten(), 2);
        EXPECT_EQ(k->KannVereinigen(k->GetKante(1), k->GetKante(2)), f.bVereinbar);
    }
}

TEST_F(KurvenFixture, JoiningNeverReachesAcrossInfinity)
{
    const CPunkt rechts = Richtung(1, 0, 0), hoch = Richtung(0, 1, 0), runter = Richtung(0, -1, 0);
    struct Fall
    {
        const char* name;
        std::vector<CPunkt> punkte;
        // Number of edges used up by joins. In the first case all three merge into one endless
        // line.
        int nVereinigt;
        std::vector<int> arten;
    };
    const int bis = CKante::HalbgeradeBis, ab = CKante::HalbgeradeAb, strecke = CKante::Strecke;
    const Fall faelle[] = {
        {"rays along one line through a segment give the line",
         {rechts, A, B, rechts},
         3,
         {CKante::Gerade}},
        {"rays across a segment bend with it", {runter, A, B, hoch}, 0, {bis, strecke, ab}},
        {"the last segment and the ray out run on along the first ray",
         {rechts, A, B, C, CPunkt(-4, 2, 0), CPunkt(-4, 0, 0), CPunkt(-2, 0, 0), rechts},
         4,
         {bis, strecke, strecke, strecke, ab}},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        const CRefPointer<CKurve> k = Baue(f.punkte, FALSE);
        EXPECT_EQ(k->VereinigeKanten(), f.nVereinigt);
        std::vector<int> arten;
        for (int i = 1; i <= k->GetAnzahlKanten(); ++i)
            arten.push_back(k->GetKante(i)->GetArt());
        EXPECT_EQ(arten, f.arten);
    }
}

TEST_F(KurvenFixture, MovingVertices)
{
    struct Fall
    {
        CPunkt q;
        CPunkt ziel;
        int nGeaendert; // edges that are new objects
    };
    const CPunkt weg(5, 5, 0);
    // An end point bounds one edge, an inner corner two, and just these are replaced.
    const Fall offen[] = {{A, weg, 1}, {D, weg, 1}, {B, weg, 2}};
    for (const Fall& f : offen)
    {
        const auto k = Baue({A, B, C, D}, FALSE);
        std::vector<CObjKante*> vorher;
        for (int i = 1; i <= 3; ++i)
            vorher.push_back(k->GetKante(i, TRUE));
        ASSERT_TRUE(k->VerschiebePunkt(f.q, f.ziel, 1));
        int nNeu = 0;
        for (int i = 1; i <= 3; ++i)
            nNeu += k->GetKante(i, TRUE) != vorher[i - 1];
        EXPECT_EQ(nNeu, f.nGeaendert);
        EXPECT_EQ(k->GetAnzahlKanten(), 3);
        EXPECT_TRUE(KantenZusammenhaengend(*k, false));
        EXPECT_EQ(k->FindPunkt(weg, 0, 1) > 0, TRUE);
    }
    const auto geschlossen = Baue({A, B, C, D}, TRUE);
    CPunkt verschiebung(0, -1, 0);
    // A target without the position flag is a shift and not a place: A moves by (0, -1, 0).
    verschiebung.SetPosition(FALSE);
    ASSERT_TRUE(geschlossen->VerschiebePunkt(A, verschiebung, 1));
    ErwarteEcken(*geschlossen, {CPunkt(0, -1, 0), B, C, D});
    EXPECT_TRUE(KantenZusammenhaengend(*geschlossen, true));
    // No corner lies there, so the call reports failure.
    EXPECT_FALSE(geschlossen->VerschiebePunkt(CPunkt(9, 9, 9), weg, 1));
}

TEST_F(KurvenFixture, DeletingVertices)
{
    const auto quadrat = Baue({A, B, C, D}, TRUE);
    // The two edges at B are replaced by the direct one from A to C.
    ASSERT_TRUE(quadrat->LoeschePunkt(B, 1));
    ErwarteEcken(*quadrat, {A, C, D});
    EXPECT_FALSE(quadrat->IsOffen());
    // With two corners left, the closed curve would run there and back over the same line; one
    // edge remains instead.
    ASSERT_TRUE(quadrat->LoeschePunkt(C, 1));
    EXPECT_EQ(quadrat->GetAnzahlKanten(), 1);

    const auto offen = Baue({A, B, C, D}, FALSE);
    // Removing an end point takes its edge away, so the curve now ends at C.
    ASSERT_TRUE(offen->LoeschePunkt(D, 1));
    ErwarteEcken(*offen, {A, B});
    ASSERT_TRUE(offen->LoeschePunkt(B, 1));
    ErwarteEcken(*offen, {A});
    // The corner list holds start points only, so the end needs a check of its own.
    EXPECT_TRUE(PunktNahe(*offen->GetKante(1)->GetEndPunkt(), C));
}

TEST_F(KurvenFixture, ExtendingAndSeparating)
{
    const auto k = Baue({A, B, C}, FALSE);
    // Returns the new number of edges. TRUE adds at the end of the curve, FALSE in front of its
    // start.
    EXPECT_EQ(k->Verlaengere(D, TRUE), 3);
    EXPECT_EQ(k->Verlaengere(CPunkt(-1, 0, 0), FALSE), 4);
    ErwarteEcken(*k, {CPunkt(-1, 0, 0), A, B, C});
    CKurve* pNeu = nullptr;
    // The given edge A-B goes to neither part: the old curve keeps what lies before it, the new
    // one gets what follows.
    ASSERT_TRUE(k->TrenneAnKante(k->GetKante(2), &pNeu));
    const CRefPointer<CKurve> neu(pNeu);
    // The call hands over a reference of its own. It is given back only after the counted pointer
    // has taken one, or the new curve would be destroyed here.
    if (pNeu)
        pNeu->Release();
    ASSERT_NE(neu, nullptr);
    ErwarteEcken(*k, {CPunkt(-1, 0, 0)});
    ErwarteEcken(*neu, {B, C});
}

TEST_F(KurvenFixture, ReshapingKeepsTheEdgesThatStillFit)
{
    const CPunkt M(1, 0, 0), C2(3, 3, 0);
    struct Fall
    {
        std::vector<CPunkt> punkte;
        int nErgebnis;
        std::vector<int> behalten; // old edges (1 A-B … 4 D-A) still in the curve
    };
    // M splits side 1, so sides 2 to 4 stay; moving C to C2 replaces sides 2 and 3. The result is
    // 2 where the list gains a corner and 1 where a corner just moves.
    const Fall faelle[] = {{{A, M, B, C, D}, 2, {2, 3, 4}}, {{A, B, C2, D}, 1, {1, 4}}};
    for (const Fall& f : faelle)
    {
        const auto k = Baue({A, B, C, D}, TRUE);
        // Held, so that a dropped edge's memory is not reused by a new one.
        std::vector<CRefPointer<CObjKante>> alt;
        for (int i = 1; i <= 4; ++i)
            alt.emplace_back(k->GetKante(i, TRUE));
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : f.punkte)
            punkte.Add(new CObjPunkt(p));
        EXPECT_EQ(k->SetPunkte(punkte, TRUE, nullptr), f.nErgebnis);
        EXPECT_EQ(k->GetAnzahlKanten(), static_cast<int>(f.punkte.size()));
        EXPECT_TRUE(KantenZusammenhaengend(*k, true));
        for (int i = 1; i <= 4; ++i)
        {
            const bool bSoll = std::find(f.behalten.begin(), f.behalten.end(), i) != f.behalten.end();
            EXPECT_EQ(k->FindKante(alt[i - 1], 1) > 0, bSoll) << "edge " << i;
        }
    }
}

TEST_F(KurvenFixture, TransformingMovesSharedGeometryOnce)
{
    const auto links = Baue({A, B, C, D}, TRUE);
    const auto rechts = Baue({B, E, F, C}, TRUE);
    CAffineAbbildung schieben;
    schieben.SetVerschiebung(CPunkt(0, 0, 1));
    // Both calls must get the same context: it remembers what has been moved already. Otherwise
    // the common edge would be shifted twice and end at z = 2.
    TransformStruct kontext(16);
    ASSERT_TRUE(links->Transformiere(&schieben, &kontext));
    ASSERT_TRUE(rechts->Transformiere(&schieben, &kontext));
    for (const CKurve* k : {static_cast<CKurve*>(links), static_cast<CKurve*>(rechts)})
        for (int i = 1; i <= 4; ++i)
            EXPECT_NEAR(k->GetKante(i)->GetAnfangsPunkt()->z, 1.0, 1e-12);
    EXPECT_EQ(links->GetKante(2, TRUE), rechts->GetKante(4, TRUE));
    // Not just equal places: the corner B must still be one point object for both curves.
    EXPECT_EQ(links->GetKante(2)->GetAnfangsPunkt(), rechts->GetKante(1)->GetAnfangsPunkt());

    CAffineAbbildung singulaer(CMatrix(0.0), nullptr);
    // A map that flattens everything to a point is refused before anything is moved.
    EXPECT_FALSE(links->Transformiere(&singulaer, nullptr));
    EXPECT_NEAR(links->GetKante(1)->GetAnfangsPunkt()->z, 1.0, 1e-12);
}

// An edge lands where a neighbour still lies: its new end is the set's point that its own start or a
// later edge still holds, so the old start may lose its last edge while the new end is being set.
TEST_F(KurvenFixture, TransformingOntoPlacesOfEdgesNotYetMoved)
{
    struct Fall
    {
        const char* name;
        std::initializer_list<CPunkt> punkte;
        BOOL bGeschlossen;
        CPunkt verschiebung;
    };
    // The shifts match the side length, so new corners fall on old ones: moved by +2, A lands on B
    // and B on E while the next edge still lies there.
    const Fall faelle[] = {
        {"run along itself", {A, B, E}, FALSE, CPunkt(2, 0, 0)},
        {"run back by one edge", {A, B, E}, FALSE, CPunkt(-2, 0, 0)},
        {"square by one side", {A, B, C, D}, TRUE, CPunkt(2, 0, 0)},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        const auto k = Baue(fall.punkte, fall.bGeschlossen);
        // Copied as values, since the map changes the curve's own points.
        const std::vector<CPunkt> vorher = Ecken(*k);
        CAffineAbbildung schieben;
        schieben.SetVerschiebung(fall.verschiebung);
        ASSERT_TRUE(k->Transformiere(&schieben, nullptr));
        const std::vector<CPunkt> nachher = Ecken(*k);
        ASSERT_EQ(nachher.size(), vorher.size());
        for (size_t i = 0; i < vorher.size(); ++i)
            EXPECT_TRUE(PunktNahe(nachher[i], vorher[i] + fall.verschiebung)) << "corner " << i + 1;
        EXPECT_TRUE(KantenZusammenhaengend(*k, fall.bGeschlossen));
    }
}

TEST_F(KurvenFixture, CopyingEdgesOfAnotherCurve)
{
    const auto quelle = Baue({A, B, C, D}, TRUE);
    CKurve leer1(set), leer2(set);
    // Copying an empty curve is a success, not a failure.
    EXPECT_TRUE(leer1.Kopiere(&leer2));
    CRefPointer<CKurve> kopie(new CKurve(set));
    ASSERT_TRUE(kopie->Kopiere(quelle));
    ErwarteEcken(*kopie, {A, B, C, D});
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(kopie->GetKante(i, TRUE)->GetKurveVorwaerts(), static_cast<CRefObject*>(kopie));
    EXPECT_EQ(kopie->GetStatus(), quelle->GetStatus());

    // Starts out null; the call below creates the target curve.
    CRefPointer<CKurve> ziel;
    CAffineAbbildung schieben;
    schieben.SetVerschiebung(CPunkt(10, 0, 0));
    const auto einzeln = Baue({A, B, E}, FALSE);
    ASSERT_TRUE(einzeln->TransformiereKopie(&schieben, ziel, nullptr));
    ErwarteEcken(*ziel, {CPunkt(10, 0, 0), CPunkt(12, 0, 0)});
    EXPECT_EQ(einzeln->GetAnzahlKanten(), 2);
}

// An edge runs along one curve and against at most one other: a copy that runs the same way over
// the source's edges cannot share them without turning them against the source, so it gets edges
// of its own and the source keeps reading its boundary as before.
TEST_F(KurvenFixture, CopyOntoTheSameSetLeavesTheSourceItsEdges)
{
    const auto quelle = Baue({A, B, C, D}, TRUE);
    CRefPointer<CKurve> kopie(new CKurve(set));
    ASSERT_TRUE(kopie->Kopiere(quelle));
    for (int i = 1; i <= 4; ++i)
    {
        CObjKante* eigene = quelle->GetKante(i, TRUE);
        // Were the edge shared, the copy would have to be its forward curve too, and the source
        // would lose that side.
        EXPECT_NE(kopie->GetKante(i, TRUE), eigene);
        EXPECT_EQ(eigene->GetKurveVorwaerts(), static_cast<CRefObject*>(quelle));
        EXPECT_EQ(eigene->GetKurveRueckwaerts(), nullptr);
    }
    ErwarteEcken(*quelle, {A, B, C, D});
    EXPECT_TRUE(KantenZusammenhaengend(*quelle, true));
    EXPECT_TRUE(KantenZusammenhaengend(*kopie, true));

    // Copying into another set must leave no link to the first one, so the edges are looked up in
    // the new set.
    const CRefPointer<CGeoSet> anderes(new CGeoSet);
    CRefPointer<CKurve> fremd(new CKurve(anderes));
    ASSERT_TRUE(fremd->Kopiere(quelle));
    ErwarteEcken(*fremd, {A, B, C, D});
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(anderes->GetKantenSet().Contains(fremd->GetKante(i, TRUE)));
}

TEST_F(KurvenFixture, StoredCurveKeepsListsSetStateAndSharing)
{
    const auto links = Baue({A, B, C, D}, TRUE);
    const auto rechts = Baue({B, E, F, C}, TRUE);
    CMemFile datei;
    {
        // The block ends the archive, so that writing is complete before the bytes are fetched.
        CArchive ar(&datei, CArchive::store);
        // Both curves go into one archive; that lets the common edge and the set come back as one
        // object each.
        ar << static_cast<CObject*>(static_cast<CKurve*>(links))
           << static_cast<CObject*>(static_cast<CKurve*>(rechts));
    }
    // This copy must outlive the reading below, which works on its buffer.
    const std::string bytes = datei.GetData();
    CMemFile lesen(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&lesen, CArchive::load);
    // Objects come back in the order in which they were written.
    const CRefPointer<CKurve> l2(ReadObjectOf<CKurve>(ar));
    const CRefPointer<CKurve> r2(ReadObjectOf<CKurve>(ar));
    ASSERT_NE(l2, nullptr);
    ASSERT_NE(r2, nullptr);
    EXPECT_EQ(l2->GetStatus(), links->GetStatus());
    // The same set object, not two equal ones; without it the curves could not share edges after
    // loading.
    EXPECT_EQ(l2->GetGeoSet(), r2->GetGeoSet());
    ErwarteEcken(*l2, {A, B, C, D});
    EXPECT_EQ(l2->GetKante(2, TRUE), r2->GetKante(4, TRUE));
}

TEST(TypisierteKurve, CreatesItsOwnClassAndSet)
{
    // Made without a set, the typed curve brings its own, and that set is typed for the same edge
    // class.
    const CRefPointer<CKurve> k(new CTKurve<CObjKante>);
    ASSERT_NE(k->GetGeoSet(), nullptr);
    EXPECT_STREQ(k->GetRuntimeClass()->m_lpszClassName, "CTKurve_CObjKante");
    EXPECT_NE(dynamic_cast<CTGeoSet<CObjKante>*>(k->GetGeoSet()), nullptr);
    // A typed curve can make another of its own class; given no set, the new one gets a set of its
    // own.
    const CRefPointer<CKurve> neu(k->CreateKurve(nullptr));
    EXPECT_STREQ(neu->GetRuntimeClass()->m_lpszClassName, "CTKurve_CObjKante");
    EXPECT_NE(neu->GetGeoSet(), k->GetGeoSet());
    CKurve plain(k->GetGeoSet());
    // The plain class does not create a curve here, so callers have to expect null.
    EXPECT_EQ(plain.CreateKurve(nullptr), nullptr);
}
} // namespace kurve_test
