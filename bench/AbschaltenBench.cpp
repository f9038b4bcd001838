// Switching the building computation off as the document is emptied (File > New, Open, close,
// program end): the cascade takes the computed divisions, their positions and the positions'
// members out of the store. The project holds rafter divisions of 20 positions, each position with
// one member, made through the divisions' own operations; the counter positions gives their
// number, so that the time per position shows whether the close grows faster than the project.
#include "BenchSpeicher.h"

#include "core/store/DataBase.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/members/Holz.h"
#include "model/positions/HolzMuster.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
constexpr int kPositionenJeTeilung = 20;

// A computed project of nPositionen division positions in an empty store.
void Projekt(int nPositionen)
{
    if (!GetDataBase()->Load(nullptr))
        std::abort();
    GetGesamtBerechnung()->Einschalten();
    for (int n = 0; n < nPositionen; n += kPositionenJeTeilung)
    {
        auto* pTeilung = new CTeilung(new CSparren, nullptr, 0.8, 0, TRUE);
        for (int i = 0; i < kPositionenJeTeilung && n + i < nPositionen; ++i)
        {
            CTeilungsPosition* pPosition = pTeilung->HaengePositionAn();
            pPosition->AddHolz(new CHolz(pPosition, TRUE));
        }
    }
}

void BM_AbschaltenMitPositionen(benchmark::State& state)
{
    Host();
    const int nPositionen = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        state.PauseTiming();
        Projekt(nPositionen);
        state.ResumeTiming();
        GetGesamtBerechnung()->Abschalten();
        state.PauseTiming();
        GetDataBase()->CloseStore(FALSE);
        state.ResumeTiming();
    }
    state.counters["positions"] = nPositionen;
    state.counters["time_per_position"] =
        benchmark::Counter(static_cast<double>(nPositionen),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AbschaltenMitPositionen)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
} // namespace
