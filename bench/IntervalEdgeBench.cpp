// The interval edges' hot path: hidden-line removal hides many short stretches of an edge one
// after the other and then joins the visible rest of collinear edges.
#include "geometry/IntervallKante.h"

#include <benchmark/benchmark.h>

namespace
{
void Ausblenden(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        CIntervallKante kante(CPunkt(0, 0, 0), CPunkt(n, 0, 0));
        for (int i = 0; i < n; ++i)
            kante.Ausblenden(CIntervall(i + 0.25, i + 0.5), FALSE);
        CIntervallKante andere(CPunkt(0, 0, 0), CPunkt(n, 0, 0));
        for (int i = 0; i < n; ++i)
            andere.Ausblenden(CIntervall(i + 0.6, i + 0.9), FALSE);
        kante.VereinigeMit(andere);
        benchmark::DoNotOptimize(kante.GetIntervalle().GetCount());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(Ausblenden)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
} // namespace
