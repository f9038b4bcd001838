// The area output's hot paths: splitting outlines with many corners into polyface faces, as the
// DXF export does for every face of a model, and hatching an area with many lines (the drawings'
// hatch families beside the plain area hatching, at the same spacing).
#include "geometry/areas/Flaeche.h"
#include "geometry/areas/FlaecheSchraffur.h"
#include "geometry/areas/FlaecheZerlegung.h"
#include "graphics/hatch/HatchFlaeche.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
// A star-shaped outline of n corners, every second one drawn in: many concave corners.
CRefPointer<CFlaeche> Stern(int n)
{
    CRefPointer<CFlaeche> f(new CFlaeche);
    CRefObjectArray<CObjPunkt> punkte;
    for (int i = 0; i < n; ++i)
    {
        const double r = i % 2 ? 0.7 : 1.0, w = 2.0 * kPi * i / n;
        punkte.Add(new CObjPunkt(CPunkt(r * std::cos(w), r * std::sin(w), 0.0)));
    }
    f->SetPunkteBereinigt(punkte, TRUE);
    return f;
}

void Zerlegen(benchmark::State& state)
{
    const CRefPointer<CFlaeche> f = Stern(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        CRefObjectArray<CObjPunkt> punkte;
        CPolyfaceArray flaechen;
        benchmark::DoNotOptimize(ZerlegeInFlaechen(*f, punkte, flaechen));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Zerlegen)->Arg(40)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

void Schraffieren(benchmark::State& state)
{
    const CRefPointer<CFlaeche> f = Stern(200);
    CArray<double> abstaende;
    abstaende.Add(2.0 / static_cast<double>(state.range(0)));
    for (auto _ : state)
    {
        CRefObjectArray<CObjKante> kanten;
        benchmark::DoNotOptimize(Schraffiere(*f, 0.3, abstaende, kanten));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Schraffieren)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void HatchFamilie(benchmark::State& state)
{
    const CRefPointer<CFlaeche> f = Stern(200);
    CHatchLine familie;
    familie.m_dAngle = 0.3;
    familie.m_Spacings = {2.0 / static_cast<double>(state.range(0))};
    for (auto _ : state)
    {
        std::vector<CPunkt> punkte;
        HatchLinien(*f, {familie}, punkte);
        benchmark::DoNotOptimize(punkte.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(HatchFamilie)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
} // namespace
