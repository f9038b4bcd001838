// The bodies' hot paths: building member-sized bodies and moving them, as a building's members are
// computed and placed, a few thousand at a time.
#include "geometry/AffineAbbildung.h"
#include "geometry/solids/BohrMultiPlane.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
// Rafter-like cuboids of 8 × 20 cm with lengths between 3 and 6 m, each in a place of its own.
std::vector<CAffineAbbildung> Lagen(int n)
{
    std::vector<CAffineAbbildung> lagen;
    lagen.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
    {
        const CPunkt ursprung(0.625 * (i % 40), 4.0 * (i / 40), 0.1 * (i % 7));
        lagen.emplace_back(CPunkt(0, 0, 1), 0.01 * (i % 13), &ursprung);
    }
    return lagen;
}

void QuaderBauen(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<CAffineAbbildung> lagen = Lagen(n);
    for (auto _ : state)
    {
        std::vector<CRefPointer<CMultiPlane>> koerper;
        koerper.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
        {
            koerper.emplace_back(new CHolzMultiPlane);
            koerper.back()->CreateQuader(0.08, 3.0 + 0.001 * i, 0.2, &lagen[static_cast<size_t>(i)]);
        }
        benchmark::DoNotOptimize(koerper.back()->GetAnzahlFlaechen());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(QuaderBauen)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void BohrungenBauen(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        std::vector<CRefPointer<CBohrMultiPlane>> koerper;
        koerper.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
        {
            koerper.emplace_back(new CBohrMultiPlane);
            const CPunkt start(0.1 * i, 0, 0);
            koerper.back()->CreateBohrung(start, start + CPunkt(0, 0.16, 0), 0.012 + 0.002 * (i % 5), 0,
                                          FALSE);
        }
        benchmark::DoNotOptimize(koerper.back()->GetAnzahlFlaechen());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BohrungenBauen)->Arg(1000)->Unit(benchmark::kMillisecond);

// Every body moved and turned once, each shared corner mapped once, then the box test against its
// neighbour so that the extents are computed afresh.
void KoerperTransformieren(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<CAffineAbbildung> lagen = Lagen(n);
    std::vector<CRefPointer<CMultiPlane>> koerper;
    for (int i = 0; i < n; ++i)
    {
        koerper.emplace_back(new CHolzMultiPlane);
        koerper.back()->CreateQuader(0.08, 3.0, 0.2, &lagen[static_cast<size_t>(i)]);
    }
    const CPunkt schritt(0.001, 0.002, 0.0);
    CAffineAbbildung bewegung(CPunkt(0, 0, 1), 0.001, &schritt);
    int nUeberschneidungen = 0;
    for (auto _ : state)
    {
        for (int i = 0; i < n; ++i)
        {
            koerper[static_cast<size_t>(i)]->Transformiere(&bewegung);
            nUeberschneidungen += koerper[static_cast<size_t>(i)]->HuellKoerperUeberschneidung(
                *koerper[static_cast<size_t>((i + 1) % n)]);
        }
    }
    benchmark::DoNotOptimize(nUeberschneidungen);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(KoerperTransformieren)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
} // namespace
