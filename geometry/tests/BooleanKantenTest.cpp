// Cut edges and their containers, the even-odd point tests and the strip sweep's order check.
#include "geometry/ObjKante.h"
#include "geometry/Parameter.h"
#include "geometry/booleans/Bereichsindex.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "geometry/booleans/MultiKistenParam.h"
#include "geometry/booleans/PunktInKurve.h"
#include "geometry/booleans/Sortieren.h"
#include "geometry/booleans/StreifenZerlegung.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <span>
#include <utility>
#include <vector>

namespace
{
// The modulo closes the loop: three corners give three edges, the last from the third corner back
// to the first. Two corners give one edge there and one back, a loop without area.
KantenArray Schleife(std::initializer_list<CPunkt> ecken, CObjKante* pQuelle = nullptr)
{
    const std::vector<CPunkt> p(ecken);
    KantenArray schleife;
    for (size_t i = 0; i < p.size(); ++i)
    {
        CSchnittKante k(p[i], p[(i + 1) % p.size()], 0);
        if (pQuelle != nullptr)
            k.AddQuellKante(pQuelle);
        schleife.Add(k);
    }
    return schleife;
}

// The face is added twice and ends with the inner block, so whatever is read afterwards must
// belong to the list itself.
TEST(BooleanKanten, FacesAreDeepCopiesThatOutliveTheirSource)
{
    const CRefPointer<CObjKante> quelle(new CObjKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0)));
    KantenFlaechenArray liste;
    {
        KantenFlaeche f;
        f.Add(Schleife({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, quelle));
        liste.Add(f);
        liste.Add(f);
    }
    ASSERT_EQ(liste.GetSize(), 2);
    // Adding the same face twice gives two separate sets of edges.
    EXPECT_NE(liste.GetAt(0)->GetAt(0)->GetAt(0), liste.GetAt(1)->GetAt(0)->GetAt(0));
    const CSchnittKante& k = *liste.GetAt(1)->GetAt(0)->GetAt(1);
    EXPECT_TRUE(PunktNahe(*k.GetAnfangsPunkt(), CPunkt(1, 0, 0)));
    ASSERT_EQ(k.GetQuellKanten().size(), 1u);
    // The source edge is named by pointer and not copied along: the copy names the very object
    // created above.
    EXPECT_EQ(k.GetQuellKanten()[0], quelle.operator->());
    liste.RemoveAt(0);
    EXPECT_EQ(liste.GetSize(), 1);
    // Growing the list fills the new slots with empty faces, not with null pointers.
    liste.SetSize(3);
    EXPECT_EQ(liste.GetAt(2)->GetSize(), 0);
}

// The copy constructor must count as well, since the destructor runs for copies too; without it
// the number would fall below zero.
struct Gezaehlt
{
    static inline int nLebend = 0;
    Gezaehlt() { ++nLebend; }
    Gezaehlt(const Gezaehlt&) { ++nLebend; }
    ~Gezaehlt() { --nLebend; }
};

TEST(BooleanKanten, ClearingDropsNullEntriesAndDeletesRepeatedElementsOnce)
{
    {
        BesitzFeld<Gezaehlt> feld;
        auto* p = new Gezaehlt;
        feld.Add(p);
        feld.Add(nullptr);
        feld.Add(p);
        feld.Add(new Gezaehlt);
        BesitzFeld<Gezaehlt> kopie(feld);
        // Two elements live in the first array, where p takes two slots. The copy makes an element
        // of its own for each filled slot, so three more: 2 + 3 = 5.
        EXPECT_EQ(Gezaehlt::nLebend, 5);
        feld.RemoveAndDeleteAll();
        EXPECT_EQ(feld.GetSize(), 0);
        // p was deleted once although it stood in two slots; the three elements of the copy are
        // left.
        EXPECT_EQ(Gezaehlt::nLebend, 3);
        // A null entry is copied as null and keeps its slot.
        EXPECT_EQ(kopie.GetAt(1), nullptr);
    }
    EXPECT_EQ(Gezaehlt::nLebend, 0);
    {
        // Elements taken over new are deleted without a search for repeats.
        BesitzFeld<Gezaehlt> feld;
        feld.Uebernehmen(new Gezaehlt);
        feld.Uebernehmen(0, new Gezaehlt);
        feld.Uebernehmen(nullptr);
        feld.RemoveAndDeleteAll();
        EXPECT_EQ(feld.GetSize(), 0);
        EXPECT_EQ(Gezaehlt::nLebend, 0);
        // An array can be filled again after clearing, and this element is left to its destructor.
        feld.Uebernehmen(new Gezaehlt);
    }
    EXPECT_EQ(Gezaehlt::nLebend, 0);
}

// Assignment takes over the set number and the points, but an empty source list does not overwrite
// the one already there. An edge assigned to therefore may name sources that the other never had.
TEST(BooleanKanten, AssignmentKeepsTheSourcesWhenTheOtherHasNone)
{
    const CRefPointer<CObjKante> quelle(new CObjKante(CPunkt(0, 0, 0), CPunkt(1, 0, 0)));
    CSchnittKante mit(CPunkt(0, 0, 0), CPunkt(1, 0, 0), 2);
    mit.AddQuellKante(quelle);
    CSchnittKante ohne(CPunkt(5, 5, 0), CPunkt(6, 5, 0), 1);
    CSchnittKante ziel(mit);
    ziel = ohne;
    EXPECT_EQ(ziel.GetSetNr(), 1);
    EXPECT_TRUE(PunktNahe(*ziel.GetAnfangsPunkt(), CPunkt(5, 5, 0)));
    // The points are copied, not shared between the two edges.
    EXPECT_NE(ziel.GetAnfangsPunkt(), ohne.GetAnfangsPunkt());
    EXPECT_EQ(ziel.GetQuellKanten().size(), 1u);
    CSchnittKante leer;
    leer = mit;
    EXPECT_EQ(leer.GetQuellKanten(), mit.GetQuellKanten());
}

// The points of a result edge are its own: counted as their holders hold them, let go by a slot
// without dying, copied into the copy's own, and ended with the edge, which empties their holders.
TEST(BooleanKanten, AResultEdgesPointsAreCountedByTheirHoldersAndEndWithTheEdge)
{
    // Counts the living points of the whole process, so only differences from a number taken
    // beforehand mean anything.
    const auto lebendePunkte = []
    {
        int n = 0;
        ForEachLiveRefObject([&](const CRefObject* p) { n += dynamic_cast<const CObjPunkt*>(p) != nullptr; });
        return n;
    };
    const int nVorher = lebendePunkte();
    // The two holders differ: a CPtr does not add to the count, a CPunktRef does. Neither keeps a
    // result edge's point alive once the edge ends.
    CPtr<CObjPunkt> gehalten;
    CPunktRef besessen;
    {
        auto kante = std::make_unique<CSchnittKante>(CPunkt(1, 2, 3), CPunkt(4, 5, 6), 1);
        EXPECT_EQ(lebendePunkte(), nVorher + 2);
        EXPECT_EQ(kante->GetAnfangsPunkt()->m_nRefCount, 1);
        EXPECT_EQ(kante->GetAnfangsPunkt()->GetFlags() & CPunkt::FlagsPunkt, CPunkt::FlagPosition);
        besessen = kante->GetEndPunkt();
        EXPECT_EQ(besessen->m_nRefCount, 2);
        gehalten = kante->GetAnfangsPunkt();
        // The old start point drops from a count of 1 to 0 but stays alive and readable, because
        // the edge still owns it. From here the edge has three points: the old start, the new
        // start and the end.
        kante->SetAnfangsPunkt(new CObjPunkt(CPunkt(7, 8, 9)));
        ASSERT_NE(gehalten, nullptr);
        EXPECT_EQ(gehalten->m_nRefCount, 0);
        EXPECT_TRUE(PunktNahe(*gehalten, CPunkt(1, 2, 3)));
        kante->Umdrehen();
        {
            // The copy takes the points in the order the reversed edge runs, from (4, 5, 6) to (7,
            // 8, 9), and starts out unreversed itself.
            const CSchnittKante kopie(*kante);
            EXPECT_FALSE(kopie.IsUmgedreht());
            EXPECT_NE(kopie.GetAnfangsPunkt(), kante->GetAnfangsPunkt());
            EXPECT_TRUE(PunktNahe(*kopie.GetAnfangsPunkt(), CPunkt(4, 5, 6)));
            EXPECT_TRUE(PunktNahe(*kopie.GetEndPunkt(), CPunkt(7, 8, 9)));
            // Three points of the edge and two of the copy: the start point that was let go is not
            // copied along.
            EXPECT_EQ(lebendePunkte(), nVorher + 5);
        }
        EXPECT_EQ(lebendePunkte(), nVorher + 3);
    }
    // The count of the end point was still held here, yet it is gone: both kinds of holder read
    // null after the edge has ended, so they must be checked before use.
    EXPECT_EQ(gehalten, nullptr);
    EXPECT_EQ(besessen, nullptr);
    EXPECT_EQ(lebendePunkte(), nVorher);
}

TEST(BooleanKanten, PointInLoopOfModelEdges)
{
    // A square in a vertical plane facing -x: the test must drop x although the normal is negative.
    const CPunkt ecken[] = {{0, 0, 0}, {0, 0, 4}, {0, 4, 4}, {0, 4, 0}};
    // All corners have x = 0, so dropping y or z instead would flatten the square to a line.
    CRefObjectArray<CObjKante> kanten;
    for (int i = 0; i < 4; ++i)
        kanten.Add(new CObjKante(ecken[i], ecken[(i + 1) % 4]));
    const CPunkt normale(-1, 0, 0);
    // Only points strictly inside count: the border, its edges and its corners alike, gives 0.
    const struct
    {
        CPunkt p;
        int nInnen;
    } faelle[] = {
        {{0, 1, 1}, 1}, {{0, 5, 1}, 0}, {{0, -1, 2}, 0}, {{0, 2, 0}, 0}, // on an edge
        {{0, 0, 0}, 0},                                                  // on a vertex
        {{0, 2, 4}, 0},                                                  // on the far edge
        {{0, 0, 2}, 0},                                                  // on the edge the ray runs along
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(IsPunktInKurve(fall.p, kanten, normale), fall.nInnen) << fall.p.y << ", " << fall.p.z;
}

TEST(BooleanKanten, RayThroughAVertexCountsItOnce)
{
    // A diamond: a ray from the centre level with the left and right corners passes both.
    KantenFlaeche raute;
    // If the ray counted a corner once for each edge meeting there, the centre would get an even
    // number of crossings and be taken for outside.
    raute.Add(Schleife({{0, -2, 0}, {2, 0, 0}, {0, 2, 0}, {-2, 0, 0}}));
    const CPunkt oben(0, 0, 1);
    EXPECT_EQ(KantenFlaeche::IsInnen(CPunkt(0, 0, 0), raute, oben), 1);
    EXPECT_EQ(KantenFlaeche::IsInnen(CPunkt(-1.99, 0, 0), raute, oben), 1);
    // From here a ray to the right passes both corners, an even number, and one to the left passes
    // none.
    EXPECT_EQ(KantenFlaeche::IsInnen(CPunkt(-3, 0, 0), raute, oben), 0);
    // The last two points use the opposite normal: which way the face looks must not change the
    // answer.
    EXPECT_EQ(KantenFlaeche::IsInnen(CPunkt(0, 3, 0), raute, CPunkt(0, 0, -1)), 0);
    EXPECT_EQ(KantenFlaeche::IsInnen(CPunkt(0, 0, 0), raute, CPunkt(0, 0, -1)), 1);
}

// The outer loop runs counterclockwise and gives 16, the inner one clockwise and gives -1, so 15
// remain and the normal follows the outer loop.
TEST(BooleanKanten, FaceNormalAndAreaCountHolesNegative)
{
    KantenFlaeche f;
    f.Add(Schleife({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}));
    f.Add(Schleife({{1, 1, 0}, {1, 2, 0}, {2, 2, 0}, {2, 1, 0}}));
    CPunkt n;
    double dInhalt = 0.0;
    ASSERT_EQ(KantenFlaeche::BerechneNormale(f, n, &dInhalt), 1);
    EXPECT_TRUE(PunktNahe(n, CPunkt(0, 0, 1)));
    EXPECT_NEAR(dInhalt, 15.0, 1e-12);
    // Inside the hole a ray crosses both loops, which makes the number even and the point an outer
    // one.
    EXPECT_EQ(KantenFlaeche::IsInnen(CPunkt(1.5, 1.5, 0), f, n), 0);
    EXPECT_EQ(KantenFlaeche::IsInnen(CPunkt(3, 3, 0), f, n), 1);
    KantenFlaeche strich;
    // The edge there and back encloses nothing, so there is no normal and the call returns 0. The
    // pointer for the area may be null.
    strich.Add(Schleife({{0, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(KantenFlaeche::BerechneNormale(strich, n, nullptr), 0);
}

TEST(BooleanKanten, StripOrderIsRepairedWithinTheToleranceAndFailsBeyondIt)
{
    // Two edges of one area: their crossing is not a strip border, so they must stay in order.
    const struct
    {
        // The first edge lies on y = 0. The second one crosses it at x = 10/3 in the first case,
        // but is never further off than 4e-6, so the order can be repaired; in the second case it
        // crosses at x = 2.5 and ends 3 above.
        CPunkt2D anfang, ende;
        bool bOk;
    } faelle[] = {{{0, -2e-6}, {10, 4e-6}, true}, {{0, -1}, {10, 3}, false}};
    for (const auto& fall : faelle)
    {
        MultiKistenParam block;
        block.m_nArt = MultiKistenParam::Vereinigung;
        block.m_nFlaechen[0] = 1;
        block.m_kanten[0].emplace_back(CPunkt2D(0, 0), CPunkt2D(10, 0), 0, 1);
        block.m_kanten[0].emplace_back(fall.anfang, fall.ende, 0, 1);
        block.AllokiereKoerperFlags();
        EXPECT_EQ(StreifenZerlegen(block), fall.bOk);
    }
}

// Of two values too close together the one inserted first stays, unchanged: 1.0 + 5e-6 gives way
// to 1.0 and 3.0 - 2e-6 to 3.0. Nothing is averaged, so the result can be compared exactly.
TEST(BooleanKanten, StripBordersKeepTheirDistance)
{
    std::set<double> werte;
    for (const double d : {1.0, 3.0, 1.0 + 5e-6, 2.0, 3.0 - 2e-6, 0.0})
        WertEinfuegen(werte, d, GeoEps());
    EXPECT_EQ(std::vector<double>(werte.begin(), werte.end()), (std::vector<double>{0.0, 1.0, 2.0, 3.0}));
}

// The borders thinned all at once are those taken one at a time: runs closer than the tolerance
// whose outcome depends on the order, repeated values, signed zeros and values that are no numbers.
TEST(BooleanKanten, StripBordersThinnedAtOnceAreThoseTakenInOrder)
{
    const double e = GeoEps();
    // The same three values in another order show the dependence: with 1.0 + 0.6 e first, both
    // others are within the tolerance and it stays alone; with 1.0 first, 1.0 + 0.6 e is dropped
    // and 1.0 + 1.2 e is far enough away to stay.
    std::vector<std::vector<double>> faelle = {
        {},
        {1.0},
        {2.0, 1.0, 2.0, 1.0},
        {1.0 + 0.6 * e, 1.0, 1.0 + 1.2 * e},
        {1.0, 1.0 + 0.6 * e, 1.0 + 1.2 * e},
        {1.0 + 1.2 * e, 1.0 + 0.6 * e, 1.0, 1.0 + 1.8 * e, 5.0},
        {0.0, -0.0, 0.5 * e},
        {-0.0, 0.0, 3.0},
        {1.0, std::nan(""), 1.0 + 0.5 * e, 2.0},
        {HUGE_VAL, 1.0, HUGE_VAL, -HUGE_VAL, 1.0 + 0.5 * e},
    };
    // Many values on a coarse grid, jittered by up to twice the tolerance, in random order.
    std::mt19937 zufall(7);
    // A thousand values on 401 grid places, every third of them without jitter, so exact repeats
    // occur beside near ones.
    std::uniform_int_distribution<int> raster(0, 400);
    std::uniform_real_distribution<double> zittern(-2.0 * e, 2.0 * e);
    for (int f = 0; f < 20; ++f)
    {
        // The reference is good only until the next case is appended, which may move the vectors.
        std::vector<double>& werte = faelle.emplace_back();
        for (int i = 0; i < 1000; ++i)
            werte.push_back(0.001 * raster(zufall) + (i % 3 == 0 ? 0.0 : zittern(zufall)));
    }
    // And as the corners of outlines give them: runs that rise and fall.
    for (int nLaeufe : {2, 5, 8, 30})
    {
        // Even runs rise from 0 to 0.99, odd ones fall from 1 to 0.01, each value jittered.
        std::vector<double>& werte = faelle.emplace_back();
        for (int l = 0; l < nLaeufe; ++l)
            for (int i = 0; i < 100; ++i)
                werte.push_back((l % 2 == 0 ? i : 100 - i) * 0.01 + zittern(zufall));
    }
    for (const std::vector<double>& werte : faelle)
    {
        std::set<double> einzeln;
        for (const double d : werte)
            WertEinfuegen(einzeln, d, e);
        // The 42.0 must be gone afterwards: the call replaces what the output vector held and does
        // not append to it.
        std::vector<double> erwartet(einzeln.begin(), einzeln.end()), behalten{42.0};
        WerteAusduennen(werte, e, behalten);
        ASSERT_EQ(behalten.size(), erwartet.size());
        for (size_t i = 0; i < erwartet.size(); ++i)
        {
            // Bitwise, so that a signed zero counts as well.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(behalten[i]), std::bit_cast<std::uint64_t>(erwartet[i]))
                << i << ": " << behalten[i] << " against " << erwartet[i];
        }
    }
}

TEST(BooleanKanten, SortsOfArraysNearlyInOrderOrInRunsGiveTheOneOrder)
{
    std::mt19937 zufall(11);
    std::uniform_real_distribution<double> wert(0.0, 1.0);
    // The second member is the place in the input and differs for each element, so no two are
    // equal and only one sorted order exists. That is why std::sort, which does not keep equal
    // elements in order, can serve as the reference.
    const auto vor = [](const std::pair<double, int>& a, const std::pair<double, int>& b) { return a < b; };
    std::vector<std::vector<std::pair<double, int>>> faelle = {{}, {{1.0, 0}}};
    for (const int n : {5, 12, 13, 40, 63, 64, 200, 3000})
    {
        // At random, nearly in order, and in a few rising and falling runs with repeated values.
        std::vector<std::pair<double, int>> zufaellig, fast, laeufe;
        for (int i = 0; i < n; ++i)
        {
            zufaellig.push_back({wert(zufall), i});
            // Element i gets a value from i to i + 3, so it can only be out of order with
            // neighbours one or two places away.
            fast.push_back({i + 3.0 * wert(zufall), i});
            // Runs of 50, in turn rising and falling; halving and rounding down makes neighbours
            // equal, as in 0, 0, 1, 1, 2, 2.
            laeufe.push_back({std::floor(((i / 50) % 2 == 0 ? i % 50 : 50 - i % 50) / 2.0), i});
        }
        faelle.insert(faelle.end(), {zufaellig, fast, laeufe});
    }
    // Both buffers are used again for each case, so what an earlier call left in them must not
    // matter.
    std::vector<std::pair<double, int>> hilfe;
    std::vector<size_t> anfaenge;
    for (const auto& fall : faelle)
    {
        auto erwartet = fall;
        std::sort(erwartet.begin(), erwartet.end(), vor);
        auto nach = fall;
        Nachsortieren(nach.begin(), nach.end(), vor);
        EXPECT_EQ(nach, erwartet) << fall.size();
        auto gemischt = fall;
        LaeufeMischen(gemischt, vor, hilfe, anfaenge);
        EXPECT_EQ(gemischt, erwartet) << fall.size();
    }
}

TEST(BooleanKanten, RangeIndexGivesEveryItemWhoseRangeHoldsTheValueInOrder)
{
    std::mt19937 zufall(5);
    std::uniform_real_distribution<double> lage(-50.0, 50.0);
    // Short ranges, and long ones that take fewer parts.
    for (const auto& [n, dLaenge] :
         {std::pair{1, 3.0}, {4, 3.0}, {100, 3.0}, {1000, 3.0}, {100, 40.0}, {1000, 40.0}})
    {
        std::uniform_real_distribution<double> laenge(0.0, dLaenge);
        std::vector<CBereichsIndex<int>::Eintrag> eintraege;
        for (int i = 0; i < n; ++i)
        {
            const double d = lage(zufall);
            // Every tenth range is a single value, which only a query for exactly that value can
            // hit.
            eintraege.push_back({i, d, d + (i % 10 == 0 ? 0.0 : laenge(zufall))});
        }
        CBereichsIndex<int> index;
        ASSERT_TRUE(index.Aufbauen(eintraege));
        for (int q = 0; q < 200; ++q)
        {
            // Values anywhere, on bounds and beyond all ranges.
            const double d = q % 4 == 0 ? eintraege[static_cast<size_t>(q) % eintraege.size()].dBis
                                        : (q % 4 == 1 ? lage(zufall) * 1.2 : lage(zufall));
            // The result may hold items whose range misses the value, and the test allows them:
            // only a missing item is an error. Whoever needs exact hits must still compare the
            // bounds, which count as inside. The ascending order is checked first because the
            // binary search below relies on it.
            const std::span<const int> bei = index.Bei(d);
            EXPECT_TRUE(std::is_sorted(bei.begin(), bei.end()));
            for (const CBereichsIndex<int>::Eintrag& e : eintraege)
                EXPECT_TRUE(!(e.dVon <= d && d <= e.dBis) || std::ranges::binary_search(bei, e.element))
                    << d << " in item " << e.element;
        }
        // A value that is no number lies in no range, and 1e9 is beyond all of them; both give an
        // empty span.
        EXPECT_TRUE(index.Bei(std::nan("")).empty());
        EXPECT_TRUE(index.Bei(1e9).empty());
    }
    // Items that each span the whole range would fill every part: no index then.
    std::vector<CBereichsIndex<int>::Eintrag> breit;
    for (int i = 0; i < 100; ++i)
        breit.push_back({i, 0.0, 100.0});
    CBereichsIndex<int> index;
    // Refusal is a normal outcome that the caller must check: the call returns false and the index
    // stays unbuilt.
    EXPECT_FALSE(index.Aufbauen(breit));
    EXPECT_FALSE(index.IsAufgebaut());
}
} // namespace
