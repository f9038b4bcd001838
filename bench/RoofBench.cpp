// The roof intersection of comb-shaped ground plans of 4, 12 and 40 sides: the driver's run
// (profile preparation and the stepping engine), the plane builder on its graph, in the open and
// the closed mode, the driver's whole run into a body as the roofs call it, faces and their check
// included, and that check alone.
#include "DachAusEcken.h"
#include "geometry/solids/TMultiPlane.h"
#include "model/roof/DachPruefung.h"
#include "model/roof/PlaneBuilder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
// A comb of k teeth, counter-clockwise: a base 3k - 1 long, teeth 2 wide and 6 high, gaps 3 high;
// 4k sides.
std::vector<CPunkt> Kamm(int k)
{
    std::vector<CPunkt> ecken{{0, 0, 0}, {3.0 * k - 1, 0, 0}};
    for (int i = k - 1; i >= 0; --i)
    {
        ecken.emplace_back(3.0 * i + 2, 6, 0);
        ecken.emplace_back(3.0 * i, 6, 0);
        if (i > 0)
        {
            ecken.emplace_back(3.0 * i, 3, 0);
            ecken.emplace_back(3.0 * i - 1, 3, 0);
        }
    }
    return ecken;
}

// Every side with a roof plane at 40 degrees.
std::unique_ptr<CAusmittlung> Dach(int nZaehne)
{
    return DachAusEcken(Kamm(nZaehne), 40.0);
}

void BM_Berechne(benchmark::State& state)
{
    const std::unique_ptr<CAusmittlung> pAusmittlung = Dach(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        // Computed again each time, from the profiles up.
        pAusmittlung->ResetProfile();
        benchmark::DoNotOptimize(pAusmittlung->Berechne(1, nullptr));
    }
    state.counters["sides"] = 4.0 * static_cast<double>(state.range(0));
}
BENCHMARK(BM_Berechne)->Arg(1)->Arg(3)->Arg(10);

void BM_PlaneBuilder(benchmark::State& state)
{
    const std::unique_ptr<CAusmittlung> pAusmittlung = Dach(static_cast<int>(state.range(0)));
    if (pAusmittlung->Berechne(1, nullptr) != 1)
    {
        state.SkipWithError("the roof graph did not close");
        return;
    }
    int nFlaechen = 0;
    for (auto _ : state)
    {
        CSimplePlaneMultiPlane koerper;
        nFlaechen = CPlaneBuilder(*pAusmittlung).Baue(&koerper, static_cast<int>(state.range(1)));
        benchmark::DoNotOptimize(nFlaechen);
    }
    state.counters["sides"] = 4.0 * static_cast<double>(state.range(0));
    state.counters["faces"] = nFlaechen;
}
BENCHMARK(BM_PlaneBuilder)->ArgsProduct({{1, 3, 10}, {CPlaneBuilder::Offen, CPlaneBuilder::Geschlossen}});

// The second argument is the driver's mode: 1 the open body of a single roof, 2 the closed one of
// a joint roof.
void BM_BerechneInKoerper(benchmark::State& state)
{
    const std::unique_ptr<CAusmittlung> pAusmittlung = Dach(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        pAusmittlung->ResetProfile();
        CSimplePlaneMultiPlane koerper;
        if (pAusmittlung->Berechne(static_cast<int>(state.range(1)), &koerper) != 1)
        {
            state.SkipWithError("the roof did not close soundly");
            break;
        }
    }
    state.counters["sides"] = 4.0 * static_cast<double>(state.range(0));
}
BENCHMARK(BM_BerechneInKoerper)->ArgsProduct({{1, 3, 10}, {1, 2}});

// The check of a built body alone: the plan read from the graph and the body held to it.
void BM_Dachpruefung(benchmark::State& state)
{
    const std::unique_ptr<CAusmittlung> pAusmittlung = Dach(static_cast<int>(state.range(0)));
    const BOOL bGeschlossen = state.range(1) == CPlaneBuilder::Geschlossen;
    CSimplePlaneMultiPlane koerper;
    if (pAusmittlung->Berechne(1, nullptr) != 1 ||
        !CPlaneBuilder(*pAusmittlung).Baue(&koerper, static_cast<int>(state.range(1))))
    {
        state.SkipWithError("the roof did not close");
        return;
    }
    for (auto _ : state)
    {
        const SDachBefund befund = PruefeDach(koerper, TraufGrundriss(*pAusmittlung), bGeschlossen);
        benchmark::DoNotOptimize(befund.nMangel);
    }
    state.counters["sides"] = 4.0 * static_cast<double>(state.range(0));
}
BENCHMARK(BM_Dachpruefung)->ArgsProduct({{1, 3, 10}, {CPlaneBuilder::Offen, CPlaneBuilder::Geschlossen}});
} // namespace
