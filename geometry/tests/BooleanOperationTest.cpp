// The planar booleans on tables of operand pairs: overlapping, disjoint, nested, edge-sharing,
// touching, holes, nearly parallel edges, far from the origin and in tilted planes. Every result
// is checked for its area, its faces and holes, the sources of its edges and the tolerance left.
#include "geometry/Parameter.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/tests/BooleanTestHilfen.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

namespace boolean_operation_test
{
using polygon2d::Rechteck;

namespace
{
struct Erwartung
{
    double dInhalt;
    int nFlaechen;
    int nLoecher;
};

struct Fall
{
    std::string name;
    Polygon2D a;
    std::vector<Polygon2D> aLoecher;
    Polygon2D b;
    Erwartung schnitt;
    Erwartung vereinigung;
    Erwartung differenz;
};

// The regular polygon of n corners and radius r around the origin, and its area.
Polygon2D Vieleck(int n, double r)
{
    Polygon2D p;
    for (int i = 0; i < n; ++i)
        p.push_back({r * std::cos(2.0 * M_PI * i / n), r * std::sin(2.0 * M_PI * i / n)});
    return p;
}
double VieleckInhalt(int n, double r)
{
    return 0.5 * n * r * r * std::sin(2.0 * M_PI / n);
}

// n unit squares on a ring of radius r around the origin, run against the outline as holes.
std::vector<Polygon2D> RingVonQuadraten(int n, double r)
{
    std::vector<Polygon2D> quadrate;
    for (int i = 0; i < n; ++i)
    {
        const double x = r * std::cos(2.0 * M_PI * i / n), y = r * std::sin(2.0 * M_PI * i / n);
        quadrate.push_back({{x - 0.5, y - 0.5}, {x - 0.5, y + 0.5}, {x + 0.5, y + 0.5}, {x + 0.5, y - 0.5}});
    }
    return quadrate;
}

// A staircase of n unit steps from (x0, 0): the column from x0 + i to x0 + i + 1 is n - i high.
Polygon2D Treppe(int n, double x0)
{
    Polygon2D p{{x0, 0}, {x0 + n, 0}};
    for (int i = n; i > 0; --i)
    {
        p.push_back({x0 + i, static_cast<double>(n - i + 1)});
        p.push_back({x0 + i - 1, static_cast<double>(n - i + 1)});
    }
    return p;
}

const std::vector<Fall>& Faelle()
{
    static const std::vector<Fall> faelle = {
        {"overlapping", Rechteck(0, 0, 2, 2), {}, Rechteck(1, 1, 3, 3), {1, 1, 0}, {7, 1, 0}, {3, 1, 0}},
        {"disjoint", Rechteck(0, 0, 1, 1), {}, Rechteck(2, 0, 3, 1), {0, 0, 0}, {2, 2, 0}, {1, 1, 0}},
        {"nested", Rechteck(0, 0, 4, 4), {}, Rechteck(1, 1, 2, 2), {1, 1, 0}, {16, 1, 0}, {15, 1, 1}},
        {"edge-sharing", Rechteck(0, 0, 1, 1), {}, Rechteck(1, 0, 2, 1), {0, 0, 0}, {2, 1, 0}, {1, 1, 0}},
        // The union runs through the common vertex as one pinched loop.
        {"touching vertex", Rechteck(0, 0, 1, 1), {}, Rechteck(1, 1, 2, 2), {0, 0, 0}, {2, 1, 0}, {1, 1, 0}},
        {"collinear overlap",
         Rechteck(0, 0, 2, 1),
         {},
         Rechteck(1, 1, 3, 2),
         {0, 0, 0},
         {4, 1, 0},
         {2, 1, 0}},
        {"identical", Rechteck(0, 0, 2, 2), {}, Rechteck(0, 0, 2, 2), {4, 1, 0}, {4, 1, 0}, {0, 0, 0}},
        {"notch from the border",
         Rechteck(0, 0, 4, 4),
         {},
         Rechteck(0, 1, 2, 2),
         {2, 1, 0},
         {16, 1, 0},
         {14, 1, 0}},
        {"hole touching the outer loop",
         Rechteck(0, 0, 4, 4),
         {},
         {{0, 2}, {2, 1}, {2, 3}},
         {2, 1, 0},
         {16, 1, 0},
         {14, 1, 0}},
        {"reflex corner on the other's edge",
         {{0, 6}, {3, 0}, {2.5, 3}, {5, 2}},
         {},
         Rechteck(0, 3, 3, 5),
         {2.775, 1, 0},
         {8.725, 1, 0},
         {2.725, 3, 0}},
        {"operand with a hole",
         Rechteck(0, 0, 4, 4),
         {Rechteck(1, 1, 3, 3)},
         Rechteck(2, 0, 5, 4),
         {6, 1, 0},
         {18, 1, 1},
         {6, 1, 0}},
        {"hole filled",
         Rechteck(0, 0, 4, 4),
         {Rechteck(1, 1, 3, 3)},
         Rechteck(1, 1, 3, 3),
         {0, 0, 0},
         {16, 1, 0},
         {12, 1, 1}},
        {"cross", Rechteck(0, 1, 3, 2), {}, Rechteck(1, 0, 2, 3), {1, 1, 0}, {5, 1, 0}, {2, 2, 0}},
        {"nearly parallel",
         Rechteck(0, 0, 10, 1),
         {},
         {{0, 0.5}, {10, 0.5 + 1e-7}, {10, 2}, {0, 2}},
         {5 - 5e-7, 1, 0},
         {20 + 5e-7, 1, 0},
         {5 + 5e-7, 1, 0}},
        // Many faces beside a long outline: the outline's edges are looked up by their range.
        {"twenty holes in a 96-gon",
         Vieleck(96, 10.0),
         RingVonQuadraten(20, 6.0),
         Rechteck(-2, -2, 2, 2),
         {16, 1, 0},
         {VieleckInhalt(96, 10.0) - 20, 1, 20},
         {VieleckInhalt(96, 10.0) - 36, 1, 21}},
        // Vertical result edges among many input edges: they find theirs by range.
        {"staircases half a step apart",
         Treppe(40, 0.0),
         {},
         Treppe(40, 0.5),
         {800, 1, 0},
         {840, 1, 0},
         {20, 1, 0}},
    };
    return faelle;
}

struct LageFall
{
    std::string name;
    Lage lage;
};

const std::vector<LageFall>& Lagen()
{
    static const std::vector<LageFall> lagen = []
    {
        std::vector<LageFall> l;
        l.push_back({"plan", Lage{}});
        l.push_back({"far from the origin", Lage{CPunkt(1e6, -2e6, 350.0), {1, 0, 0}, {0, 1, 0}}});
        l.push_back({"upside down", Lage{CPunkt(0, 0, 2.5), {0, 1, 0}, {1, 0, 0}}});
        const double s = std::sin(0.5), c = std::cos(0.5);
        l.push_back({"roof plane", Lage{CPunkt(3, 4, 5),
                                        {std::cos(0.3), std::sin(0.3), 0},
                                        {-std::sin(0.3) * c, std::cos(0.3) * c, s}}});
        l.push_back({"wall", Lage{CPunkt(-7, 2, 0), {0.6, 0.8, 0}, {0, 0, 1}}});
        return l;
    }();
    return lagen;
}

// The model edges of the operands, to check that result edges name only those.
bool IsQuelle(const CObjKante* pKante, const std::vector<const CFlaeche*>& operanden)
{
    for (const CFlaeche* f : operanden)
        for (int d = 1; d <= f->GetAnzahlKanten(); ++d)
            if (f->GetKante(d, TRUE) == pKante)
                return true;
    return false;
}

void PruefeErgebnis(const KantenFlaechenArray& ergebnis, const Erwartung& soll, const Lage& lage,
                    const std::vector<const CFlaeche*>& operanden)
{
    EXPECT_NEAR(Inhalt(ergebnis), soll.dInhalt, 1e-6);
    ASSERT_EQ(ergebnis.GetSize(), soll.nFlaechen);
    int nLoecher = 0;
    const CEbene ebene(lage.ursprung, lage.Normale());
    for (int f = 0; f < ergebnis.GetSize(); ++f)
    {
        const KantenFlaeche& flaeche = *ergebnis.GetAt(f);
        nLoecher += flaeche.GetSize() - 1;
        for (int l = 0; l < flaeche.GetSize(); ++l)
        {
            const KantenArray& kurve = *flaeche.GetAt(l);
            ASSERT_GE(kurve.GetSize(), 3);
            for (int k = 0; k < kurve.GetSize(); ++k)
            {
                const CSchnittKante& kante = *kurve.GetAt(k);
                const CSchnittKante& naechste = *kurve.GetAt((k + 1) % kurve.GetSize());
                EXPECT_LT(kante.GetEndPunkt()->Abstand(*naechste.GetAnfangsPunkt()), 1e-6)
                    << "loop not closed";
                EXPECT_LT(std::fabs(ebene.Abstand(*kante.GetAnfangsPunkt())), 1e-6) << "point off the plane";
                ASSERT_FALSE(kante.GetQuellKanten().empty());
                for (const CObjKante* q : kante.GetQuellKanten())
                {
                    EXPECT_TRUE(IsQuelle(q, operanden));
                    // A result edge lies on the line of each of its sources.
                    EXPECT_LT(q->Abstand(*kante.GetAnfangsPunkt()), 1e-5);
                    EXPECT_LT(q->Abstand(*kante.GetEndPunkt()), 1e-5);
                }
            }
        }
    }
    EXPECT_EQ(nLoecher, soll.nLoecher);
}

class BooleanOperation : public ::testing::TestWithParam<std::tuple<size_t, size_t>>
{
};

TEST_P(BooleanOperation, AreasFacesHolesAndSources)
{
    const Fall& fall = Faelle()[std::get<0>(GetParam())];
    const Lage& lage = Lagen()[std::get<1>(GetParam())].lage;
    const CRefPointer<CFlaeche> a = Flaeche(fall.a, fall.aLoecher, lage);
    const CRefPointer<CFlaeche> b = Flaeche(fall.b, {}, lage);
    const struct
    {
        const char* name;
        Operation op;
        const Erwartung& soll;
    } operationen[] = {{"intersection", FlaechenSchnitt, fall.schnitt},
                       {"union", FlaechenVereinigung, fall.vereinigung},
                       {"difference", FlaechenDifferenz, fall.differenz}};
    for (const auto& o : operationen)
    {
        SCOPED_TRACE(o.name);
        KantenFlaechenArray ergebnis;
        ASSERT_EQ(Ausfuehren(o.op, a, b, ergebnis), 1);
        PruefeErgebnis(ergebnis, o.soll, lage, {a.operator->(), b.operator->()});
        EXPECT_EQ(g_pParameter, &g_StandardParameter);
    }
}

TEST(BooleanVereinigung, LeavesNoEdgeOnTheSharedLine)
{
    const CRefPointer<CFlaeche> a = Flaeche(Rechteck(0, 0, 1, 1)), b = Flaeche(Rechteck(1, 0, 2, 1));
    KantenFlaechenArray ergebnis;
    ASSERT_EQ(Ausfuehren(FlaechenVereinigung, a, b, ergebnis), 1);
    ASSERT_EQ(ergebnis.GetSize(), 1);
    ASSERT_EQ(ergebnis.GetAt(0)->GetSize(), 1);
    const KantenArray& kurve = *ergebnis.GetAt(0)->GetAt(0);
    // The collinear pieces along the top and bottom are joined: a rectangle of four edges, the top
    // and bottom ones naming the model edges of both squares.
    ASSERT_EQ(kurve.GetSize(), 4);
    for (int k = 0; k < kurve.GetSize(); ++k)
    {
        const CSchnittKante& kante = *kurve.GetAt(k);
        EXPECT_FALSE(std::fabs(kante.GetAnfangsPunkt()->x - 1.0) < 1e-9 &&
                     std::fabs(kante.GetEndPunkt()->x - 1.0) < 1e-9);
        const bool bWaagerecht = std::fabs(kante.GetAnfangsPunkt()->y - kante.GetEndPunkt()->y) < 1e-9;
        EXPECT_EQ(kante.GetQuellKanten().size(), bWaagerecht ? 2u : 1u);
    }
}

TEST(BooleanVereinigung, KeepsACornerJustShortOfAStripBorder)
{
    // A's bottom bends by a ten-thousandth at (10, 0); B, apart from it, puts a strip border 5 cm
    // further. The short piece of the second edge up to that border is nearly in line with the first
    // edge, but the corner stays where A has it, not moved onto the border.
    const CRefPointer<CFlaeche> a = Flaeche({{0, 0}, {10, 0}, {20, 0.001}, {20, -5}, {0, -5}});
    const CRefPointer<CFlaeche> b = Flaeche(Rechteck(10.05, 1, 12, 3));
    KantenFlaechenArray ergebnis;
    ASSERT_EQ(Ausfuehren(FlaechenVereinigung, a, b, ergebnis), 1);
    ASSERT_EQ(ergebnis.GetSize(), 2);
    int nEcke = 0;
    for (int i = 0; i < ergebnis.GetSize(); ++i)
    {
        const KantenArray& kurve = *ergebnis.GetAt(i)->GetAt(0);
        for (int k = 0; k < kurve.GetSize(); ++k)
        {
            const CPunkt& p = *kurve.GetAt(k)->GetAnfangsPunkt();
            nEcke += std::fabs(p.x - 10.0) < 1e-9 && std::fabs(p.y) < 1e-9;
            EXPECT_FALSE(std::fabs(p.x - 10.05) < 1e-9 && std::fabs(p.y) < 1e-3);
        }
    }
    EXPECT_EQ(nEcke, 1);
}

// A segment of the plane, its ends in either order.
struct Strecke
{
    CPunkt2D a, b;

    bool Passt(const CKante& k) const
    {
        const auto gleich = [](const CPunkt* p, const CPunkt2D& q)
        { return std::fabs(p->x - q.x) < 1e-9 && std::fabs(p->y - q.y) < 1e-9; };
        return (gleich(k.GetAnfangsPunkt(), a) && gleich(k.GetEndPunkt(), b)) ||
               (gleich(k.GetAnfangsPunkt(), b) && gleich(k.GetEndPunkt(), a));
    }
};

struct QuellenFall
{
    std::string name;
    Operation op;
    std::vector<Polygon2D> a, b;
    // The result edge along the shared line, and the input edges it lies along as (operand, edge):
    // operands count through A, then B.
    Strecke ergebnisKante;
    std::vector<std::pair<size_t, Strecke>> quellen;
};

TEST(BooleanVereinigung, JoinsTwoOfManyBarsThroughABlockInTheirGap)
{
    // Six bars one above the other and a block in the gap between the third and the fourth: at the
    // block's sides the bars below and above it meet the strip border at the same heights on both
    // sides, and the block alone gives a vertical edge there.
    std::vector<CRefPointer<CFlaeche>> balken;
    for (int i = 0; i < 6; ++i)
        balken.push_back(Flaeche(Rechteck(0, 2 * i, 10, 2 * i + 1)));
    KantenFlaechenArray ergebnis;
    ASSERT_EQ(Ausfuehren(FlaechenVereinigung, balken, {Flaeche(Rechteck(4, 5, 6, 6))}, ergebnis), 1);
    EXPECT_NEAR(Inhalt(ergebnis), 62.0, 1e-9);
    ASSERT_EQ(ergebnis.GetSize(), 5);
    const Strecke seiten[] = {{{4, 5}, {4, 6}}, {{6, 5}, {6, 6}}};
    int nSeiten = 0, nSenkrecht = 0;
    for (int f = 0; f < ergebnis.GetSize(); ++f)
        for (int l = 0; l < ergebnis.GetAt(f)->GetSize(); ++l)
        {
            const KantenArray& kurve = *ergebnis.GetAt(f)->GetAt(l);
            for (int k = 0; k < kurve.GetSize(); ++k)
            {
                const CSchnittKante& kante = *kurve.GetAt(k);
                nSeiten += std::ranges::count_if(seiten, [&](const Strecke& s) { return s.Passt(kante); });
                nSenkrecht += std::fabs(kante.GetAnfangsPunkt()->x - kante.GetEndPunkt()->x) < 1e-9;
            }
        }
    EXPECT_EQ(nSeiten, 2);
    // Besides them the bars' own ends, two of each bar.
    EXPECT_EQ(nSenkrecht, 14);
}

TEST(BooleanQuellen, MergedEdgeNamesEachSourceOnce)
{
    // B's zigzag top cuts the shared bottom into many strips: the result edge along it is merged
    // from pieces of both areas in every strip.
    const Polygon2D zickzack = {{3, 0}, {10, 0}, {10, 2}, {9, 3}, {8, 2},
                                {7, 3}, {6, 2},  {5, 3},  {4, 2}, {3, 3}};
    const Strecke unterA{{0, 0}, {6, 0}}, unterB{{3, 0}, {10, 0}};
    const std::vector<QuellenFall> faelle = {
        {"shared bottom, intersection",
         FlaechenSchnitt,
         {Rechteck(0, 0, 6, 1)},
         {zickzack},
         {{3, 0}, {6, 0}},
         {{0, unterA}, {1, unterB}}},
        {"shared bottom, union",
         FlaechenVereinigung,
         {Rechteck(0, 0, 6, 1)},
         {zickzack},
         {{0, 0}, {10, 0}},
         {{0, unterA}, {1, unterB}}},
        {"shared part of a sloped edge, intersection",
         FlaechenSchnitt,
         {{{0, 0}, {6, 3}, {0, 3}}},
         {{{2, 1}, {8, 4}, {2, 4}}},
         {{2, 1}, {6, 3}},
         {{0, {{0, 0}, {6, 3}}}, {1, {{2, 1}, {8, 4}}}}},
        {"shared part run in opposite directions, difference",
         FlaechenDifferenz,
         {Rechteck(0, 0, 4, 2)},
         {Rechteck(1, -1, 3, 0)},
         {{0, 0}, {4, 0}},
         {{0, {{0, 0}, {4, 0}}}, {1, {{1, 0}, {3, 0}}}}},
        {"three areas over one line, intersection",
         FlaechenSchnitt,
         {Rechteck(0, 0, 6, 2), Rechteck(2, 0, 8, 1)},
         {Rechteck(3, 0, 5, 3)},
         {{3, 0}, {5, 0}},
         {{0, {{0, 0}, {6, 0}}}, {1, {{2, 0}, {8, 0}}}, {2, {{3, 0}, {5, 0}}}}},
    };
    for (const QuellenFall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        std::vector<CRefPointer<CFlaeche>> a, b, alle;
        for (const Polygon2D& p : fall.a)
            alle.push_back(a.emplace_back(Flaeche(p)));
        for (const Polygon2D& p : fall.b)
            alle.push_back(b.emplace_back(Flaeche(p)));
        std::set<const CObjKante*> soll;
        for (const auto& [nOperand, strecke] : fall.quellen)
        {
            const CFlaeche& f = *alle[nOperand];
            for (int d = 1; d <= f.GetAnzahlKanten(); ++d)
                if (strecke.Passt(*f.GetKante(d, TRUE)))
                    soll.insert(f.GetKante(d, TRUE));
        }
        ASSERT_EQ(soll.size(), fall.quellen.size());

        KantenFlaechenArray ergebnis;
        ASSERT_EQ(Ausfuehren(fall.op, a, b, ergebnis), 1);
        std::vector<const CSchnittKante*> treffer;
        for (int i = 0; i < ergebnis.GetSize(); ++i)
            for (int j = 0; j < ergebnis.GetAt(i)->GetSize(); ++j)
                for (int k = 0; k < ergebnis.GetAt(i)->GetAt(j)->GetSize(); ++k)
                    if (fall.ergebnisKante.Passt(*ergebnis.GetAt(i)->GetAt(j)->GetAt(k)))
                        treffer.push_back(ergebnis.GetAt(i)->GetAt(j)->GetAt(k));
        ASSERT_EQ(treffer.size(), 1u);
        const std::vector<CObjKante*>& quellen = treffer.front()->GetQuellKanten();
        EXPECT_EQ(std::set<const CObjKante*>(quellen.begin(), quellen.end()), soll);
        EXPECT_EQ(quellen.size(), soll.size()) << "a source named twice";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BooleanOperation,
                         ::testing::Combine(::testing::Range<size_t>(0, Faelle().size()),
                                            ::testing::Range<size_t>(0, Lagen().size())),
                         [](const auto& info)
                         {
                             std::string name = Faelle()[std::get<0>(info.param)].name + "_in_" +
                                                Lagen()[std::get<1>(info.param)].name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });
} // namespace
} // namespace boolean_operation_test
