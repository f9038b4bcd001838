// The body booleans on a member: a beam notched by n tool boxes along its length, once with the
// tools square to it and once turned, so that every slab carries sloped cuts.
#include "geometry/AffineAbbildung.h"
#include "geometry/bodybooleans/KoerperOperation.h"
#include "geometry/solids/TMultiPlane.h"

#include <benchmark/benchmark.h>

namespace
{
CRefPointer<CMultiPlane> Quader(const CPunkt& ursprung, double x, double y, double z, double dWinkel = 0.0)
{
    CRefPointer<CMultiPlane> k(new CSimplePlaneMultiPlane);
    const CAffineAbbildung lage(CPunkt(0.0, 0.0, 1.0), dWinkel, nullptr);
    CAffineAbbildung abbildung(CMatrix(), &ursprung);
    abbildung.Verketten(lage);
    k->CreateQuader(x, y, z, &abbildung);
    return k;
}

void BalkenKerben(benchmark::State& state, double dWinkel)
{
    const int n = static_cast<int>(state.range(0));
    CRefPointer<CMultiPlane> balken = Quader(CPunkt(0, 0, 0), 4.0, 0.12, 0.24);
    CKoerperArray set1(1), set3(1);
    set1.Add(balken);
    for (int i = 0; i < n; ++i)
        set3.Add(Quader(CPunkt(4.0 * (i + 0.5) / n, -0.05, 0.16 - 0.01 * (i % 5)), 0.06, 0.22, 0.2, dWinkel));
    for (auto _ : state)
    {
        CKoerperOperation op(&set1, nullptr, &set3, nullptr);
        CKoerperArray ergebnis(1);
        benchmark::DoNotOptimize(op.GetErgebnis(ergebnis).GetSize());
    }
}

void BalkenGeradeKerben(benchmark::State& state)
{
    BalkenKerben(state, 0.0);
}

void BalkenSchraegKerben(benchmark::State& state)
{
    BalkenKerben(state, 0.3);
}
} // namespace

BENCHMARK(BalkenGeradeKerben)->Arg(1)->Arg(8)->Arg(32);
BENCHMARK(BalkenSchraegKerben)->Arg(1)->Arg(8)->Arg(32);
