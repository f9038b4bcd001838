// The iterators over a tile course's layout: without a layout to walk, and over the rows of the
// 10 x 8 hipped roof's south plane.
#include "model/rooflayers/LagenIterator.h"

#include "model/tests/PfannenTestHilfen.h"
#include "model/tests/RechteckhausTest.h"

#include "model/rooflayers/PfannenLage.h"
#include "model/rooflayers/TeilungFolge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
TEST(LagenIterator, ACourseWithoutPartsHasNothingToWalk)
{
    const CRefPointer<CPfannenLage> pLage(new CPfannenLage);
    for (CPfannenLage* pKurs : {static_cast<CPfannenLage*>(pLage), static_cast<CPfannenLage*>(nullptr)})
    {
        CLattenIterator latten(pKurs);
        EXPECT_FALSE(latten.Start());
        EXPECT_EQ(latten.Naechstes(), nullptr);
        CPunkt a(1, 1, 1), b(1, 1, 1);
        EXPECT_FALSE(latten.GetEndpunkte(a, b));
        EXPECT_EQ(a, CPunkt(0, 0, 0));

        CPfannenIterator pfannen(pKurs);
        EXPECT_FALSE(pfannen.Start());
        EXPECT_EQ(pfannen.GetAktuell(), nullptr);
        EXPECT_EQ(pfannen.GetPfannenBreite(), 0.0);
        CPunkt p1, p2, p3, p4(1, 1, 1);
        EXPECT_FALSE(pfannen.GetEckpunkte(p1, p2, p3, p4));
        EXPECT_EQ(p4, CPunkt(0, 0, 0));
    }
}

// The south plane of the 10 x 8 hipped roof at 45 degrees, its tile layer at 0.05 with laths at
// 0.33 and tiles 0.3 wide. Both planes beside it are raised alike, so the hips stay over the plan's
// lines x = y and x = 10 - y: every lath runs from hip to hip, and the tiles of every row, hung on
// the lath at its upper line, cover that lath in whole tiles on one grid.
class LagenIteratorImDach : public RechteckhausTest
{
protected:
    void SetUp() override
    {
        RechteckhausTest::SetUp();
        Rechteckhaus();
        Traeger();
        pfannen_test::Lattungsschicht(0.3);
        for (int i = 1; i <= m_pTraeger->GetAnzahlFlaechen(); ++i)
            if (CTraegerFlaeche* pFlaeche = m_pTraeger->GetFlaeche(i); pFlaeche->GetNormale()->y < -0.5)
                m_pLage = GetAktuellePfannenLage(pFlaeche);
        ASSERT_NE(m_pLage, nullptr);
        ASSERT_TRUE(m_pLage->HatPfannenZeilen());
    }
    void TearDown() override
    {
        EntferneSchichtDaecher();
        RechteckhausTest::TearDown();
    }
    double AbstandZurEbene(const CPunkt& p) const { return std::abs(m_pLage->GetEbene().Abstand(p)); }

    CPfannenLage* m_pLage = nullptr;
};

TEST_F(LagenIteratorImDach, LathsRunFromHipToHipRowByRowDownTheSlope)
{
    CLattenIterator latten(m_pLage);
    ASSERT_TRUE(latten.Start());
    int nLatten = 0;
    double dVorigesY = 1e9;
    for (const CLattenAbschnitt* pAbschnitt = latten.GetAktuell(); pAbschnitt;
         pAbschnitt = static_cast<CLattenAbschnitt*>(latten.Naechstes()))
    {
        SCOPED_TRACE(nLatten);
        CPunkt a, b;
        ASSERT_TRUE(latten.GetEndpunkte(a, b));
        EXPECT_LT(AbstandZurEbene(a), 1e-6);
        EXPECT_LT(AbstandZurEbene(b), 1e-6);
        EXPECT_NEAR(a.y, b.y, 1e-9) << "a lath lies along the level lines";
        EXPECT_NEAR(std::min(a.x, b.x), a.y, 1e-6) << "on the left hip";
        EXPECT_NEAR(std::max(a.x, b.x), 10.0 - a.y, 1e-6) << "on the right hip";
        EXPECT_LT(a.y, dVorigesY + 1e-9) << "the rows come from the last to the first";
        dVorigesY = a.y;
        ++nLatten;
    }
    EXPECT_GT(nLatten, 10);
}

TEST_F(LagenIteratorImDach, EachRowsTilesHangOnALathAndCoverItFromHipToHipOnTheGrid)
{
    std::set<long long> lattenLinien;
    CLattenIterator latten(m_pLage);
    ASSERT_TRUE(latten.Start());
    for (const CLagenObjekt* p = latten.GetAktuell(); p; p = latten.Naechstes())
    {
        CPunkt a, b;
        ASSERT_TRUE(latten.GetEndpunkte(a, b));
        lattenLinien.insert(std::llround(a.y * 1e6));
    }
    CPfannenIterator pfannen(m_pLage);
    ASSERT_TRUE(pfannen.Start());
    constexpr double w = 0.3;
    double dRaster = 0.0, dVorigesY = 1e9;
    std::set<long long> zeilen;
    for (const CPfannenZeile* pZeile = pfannen.GetAktuell(); pZeile;
         pZeile = static_cast<CPfannenZeile*>(pfannen.Naechstes()))
    {
        CPunkt p1, p2, p3, p4;
        ASSERT_TRUE(pfannen.GetEckpunkte(p1, p2, p3, p4));
        const double yOben = p3.y;
        SCOPED_TRACE(yOben);
        for (const CPunkt* p : {&p1, &p2, &p3, &p4})
            EXPECT_LT(AbstandZurEbene(*p), 1e-6);
        EXPECT_NEAR(p1.y, p2.y, 1e-9);
        EXPECT_NEAR(p3.y, p4.y, 1e-9);
        EXPECT_GT(yOben, p1.y) << "the upper line lies up the slope";
        EXPECT_LT(p1.y, dVorigesY) << "one entry per row, from the last row to the first";
        dVorigesY = p1.y;
        EXPECT_TRUE(lattenLinien.count(std::llround(yOben * 1e6))) << "the row hangs on a lath";
        EXPECT_NEAR(pfannen.GetPfannenBreite(), w, 1e-6);
        // Whole tiles on one grid, from the one reaching over the left hip to the one reaching
        // over the right hip.
        if (zeilen.empty())
            dRaster = p1.x;
        zeilen.insert(std::llround(p1.y * 1e6));
        const double dLinks = yOben, dRechts = 10.0 - yOben;
        const double dErste = dRaster + std::floor((dLinks - dRaster) / w) * w;
        const double dLetzte = dRaster + std::ceil((dRechts - dRaster) / w) * w;
        EXPECT_NEAR(p1.x, dErste, 1e-6);
        EXPECT_NEAR(p2.x, dLetzte, 1e-6);
        EXPECT_EQ(pZeile->m_nAnzahl, std::lround((dLetzte - dErste) / w));
    }
    EXPECT_GT(zeilen.size(), 10u);
}
} // namespace
