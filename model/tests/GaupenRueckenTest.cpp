// A dormer's back on the opened rectangular house: the main roof's plane under the dormer, where
// the dormer's opening in the main roof is cut. The oracle works the opening out from the main
// roof's plane (z = tan α · y over the eaves at y = 0) and the dormer's cheek lines: a shed
// dormer's roof meets the main roof on a level line, a ridge dormer's cheeks meet it along the
// valleys from their eaves to the ridge's end.
#include "model/openings/Gaupe.h"

#include "model/roof/DachKoerper.h"
#include "model/tests/GeoeffnetesRechteckHaus.h"

#include "geometry/areas/Flaeche.h"
#include "geometry/curves/Kurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace gaupen_ruecken_test
{
namespace
{
constexpr double kGrad = kPi / 180.0;

using GaupenRuecken = GeoeffnetesRechteckHaus;

std::vector<CPunkt> Ecken(const CFlaeche& flaeche)
{
    CPunkt* pPunkte = nullptr;
    const int n = flaeche.GetKurve(0)->GetPunkte(pPunkte, nullptr);
    const std::unique_ptr<CPunkt[]> punkte(pPunkte);
    return std::vector<CPunkt>(punkte.get(), punkte.get() + n);
}

TEST_F(GaupenRuecken, TheOpeningInTheMainRoofIsTheMainRoofsPlaneUnderTheDormer)
{
    CGaupe& gaupe = NeueSchleppGaupe();
    gaupe.m_Hoehenversatz.m_Value = 1.8;
    const double m = std::tan(gaupe.GetDachflaechenPtr()->GetNeigung());
    const double dFirst = 1.8 + std::tan(40 * kGrad) * 0.8;
    const double yTraufe = (1.8 - std::tan(15 * kGrad)) / (m - std::tan(15 * kGrad));
    const struct Fall
    {
        const char* pszName;
        int nArt;
        double dNeigung;
        // Plan corners of the opening, the dormer 1.6 wide from x = 3 with its front at y = 1.
        std::vector<std::pair<double, double>> ecken;
    } faelle[] = {
        {"shed: up to the level line where its roof meets the main roof",
         CGaupe::kSchlepp,
         15 * kGrad,
         {{3.0, 1.0}, {4.6, 1.0}, {4.6, yTraufe}, {3.0, yTraufe}}},
        {"ridge: up its cheeks' eaves to the main roof, then along the valleys to the ridge's end",
         CGaupe::kGiebel,
         40 * kGrad,
         {{3.0, 1.0}, {4.6, 1.0}, {4.6, 1.8 / m}, {3.8, dFirst / m}, {3.0, 1.8 / m}}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        gaupe.m_Art = Int(fall.nArt);
        gaupe.m_Neigung = Winkel(fall.dNeigung);
        gaupe.m_Neigung.m_Status = CBasisWert::kEntered;
        ASSERT_TRUE(gaupe.Neuaufbau(FALSE));
        ASSERT_TRUE(gaupe.IsGueltig());

        CRefObjectArray<CFlaeche> oeffnung;
        ASSERT_EQ(gaupe.GetDachoeffnung(oeffnung), 1);
        const std::vector<CPunkt> ecken = Ecken(*oeffnung.GetAt(oeffnung.m_nBase));
        EXPECT_EQ(ecken.size(), fall.ecken.size());
        for (const auto& [x, y] : fall.ecken)
            EXPECT_TRUE(std::any_of(ecken.begin(), ecken.end(),
                                    [&](const CPunkt& p)
                                    { return (p - CPunkt(x, y, m * y)).BetragQuadrat() < 1e-12; }))
                << "(" << x << ", " << y << ")";
    }
}
} // namespace
} // namespace gaupen_ruecken_test
