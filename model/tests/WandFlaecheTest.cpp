// Wall faces and their edges: faces from closed and open chains of wall edges and from single
// edges, the outline offset by the walls' thicknesses, the walls each edge remembers.
#include "model/groundplan/WandFlaeche.h"
#include "model/groundplan/Geschoss.h"

#include "core/GraphObjArray.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/curves/Kurve.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "graphics/objects/GOFlaeche.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <vector>

namespace wand_flaeche_test
{
namespace
{
constexpr double kRecht = kPi / 2;

CRefPointer<CWand> Wand(double dStaerke)
{
    // Only the thickness varies between walls. The expected outlines follow from the points of the
    // edges, so the other arguments stay fixed.
    return CRefPointer<CWand>(new CWand(dStaerke, 4.0, kRecht, nullptr));
}

// A loose wall edge from a to b on points of its own.
CRefPointer<CWandKante> Kante(const CPunkt& a, const CPunkt& b, CWand* pWand)
{
    // Each call makes two new point objects, so neighbouring edges of a chain meet by equal
    // coordinates and share no point. A face built from them has to join them by position.
    return CRefPointer<CWandKante>(
        new CWandKante(CPunktRef(new CObjPunkt(a)), CPunktRef(new CObjPunkt(b)), CKante::Strecke, pWand));
}

// The chain of edges through the points in order, each of the given wall.
CRefObjectArray<CWandKante> Kette(const std::vector<CPunkt>& punkte, CWand* pWand)
{
    CRefObjectArray<CWandKante> kette;
    // n points give n - 1 edges. Writing i + 1 < size() keeps the unsigned count from wrapping on
    // an empty list, so no point or a single one gives an empty chain. To close a ring, the caller
    // repeats the first point at the end.
    for (std::size_t i = 0; i + 1 < punkte.size(); ++i)
        kette.Add(Kante(punkte[i], punkte[i + 1], pWand));
    return kette;
}

// The outer curve's corners as the curve runs.
std::vector<CPunkt> Umriss(const CFlaeche& flaeche)
{
    std::vector<CPunkt> punkte;
    // A face without an outer curve yields an empty list. Edges count from 1.
    if (const CKurve* pKurve = flaeche.GetAussenKurve())
        for (int j = 1; j <= pKurve->GetAnzahlKanten(); ++j)
            punkte.push_back(*pKurve->GetKante(j)->GetAnfangsPunkt(pKurve));
    return punkte;
}

// The outline is the expected ring of corners, starting anywhere.
::testing::AssertionResult UmrissIst(const CFlaeche& flaeche, const std::vector<CPunkt>& soll,
                                     double tol = 1e-9)
{
    const std::vector<CPunkt> ist = Umriss(flaeche);
    // Lists of different length skip the search and fail. Two empty lists fail as well, because
    // there is no starting corner to try, so an empty face has to be checked by its edge count.
    if (ist.size() == soll.size())
        for (std::size_t s = 0; s < ist.size(); ++s)
        {
            bool bGleich = true;
            // Compares from starting corner s, wrapping at the end: with B C D A found and A B C D
            // expected, s = 3 matches. The sense of rotation counts, so a ring of three or more
            // distinct corners listed backwards does not match.
            for (std::size_t i = 0; i < ist.size() && bGleich; ++i)
                bGleich = ist[(s + i) % ist.size()].Abstand(soll[i]) <= tol;
            if (bGleich)
                return ::testing::AssertionSuccess();
        }
    auto fehler = ::testing::AssertionFailure() << "outline:";
    for (const CPunkt& p : ist)
        fehler << " (" << p.x << ", " << p.y << ")";
    return fehler;
}

// Edge j of the outline, counted from 1, or null if it is not a wall edge. The face must have an
// outer curve.
CWandKante* KanteVon(const CFlaeche& flaeche, int j)
{
    return dynamic_cast<CWandKante*>(flaeche.GetAussenKurve()->GetKante(j));
}

TEST(WandKanteTest, WallListKeepsOrderWithoutRepeats)
{
    const CRefPointer<CWand> a = Wand(0.3);
    const CRefPointer<CWand> b = Wand(0.2);
    CRefPointer<CWandKante> pKante = Kante({0, 0, 0}, {4, 0, 0}, nullptr);
    EXPECT_EQ(pKante->GetErsteWand(), nullptr);
    EXPECT_FALSE(pKante->IsInnenWandKante());
    EXPECT_FALSE(pKante->LiegtAufAussenseite());
    pKante->AddWand(a);
    pKante->AddWand(a);
    CRefPointer<CWandKante> pAndere = Kante({0, 0, 0}, {4, 0, 0}, b);
    pAndere->AddWand(a);
    // The other edge holds b, then a. Since a is already here, only b is appended, which gives a,
    // b and not the other edge's order.
    pKante->UebernimmWaende(*pAndere);
    ASSERT_EQ(pKante->GetWaende().GetSize(), 2);
    EXPECT_EQ(pKante->GetWaende().GetAt(1), static_cast<CWand*>(a));
    EXPECT_EQ(pKante->GetWaende().GetAt(2), static_cast<CWand*>(b));
    const CRefPointer<CWandKante> pKopie(static_cast<CWandKante*>(pKante->CreateKopie()));
    EXPECT_EQ(pKopie->GetWaende(), pKante->GetWaende());
}

TEST(WandKanteTest, OffsetIsTheLeftNormalTimesTheThicknessNeverZero)
{
    struct Fall
    {
        double dStaerke;
        double dVersatz;
    };
    // The second case shows the lower bound: a thickness of 0 still gives an offset of 20
    // tolerances, so the offset keeps a direction.
    for (const Fall& fall : {Fall{0.3, 0.3}, Fall{0.0, 20 * GeoEps()}})
    {
        const CRefPointer<CWand> pWand = Wand(fall.dStaerke);
        // The edge runs towards +y, so its left is -x: with 0.3 the start moves from x = 1 to 0.7,
        // and y stays.
        const CRefPointer<CWandKante> pKante = Kante({1, 1, 0}, {1, 5, 0}, pWand);
        EXPECT_TRUE(PunktNahe(pKante->GetVersatzAnfang(), CPunkt(1 - fall.dVersatz, 1, 0))) << fall.dStaerke;
        EXPECT_TRUE(PunktNahe(pKante->GetVersatzEnde(), CPunkt(1 - fall.dVersatz, 5, 0))) << fall.dStaerke;
    }
    // An edge without a wall gets the same least offset. GetVersatz gives the shift itself, here
    // towards +y, and not a shifted point.
    EXPECT_TRUE(PunktNahe(Kante({0, 0, 0}, {2, 0, 0}, nullptr)->GetVersatz(), CPunkt(0, 20 * GeoEps(), 0)));
}

TEST(WandFlaecheTest, OpenChainOfOneEdgeIsTheRectangleOfItsWall)
{
    const CRefPointer<CWand> pWand = Wand(0.3);
    const CRefPointer<CWandFlaeche> pFlaeche(
        new CWandFlaeche(Kette({{0, 0, 0}, {4, 0, 0}}, pWand), CWandFlaeche::kOffen));
    EXPECT_TRUE(UmrissIst(*pFlaeche, {{0, 0, 0}, {4, 0, 0}, {4, 0.3, 0}, {0, 0.3, 0}}));
    // The two short ends and the offset side, which the face adds itself, must name the wall just
    // as the given edge does.
    for (int j = 1; j <= 4; ++j)
        EXPECT_EQ(KanteVon(*pFlaeche, j)->GetErsteWand(), static_cast<CWand*>(pWand)) << j;
    EXPECT_NEAR(pFlaeche->GetInhalt(), 1.2, 1e-9);
    EXPECT_EQ(pFlaeche->GetStift(), 6);
    EXPECT_EQ(pFlaeche->GetLayer(), 9);
}

TEST(WandFlaecheTest, OpenChainTurnsItsBandAtTheOffsetCorners)
{
    const CRefPointer<CWand> a = Wand(0.3);
    const CRefPointer<CWand> b = Wand(0.2);
    CRefObjectArray<CWandKante> kette;
    kette.Add(Kante({0, 0, 0}, {4, 0, 0}, a));
    // This edge runs towards +y, so its band lies at x = 4 - 0.2 = 3.8. It meets the first edge's
    // offset line y = 0.3 at (3.8, 0.3), the inner corner expected below.
    kette.Add(Kante({4, 0, 0}, {4, 3, 0}, b));
    const CRefPointer<CWandFlaeche> pFlaeche(new CWandFlaeche(kette, CWandFlaeche::kOffen));
    // 2n + 2 points: the chain, then back along the left side through the corner of both offsets.
    EXPECT_TRUE(
        UmrissIst(*pFlaeche, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {3.8, 3, 0}, {3.8, 0.3, 0}, {0, 0.3, 0}}));
}

TEST(WandFlaecheTest, ClosedChainIsJoinedAcrossGapsAndNeedsThreeEdges)
{
    const CRefPointer<CWand> pWand = Wand(0.3);
    struct Fall
    {
        // Each inner list is a run of connected edges. Where one list ends and the next starts
        // elsewhere, the chain has a gap.
        std::vector<std::vector<CPunkt>> glieder;
        std::vector<CPunkt> umriss;
        // How many outline edges were added to bridge a gap or close the ring; these carry no
        // wall. In the third case four drawn edges remain once the one of no length is dropped,
        // and the bridge from (4, 0) to (4, 1) makes the fifth.
        int nOhneWand;
    };
    const std::vector<Fall> faelle = {
        // Closed in itself: no closing edge.
        {{{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}}},
         {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}},
         0},
        // Open at the end: the closing edge carries no wall.
        {{{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}}, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}, 1},
        // A gap between two links and a link of no length.
        {{{{0, 0, 0}, {4, 0, 0}}, {{4, 1, 0}, {4, 1, 0}}, {{4, 1, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}}},
         {{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {4, 4, 0}, {0, 4, 0}},
         1},
    };
    for (std::size_t n = 0; n < faelle.size(); ++n)
    {
        CRefObjectArray<CWandKante> kette;
        for (const auto& glied : faelle[n].glieder)
        {
            const CRefObjectArray<CWandKante> teil = Kette(glied, pWand);
            for (int i = 1; i <= teil.GetUpperBound(); ++i)
                kette.Add(teil.GetAt(i));
        }
        const CRefPointer<CWandFlaeche> pFlaeche(new CWandFlaeche(kette, CWandFlaeche::kGeschlossen));
        EXPECT_TRUE(UmrissIst(*pFlaeche, faelle[n].umriss)) << n;
        int nOhneWand = 0;
        for (int j = 1; j <= pFlaeche->GetAussenKurve()->GetAnzahlKanten(); ++j)
            nOhneWand += KanteVon(*pFlaeche, j)->GetErsteWand() == nullptr;
        EXPECT_EQ(nOhneWand, faelle[n].nOhneWand) << n;
    }

    // Out and back again is closed in itself but has only two edges and encloses nothing, so the
    // face stays without edges.
    const CRefPointer<CWandFlaeche> pZwei(
        new CWandFlaeche(Kette({{0, 0, 0}, {4, 0, 0}, {0, 0, 0}}, pWand), CWandFlaeche::kGeschlossen));
    EXPECT_EQ(pZwei->GetAnzahlKanten(), 0);
}

TEST(WandFlaecheTest, FaceAroundTheEdgeOfAHouseSide)
{
    const CRefPointer<CWand> pWand = Wand(0.25);
    const CRefPointer<CWandKante> pKante = Kante({0, 0, 0}, {0, 2, 0}, pWand);
    const CRefPointer<CWandFlaeche> pFlaeche(new CWandFlaeche(*pKante));
    // The edge runs towards +y, so the face lies on its left, at negative x, and is as long as the
    // edge.
    EXPECT_TRUE(UmrissIst(*pFlaeche, {{0, 0, 0}, {0, 2, 0}, {-0.25, 2, 0}, {-0.25, 0, 0}}));
    EXPECT_EQ(KanteVon(*pFlaeche, 3)->GetErsteWand(), static_cast<CWand*>(pWand));
}

TEST(WandFlaecheTest, OutlineMovesInByEachWallsThickness)
{
    const CRefPointer<CWand> dick = Wand(0.3);
    const CRefPointer<CWand> duenn = Wand(0.0);
    CRefObjectArray<CWandKante> kette;
    // The square runs counter-clockwise, which puts the left side of each edge inside, so the
    // outline shrinks.
    kette.Add(Kante({0, 0, 0}, {5, 0, 0}, dick));
    kette.Add(Kante({5, 0, 0}, {5, 5, 0}, dick));
    kette.Add(Kante({5, 5, 0}, {0, 5, 0}, dick));
    kette.Add(Kante({0, 5, 0}, {0, 0, 0}, duenn));
    const CRefPointer<CWandFlaeche> pFlaeche(new CWandFlaeche(kette, CWandFlaeche::kGeschlossen));
    ASSERT_TRUE(pFlaeche->VersetzeUmWandstaerke());
    // A wall of no thickness still moves its edge by two tolerances; the new ring runs the other way.
    const double e = 2 * GeoEps();
    // The thick walls move their edges to y = 0.3, x = 4.7 and y = 4.7, the thin one to x = e. The
    // corners are listed clockwise because UmrissIst does not accept the reverse order.
    EXPECT_TRUE(UmrissIst(*pFlaeche, {{e, 0.3, 0}, {e, 4.7, 0}, {4.7, 4.7, 0}, {4.7, 0.3, 0}}));
    int nDuenn = 0;
    // The edges are counted instead of picked by index, since the new ring may start at any
    // corner. Exactly one must still name the thin wall.
    for (int j = 1; j <= 4; ++j)
        nDuenn += KanteVon(*pFlaeche, j)->GetErsteWand() == static_cast<CWand*>(duenn);
    EXPECT_EQ(nDuenn, 1);

    // A face without an outline has nothing to move and reports false.
    const CRefPointer<CWandFlaeche> pLeer(new CWandFlaeche);
    EXPECT_FALSE(pLeer->VersetzeUmWandstaerke());
}

TEST(WandFlaecheTest, SharpCornerIsBevelledIntoTwoPoints)
{
    const CRefPointer<CWand> pWand = Wand(0.1);
    // This triangle runs clockwise, so the left side is outside and the outline grows. At (10, 0)
    // the offset lines y = -0.1 and x + 10y = 11.005 would only cross near x = 12.
    const CRefPointer<CWandFlaeche> pFlaeche(new CWandFlaeche(
        Kette({{0, 0, 0}, {0, 1, 0}, {10, 0, 0}, {0, 0, 0}}, pWand), CWandFlaeche::kGeschlossen));
    ASSERT_EQ(pFlaeche->GetAnzahlKanten(), 3);
    ASSERT_TRUE(pFlaeche->VersetzeUmWandstaerke());
    const std::vector<CPunkt> umriss = Umriss(*pFlaeche);
    // One point each for the two blunt corners and two for the bevelled one.
    ASSERT_EQ(umriss.size(), 4u);
    // The cut stays near the sharp corner instead of running out along the two edges.
    for (const CPunkt& p : umriss)
        EXPECT_LT(p.x, 10.5);
}

TEST(WandFlaecheTest, BelongsToItsStoreyAndTheRoofGroundAndShowsAsAFilledFace)
{
    const CRefPointer<CGeschoss> eg(new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4));
    const CRefPointer<CGeschoss> og(new CGeschoss("OG", 2.7, 0.2, 2.5, 2.4));
    ScopedLanguageLibrary sprache("SpracheE.DLL");
    const CRefPointer<CGeschoss> dachgrund(new CGeschoss(DachgrundName(), 5.4, 0.2, 2.5, 2.4));
    // Guards the last storey check below, which means something only if this storey counts as the
    // roof ground.
    ASSERT_TRUE(dachgrund->IsDachgrund());
    const CRefPointer<CWand> pWand = Wand(0.3);
    const CRefPointer<CWandFlaeche> pFlaeche(
        new CWandFlaeche(Kette({{0, 0, 0}, {4, 0, 0}}, pWand), CWandFlaeche::kOffen));
    pFlaeche->SetGeschoss(eg);
    EXPECT_TRUE(pFlaeche->GehoertZuGeschoss(eg));
    EXPECT_FALSE(pFlaeche->GehoertZuGeschoss(og));
    // The face was assigned to eg alone, yet the roof ground claims it too, while the ordinary
    // storey og does not.
    EXPECT_TRUE(pFlaeche->GehoertZuGeschoss(dachgrund));

    CGraphObjArray grafik;
    pFlaeche->SammleGrafik(grafik);
    ASSERT_EQ(grafik.GetSize(), 1);
    const auto* pGrafik = dynamic_cast<const CGOFlaeche*>(grafik.GetAt(1));
    ASSERT_NE(pGrafik, nullptr);
    // The graphic takes over the pen and layer that the face has from its construction.
    EXPECT_EQ(pGrafik->GetStift(), 6);
    EXPECT_EQ(pGrafik->GetLayer(), 9);
}
} // namespace
} // namespace wand_flaeche_test
