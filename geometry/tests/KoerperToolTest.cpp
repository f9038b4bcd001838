/*
 * Checks the repair of broken shells, the merging of coplanar faces and the nesting of edge loops
 * on small bodies whose results can be worked out by hand. The helpers build face lists and loops,
 * which are turned into a body or handed over directly. For a repair, the tool is bound to a body,
 * asked for its defects, and then changes that same body, so the checks afterwards read the body
 * again. Merging and nesting are static calls that need no tool object.
 */
#include "geometry/solids/KoerperTool.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "geometry/tests/MultiPlaneTestHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
// Takes the list by value, so the caller's box stays whole for the other rows. The index counts
// from 0, unlike the face numbers of a body.
std::vector<Ecken> OhneFlaeche(std::vector<Ecken> flaechen, size_t i)
{
    flaechen.erase(flaechen.begin() + static_cast<std::ptrdiff_t>(i));
    return flaechen;
}

std::vector<Ecken> Zusammen(std::vector<Ecken> a, const std::vector<Ecken>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

CObjKanteArray Schleife(const Ecken& ecken)
{
    CObjKanteArray kanten(1);
    // The modulo closes the loop: with 4 corners the last edge runs from corner 3 to corner (3 +
    // 1) % 4 = 0.
    for (size_t i = 0; i < ecken.size(); ++i)
        kanten.Add(CRefPointer<CObjKante>(new CObjKante(ecken[i], ecken[(i + 1) % ecken.size()])));
    return kanten;
}

// The square [a, b]² of z = 0, counter-clockwise seen from above unless bLoch.
Ecken Quadrat(double a, double b, bool bLoch)
{
    Ecken ecken{{a, a, 0}, {b, a, 0}, {b, b, 0}, {a, b, 0}};
    // Reversing the corners turns the loop clockwise: Quadrat(1, 4, true) runs (1,4), (4,4),
    // (4,1), (1,1).
    if (bLoch)
        std::reverse(ecken.begin(), ecken.end());
    return ecken;
}
} // namespace

TEST(KoerperTool, RepairKeepsClosedShellsAndClosesGaps)
{
    const std::vector<Ecken> einheit = Kiste({0, 0, 0}, {1, 1, 1});
    struct Fall
    {
        const char* name;
        std::vector<Ecken> flaechen;
        // The face count is a lower bound because a gap may be closed by one face or by several
        // triangles; the five faces left of the cube become at least 6.
        int nDefekt, nOffen, nFlaechenMindestens;
        double dVolumen;
    };
    // Removing the top leaves one defective shell with the 4 edges of the missing square open. The
    // two separate boxes enclose 1 and 1 · 2 · 1 = 2, together 3.
    const Fall faelle[] = {
        {"closed cube", einheit, 0, 0, 6, 1.0},
        {"cube without its top", OhneFlaeche(einheit, 1), 1, 4, 6, 1.0},
        {"two apart", Zusammen(einheit, Kiste({3, 0, 0}, {4, 2, 1})), 0, 0, 12, 3.0},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        Koerper k = AusFlaechen(fall.flaechen);
        CKoerperTool tool(k);
        EXPECT_EQ(tool.GetDefekteKoerper(), fall.nDefekt);
        if (fall.nDefekt > 0)
        {
            EXPECT_EQ(tool.SammleOffeneKanten(1), fall.nOffen);
        }
        // The return value counts the shells found defective, whether or not they could be closed;
        // the list read further down tells what remained unrepaired.
        EXPECT_EQ(tool.Repariere(), fall.nDefekt);
        EXPECT_GE(k->GetAnzahlFlaechen(), fall.nFlaechenMindestens);
        EXPECT_FALSE(k->HatOffeneKante());
        // Also proves the direction of the new face: the faces at x = 1, y = 1 and z = 1
        // contribute 1/3 each, so a top facing inwards would give 1/3 instead of 1.
        EXPECT_NEAR(Volumen(*k), fall.dVolumen, 1e-9);
        EXPECT_EQ(tool.GetDefekteKoerperListe().GetSize(), 0);
        for (int i = 1; i <= k->GetAnzahlFlaechen(); ++i)
            EXPECT_EQ(k->GetFlaeche(i)->GetMultiPlane(), static_cast<CMultiPlane*>(k));
    }
}

TEST(KoerperTool, ShellThatCannotBeClosedIsDroppedWithinTheBudget)
{
    // A closed cube and, apart from it, an open polyline face whose edges never start where a later
    // listed one ends: no triangle can be found, so the budget runs out and the polyline goes.
    Koerper k = AusFlaechen(Kiste({0, 0, 0}, {1, 1, 1}));
    CFlaeche* offen = k->AddObjFlaeche();
    ASSERT_NE(offen, nullptr);
    const CPunkt linie[] = {{5, 0, 0}, {6, 0, 0}, {6, 1, 0}, {7, 1, 0.5}};
    offen->SetPunkteArray(linie, 4, true, false, 0);
    // Four points joined in a row give three edges; without them the shell would not be the open
    // one this test needs.
    ASSERT_GE(offen->GetAnzahlKanten(), 3);

    CKoerperTool tool(k);
    EXPECT_EQ(tool.Repariere(), 1);
    // Here one entry stays in the list although the repair returned 1 just as for the cube that
    // was closed successfully.
    EXPECT_EQ(tool.GetDefekteKoerperListe().GetSize(), 1);
    EXPECT_EQ(k->GetAnzahlFlaechen(), 6);
    EXPECT_NEAR(Volumen(*k), 1.0, 1e-9);
}

TEST(KoerperTool, CoplanarFacesMergeOrCancel)
{
    struct Fall
    {
        const char* name;
        Ecken zweite;
        int nFlaechen;
        // The area of the first remaining face, not the sum over the body; it is not read when no
        // face remains.
        double dInhalt;
    };
    // The first face is [0, 2] × [0, 1] of z = 0, seen from above counter-clockwise.
    const Fall faelle[] = {
        {"same facing, overlapping", {{1, 0, 0}, {3, 0, 0}, {3, 1, 0}, {1, 1, 0}}, 1, 3.0},
        {"opposite, covering", {{0, 0, 0}, {0, 1, 0}, {2, 1, 0}, {2, 0, 0}}, 0, 0.0},
        {"other plane", {{0, 0, 1}, {2, 0, 1}, {2, 1, 1}, {0, 1, 1}}, 2, 2.0},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        Koerper k = AusFlaechen({{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}, fall.zweite});
        CKoerperTool::VereinigeKoplanareFlaechen(*k);
        // Must stop the test on a mismatch, since face 1 is dereferenced next.
        ASSERT_EQ(k->GetAnzahlFlaechen(), fall.nFlaechen);
        if (fall.nFlaechen > 0)
        {
            const CFlaeche& f = *k->GetFlaeche(1);
            EXPECT_NEAR(f.GetInhalt(), fall.dInhalt, 1e-9);
            EXPECT_NEAR(f.GetNormale()->z, 1.0, 1e-12);
            // A merged face has to belong to the body and its set just like a face that was left
            // alone.
            EXPECT_EQ(f.GetGeoSet(), k->GetGeoSet());
            EXPECT_EQ(f.GetMultiPlane(), static_cast<CMultiPlane*>(k));
        }
    }
}

TEST(KoerperTool, NestingOfLoops)
{
    // An outer square with two holes, the second holding an island.
    const std::vector<CObjKanteArray> schleifen = {
        Schleife(Quadrat(0, 10, false)),
        Schleife(Quadrat(1, 4, true)),
        Schleife(Quadrat(5, 9, true)),
        Schleife(Quadrat(6, 8, false)),
    };
    std::vector<KurvenInfo> infos;
    CKoerperTool::BestimmeKurvenTiefen(schleifen, infos);
    ASSERT_EQ(infos.size(), 4u);
    // Parents are indices into the list of loops, with -1 for none. The island [6, 8]² lies inside
    // loops 0 and 2, and the innermost of them, 2, is its parent, which gives it depth 2.
    const int nEltern[] = {-1, 0, 0, 2};
    const int nTiefe[] = {0, 1, 1, 2};
    for (size_t i = 0; i < infos.size(); ++i)
    {
        EXPECT_EQ(infos[i].nEltern, nEltern[i]) << "loop " << i;
        EXPECT_EQ(infos[i].nTiefe, nTiefe[i]) << "loop " << i;
    }
    // (9 - 5)² = 16, positive although this loop runs clockwise.
    EXPECT_NEAR(infos[2].dInhalt, 16.0, 1e-9);

    // A single loop is the outermost without anything being computed.
    std::vector<KurvenInfo> eine;
    // The loop runs in the direction of a hole, yet counts as outermost: position decides, not
    // direction.
    CKoerperTool::BestimmeKurvenTiefen(std::vector<CObjKanteArray>{Schleife(Quadrat(0, 1, true))}, eine);
    ASSERT_EQ(eine.size(), 1u);
    EXPECT_EQ(eine[0].nEltern, -1);
    EXPECT_EQ(eine[0].nTiefe, 0);
}
