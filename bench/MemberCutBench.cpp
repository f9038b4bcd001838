// The member cut of 1,000 rafters on a roof plane pitched 45°, as every recomputation runs it: each
// rafter cut from its carrier plane, with square heads (the prism) and with a bird's mouth at the
// eaves (the construction run).
#include "SparrenDach.h"

#include "geometry/solids/HolzMultiPlane.h"
#include "model/members/HolzAusmittlung.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int nSparren = 1000;
using sparren_dach::SDach;

void Schneide(benchmark::State& state, bool bKlaue)
{
    SDach dach(nSparren, bKlaue);
    CHolzAusmittlung ausmittlung;
    for (auto _ : state)
        for (int i = 0; i < nSparren; ++i)
            if (!ausmittlung.Ausmitteln(*dach.sparren[static_cast<std::size_t>(i)],
                                        dach.traeger[static_cast<std::size_t>(i)]))
            {
                state.SkipWithError("a rafter got no body");
                return;
            }
    state.SetItemsProcessed(state.iterations() * nSparren);
}

void BM_TausendSparrenPrisma(benchmark::State& state)
{
    Schneide(state, false);
}
BENCHMARK(BM_TausendSparrenPrisma)->Unit(benchmark::kMillisecond);

void BM_TausendSparrenMitKlaue(benchmark::State& state)
{
    Schneide(state, true);
}
BENCHMARK(BM_TausendSparrenMitKlaue)->Unit(benchmark::kMillisecond);
} // namespace
