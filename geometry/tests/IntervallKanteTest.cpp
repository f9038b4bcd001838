/*
 * Checks an edge that is kept as a line plus an ordered list of ranges along it, and the range
 * subtraction of CIntervall on its own. Positions are counted from the foot point of the origin on
 * the line, and the edge's own start lies at the offset. Calls with a flag take absolute positions
 * for TRUE and positions relative to that start for FALSE. The range tests fill an edge through a
 * helper, apply an operation and compare the whole list read back, so order and count matter as
 * well as the values.
 */
#include "geometry/IntervallKante.h"
#include "geometry/ObjKante.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "core/ProgramExceptions.h"
#include "platform/tests/Throws.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
using Bereiche = std::vector<std::pair<double, double>>;

Bereiche BereicheVon(const CIntervallKante& k)
{
    Bereiche b;
    const CIntervalListe& liste = k.GetIntervalle();
    // GetNext returns the element at pos and moves pos on; pos is null after the last one, which
    // ends the loop.
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;)
    {
        const CIntervall* i = liste.GetNext(pos);
        b.emplace_back(i->m_anfang, i->m_ende);
    }
    return b;
}

// An edge along the y axis through x = 1 holding the given absolute ranges.
CIntervallKante KanteMit(const Bereiche& bereiche)
{
    CIntervallKante k(CPunkt(1, 0, 0), CPunkt(1, 1, 0));
    // The constructor already enters the edge's own extent as a range, {0, 1} here, so the list is
    // emptied before the wanted ranges go in.
    k.LoescheIntervalle();
    for (const auto& [a, e] : bereiche)
        k.Hinzufuegen(CIntervall(a, e), TRUE);
    // The given ranges must ascend and not overlap, or adding them would reorder or join them and
    // this check would fail. Ranges that merely touch may stand side by side.
    EXPECT_EQ(BereicheVon(k), bereiche);
    return k;
}
} // namespace

TEST(IntervallKante, TheLineIsScaledFromTheOriginsFootPoint)
{
    const CIntervallKante k(CPunkt(1, 2, 0), CPunkt(1, 5, 0));
    EXPECT_TRUE(PunktNahe(k.GetRichtung(), CPunkt(0, 1, 0)));
    EXPECT_FALSE(k.GetRichtung().IsPosition());
    EXPECT_DOUBLE_EQ(k.GetLaenge(), 3.0);
    // The foot point is (1, 0, 0), so the start at y = 2 has position 2 and the end at y = 5 has
    // position 5.
    EXPECT_DOUBLE_EQ(k.GetOffset(), 2.0);
    EXPECT_TRUE(PunktNahe(k.GetAnfangspunkt(), CPunkt(1, 0, 0)));
    EXPECT_EQ(BereicheVon(k), (Bereiche{{2, 5}}));
    // A null point stands for the origin, which lies 1 away from the line x = 1.
    EXPECT_DOUBLE_EQ(k.Abstand(nullptr), 1.0);
    const CPunkt daneben(4, 7, 4);
    // Only the part across the line counts: 3 in x and 4 in z give 5, while y = 7 lies beyond the
    // end without adding anything.
    EXPECT_DOUBLE_EQ(k.Abstand(&daneben), 5.0);

    // Two points closer than the tolerance keep their raw difference as the direction.
    const CIntervallKante kurz(CPunkt(0, 0, 0), CPunkt(0, 0, 1e-6));
    EXPECT_DOUBLE_EQ(kurz.GetRichtung().z, 1e-6);
    EXPECT_EQ(BereicheVon(kurz).size(), 1u);
}

TEST(IntervallKante, ModelEdgeBecomesSourceWithItsTag)
{
    const CRefPointer<CObjKante> kante(new CObjKante(CPunkt(0, 0, 3), CPunkt(0, 0, 1)));
    CIntervallKante k(*kante, 7);
    EXPECT_EQ(k.GetKennung(), 7);
    EXPECT_EQ(k.GetQuellkante(), kante);
    EXPECT_TRUE(PunktNahe(k.GetRichtung(), CPunkt(0, 0, -1)));
    // The direction points down, so positions are negated z values: the start at z = 3 has
    // position -3 and the end at z = 1 has -1.
    EXPECT_DOUBLE_EQ(k.GetOffset(), -3.0);

    // Copies take the line and the ranges, not the tag or the source.
    CIntervallKante kopie(k);
    EXPECT_EQ(kopie.GetKennung(), 0);
    EXPECT_EQ(kopie.GetQuellkante(), nullptr);
    EXPECT_EQ(BereicheVon(kopie), BereicheVon(k));
    // Assigning an edge to itself must not empty the list it is about to copy from.
    kopie = kopie;
    EXPECT_EQ(BereicheVon(kopie), (Bereiche{{-3, -1}}));

    const CKante leer;
    EXPECT_TRUE(Throws<CNullPointerException>([&] { CIntervallKante(leer, 1); }));
}

TEST(IntervallKante, SplittingNeedsAnInteriorPoint)
{
    CIntervallKante k(CPunkt(1, 2, 0), CPunkt(1, 5, 0));
    // The split position is relative to the start: 0 and 3 are the two ends and 3.5 lies outside.
    // 1 becomes the absolute position 3 and cuts {2, 5} there.
    EXPECT_FALSE(k.Teile(0.0));
    EXPECT_FALSE(k.Teile(3.0));
    EXPECT_FALSE(k.Teile(3.5));
    EXPECT_TRUE(k.Teile(1.0));
    EXPECT_EQ(BereicheVon(k), (Bereiche{{2, 3}, {3, 5}}));
    EXPECT_FALSE(k.Teile(1.0)) << "on the ends of both ranges now";

    EXPECT_TRUE(k.IsSichtbar(1.0, FALSE, 0.0));
    // The last argument widens the ranges: 5.05 is 0.05 past the end at 5, which 0.1 covers and 0
    // does not.
    EXPECT_TRUE(k.IsSichtbar(5.05, TRUE, 0.1));
    EXPECT_FALSE(k.IsSichtbar(5.05, TRUE, 0.0));
}

TEST(IntervallKante, HidingDropsPiecesShorterThanAMillimetre)
{
    struct Fall
    {
        const char* name;
        Bereiche vorher;
        std::pair<double, double> versteckt;
        Bereiche nachher;
    };
    // In the first two cases 0.0005 of {2, 5} would remain, which is under the 0.001 limit, so the
    // list ends up empty. An inverted pair such as {4, 3} is an empty range.
    const Fall faelle[] = {
        {"the rest above is too short", {{2, 5}}, {2, 4.9995}, {}},
        {"the rest below is too short, none above", {{2, 5}}, {2.0005, 5}, {}},
        {"a hole in the middle", {{2, 5}}, {3, 4}, {{2, 3}, {4, 5}}},
        {"one end cut off", {{2, 5}}, {4, 7}, {{2, 4}}},
        {"covering a range removes it", {{2, 5}, {7, 9}}, {1, 6}, {{7, 9}}},
        {"across two ranges", {{2, 5}, {7, 9}}, {4, 8}, {{2, 4}, {8, 9}}},
        {"an empty range hides nothing", {{2, 5}}, {4, 3}, {{2, 5}}},
        {"a range beyond", {{2, 5}}, {6, 8}, {{2, 5}}},
    };
    for (const Fall& f : faelle)
    {
        CIntervallKante k = KanteMit(f.vorher);
        k.Ausblenden(CIntervall(f.versteckt.first, f.versteckt.second), TRUE);
        EXPECT_EQ(BereicheVon(k), f.nachher) << f.name;
    }

    // Relative ranges are shifted by the offset first.
    CIntervallKante k(CPunkt(1, 2, 0), CPunkt(1, 5, 0));
    // With the offset 2, the relative range {1, 2} becomes {3, 4} and cuts a hole in {2, 5}.
    k.Ausblenden(CIntervall(1, 2), FALSE);
    EXPECT_EQ(BereicheVon(k), (Bereiche{{2, 3}, {4, 5}}));
}

TEST(IntervallKante, AddingJoinsOnlyProperOverlaps)
{
    CIntervallKante k = KanteMit({{2, 5}, {10, 12}});
    // The new range overlaps both stored ones, so all three become a single range from the lowest
    // start to the highest end.
    k.Hinzufuegen(CIntervall(4, 11), TRUE);
    EXPECT_EQ(BereicheVon(k), (Bereiche{{2, 12}}));

    struct Fall
    {
        const char* name;
        std::pair<double, double> neu;
        Bereiche nachher;
    };
    const Fall faelle[] = {
        {"touching the start stays apart, before it", {0, 2}, {{0, 2}, {2, 5}, {7, 9}}},
        {"touching the end stays apart, after it", {5, 6}, {{2, 5}, {5, 6}, {7, 9}}},
        {"in a gap", {5.5, 6}, {{2, 5}, {5.5, 6}, {7, 9}}},
        {"beyond the last", {10, 11}, {{2, 5}, {7, 9}, {10, 11}}},
        {"inside one", {3, 4}, {{2, 5}, {7, 9}}},
    };
    for (const Fall& f : faelle)
    {
        CIntervallKante kante = KanteMit({{2, 5}, {7, 9}});
        kante.Hinzufuegen(CIntervall(f.neu.first, f.neu.second), TRUE);
        EXPECT_EQ(BereicheVon(kante), f.nachher) << f.name;
    }

    CIntervallKante ohne = KanteMit({});
    ohne.VereinigeMit(KanteMit({{1, 2}}));
    EXPECT_TRUE(BereicheVon(ohne).empty()) << "an edge without ranges stays without";
    CIntervallKante mit = KanteMit({{1, 2}});
    // {0.5, 1.5} and {1.8, 3} do not overlap each other, but both overlap {1, 2}, which links them
    // into one range.
    mit.VereinigeMit(KanteMit({{0.5, 1.5}, {1.8, 3}}));
    EXPECT_EQ(BereicheVon(mit), (Bereiche{{0.5, 3}}));
}

TEST(IntervallKante, IntersectingAndClipping)
{
    CIntervallKante k = KanteMit({{2, 5}, {7, 9}});
    // {4, 8} cuts both ranges: {2, 5} keeps {4, 5} and {7, 9} keeps {7, 8}.
    k.Schneide(KanteMit({{4, 8}}));
    EXPECT_EQ(BereicheVon(k), (Bereiche{{4, 5}, {7, 8}}));
    k.Schneide(KanteMit({}));
    EXPECT_TRUE(BereicheVon(k).empty());

    CIntervallKante c = KanteMit({{2, 5}, {7, 9}});
    c.Beschneide(CIntervall(3, 4), TRUE);
    EXPECT_EQ(BereicheVon(c), (Bereiche{{3, 4}}));
    c.Beschneide(CIntervall(4, 3), TRUE);
    EXPECT_TRUE(BereicheVon(c).empty()) << "clipping to an empty range removes all";

    c.Setze(CPunkt(1, 2, 0), CPunkt(1, 5, 0));
    c.Zuruecksetzen();
    EXPECT_TRUE(BereicheVon(c).empty());
    EXPECT_DOUBLE_EQ(c.GetLaenge(), 0.0);
    // Resetting clears the ranges and with them the length, but the offset from Setze stays.
    EXPECT_DOUBLE_EQ(c.GetOffset(), 2.0);
}

TEST(Intervall, RemovingARange)
{
    struct Fall
    {
        const char* name;
        std::pair<double, double> von, weg;
        // Counts the pieces left. With two, the upper one stays in the range itself and the lower
        // one goes to rest. Zero has two readings: a covered range is turned into an empty one,
        // {0, -1}, whereas an empty operand on either side leaves the range as it was.
        int nErgebnis;
        std::pair<double, double> danach, rest;
    };
    const Fall faelle[] = {
        {"inside", {0, 10}, {2, 3}, 2, {3, 10}, {0, 2}},
        {"over the end", {0, 10}, {8, 12}, 1, {0, 8}, {-7, -7}},
        {"over the start", {0, 10}, {-2, 1}, 1, {1, 10}, {-7, -7}},
        {"covering", {0, 10}, {-1, 11}, 0, {0, -1}, {-7, -7}},
        {"apart", {0, 10}, {11, 12}, 1, {0, 10}, {-7, -7}},
        {"empty range", {0, 10}, {3, 2}, 0, {0, 10}, {-7, -7}},
        {"from an empty range", {5, 4}, {3, 6}, 0, {5, 4}, {-7, -7}},
    };
    for (const Fall& f : faelle)
    {
        // The preset -7 shows whether rest was written; in the table only the split into two
        // pieces does so.
        CIntervall i(f.von.first, f.von.second), rest(-7, -7);
        EXPECT_EQ(i.Abziehen(CIntervall(f.weg.first, f.weg.second), rest), f.nErgebnis) << f.name;
        EXPECT_EQ(std::make_pair(i.m_anfang, i.m_ende), f.danach) << f.name;
        EXPECT_EQ(std::make_pair(rest.m_anfang, rest.m_ende), f.rest) << f.name;
    }
}
