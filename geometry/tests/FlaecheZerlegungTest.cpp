/*
 * Splits areas with ZerlegeInFlaechen and checks the triangles and quads that come out. A face
 * holds up to four indices into the point list, counted from 1; a 0 in the fourth place marks a
 * triangle, and a negative index hides the edge that starts at that corner. Simple shapes are
 * compared index by index. For the others two properties must hold together, whatever the split:
 * the faces' contents add up to the area's, and their visible edges are exactly its boundary.
 */
#include "geometry/areas/FlaecheZerlegung.h"
#include "geometry/tests/FlaecheTestHilfen.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace flaeche_zerlegung_test
{
namespace
{
using Kante = std::pair<int, int>;

// The indices in flaechen mean nothing without punkte, so both travel together.
struct Zerlegung
{
    BOOL bErfolg;
    CRefObjectArray<CObjPunkt> punkte;
    CPolyfaceArray flaechen;
};

Zerlegung Zerlege(const CFlaeche& f)
{
    Zerlegung z;
    z.bErfolg = ZerlegeInFlaechen(f, z.punkte, z.flaechen);
    return z;
}

// Keeps the signs, so a comparison also covers which edges are hidden.
std::vector<std::array<int, 4>> Records(const CPolyfaceArray& flaechen)
{
    std::vector<std::array<int, 4>> r;
    for (INT_PTR i = 0; i < flaechen.GetSize(); ++i)
        r.push_back({flaechen[i].Index[0], flaechen[i].Index[1], flaechen[i].Index[2], flaechen[i].Index[3]});
    return r;
}

// 0 can mark the missing corner because no point has that index.
int Ecken(const PolyfaceFlaeche& f)
{
    return f.Index[3] == 0 ? 3 : 4;
}

// The visible edges of all faces as unordered vertex pairs; every face's area summed (z = 0).
std::multiset<Kante> SichtbareKanten(const Zerlegung& z)
{
    // A multiset, so that an edge shown by two faces counts twice and does not pass as one
    // boundary edge.
    std::multiset<Kante> kanten;
    for (INT_PTR i = 0; i < z.flaechen.GetSize(); ++i)
    {
        const PolyfaceFlaeche& f = z.flaechen[i];
        for (int e = 0; e < Ecken(f); ++e)
            if (f.Index[e] > 0)
            {
                // The sign of a corner speaks only for the edge that starts there. The next corner
                // may be negative on its own account, hence std::abs on b alone.
                const int a = f.Index[e], b = std::abs(f.Index[(e + 1) % Ecken(f)]);
                // The smaller index goes first, so the direction in which a face runs along the
                // edge does not matter.
                kanten.insert({std::min(a, b), std::max(a, b)});
            }
    }
    return kanten;
}

double Inhalt(const Zerlegung& z)
{
    double dSumme = 0.0;
    for (INT_PTR i = 0; i < z.flaechen.GetSize(); ++i)
    {
        const PolyfaceFlaeche& f = z.flaechen[i];
        for (int e = 0; e < Ecken(f); ++e)
        {
            const CPunkt& a = *z.punkte.GetAt(std::abs(f.Index[e]));
            const CPunkt& b = *z.punkte.GetAt(std::abs(f.Index[(e + 1) % Ecken(f)]));
            // Signed sum over the edges in x and y: a face turned clockwise would be subtracted,
            // and overlaps or gaps change the total. Only right for areas at z = 0.
            dSumme += (a.x * b.y - b.x * a.y) / 2.0;
        }
    }
    return dSumme;
}

// The boundary edges of the area as vertex pairs of the list.
std::multiset<Kante> Randkanten(const CFlaeche& f, CRefObjectArray<CObjPunkt>& punkte)
{
    std::multiset<Kante> kanten;
    for (int k = 1; k <= f.GetAnzahlKurven(); ++k)
    {
        const CKurve* K = f.GetKurve(k);
        for (int e = 1; e <= K->GetAnzahlKanten(); ++e)
        {
            const int a = IndexVon(punkte, *K->GetKante(e)->GetAnfangsPunkt());
            // The end of an edge is taken as the start of the next one. For the last edge, e + 1
            // must lead back to the first, or the closing side would be wrong.
            const int b = IndexVon(punkte, *K->GetKante(e + 1)->GetAnfangsPunkt());
            kanten.insert({std::min(a, b), std::max(a, b)});
        }
    }
    return kanten;
}
} // namespace

TEST(FlaecheZerlegung, ConvexAreasGiveOneFaceOrATriangleAndAQuad)
{
    const Zerlegung quadrat = Zerlege(*Rechteck(0, 0, 1, 1));
    ASSERT_TRUE(quadrat.bErfolg);
    EXPECT_EQ(Records(quadrat.flaechen), (std::vector<std::array<int, 4>>{{1, 2, 3, 4}}));
    EXPECT_EQ(quadrat.punkte.GetSize(), 4);

    const Zerlegung fuenfeck = Zerlege(*FlaecheAus({{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {1, 2, 0}, {-1, 1, 0}}));
    ASSERT_TRUE(fuenfeck.bErfolg);
    // The diagonal between corners 3 and 1 is hidden in both faces: -3 hides it in the triangle,
    // which runs from 3 to 1, and -1 in the quad, which runs from 1 to 3.
    EXPECT_EQ(Records(fuenfeck.flaechen), (std::vector<std::array<int, 4>>{{1, 2, -3, 0}, {-1, 3, 4, 5}}));
}

TEST(FlaecheZerlegung, LShapeGivesTwoTrianglesAndAQuad)
{
    const auto l = FlaecheAus({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}});
    Zerlegung z = Zerlege(*l);
    ASSERT_TRUE(z.bErfolg);
    ASSERT_EQ(z.flaechen.GetSize(), 3);
    // Six corners need four triangles; joining two of them into a quad leaves 3 + 3 + 4 = 10
    // corners. The order of the faces is left open.
    EXPECT_EQ(Ecken(z.flaechen[0]) + Ecken(z.flaechen[1]) + Ecken(z.flaechen[2]), 10);
}

TEST(FlaecheZerlegung, ConcaveAreasAreCoveredWithTheirBoundaryVisible)
{
    struct Fall
    {
        const char* name;
        CRefPointer<CFlaeche> f;
        double dInhalt;
    };
    // The contents follow from rectangles: L is 2 + 1, U is 9 - 2, and the comb is a 5 by 1 bar
    // with three teeth of 1 each.
    const Fall faelle[] = {
        {"L", FlaecheAus({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}), 3.0},
        {"U",
         FlaecheAus({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {2, 3, 0}, {2, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}}),
         7.0},
        {"comb",
         FlaecheAus({{0, 0, 0},
                     {5, 0, 0},
                     {5, 2, 0},
                     {4, 2, 0},
                     {4, 1, 0},
                     {3, 1, 0},
                     {3, 2, 0},
                     {2, 2, 0},
                     {2, 1, 0},
                     {1, 1, 0},
                     {1, 2, 0},
                     {0, 2, 0}}),
         8.0},
    };
    for (const Fall& f : faelle)
    {
        Zerlegung z = Zerlege(*f.f);
        ASSERT_TRUE(z.bErfolg) << f.name;
        EXPECT_NEAR(Inhalt(z), f.dInhalt, 1e-12) << f.name;
        EXPECT_EQ(SichtbareKanten(z), Randkanten(*f.f, z.punkte)) << f.name;
    }
}

TEST(FlaecheZerlegung, HoleIsBridgedAndCoveredAroundWithHiddenInnerEdges)
{
    auto f = Rechteck(0, 0, 4, 4);
    AddLoch(*f, {{1, 1, 0}, {1, 3, 0}, {3, 3, 0}, {3, 1, 0}});
    Zerlegung z = Zerlege(*f);
    ASSERT_TRUE(z.bErfolg);
    EXPECT_EQ(z.punkte.GetSize(), 8) << "each corner once";
    EXPECT_NEAR(Inhalt(z), 12.0, 1e-12);
    // Bridges and diagonals are hidden: the visible edges are the boundary, each once.
    EXPECT_EQ(SichtbareKanten(z), Randkanten(*f, z.punkte));
    // Counted again because Randkanten passes the list on as changeable: its lookups must have
    // found every corner and added none.
    EXPECT_EQ(z.punkte.GetSize(), 8);

    // The vertex list is shared: a second area reuses the corners it has in common.
    const int nVorher = static_cast<int>(z.punkte.GetSize());
    ASSERT_TRUE(ZerlegeInFlaechen(*Rechteck(4, 0, 5, 4), z.punkte, z.flaechen));
    // The corners (4, 0) and (4, 4) are already in the list, so only (5, 0) and (5, 4) are new.
    EXPECT_EQ(z.punkte.GetSize(), nVorher + 2);
}

TEST(FlaecheZerlegung, OnlyUsableBoundedAreas)
{
    // An empty area and an unbounded one are both refused, and neither list receives anything.
    for (const CRefPointer<CFlaeche>& f : {CRefPointer<CFlaeche>(new CFlaeche), GanzeEbene()})
    {
        const Zerlegung z = Zerlege(*f);
        EXPECT_FALSE(z.bErfolg);
        EXPECT_EQ(z.flaechen.GetSize(), 0);
        EXPECT_EQ(z.punkte.GetSize(), 0);
    }
}
} // namespace flaeche_zerlegung_test
