// The mirror tool's work on a storey: a ground plan mirrored at one of its sides lies on the other
// side of that side's reference line with the same sense of rotation; every pick adds a copy.
#include "geometry/NumberFunctions.h"
#include "geometry/tests/GeoTestHilfen.h"
#include "model/groundplan/input/HausGrundSpiegeln.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

namespace haus_grund_spiegeln_test
{
namespace
{
constexpr double kRecht = kPi / 2;

// Twice the signed area of the outline: positive when it runs counter-clockwise.
double Umlaufsinn(const std::vector<CPunkt>& umriss)
{
    double dSumme = 0.0;
    for (std::size_t i = 0; i + 1 < umriss.size(); ++i)
        dSumme += umriss[i].x * umriss[i + 1].y - umriss[i + 1].x * umriss[i].y;
    return dSumme;
}

class HausGrundSpiegeln : public ProjektSpeicherTest
{
protected:
    // A 10 x 8 rectangle, counter-clockwise from the origin, walls 0.3 thick.
    CHausGrund* Rechteck()
    {
        return NeuerHausGrund(*m_pGeschoss, {{10.0, kRecht}, {8.0, kRecht}, {10.0, kRecht}, {8.0, kRecht}}, 0.3);
    }

    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CAufzeichnendeUmgebung m_Umgebung;
    CRefPointer<CGeschoss> m_pGeschoss{new CGeschoss("EG", 0.0, 0.2, 2.5, 2.4)};
};

TEST_F(HausGrundSpiegeln, ACopyLiesOnTheOtherSideOfThePickedSide)
{
    CHausGrund* pRechteck = Rechteck();
    const std::vector<CPunkt> vorher = Umriss(*pRechteck);
    ASSERT_EQ(vorher.size(), 5u);
    // Side 2 runs up the line x = 10.
    CWand* pSeite = pRechteck->GetHausseite(2);
    CHausGrund* pKopie = SpiegleHausGrundAnWand(*m_pGeschoss, *pSeite);
    ASSERT_NE(pKopie, nullptr);
    EXPECT_NE(pKopie, pRechteck);
    EXPECT_EQ(m_pGeschoss->FindeHausGrund(pKopie), 2);

    const std::vector<CPunkt> kopie = Umriss(*pKopie);
    ASSERT_EQ(kopie.size(), 5u);
    for (const CPunkt& p : kopie)
    {
        EXPECT_GE(p.x, 10.0 - 1e-9) << "beyond the mirror line";
        EXPECT_LE(p.x, 20.0 + 1e-9);
    }
    EXPECT_GT(Umlaufsinn(kopie), 0.0) << "the same sense of rotation";
    EXPECT_NEAR(Umlaufsinn(kopie), Umlaufsinn(vorher), 1e-9) << "the same area";
    EXPECT_TRUE(PunktNahe(Umriss(*pRechteck)[2], vorher[2])) << "the original stays";
    // Its sides run the other way round.
    for (int n = 1; n <= 4; ++n)
        EXPECT_NEAR(pKopie->GetHausseite(n)->GetLaenge(), n % 2 ? 8.0 : 10.0, 1e-9) << n;
}

TEST_F(HausGrundSpiegeln, PickingTwiceMakesTwoEqualCopies)
{
    CHausGrund* pRechteck = Rechteck();
    CWand* pSeite = pRechteck->GetHausseite(1);
    CHausGrund* pErste = SpiegleHausGrundAnWand(*m_pGeschoss, *pSeite);
    CHausGrund* pZweite = SpiegleHausGrundAnWand(*m_pGeschoss, *pSeite);
    ASSERT_NE(pErste, nullptr);
    ASSERT_NE(pZweite, nullptr);
    EXPECT_NE(pErste, pZweite);
    EXPECT_EQ(m_pGeschoss->GetAnzahlHausseiten(), 12);
    const std::vector<CPunkt> erste = Umriss(*pErste);
    const std::vector<CPunkt> zweite = Umriss(*pZweite);
    ASSERT_EQ(erste.size(), zweite.size());
    for (std::size_t i = 0; i < erste.size(); ++i)
    {
        EXPECT_TRUE(PunktNahe(erste[i], zweite[i])) << i;
        EXPECT_LE(erste[i].y, 1e-9) << "below side 1's line y = 0";
    }
}

TEST_F(HausGrundSpiegeln, AWallOffersItsPlanOutlineForPicking)
{
    CWand* pSeite = Rechteck()->GetHausseite(1);
    const auto kanten = WandUmrissKanten(*pSeite);
    EXPECT_TRUE(PunktNahe(kanten[0].first, pSeite->GetA()));
    EXPECT_TRUE(PunktNahe(kanten[0].second, pSeite->GetB()));
    EXPECT_TRUE(PunktNahe(kanten[1].first, pSeite->GetC()));
    EXPECT_TRUE(PunktNahe(kanten[1].second, pSeite->GetD()));
    EXPECT_TRUE(PunktNahe(kanten[2].second, pSeite->GetC()));
    EXPECT_TRUE(PunktNahe(kanten[3].first, pSeite->GetB()));

    CRefPointer<CWand> pLose(new CWand);
    EXPECT_EQ(SpiegleHausGrundAnWand(*m_pGeschoss, *pLose), nullptr) << "no ground plan, nothing to mirror";
}
} // namespace
} // namespace haus_grund_spiegeln_test
