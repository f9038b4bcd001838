// The first house's rows: built from the empty project, recomputed by Ctrl+Q, a side turned into a
// gable and back, and the document's close; the counters give each phase's milliseconds per
// iteration (the storeys, the geometry with the roof's intersection and its members, the walls, the
// ceilings, the automatic machinings and the close with the carrier body's final step).
#include "ErstesHaus.h"

#include "model/positions/BasePosition.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
using namespace erstes_haus_bench;

SHausplan Plan(const benchmark::State& state)
{
    return state.range(0) == 0 ? Rechteck() : LHaus();
}

// The house from the empty project to its computed roof.
void BM_ErstesHausBauen(benchmark::State& state)
{
    const SHausplan plan = Plan(state);
    CErstesHaus haus;
    std::string strFehler;
    for (auto _ : state)
    {
        state.PauseTiming();
        haus.Schliessen();
        state.ResumeTiming();
        haus.Bauen(plan);
        state.PauseTiming();
        strFehler = haus.Fehler(plan);
        state.ResumeTiming();
        if (!strFehler.empty())
            break;
    }
    if (!strFehler.empty())
        return state.SkipWithError(strFehler.c_str());
    haus.Zaehle(state);
    if (state.iterations() > 1)
        state.counters["alive_after_close"] = haus.GetUebrig();
}
BENCHMARK(BM_ErstesHausBauen)->ArgName("L")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Ctrl+Q on the computed house that nothing changed.
void BM_ErstesHausNeuberechnen(benchmark::State& state)
{
    const SHausplan plan = Plan(state);
    CErstesHaus haus;
    haus.Bauen(plan);
    haus.m_Uhr.m_Zeiten = {};
    haus.m_Uhr.m_nLaeufe = 0;
    for (auto _ : state)
        haus.Neuberechnen();
    if (const std::string strFehler = haus.Fehler(plan); !strFehler.empty())
        return state.SkipWithError(strFehler.c_str());
    haus.Zaehle(state);
}
BENCHMARK(BM_ErstesHausNeuberechnen)->ArgName("L")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The second side turned into a gable and back, each change with its side's OK and run.
void BM_ErstesHausGiebel(benchmark::State& state)
{
    SHausplan plan = Plan(state);
    CErstesHaus haus;
    haus.Bauen(plan);
    haus.m_Uhr.m_Zeiten = {};
    haus.m_Uhr.m_nLaeufe = 0;
    std::string strFehler;
    for (auto _ : state)
    {
        haus.Giebel(2, true);
        haus.Giebel(2, false);
        if (strFehler = haus.Fehler(plan); !strFehler.empty())
            break;
    }
    if (!strFehler.empty())
        return state.SkipWithError(strFehler.c_str());
    haus.Zaehle(state);
}
BENCHMARK(BM_ErstesHausGiebel)->ArgName("L")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The close of the computed house (File > New, Open, close, program end): the switch-off's cascade
// takes the roof's divisions and positions out of the store, then the store closes.
void BM_ErstesHausSchliessen(benchmark::State& state)
{
    const SHausplan plan = Plan(state);
    CErstesHaus haus;
    std::string strFehler;
    double dPositionen = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        haus.Bauen(plan);
        strFehler = haus.Fehler(plan);
        dPositionen = static_cast<double>(
            SammleImSpeicher<CBasePosition>(FALSE, [](const CBasePosition&) { return true; }).size());
        state.ResumeTiming();
        if (!strFehler.empty())
            break;
        haus.Schliessen();
    }
    if (!strFehler.empty())
        return state.SkipWithError(strFehler.c_str());
    state.counters["positions"] = dPositionen;
    state.counters["switch_off_ms"] =
        benchmark::Counter(haus.GetAbschalten() * 1000.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ErstesHausSchliessen)->ArgName("L")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
