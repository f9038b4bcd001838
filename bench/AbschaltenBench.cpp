// Switching the building computation off as the document is emptied (File > New, Open, close,
// program end): the cascade takes the computed divisions, their positions and the positions'
// members out of the store. The project holds rafter divisions of 20 positions, made through the
// divisions' own operations, or timber-frame bays of four positions, each position with one member;
// the time per position shows whether the close grows faster than the project.
#include "BenchSpeicher.h"

#include "core/store/DataBase.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/members/Holz.h"
#include "model/positions/HolzMuster.h"
#include "model/walls/Gefach.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
constexpr int kPositionenJeTeilung = 20;

// A computed project of nPositionen division positions in an empty store.
void Teilungen(int nPositionen)
{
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

// Timber-frame bays of four positions each (the nogs and braces of a wall), nPositionen in all.
void Gefache(int nPositionen)
{
    CRefPointer<CGefach> pGefach;
    for (int n = 0; n < nPositionen; ++n)
    {
        if (n % 4 == 0)
            pGefach = new CGefach;
        auto* pPosition = new CGefachPosition;
        pPosition->AddToDataBase(FALSE);
        pPosition->SetGefach(pGefach);
        pPosition->AddHolz(new CHolz(pPosition, TRUE));
    }
}

void BM_AbschaltenMitPositionen(benchmark::State& state)
{
    Host();
    const int nPositionen = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        state.PauseTiming();
        if (!GetDataBase()->Load(nullptr))
            std::abort();
        GetGesamtBerechnung()->Einschalten();
        state.range(1) == 0 ? Teilungen(nPositionen) : Gefache(nPositionen);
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
// Division positions (0) and bay positions (1).
BENCHMARK(BM_AbschaltenMitPositionen)
    ->ArgNames({"positions", "bays"})
    ->ArgsProduct({{100, 1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
} // namespace
