#include "model/roof/KettenBilder.h"
#include "model/roof/MittlungsKante.h"

#include "geometry/GeoSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
// Records each chain as the points its edges start at, and whether it came out open.
class CPunktKetten : public CKettenBilder
{
public:
    explicit CPunktKetten(const CPunkt* pNormale = nullptr) : CKettenBilder(pNormale) {}
    ~CPunktKetten() override { Leeren(); }

    struct Kette
    {
        std::vector<const CObjPunkt*> punkte;
        BOOL bOffen = FALSE;
    };
    std::vector<Kette> ketten;
    int nEntfernt = 0;

    BOOL Naechste()
    {
        m_bNeu = true;
        return BildeKette();
    }
    void KanteGefunden(CKante* pKante, BOOL bOffen) override
    {
        if (m_bNeu)
            ketten.push_back({{}, bOffen});
        m_bNeu = false;
        EXPECT_EQ(ketten.back().bOffen, bOffen) << "one chain is open or closed as a whole";
        ketten.back().punkte.push_back(pKante->GetAnfangsPunkt());
    }
    void KanteEntfernt(CKante*) override { ++nEntfernt; }

private:
    bool m_bNeu = true;
};

struct KettenBilderTest : ::testing::Test
{
    CRefPointer<CGeoSet> punkte{new CGeoSet(17, 10)};
    std::vector<std::unique_ptr<CMittlungsKante>> kanten;
    const CPunkt oben{0, 0, 1};
    CPunktKetten bilder{&oben};

    CObjPunkt* P(double x, double y) { return punkte->AddPunkt(CPunkt(x, y, 0)); }
    CMittlungsKante* Kante(CObjPunkt* a, CObjPunkt* b, CEbenenKnoten* pEbene = nullptr)
    {
        kanten.push_back(std::make_unique<CMittlungsKante>(a, b, pEbene));
        return kanten.back().get();
    }
    // Adds the closed polygon through the points.
    void Polygon(CKettenBilder& b, const std::vector<CObjPunkt*>& ecken)
    {
        for (size_t i = 0; i < ecken.size(); ++i)
            EXPECT_TRUE(b.AddKante(Kante(ecken[i], ecken[(i + 1) % ecken.size()])));
    }
};

TEST_F(KettenBilderTest, ClosedChainsComeOutOneAtATimeInChainOrder)
{
    CObjPunkt* a = P(0, 0);
    CObjPunkt* b = P(4, 0);
    CObjPunkt* c = P(4, 3);
    // Stored out of order: the chain still follows end to start from the head of the list.
    EXPECT_TRUE(bilder.AddKante(Kante(c, a)));
    EXPECT_TRUE(bilder.AddKante(Kante(b, c)));
    EXPECT_TRUE(bilder.AddKante(Kante(a, b)));
    Polygon(bilder, {P(10, 0), P(11, 0), P(11, 1), P(10, 1)});
    ASSERT_TRUE(bilder.Naechste());
    EXPECT_EQ(bilder.ketten[0].punkte, (std::vector<const CObjPunkt*>{c, a, b}));
    EXPECT_FALSE(bilder.ketten[0].bOffen);
    ASSERT_TRUE(bilder.Naechste());
    EXPECT_EQ(bilder.ketten[1].punkte.size(), 4u);
    EXPECT_FALSE(bilder.Naechste());
    EXPECT_EQ(bilder.GetAnzahlKanten(), 0);
    EXPECT_EQ(bilder.nEntfernt, 7);
}

TEST_F(KettenBilderTest, PointsAreRefusedAndAPieceThatClosesNothingComesOutOpenAlone)
{
    CKante punkt;
    punkt.SetArtWort(CKante::Punkt);
    EXPECT_FALSE(bilder.AddKante(&punkt));
    EXPECT_FALSE(bilder.AddKante(nullptr));
    CObjPunkt* pLose = P(-5, -5);
    EXPECT_TRUE(bilder.AddKante(Kante(pLose, P(-6, -5))));
    Polygon(bilder, {P(0, 0), P(1, 0), P(0, 1)});
    while (bilder.Naechste())
        ;
    ASSERT_EQ(bilder.ketten.size(), 2u);
    EXPECT_TRUE(bilder.ketten[0].bOffen);
    EXPECT_EQ(bilder.ketten[0].punkte, std::vector<const CObjPunkt*>{pLose});
    EXPECT_FALSE(bilder.ketten[1].bOffen);
    EXPECT_EQ(bilder.ketten[1].punkte.size(), 3u);
}

TEST_F(KettenBilderTest, TheNormalsSenseDecidesHowABoundaryTouchingItselfComesOut)
{
    // Two counter-clockwise triangles sharing the corner v, stored so that the chain reaches v
    // with both triangles' edges leaving it: about +z the sharpest left turn closes each triangle,
    // about -z the chain turns into the other one and runs through v twice.
    const struct
    {
        CPunkt normale;
        std::vector<size_t> laengen;
    } faelle[] = {{{0, 0, 1}, {3, 3}}, {{0, 0, -1}, {6}}};
    for (const auto& fall : faelle)
    {
        CPunktKetten b(&fall.normale);
        CObjPunkt* v = P(0, 0);
        CObjPunkt* r1 = P(2, -1);
        CObjPunkt* r2 = P(2, 1);
        CObjPunkt* l1 = P(-2, 1);
        CObjPunkt* l2 = P(-2, -1);
        for (auto [von, bis] : {std::pair{r1, r2}, {r2, v}, {l1, l2}, {l2, v}, {v, l1}, {v, r1}})
            b.AddKante(Kante(von, bis));
        while (b.Naechste())
            ;
        std::vector<size_t> laengen;
        for (const auto& kette : b.ketten)
        {
            laengen.push_back(kette.punkte.size());
            EXPECT_FALSE(kette.bOffen);
        }
        EXPECT_EQ(laengen, fall.laengen) << fall.normale.z;
    }
}

TEST_F(KettenBilderTest, TheSearchBacksOutOfADeadEndAndTakesTheNextTurn)
{
    // At b the sharpest left turn leads to y, where nothing goes on: the chain backs out and
    // closes the square; the dead end comes out open afterwards.
    CObjPunkt* a = P(0, 0);
    CObjPunkt* b = P(4, 0);
    CObjPunkt* y = P(2, 2);
    Polygon(bilder, {a, b, P(4, 4), P(0, 4)});
    bilder.AddKante(Kante(b, y));
    ASSERT_TRUE(bilder.Naechste());
    EXPECT_EQ(bilder.ketten[0].punkte.size(), 4u);
    EXPECT_FALSE(bilder.ketten[0].bOffen);
    ASSERT_TRUE(bilder.Naechste());
    EXPECT_EQ(bilder.ketten[1].punkte, std::vector<const CObjPunkt*>{b});
    EXPECT_TRUE(bilder.ketten[1].bOffen);
    EXPECT_FALSE(bilder.Naechste());
}

TEST_F(KettenBilderTest, ASpikeAtTheClosingPointIsTrimmedAndComesOutOpenLater)
{
    // The head a→s goes out to the square s-t-u-w and the chain comes back s→a: the pair folded
    // back on itself is dropped, the square comes out closed, the pair open piece by piece.
    CObjPunkt* a = P(-2, -2);
    CObjPunkt* s = P(0, 0);
    bilder.AddKante(Kante(a, s));
    Polygon(bilder, {s, P(4, 0), P(4, 4), P(0, 4)});
    bilder.AddKante(Kante(s, a));
    ASSERT_TRUE(bilder.Naechste());
    ASSERT_EQ(bilder.ketten.size(), 1u);
    EXPECT_FALSE(bilder.ketten[0].bOffen);
    EXPECT_EQ(bilder.ketten[0].punkte.size(), 4u);
    EXPECT_EQ(bilder.ketten[0].punkte.front(), s);
    EXPECT_EQ(bilder.GetAnzahlKanten(), 2);
    while (bilder.Naechste())
        ;
    ASSERT_EQ(bilder.ketten.size(), 3u);
    EXPECT_TRUE(bilder.ketten[1].bOffen);
    EXPECT_TRUE(bilder.ketten[2].bOffen);
}

TEST(KettenBilder, RaysStartAndEndChainsAndALineStaysAlone)
{
    // A ray from infinity to p, the segment p-q and a ray from q to infinity make one chain from
    // infinity to infinity, whatever order they are stored in; a line is a chain of its own.
    const CPunkt oben(0, 0, 1);
    struct CZaehler : CKettenBilder
    {
        using CKettenBilder::CKettenBilder;
        ~CZaehler() override { Leeren(); }
        void KanteGefunden(CKante* pKante, BOOL bOffen) override
        {
            kette.push_back({pKante->GetArt(), bOffen});
        }
        std::vector<std::pair<int, BOOL>> kette;
    } bilder(&oben);
    const CPunkt p(0, 0, 0), q(4, 0, 0);
    CKante segment(p, q);
    CKante nach(q, 0.0, 0.0, FALSE);
    CKante von(p, 0.0, 0.0, TRUE);
    CKante gerade(CPunkt(0, 9, 0), 0.0, 0.0);
    for (CKante* pKante : {&nach, &segment, &von})
        ASSERT_TRUE(bilder.AddKante(pKante));
    ASSERT_TRUE(bilder.BildeKette());
    EXPECT_EQ(bilder.kette,
              (std::vector<std::pair<int, BOOL>>{
                  {CKante::HalbgeradeBis, FALSE}, {CKante::Strecke, FALSE}, {CKante::HalbgeradeAb, FALSE}}));
    bilder.kette.clear();
    ASSERT_TRUE(bilder.AddKante(&gerade));
    ASSERT_TRUE(bilder.BildeKette());
    EXPECT_EQ(bilder.kette, (std::vector<std::pair<int, BOOL>>{{CKante::Gerade, TRUE}}));
    EXPECT_FALSE(bilder.BildeKette());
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
