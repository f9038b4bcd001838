#include "model/roof/KettenBilder.h"
#include "model/roof/MittlungsKante.h"

#include "geometry/GeoSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Records each chain as the points its edges start at.
class CPunktKetten : public CKettenBilder
{
public:
    std::vector<std::vector<const CObjPunkt*>> ketten;
    // The start points of the edges reported as failed.
    std::vector<const CObjPunkt*> fehlgeschlagen;
    void Zuruecksetzen() override { CKettenBilder::Zuruecksetzen(); }
    void KanteGefunden(CKante& kante, int nFlag) override
    {
        if (nFlag != 0)
        {
            fehlgeschlagen.push_back(kante.GetAnfangsPunkt());
            return;
        }
        if (ketten.empty() || neueKette)
            ketten.emplace_back();
        neueKette = false;
        ketten.back().push_back(kante.GetAnfangsPunkt());
    }
    bool neueKette = true;
};

struct KettenBilderTest : ::testing::Test
{
    CRefPointer<CGeoSet> punkte{new CGeoSet(17, 10)};
    std::vector<std::unique_ptr<CMittlungsKante>> kanten;
    CPunktKetten bilder;

    CObjPunkt* P(double x, double y) { return punkte->AddPunkt(CPunkt(x, y, 0)); }
    CMittlungsKante* Kante(CObjPunkt* a, CObjPunkt* b, CEbenenKnoten* pEbene = nullptr)
    {
        kanten.push_back(std::make_unique<CMittlungsKante>(a, b, pEbene));
        return kanten.back().get();
    }
    // Adds the closed polygon through the points.
    void Polygon(const std::vector<CObjPunkt*>& ecken)
    {
        for (size_t i = 0; i < ecken.size(); ++i)
            EXPECT_EQ(bilder.FuegeKanteEin(Kante(ecken[i], ecken[(i + 1) % ecken.size()])), 1);
    }
    BOOL Naechste()
    {
        bilder.neueKette = true;
        return bilder.NaechsteKette();
    }
};

TEST_F(KettenBilderTest, ClosedChainsComeOutOneAtATimeInChainOrder)
{
    CObjPunkt* a = P(0, 0);
    CObjPunkt* b = P(4, 0);
    CObjPunkt* c = P(4, 3);
    // Stored out of order: the chain still follows end to start.
    EXPECT_EQ(bilder.FuegeKanteEin(Kante(c, a)), 1);
    EXPECT_EQ(bilder.FuegeKanteEin(Kante(b, c)), 1);
    EXPECT_EQ(bilder.FuegeKanteEin(Kante(a, b)), 1);
    Polygon({P(10, 0), P(11, 0), P(11, 1), P(10, 1)});
    ASSERT_TRUE(Naechste());
    EXPECT_EQ(bilder.ketten[0], (std::vector<const CObjPunkt*>{c, a, b}));
    ASSERT_TRUE(Naechste());
    EXPECT_EQ(bilder.ketten[1].size(), 4u);
    EXPECT_FALSE(Naechste());
    EXPECT_EQ(bilder.GetAnzahlKanten(), 0);
}

TEST_F(KettenBilderTest, OpenEdgesAndPointsAreDroppedOrRefused)
{
    CObjPunkt* a = P(0, 0);
    CKante punkt;
    punkt.SetArtWort(CKante::Punkt);
    EXPECT_EQ(bilder.FuegeKanteEin(&punkt), 0);
    EXPECT_EQ(bilder.FuegeKanteEin(nullptr), 0);
    // A dangling edge before a closed triangle does not keep the triangle from coming out; it is
    // reported as failed.
    CObjPunkt* pLose = P(-5, -5);
    EXPECT_EQ(bilder.FuegeKanteEin(Kante(pLose, P(-6, -5))), 1);
    Polygon({a, P(1, 0), P(0, 1)});
    ASSERT_TRUE(Naechste());
    EXPECT_EQ(bilder.ketten[0].size(), 3u);
    EXPECT_EQ(bilder.fehlgeschlagen, std::vector<const CObjPunkt*>{pLose});
    EXPECT_FALSE(Naechste());
}

TEST_F(KettenBilderTest, BoundaryTouchingItselfAtAVertexGivesSeparateLoops)
{
    // Two counter-clockwise triangles sharing the corner v, stored so that the first edge leaving v
    // belongs to the other triangle: about the normal the chain turns left at v and closes each.
    for (const BOOL bNormale : {FALSE, TRUE})
    {
        bilder.ketten.clear();
        CObjPunkt* v = P(0, 0);
        CObjPunkt* r1 = P(2, -1);
        CObjPunkt* r2 = P(2, 1);
        CObjPunkt* l1 = P(-2, 1);
        CObjPunkt* l2 = P(-2, -1);
        for (auto [a, b] : {std::pair{r1, r2}, {r2, v}, {l1, l2}, {l2, v}, {v, l1}, {v, r1}})
            bilder.FuegeKanteEin(Kante(a, b));
        if (bNormale)
            bilder.SetzeNormale(CPunkt(0, 0, 1));
        while (Naechste())
            ;
        // Without a normal the first edge that fits is taken: one chain through v twice.
        const std::vector<size_t> erwartet = bNormale ? std::vector<size_t>{3, 3} : std::vector<size_t>{6};
        std::vector<size_t> laengen;
        for (const auto& kette : bilder.ketten)
            laengen.push_back(kette.size());
        EXPECT_EQ(laengen, erwartet);
        bilder.Zuruecksetzen();
    }
}

TEST_F(KettenBilderTest, EdgesRunningBackInOnePlaneCancel)
{
    CEbenenKnoten* pEbene = reinterpret_cast<CEbenenKnoten*>(&bilder); // only compared, never used
    CObjPunkt* a = P(0, 0);
    CObjPunkt* b = P(2, 0);
    CObjPunkt* c = P(4, 0);
    struct Fall
    {
        CObjPunkt* von1;
        CObjPunkt* bis1;
        CObjPunkt* von2;
        CObjPunkt* bis2;
        CEbenenKnoten* pEbene2;
        BOOL bHebtAuf;
    } faelle[] = {
        {a, b, b, a, pEbene, TRUE},   // the same segment back
        {a, c, c, b, pEbene, TRUE},   // back over part of it
        {a, b, b, c, pEbene, FALSE},  // straight on: one boundary in two pieces
        {a, b, b, a, nullptr, FALSE}, // another plane
        {a, b, b, P(2, 2), pEbene, FALSE},
    };
    for (const Fall& fall : faelle)
    {
        CMittlungsKante* e1 = Kante(fall.von1, fall.bis1, pEbene);
        CMittlungsKante* e2 = Kante(fall.von2, fall.bis2, fall.pEbene2);
        EXPECT_EQ(e1->HebtAuf(*e2), fall.bHebtAuf);
        EXPECT_EQ(e1->GetEbenenKnoten() == nullptr, fall.bHebtAuf);
        EXPECT_EQ(e2->GetEbenenKnoten() == nullptr, fall.bHebtAuf || fall.pEbene2 == nullptr);
    }
}
} // namespace
