// The eaves pass of a roof body: the splitting insertion of edges, the eaves chains and the faces
// rebuilt from the edges of coplanar groups.
#include "model/roof/TraufenBilder.h"
#include "model/tests/DachKoerperTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TraufkettenTest_test
{
struct Koerper
{
    CRefPointer<CDachKoerper> pKoerper{new CDachKoerper};

    CDachFlaeche* Flaeche(const std::vector<CPunkt>& ecken, CMittlungsEbene* pEbene = nullptr)
    {
        return DachFlaecheIn(*pKoerper, ecken, pEbene);
    }
    CObjKante* Kante(const CPunkt& a, const CPunkt& b) const { return KanteZwischen(*pKoerper, a, b); }
};

// The edges of a face's curve k as "x,y-x,y" in the curve's order from its lowest corner.
std::vector<std::string> Kurve(const CFlaeche& flaeche, int k)
{
    std::vector<std::string> texte;
    const CKurve& kurve = *flaeche.GetKurve(k);
    for (int i = 1; i <= kurve.GetAnzahlKanten(); ++i)
    {
        const CObjKante& kante = *kurve.GetKante(i);
        char sz[64];
        std::snprintf(sz, sizeof sz, "%g,%g-%g,%g", kante.GetAnfangsPunkt()->x + 0.0,
                      kante.GetAnfangsPunkt()->y + 0.0, kante.GetEndPunkt()->x + 0.0,
                      kante.GetEndPunkt()->y + 0.0);
        texte.emplace_back(sz);
    }
    return texte;
}

bool HatKante(const std::vector<std::string>& kurve, const std::string& kante)
{
    return std::find(kurve.begin(), kurve.end(), kante) != kurve.end();
}

// A builder that hands out its closed chains as edge arrays.
struct KettenSammler : CPlaneRebuilder
{
    KettenSammler() : CPlaneRebuilder(CPunkt(0, 0, 1)) { SetErgebnis(&kette); }
    CObjKanteArray kette;
};

TEST(Traufketten, OverlappingCollinearSegmentsShareTheirCommonStretchAsAnEdgeOfItsOwn)
{
    // Two squares side by side, offset by half: A's lower edge (0,0)-(4,0) and B's upper edge
    // (6,0)-(2,0) overlap on (2,0)-(4,0).
    Koerper k;
    CDachFlaeche* pA = k.Flaeche({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}});
    CDachFlaeche* pB = k.Flaeche({{6, 0, 0}, {2, 0, 0}, {2, -2, 0}, {6, -2, 0}});
    CObjKante* pUntenA = k.Kante({0, 0, 0}, {4, 0, 0});
    CObjKante* pObenB = k.Kante({6, 0, 0}, {2, 0, 0});
    KettenSammler bilder;
    EXPECT_EQ(bilder.AddMitTeilung(pUntenA), 1);
    EXPECT_EQ(bilder.AddMitTeilung(pObenB), 1);
    EXPECT_EQ(bilder.GetAnzahlKanten(), 4) << "A's edge in two pieces, B's in two";
    const std::vector<std::string> a = Kurve(*pA, 1);
    const std::vector<std::string> b = Kurve(*pB, 1);
    EXPECT_EQ(a.size(), 5u);
    EXPECT_EQ(b.size(), 5u);
    EXPECT_TRUE(HatKante(a, "2,0-4,0")) << "the shared stretch on A's side";
    EXPECT_TRUE(HatKante(a, "0,0-2,0"));
    EXPECT_TRUE(HatKante(b, "4,0-2,0")) << "the shared stretch on B's side";
    EXPECT_TRUE(HatKante(b, "6,0-4,0"));

    // An edge that bounds no curve is not taken.
    CObjKante lose(CPunkt(0, 5, 0), CPunkt(1, 5, 0));
    EXPECT_EQ(bilder.AddMitTeilung(&lose), 0);
}

// The eaves builder, which records the edges of each chain it hands out.
struct TraufenSammler : CTraufenBilder
{
    TraufenSammler() : CTraufenBilder(nullptr) {}
    void KanteGefunden(CKante* pKante, BOOL bOffen) override
    {
        if (!bOffen)
            kette.push_back(pKante);
        CTraufenBilder::KanteGefunden(pKante, bOffen);
    }
    std::vector<const CKante*> kette;
};

// A plain edge from one shared point to another.
std::unique_ptr<CKante> Strecke(CObjPunkt* pVon, CObjPunkt* pBis)
{
    auto pKante = std::make_unique<CKante>(*pVon, *pBis);
    pKante->SetAnfangsPunkt(pVon);
    pKante->SetEndPunkt(pBis);
    return pKante;
}

// The eaves builder joins edges only where they share a point object, and turns about the
// downward direction: where a chain can go on two ways, it takes the one to the right seen from
// above. Its pre-pass turns a model edge round unless a face with an eaves mark lies in front of it;
// other edges stay as they are. Without exact matching the plane rebuilder joins equal points of
// different objects.
TEST(Traufketten, EavesChainsMeetAtSharedPointsOnlyAndTurnToTheRightSeenFromAbove)
{
    // From A over O on to L, to the left seen from above, or to R, to the right; both back to A.
    const CRefPointer<CObjPunkt> A(new CObjPunkt(CPunkt(0, 0, 0))), O(new CObjPunkt(CPunkt(1, 0, 0))),
        L(new CObjPunkt(CPunkt(2, 1, 0))), R(new CObjPunkt(CPunkt(2, -1, 0)));
    std::vector<std::unique_ptr<CKante>> kanten;
    for (const auto& [pVon, pBis] :
         std::vector<std::pair<CObjPunkt*, CObjPunkt*>>{{A, O}, {O, L}, {L, A}, {O, R}, {R, A}})
        kanten.push_back(Strecke(pVon, pBis));
    {
        TraufenSammler bilder;
        for (const auto& pKante : kanten)
            ASSERT_TRUE(bilder.AddKante(pKante.get()));
        ASSERT_TRUE(bilder.BildeKette());
        EXPECT_EQ(bilder.kette,
                  (std::vector<const CKante*>{kanten[0].get(), kanten[3].get(), kanten[4].get()}));
    }

    // A triangle of equal points, each edge with objects of its own.
    const std::vector<CPunkt> ecken = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    std::vector<CRefPointer<CObjKante>> dreieck;
    for (size_t i = 0; i < ecken.size(); ++i)
        dreieck.emplace_back(new CObjKante(ecken[i], ecken[(i + 1) % ecken.size()]));
    {
        TraufenSammler bilder;
        for (CObjKante* pKante : dreieck)
            bilder.AddKante(pKante);
        ASSERT_TRUE(bilder.BildeKette());
        EXPECT_TRUE(bilder.kette.empty()) << "no shared points: the chain stays open";
        // Without a marked face in front, each model edge was turned round.
        EXPECT_EQ(*dreieck[0]->GetAnfangsPunkt(), ecken[1]);
    }
    KettenSammler rebuilder;
    rebuilder.SetGenau(FALSE);
    for (CObjKante* pKante : dreieck)
    {
        // The rebuilder gives back one reference of each edge it takes.
        pKante->AddRef();
        rebuilder.AddKante(pKante);
    }
    ASSERT_TRUE(rebuilder.BildeKette()) << "equal points are one corner";
    EXPECT_EQ(rebuilder.kette.GetSize(), 3);
}

TEST(Traufketten, AChainThatDoesNotCloseLeavesItsCurvesInThePlaneRebuilder)
{
    Koerper k;
    k.Flaeche({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}});
    CRefPointer<CObjKante> pKante(k.Kante({0, 0, 0}, {4, 0, 0}));
    ASSERT_NE(pKante->GetKurveVorwaerts(), nullptr);
    KettenSammler bilder;
    ASSERT_EQ(bilder.AddMitTeilung(pKante), 1);
    EXPECT_TRUE(bilder.BildeKette());
    EXPECT_FALSE(bilder.BildeKette());
    EXPECT_EQ(bilder.kette.GetSize(), 0);
    EXPECT_EQ(pKante->GetKurveVorwaerts(), nullptr);
    EXPECT_EQ(pKante->GetKurveRueckwaerts(), nullptr);
    EXPECT_EQ(bilder.GetAnzahlKanten(), 0);
}

// A square frame of four trapezoids facing up over one face with a hole facing down; the faces
// to rebuild are the frame's, and in the later cases also a square beside it in the same plane
// facing down, or the face below.
TEST(Traufketten, ACoplanarGroupOfOneOuterAndOneInnerChainBecomesOneFaceWithAHole)
{
    enum Dazu
    {
        Nichts,
        Daneben,
        Unten
    };
    for (const Dazu dazu : {Nichts, Daneben, Unten})
    {
        SCOPED_TRACE(dazu);
        Koerper k;
        const CPunkt a(0, 0, 0), b(6, 0, 0), c(6, 6, 0), d(0, 6, 0);
        const CPunkt e(2, 2, 0), f(4, 2, 0), g(4, 4, 0), h(2, 4, 0);
        CRefObjectArray<CDachFlaeche> gruppe;
        for (const std::vector<CPunkt>& ecken :
             std::vector<std::vector<CPunkt>>{{a, b, f, e}, {b, c, g, f}, {c, d, h, g}, {d, a, e, h}})
            gruppe.Add(k.Flaeche(ecken));
        CDachFlaeche* pUnten = k.Flaeche({a, d, c, b});
        CRefObjectArray<CObjPunkt> loch;
        for (const CPunkt& p : {e, h, g, f})
            loch.Add(new CObjPunkt(p));
        ASSERT_TRUE(pUnten->AddLochAusPunkten(loch));
        ASSERT_EQ(k.pKoerper->GetAnzahlFlaechen(), 5);
        CDachFlaeche* pDaneben = nullptr;
        if (dazu == Daneben)
            gruppe.Add(pDaneben = k.Flaeche({{8, 0, 0}, {8, 2, 0}, {10, 2, 0}, {10, 0, 0}}));
        else if (dazu == Unten)
            gruppe.Add(pUnten);

        CObjKanteArray kanten;
        kanten.Add(k.Kante(a, b));
        k.pKoerper->BaueFlaechenNeu(gruppe, kanten, 0);

        // A face of the same plane but facing the other way is a group of its own. The square,
        // which no given edge touches, stays as it was; the face below, which shares its edges
        // with the frame, is rebuilt from them after the frame and keeps sharing them.
        ASSERT_EQ(gruppe.GetSize(), dazu == Nichts ? 1 : 2);
        if (dazu == Daneben)
        {
            EXPECT_EQ(gruppe.GetAt(gruppe.GetUpperBound()), pDaneben);
        }
        const CDachFlaeche& neu = *gruppe.GetAt(gruppe.GetUpperBound() - gruppe.GetSize() + 1);
        EXPECT_EQ(neu.GetAnzahlKurven(), 2) << "one outline, one hole";
        EXPECT_NEAR(neu.GetInhalt(), 32.0, 1e-9);
        EXPECT_GT(neu.GetNormale()->z, 0.0);
        EXPECT_EQ(k.pKoerper->GetAnzahlFlaechen(), dazu == Daneben ? 3 : 2) << "the four old faces went";
        if (dazu == Unten)
        {
            const CDachFlaeche& unten = *gruppe.GetAt(gruppe.GetUpperBound());
            EXPECT_NE(&unten, pUnten) << "made anew";
            EXPECT_EQ(unten.GetAnzahlKurven(), 2);
            EXPECT_NEAR(unten.GetInhalt(), 32.0, 1e-9);
            EXPECT_LT(unten.GetNormale()->z, 0.0);
        }
        // Every edge of the new face still bounds the face below on its other side.
        for (int i = 1; i <= neu.GetAnzahlKurven(); ++i)
            for (int j = 1; j <= neu.GetKurve(i)->GetAnzahlKanten(); ++j)
            {
                const CObjKante& kante = *neu.GetKurve(i)->GetKante(j);
                EXPECT_NE(kante.GetNachbarFlaeche(&neu, TRUE), nullptr) << i << " " << j;
            }
        EXPECT_EQ(SetElemente(k.pKoerper->GetGeoSet()->GetKantenSet()).size(), dazu == Daneben ? 12u : 8u)
            << "no edge twice";
    }
}

// A box of four walls from z = 0 to the eaves at z = 3 over a 10 × 8 plan, with a strip of roof
// rising at 45° one unit inwards above each eaves.
struct Kasten : Koerper
{
    const std::vector<CPunkt> ecken = {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}};
    std::vector<CRefPointer<CMittlungsEbene>> ebenen;
    std::vector<CDachFlaeche*> waende;

    Kasten()
    {
        for (size_t i = 0; i < ecken.size(); ++i)
        {
            const CPunkt a = Traufe(i), b = Traufe(i + 1);
            CPunkt r = b - a;
            r.Normiere();
            Flaeche({a, b, b + CPunkt(-r.y, r.x, 1.0), a + CPunkt(-r.y, r.x, 1.0)});
            const CPunkt aussen(r.y, -r.x, 0.0);
            ebenen.emplace_back(new CMittlungsEbene(aussen, aussen.Skalarprodukt(a), nullptr, 0));
            ebenen.back()->BestimmeZustand(nullptr, 0.0);
            waende.push_back(Flaeche({ecken[i], ecken[(i + 1) % 4], b, a}, ebenen.back()));
        }
    }
    CPunkt Traufe(size_t i) const { return CPunkt(ecken[i % 4].x, ecken[i % 4].y, 3.0); }
};

TEST(Traufketten, WithoutMarkedFacesOrGableValuesThePassChangesNothing)
{
    Kasten k;
    const int nFlaechen = k.pKoerper->GetAnzahlFlaechen();
    // Walls made from the vertical first planes of their profiles carry the eaves mark.
    for (CDachFlaeche* pWand : k.waende)
    {
        EXPECT_EQ(pWand->GetTraufMarke(), 1);
        pWand->SetTraufMarke(0);
    }
    EXPECT_EQ(k.pKoerper->BearbeiteTraufketten(), 0) << "no wall is marked";

    for (CDachFlaeche* pWand : k.waende)
        pWand->SetTraufMarke(1);
    // The eaves chain runs round the box with the walls in front.
    CObjKanteArray kette;
    {
        CTraufenBilder bilder(&kette);
        for (size_t i = 0; i < 4; ++i)
            bilder.AddKante(k.Kante(k.Traufe(i), k.Traufe(i + 1)));
        ASSERT_TRUE(bilder.BildeKette());
    }
    ASSERT_EQ(kette.GetSize(), 4);
    for (int i = 1; i <= kette.GetSize(); ++i)
    {
        const auto* pVorn = dynamic_cast<CDachFlaeche*>(kette.GetAt(i)->GetFlaecheVorwaerts(TRUE));
        ASSERT_NE(pVorn, nullptr);
        EXPECT_EQ(pVorn->GetTraufMarke(), 1);
    }
    EXPECT_EQ(k.pKoerper->BearbeiteTraufkette(kette), 0) << "no gable value";
    EXPECT_EQ(k.pKoerper->BearbeiteTraufketten(), 0);
    EXPECT_EQ(k.pKoerper->GetAnzahlFlaechen(), nFlaechen);
}

// The runs of a closed eaves chain that the pass closes, from its edges' marks (0 uncounted, 1
// counted, 2 counted where the face in front asks for a gable hole), as (first edge, length).
TEST(Traufketten, GableRunsAreWalkedFromTheFirstCountedEdgeAfterAnUncountedOne)
{
    const struct Fall
    {
        const char* pszName;
        std::vector<int> marken;
        std::vector<std::pair<int, int>> laeufe;
    } faelle[] = {
        {"no gable mark", {1, 1, 0, 1}, {}},
        {"every edge counted: the whole chain", {1, 2, 1, 1}, {{0, 4}}},
        {"a run after an uncounted edge", {0, 2, 1, 0}, {{1, 2}}},
        {"a lone counted edge at the end", {0, 0, 2}, {{2, 1}}},
        {"a run over the chain's start is one", {2, 0, 1, 1}, {{2, 3}}},
        {"two runs, the second over the start", {2, 0, 2, 2, 0, 1}, {{2, 2}, {5, 2}}},
        {"a run without a gable mark is left", {1, 0, 2, 0, 1, 1, 0}, {{2, 1}}},
        {"an empty chain", {}, {}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        EXPECT_EQ(CDachKoerper::GiebelLaeufe(fall.marken), fall.laeufe);
    }
}

TEST(Traufketten, AGableValueClosesTheHoleOfTheRoofFaceTheChainRunsRound)
{
    // A flat roof face with a square hole, and round the hole four walls rising above the face.
    Koerper k;
    CDachFlaeche* pDach = k.Flaeche({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    CRefObjectArray<CObjPunkt> loch;
    const std::vector<CPunkt> ecken = {{4, 4, 0}, {6, 4, 0}, {6, 6, 0}, {4, 6, 0}};
    for (const CPunkt& p : {ecken[0], ecken[3], ecken[2], ecken[1]})
        loch.Add(new CObjPunkt(p));
    ASSERT_TRUE(pDach->AddLochAusPunkten(loch));
    std::vector<CDachFlaeche*> waende;
    for (size_t i = 0; i < 4; ++i)
    {
        const CPunkt a = ecken[i], b = ecken[(i + 1) % 4];
        waende.push_back(k.Flaeche({a, b, b + CPunkt(0, 0, 2), a + CPunkt(0, 0, 2)}));
        waende.back()->SetTraufMarke(1);
    }
    // The first wall made from the vertical first plane of a profile, at first without an offset.
    const CRefPointer<CMittlungsEbene> pWand(
        new CMittlungsEbene(*waende[0]->GetNormale(), ecken[0], nullptr, 0));
    pWand->BestimmeZustand(nullptr, 0.0);
    waende[0]->GetKennung().Insert(pWand, FALSE);
    waende[0]->GetKennung().OnChanged();
    ASSERT_EQ(waende[0]->GetTraufMarke(), 1);
    ASSERT_EQ(pDach->GetAnzahlKurven(), 2);
    EXPECT_EQ(k.pKoerper->BearbeiteTraufketten(), 0) << "no gable value";
    // Its largest offset is the gable value.
    pWand->BestimmeZustand(nullptr, 1.0);
    waende[0]->GetKennung().OnChanged();
    ASSERT_EQ(waende[0]->GetGiebelwert(), 1.0);
    EXPECT_EQ(k.pKoerper->BearbeiteTraufketten(), 1);
    EXPECT_EQ(pDach->GetAnzahlKurven(), 1) << "the hole is closed";
    EXPECT_NEAR(pDach->GetInhalt(), 100.0, 1e-9);
    EXPECT_EQ(k.pKoerper->GetAnzahlFlaechen(), 5) << "the walls stay";
}
} // namespace TraufkettenTest_test
