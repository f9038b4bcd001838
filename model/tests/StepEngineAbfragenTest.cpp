// The search for two roof planes that run alike, against the test of every pair: seeded sets of
// planes whose directions and pitches lie near one another by about the tolerances, some facing
// the other way, some nearly level.
#include "model/roof/StepEngineAbfragen.h"
#include "model/roof/EbenenKnoten.h"
#include "model/roof/EbenenProfil.h"

#include "core/RefPointer.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace
{
bool JedesPaar(const std::vector<const CEbenenKnoten*>& ebenen)
{
    for (size_t i = 0; i < ebenen.size(); ++i)
        for (size_t j = i + 1; j < ebenen.size(); ++j)
            if (stepengine::LaufenGleich(*ebenen[i], *ebenen[j]))
                return true;
    return false;
}

TEST(StepEngineAbfragen, TwoPlanesRunAlikeAsEveryPairTells)
{
    std::mt19937 zufall(20261231);
    const double eps = GeoEps();
    // Offsets of about the tolerances, in the direction and in the pitch.
    const std::vector<double> versaetze = {0.0, 0.3, 0.9, 1.1, 3.0, 1e3};
    int nGleich = 0;
    for (int nLauf = 0; nLauf < 400; ++nLauf)
    {
        SCOPED_TRACE(nLauf);
        std::uniform_int_distribution<int> anzahl(2, 8);
        std::uniform_int_distribution<size_t> versatz(0, versaetze.size() - 1);
        std::uniform_real_distribution<double> winkel(-kPi, kPi);
        const double dGrund = winkel(zufall);
        const int nEbenen = anzahl(zufall);
        std::vector<CRefPointer<CEbenenKnoten>> knoten;
        std::vector<const CEbenenKnoten*> ebenen;
        for (int i = 0; i < nEbenen; ++i)
        {
            // Mostly near one direction or its opposite, at a pitch near 40° or nearly level.
            const double dNeigung =
                (zufall() % 5 == 0 ? 1e-4 : 40.0 * kPi / 180.0) + versaetze[versatz(zufall)] * eps * eps;
            const double dRichtung =
                zufall() % 4 == 0
                    ? winkel(zufall)
                    : dGrund + (zufall() % 2) * kPi + versaetze[versatz(zufall)] * eps / std::sin(dNeigung);
            const CPunkt normale(std::sin(dNeigung) * std::cos(dRichtung),
                                 std::sin(dNeigung) * std::sin(dRichtung), std::cos(dNeigung));
            knoten.emplace_back(new CEbenenKnoten(nullptr, normale, 0.0, nullptr, 0.0));
            ebenen.push_back(knoten.back());
        }
        const bool bErwartet = JedesPaar(ebenen);
        nGleich += bErwartet;
        EXPECT_EQ(stepengine::ZweiLaufenGleich(ebenen), bErwartet);
    }
    // Both answers came up often enough to tell.
    EXPECT_GT(nGleich, 40);
    EXPECT_LT(nGleich, 360);
}

TEST(StepEngineAbfragen, ANormalThatIsNotFiniteRunsAlikeWithNone)
{
    std::vector<CRefPointer<CEbenenKnoten>> knoten;
    for (const CPunkt& n : {CPunkt(NAN, 0.0, 1.0), CPunkt(NAN, 0.0, 1.0), CPunkt(0.0, 0.6, 0.8)})
        knoten.emplace_back(new CEbenenKnoten(nullptr, n, 0.0, nullptr, 0.0));
    const std::vector<const CEbenenKnoten*> ebenen(knoten.begin(), knoten.end());
    EXPECT_FALSE(JedesPaar(ebenen));
    EXPECT_FALSE(stepengine::ZweiLaufenGleich(ebenen));
}
} // namespace
