// Shifting one edge of a closed curve: neighbours following, attributes handed on, connecting edges
// for collinear neighbours, swallowed edges and a vanishing edge.
#include "geometry/tests/FlaecheTestHilfen.h"
#include "geometry/tests/GeoTestHilfen.h"

#include <vector>

namespace flaeche_kanten_verschiebung_test
{
namespace
{
// An edge kind with one attribute that replacements take over.
class CMarkierteKante : public CObjKante
{
public:
    using CObjKante::CObjKante;
    void GibAttributeWeiter(CObjKante* pAndere) override
    {
        // Marks pass from this edge to pAndere, never back. The pointer cast gives null for an
        // edge of another kind, which then keeps what it has.
        if (auto* m = dynamic_cast<CMarkierteKante*>(pAndere))
            m->nMarke = nMarke;
    }
    // An edge nobody marked or handed a mark to stays at 0. MarkierteFlaeche numbers from 1, so a
    // 0 found by a test means that a replacement edge did not inherit.
    int nMarke = 0;
};

// Edges made through this set carry marks. Marke and MarkierteFlaeche cast by reference, so a
// plain edge on the curve would end the test with std::bad_cast.
class CMarkierSet : public CGeoSet
{
public:
    CObjKante* CreateKante(int nTyp, const CPunktRef& a, const CPunktRef& b) override
    {
        // The type comes first in the parameters here but last in the edge constructor.
        return new CMarkierteKante(a, b, nTyp);
    }
};

// An area on a marking set whose edge i carries the mark i.
CRefPointer<CFlaeche> MarkierteFlaeche(std::initializer_list<CPunkt> ecken)
{
    auto f = FlaecheAus(ecken, new CMarkierSet);
    CKurve* k = f->GetAussenKurve();
    // Edges count from 1, and the mark equals the position. After a shift, Marke(k, i) == i
    // therefore proves both the order and the inheritance.
    for (int i = 1; i <= k->GetAnzahlKanten(); ++i)
        dynamic_cast<CMarkierteKante&>(*k->GetKante(i)).nMarke = i;
    return f;
}

int Marke(const CKurve& k, int i)
{
    return dynamic_cast<CMarkierteKante&>(*k.GetKante(i)).nMarke;
}

std::vector<CPunkt> Ecken(const CKurve& k)
{
    std::vector<CPunkt> ecken;
    // Takes one start point per edge, so n edges give n corners. On an open curve the last end
    // point would be missing.
    for (int i = 1; i <= k.GetAnzahlKanten(); ++i)
        ecken.push_back(*k.GetKante(i)->GetAnfangsPunkt());
    return ecken;
}

::testing::AssertionResult EckenSind(const CKurve& k, std::initializer_list<CPunkt> soll)
{
    // Positions are compared first, then the sharing of corner objects by pointer. At the last
    // edge the second check asks for edge n + 1, so it relies on GetKante wrapping round to edge 1
    // and is meant for closed curves.
    const std::vector<CPunkt> ist = Ecken(k);
    // The sizes must agree before the loop below, since ist[i] is read without a range check.
    if (ist.size() != soll.size())
        return ::testing::AssertionFailure() << ist.size() << " corners instead of " << soll.size();
    int i = 0;
    for (const CPunkt& p : soll)
    {
        // The result converts to false on a mismatch and is then extended with the corner number,
        // counted from 1 like the edges.
        if (auto r = PunktNahe(ist[i], p, 1e-9); !r)
            return r << " at corner " << i + 1;
        ++i;
    }
    // Consecutive edges share their corner object.
    for (int j = 1; j <= k.GetAnzahlKanten(); ++j)
        if (k.GetKante(j)->GetEndPunkt() != k.GetKante(j + 1)->GetAnfangsPunkt())
            return ::testing::AssertionFailure() << "edge " << j << " does not share its end";
    return ::testing::AssertionSuccess();
}
} // namespace

TEST(FlaecheKantenVerschiebung, ParallelShiftOutwardKeepsAttributes)
{
    const auto f = MarkierteFlaeche({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}});
    CKurve& k = *f->GetAussenKurve();
    // Edge 4 does not touch the moved side, so it must remain the very same object, not just an
    // equal one.
    const CObjKante* pLinks = k.GetKante(4);
    CObjKante* pNeu = nullptr;
    // The right side runs along (0, 1, 0); n × direction points to −x, so −1 moves it outward.
    ASSERT_TRUE(k.VerschiebeKanteParallel(k.GetKante(2), -1.0, &pNeu, TRUE));
    EXPECT_TRUE(EckenSind(k, {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {0, 1, 0}}));
    EXPECT_EQ(pNeu, k.GetKante(2));
    EXPECT_EQ(k.GetKante(4), pLinks);
    // Edges 1 and 3 got longer and edge 2 moved. Whichever of them were replaced must have taken
    // over the mark of their predecessor.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Marke(k, i), i);
    // The side went from x = 2 to x = 3, so the area is 3 × 1.
    EXPECT_NEAR(f->BerechneInhalt(), 3.0, 1e-9);
}

TEST(FlaecheKantenVerschiebung, MovingASideAlongItselfMakesAParallelogram)
{
    const auto f = MarkierteFlaeche({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}});
    CKurve& k = *f->GetAussenKurve();
    const CObjKante* pUnten = k.GetKante(1);
    CObjKante* pNeu = nullptr;
    // The top runs from (2, 1) to (0, 1) and both ends move by the vector, giving (3, 1) and (1,
    // 1). Sides 2 and 4 slant while the bottom stays untouched. VerschiebeKanteUm, in contrast,
    // refuses a vector along the edge.
    ASSERT_TRUE(k.VerschiebeKante(k.GetKante(3), CPunkt(1, 0, 0), &pNeu));
    EXPECT_TRUE(EckenSind(k, {{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {1, 1, 0}}));
    EXPECT_EQ(k.GetKante(1), pUnten);
    EXPECT_EQ(pNeu, k.GetKante(3));
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Marke(k, i), i);
}

TEST(FlaecheKantenVerschiebung, CollinearNeighbourGetsAConnectingEdge)
{
    const auto f = FlaecheAus({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 1, 0}, {0, 1, 0}});
    CKurve& k = *f->GetAussenKurve();
    ASSERT_EQ(k.GetAnzahlKanten(), 5);
    // Edge 1 lies on the same line as edge 2, so lengthening it never reaches y = −1. An extra
    // edge from (2, 0) to (2, −1) bridges the gap, while the right side simply extends down to (4,
    // −1). Five edges become six.
    ASSERT_TRUE(k.VerschiebeKanteParallel(k.GetKante(2), -1.0, TRUE));
    EXPECT_TRUE(EckenSind(k, {{0, 0, 0}, {2, 0, 0}, {2, -1, 0}, {4, -1, 0}, {4, 1, 0}, {0, 1, 0}}));
    // The connecting edge takes position 2, which pushes the shifted edge to position 3.
    EXPECT_NEAR(k.GetKante(2)->GetLaenge(), 1.0, 1e-9);

    const auto g = FlaecheAus({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 1, 0}, {0, 1, 0}});
    CKurve& h = *g->GetAussenKurve();
    // The same move given as a vector must end in the same corners. It needs a fresh area because
    // the first one is already changed.
    ASSERT_TRUE(h.VerschiebeKante(h.GetKante(2), CPunkt(0, -1, 0), nullptr));
    EXPECT_TRUE(EckenSind(h, {{0, 0, 0}, {2, 0, 0}, {2, -1, 0}, {4, -1, 0}, {4, 1, 0}, {0, 1, 0}}));
}

TEST(FlaecheKantenVerschiebung, AMoveThatFailsTakesItsConnectingEdgeBack)
{
    // The connecting edge goes in at the collinear neighbour; lifted onto the top, the side on the
    // right would have no length, so the move fails and the curve stays as it was.
    const std::initializer_list<CPunkt> ecken = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 1, 0}, {0, 1, 0}};
    const auto f = FlaecheAus(ecken);
    CKurve& k = *f->GetAussenKurve();
    EXPECT_FALSE(k.VerschiebeKante(k.GetKante(2), CPunkt(0, 1, 0), nullptr));
    EXPECT_TRUE(EckenSind(k, ecken));

    const auto g = FlaecheAus(ecken);
    CKurve& h = *g->GetAussenKurve();
    // The edge runs along +x, so +1 points to +y and lifts it onto the top as well. With
    // swallowing off this is refused too.
    EXPECT_FALSE(h.VerschiebeKanteParallel(h.GetKante(2), 1.0, FALSE));
    EXPECT_TRUE(EckenSind(h, ecken));
}

TEST(FlaecheKantenVerschiebung, EdgesPassedOverAreSwallowedOnlyWhenAskedFor)
{
    const std::initializer_list<CPunkt> stufe = {{0, 0, 0}, {4, 0, 0},   {4, 2, 0},
                                                 {2, 2, 0}, {2, 2.5, 0}, {0, 2.5, 0}};
    // The upper right edge runs along −x; −0.7 lifts it past the step.
    const auto f = FlaecheAus(stufe);
    CKurve& k = *f->GetAussenKurve();
    // The edge rises from y = 2 to 2.7, past the step's top at 2.5. Edges 4 and 5 fall away, and
    // the left side is lengthened to meet it at (0, 2.7).
    ASSERT_TRUE(k.VerschiebeKanteParallel(k.GetKante(3), -0.7, TRUE));
    EXPECT_TRUE(EckenSind(k, {{0, 0, 0}, {4, 0, 0}, {4, 2.7, 0}, {0, 2.7, 0}}));

    const auto g = FlaecheAus(stufe);
    CKurve& h = *g->GetAussenKurve();
    // With FALSE all six edges stay. Edge 4 now runs down from 2.7 to 2.5 instead of up from 2 to
    // 2.5.
    ASSERT_TRUE(h.VerschiebeKanteParallel(h.GetKante(3), -0.7, FALSE));
    EXPECT_TRUE(EckenSind(h, {{0, 0, 0}, {4, 0, 0}, {4, 2.7, 0}, {2, 2.7, 0}, {2, 2.5, 0}, {0, 2.5, 0}}));
}

TEST(FlaecheKantenVerschiebung, EdgeShrinkingToNothingIsDropped)
{
    const auto f = FlaecheAus({{0, 0, 0}, {4, 0, 0}, {3, 1, 0}, {1, 1, 0}});
    CKurve& k = *f->GetAussenKurve();
    // Starts out on a real edge, so that the null found later proves the call wrote to it.
    CObjKante* pNeu = k.GetKante(1);
    // The slanted sides leave a width of 4 − 2y, which reaches zero at y = 2. The shift asks for y
    // = 2.5, beyond that point, so the top disappears and the sides meet in (2, 2).
    ASSERT_TRUE(k.VerschiebeKanteParallel(k.GetKante(3), -1.5, &pNeu, TRUE));
    EXPECT_EQ(pNeu, nullptr);
    EXPECT_TRUE(EckenSind(k, {{0, 0, 0}, {4, 0, 0}, {2, 2, 0}}));
}

TEST(FlaecheKantenVerschiebung, RefusalsLeaveTheCurveAlone)
{
    const auto f = FlaecheAus({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}});
    CKurve& k = *f->GetAussenKurve();
    const auto andere = Rechteck(5, 5, 6, 6);
    // An edge of another area is not part of this curve, and both ways of shifting must refuse it.
    EXPECT_FALSE(k.VerschiebeKanteParallel(andere->GetKante(1, FALSE), 1.0, TRUE));
    EXPECT_FALSE(k.VerschiebeKante(andere->GetKante(1, FALSE), CPunkt(1, 0, 0), nullptr));
    // A vector along the edge does not move it across its line.
    EXPECT_FALSE(k.VerschiebeKanteUm(k.GetKante(2), CPunkt(0, 1, 0), TRUE));
    EXPECT_TRUE(EckenSind(k, {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}));

    // This vector crosses the edge's line, so the same call now succeeds and moves the side from x
    // = 2 to x = 1.
    ASSERT_TRUE(k.VerschiebeKanteUm(k.GetKante(2), CPunkt(-1, 0, 0), TRUE));
    EXPECT_TRUE(EckenSind(k, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));

    // A closed curve without an area shifts in its own plane.
    const CRefPointer<CGeoSet> set(new CGeoSet);
    const CRefPointer<CKurve> frei(new CKurve(set));
    auto ecken = PunkteAus({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}});
    frei->SetPunkte(ecken, TRUE, nullptr);
    // The corners run counter-clockwise, so the normal points to +z and −1 leads outward, just as
    // it does with an area.
    ASSERT_TRUE(frei->VerschiebeKanteParallel(frei->GetKante(2), -1.0, TRUE));
    EXPECT_TRUE(EckenSind(*frei, {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {0, 1, 0}}));
    // Two edges have no side to shift to.
    const CRefPointer<CKurve> strich(new CKurve(set));
    auto hinUndHer = PunkteAus({{0, 0, 5}, {1, 0, 5}});
    strich->SetPunkte(hinUndHer, TRUE, nullptr);
    // These two checks make sure the refusal below comes from the missing plane side, not from an
    // open curve or a wrong edge count.
    ASSERT_EQ(strich->GetAnzahlKanten(), 2);
    ASSERT_FALSE(strich->IsOffen());
    EXPECT_FALSE(strich->VerschiebeKanteParallel(strich->GetKante(1), 1.0, TRUE));

    const CRefPointer<CKurve> offen(new CKurve(set));
    auto punkte = PunkteAus({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    offen->SetPunkte(punkte, FALSE, nullptr);
    ASSERT_TRUE(offen->IsOffen());
    // An open curve accepts the shift, yet its start point stays at (0, 0, 0). TRUE alone
    // therefore does not say that both ends of the edge moved.
    EXPECT_TRUE(offen->VerschiebeKanteParallel(offen->GetKante(1), 1.0, TRUE));
    EXPECT_TRUE(PunktNahe(*offen->GetKante(1)->GetAnfangsPunkt(), CPunkt(0, 0, 0)));
}
} // namespace flaeche_kanten_verschiebung_test
