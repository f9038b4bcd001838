// The tie plane as the roof's level section, against outlines worked out by hand from the planes'
// equations: a 45° gable roof over [0, 4] x [0, 4], ridge at y = 2, z = 2, whose south plane
// z = y carries the ties and whose north plane z = 4 - y faces it; a second north plane set back
// gives a stepped far side. The reach past the ends along the eaves is g.
#include "model/computation/ZangenFlaechenBau.h"

#include "model/carriers/AbschnittMuster.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/computation/ZangenDienste.h"
#include "model/tests/TraegerDach.h"
#include "model/tests/TraegerTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zangen_flaechen_bau_test
{
namespace
{
constexpr double g = 0.12;
constexpr double kPi = 3.14159265358979323846;

class ZangenFlaechenBau : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pSued = m_Dach.Flaeche(CTraegerFlaeche::kArtDach,
                                 {CPunkt(0, 0, 0), CPunkt(4, 0, 0), CPunkt(4, 2, 2), CPunkt(0, 2, 2)});
        m_pNord = m_Dach.Flaeche(CTraegerFlaeche::kArtDach,
                                 {CPunkt(4, 4, 0), CPunkt(0, 4, 0), CPunkt(0, 2, 2), CPunkt(4, 2, 2)});
        m_pSued->SetNummer(1);
        m_pNord->SetNummer(2);
        m_pNord->SetBezugspunkt(CPunkt(4, 4, 0));
        m_Umgebung.dachflaechen = {m_pSued, m_pNord};
        m_Umgebung.dUeberstand = g;
    }

    CRefPointer<CTraegerFlaeche> Baue(double h)
    {
        m_Daten.dHoehe = h;
        return BaueZangenFlaeche(m_Daten, *m_pSued, m_Umgebung);
    }

    static void PruefeEcken(const CTraegerFlaeche* pFlaeche, const std::vector<CPunkt>& erwartet)
    {
        ASSERT_NE(pFlaeche, nullptr);
        EXPECT_TRUE(HatEcken(*pFlaeche, erwartet, 1e-9));
    }

    static const CTraegerKante* KanteBei(const CTraegerFlaeche& flaeche, const CPunkt& a, const CPunkt& b)
    {
        return FDach::Kante(flaeche, a, b);
    }

    FDach m_Dach;
    CTraegerFlaeche* m_pSued = nullptr;
    CTraegerFlaeche* m_pNord = nullptr;
    SZangenFlaechenDaten m_Daten;
    SZangenUmgebung m_Umgebung;
};

TEST_F(ZangenFlaechenBau, TheTiePlaneSpansTheRoofsSectionFromThePlaneToTheOneFacingIt)
{
    for (const double h : {0.5, 1.0, 1.7})
    {
        SCOPED_TRACE(h);
        // South z = y meets the level in y = h, north z = 4 - y in y = 4 - h.
        const CRefPointer<CTraegerFlaeche> pFlaeche = Baue(h);
        PruefeEcken(pFlaeche,
                    {CPunkt(-g, h, h), CPunkt(4 + g, h, h), CPunkt(4 + g, 4 - h, h), CPunkt(-g, 4 - h, h)});
        EXPECT_EQ(pFlaeche->GetArt(), CTraegerFlaeche::kArtZangen);
        EXPECT_EQ(pFlaeche->GetNummer(), 1);
        EXPECT_NEAR(pFlaeche->GetBezugspunkt().z, h, 1e-12);
        EXPECT_NEAR(pFlaeche->GetInhalt(), (4 + 2 * g) * (4 - 2 * h), 1e-9);
        for (const CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
        {
            EXPECT_EQ(pKante->GetArt(), CTraegerKante::kZangenRand);
            ASSERT_NE(pKante->GetKopfMuster(), nullptr);
            EXPECT_EQ(pKante->GetKopfMuster()->GetElement(0).GetArt(), CAbschnittMuster::kLotrecht)
                << "without offsets every tie ends plumb";
        }
    }
    EXPECT_EQ(Baue(2.5), nullptr) << "above the ridge the plane does not reach the height";
}

TEST_F(ZangenFlaechenBau, WithoutAFacingPlaneTheOutlineReachesThePlanesFarCorner)
{
    m_Umgebung.dachflaechen = {m_pSued};
    PruefeEcken(Baue(1.0), {CPunkt(-g, 1, 1), CPunkt(4 + g, 1, 1), CPunkt(4 + g, 2, 1), CPunkt(-g, 2, 1)});
}

TEST_F(ZangenFlaechenBau, TheSecondHeightGivesTheFarEdgeUpThePlanesFrame)
{
    // The plane's frame has its origin at (0, 0) and its y axis up the slope in plan.
    m_Daten.bZweiteHoehe = TRUE;
    m_Daten.dZweiteHoehe = 3.5;
    PruefeEcken(Baue(1.0),
                {CPunkt(-g, 1, 1), CPunkt(4 + g, 1, 1), CPunkt(4 + g, 3.5, 1), CPunkt(-g, 3.5, 1)});
    m_Daten.dZweiteHoehe = 1.0;
    EXPECT_EQ(Baue(1.0), nullptr) << "a far edge on the base edge leaves no plane";
}

TEST_F(ZangenFlaechenBau, TwoFacingPlanesAtDifferentDistancesGiveAStep)
{
    // The north side split: over [0, 2] the plane z = 4 - y, over [2, 4] one set back, z = 5 - y.
    CTraegerFlaeche* pNah = m_Dach.Flaeche(
        CTraegerFlaeche::kArtDach, {CPunkt(2, 4, 0), CPunkt(0, 4, 0), CPunkt(0, 2, 2), CPunkt(2, 2, 2)});
    CTraegerFlaeche* pFern = m_Dach.Flaeche(
        CTraegerFlaeche::kArtDach, {CPunkt(4, 5, 0), CPunkt(2, 5, 0), CPunkt(2, 3, 2), CPunkt(4, 3, 2)});
    pNah->SetBezugspunkt(CPunkt(2, 4, 0));
    pFern->SetBezugspunkt(CPunkt(4, 5, 0));
    m_Umgebung.dachflaechen = {m_pSued, pFern, pNah};
    PruefeEcken(Baue(1.0), {CPunkt(-g, 1, 1), CPunkt(4 + g, 1, 1), CPunkt(4 + g, 4, 1), CPunkt(2, 4, 1),
                            CPunkt(2, 3, 1), CPunkt(-g, 3, 1)});
    // Where both overlap the nearer edge wins; each stretch keeps an edge of its own.
    m_Umgebung.dachflaechen = {m_pSued, m_pNord, pFern};
    PruefeEcken(Baue(1.0), {CPunkt(-g, 1, 1), CPunkt(4 + g, 1, 1), CPunkt(4 + g, 3, 1), CPunkt(2, 3, 1),
                            CPunkt(-g, 3, 1)});
}

TEST_F(ZangenFlaechenBau, TheOffsetsMoveTheEdgesUnderTheRoofOrCutTheTiesAlongIt)
{
    const double s = std::sin(kPi / 4);
    m_Daten.dHolzStaerke = 0.2; // t / tan 45° = 0.2
    struct Fall
    {
        double d1;
        double d2;
        double dVersatz;       // how far each edge moves in across its plane's eaves
        double dSchnittlaenge; // 0: plumb
    };
    const Fall faelle[] = {
        {0.1, 0.0, 0.1 / s, 0.0},
        {0.0, 0.3, 0.1, 0.0},
        {0.0, 0.05, 0.0, (0.2 - 0.05) / s},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(std::to_string(fall.d1) + " " + std::to_string(fall.d2));
        m_Daten.dVersatzLinks = fall.d1;
        m_Daten.dVersatzRechts = fall.d2;
        const double y0 = 1 + fall.dVersatz, y1 = 3 - fall.dVersatz;
        const CRefPointer<CTraegerFlaeche> pFlaeche = Baue(1.0);
        PruefeEcken(pFlaeche,
                    {CPunkt(-g, y0, 1), CPunkt(4 + g, y0, 1), CPunkt(4 + g, y1, 1), CPunkt(-g, y1, 1)});
        ASSERT_NE(pFlaeche, nullptr);
        const CTraegerKante* pBasis = KanteBei(*pFlaeche, CPunkt(-g, y0, 1), CPunkt(4 + g, y0, 1));
        const CTraegerKante* pFern = KanteBei(*pFlaeche, CPunkt(-g, y1, 1), CPunkt(4 + g, y1, 1));
        ASSERT_NE(pBasis, nullptr);
        ASSERT_NE(pFern, nullptr);
        for (const auto& [pKante, dWinkel] : {std::pair{pBasis, kPi / 4 - kPi}, std::pair{pFern, -kPi / 4}})
        {
            const CKopfMuster& kopf = *pKante->GetKopfMuster();
            if (fall.dSchnittlaenge == 0.0)
            {
                EXPECT_EQ(kopf.GetAnzahl(), 1);
                EXPECT_EQ(kopf.GetElement(0).GetArt(), CAbschnittMuster::kLotrecht);
                continue;
            }
            ASSERT_EQ(kopf.GetAnzahl(), 2) << "the slope cut and the cut-off behind it";
            EXPECT_EQ(kopf.GetElement(0).GetArt(), CAbschnittMuster::kFreierWinkel);
            EXPECT_NEAR(kopf.GetElement(0).GetWinkel(), dWinkel, 1e-9);
            EXPECT_NEAR(kopf.GetElement(0).GetVersatz(), fall.dSchnittlaenge, 1e-9);
            EXPECT_EQ(kopf.GetElement(1).GetArt(), CAbschnittMuster::kLotrecht);
        }
    }
}
} // namespace
} // namespace zangen_flaechen_bau_test
