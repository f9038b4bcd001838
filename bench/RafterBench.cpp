// The rafter step of the member building on the 10 m × 8 m hipped rectangle and on a hipped L of
// 200 m² (20 × 8 with a wing of 8 × 5), every side at 45°: the roof planes filed in the carrier body
// under a side each, every plane's rafters 0.1 × 0.18 distributed at 0.7. The step per rafter as the
// position and the member core run it: the frame from the rafter pattern, the standard contour on
// the plane, the pattern's contour changes, the member cut and the pattern's finishing of the body.
// Beside it the plain member cut of the same rafters from the same contour, the reference; linked
// with MemberCutBench.cpp, so that member_cut_bench's cut runs in the same process too. Then the
// whole recomputation of the first house's hipped rectangle with the timber macros on, beside the
// same recomputation with them off.
#include "BenchSpeicher.h"
#include "DachAusEcken.h"
#include "ErstesHaus.h"
#include "GliedSchritt.h"
#include "HausPlaene.h"
#include "SparrenTeilungen.h"

#include "model/members/Holz.h"
#include "model/positions/Pfette.h"
#include "model/roofmembers/GratSparren.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using sparren_teilungen::CSparrenDach;

std::vector<CPunkt> LHaus200()
{
    return {{0, 0, 0}, {20, 0, 0}, {20, 8, 0}, {8, 8, 0}, {8, 13, 0}, {0, 13, 0}};
}

// The rafter step of every rafter of the roof.
void Sparrenschritt(benchmark::State& state, const std::vector<CPunkt>& plan)
{
    CSparrenDach dach(plan);
    MissGlieder(state, "rafters", [&](CHolzAusmittlung& a) { return GliedSchritte(dach.sparren, a); });
}

// The plain member cut of the same rafters from their contour.
void Schnitt(benchmark::State& state, const std::vector<CPunkt>& plan)
{
    CSparrenDach dach(plan);
    MissGlieder(state, "rafters", [&](CHolzAusmittlung& a) { return Schnitte(dach.sparren, a); });
}

void BM_SparrenschrittRechteck(benchmark::State& state)
{
    Sparrenschritt(state, haus_plaene::Rechteck());
}
BENCHMARK(BM_SparrenschrittRechteck)->Unit(benchmark::kMillisecond);

void BM_SchnittRechteck(benchmark::State& state)
{
    Schnitt(state, haus_plaene::Rechteck());
}
BENCHMARK(BM_SchnittRechteck)->Unit(benchmark::kMillisecond);

void BM_SparrenschrittL200(benchmark::State& state)
{
    Sparrenschritt(state, LHaus200());
}
BENCHMARK(BM_SparrenschrittL200)->Unit(benchmark::kMillisecond);

void BM_SchnittL200(benchmark::State& state)
{
    Schnitt(state, LHaus200());
}
BENCHMARK(BM_SchnittL200)->Unit(benchmark::kMillisecond);

// The store's members of pattern kind T.
template <class T> double Hoelzer()
{
    return static_cast<double>(SammleImSpeicher<CHolz>(FALSE, [](const CHolz& holz)
                                                       { return dynamic_cast<const T*>(holz.GetMuster()); })
                                   .size());
}

// Ctrl+Q on the computed 10 m × 8 m hipped house of the shipped settings, "Start timber macro"
// ticked (/1: the macros' rafters, purlins and hip rafters made anew with the roof) or not (/0, the
// reference: the roof, walls and ceilings alone); the counters give the members of each kind.
void BM_HausNeuberechnen(benchmark::State& state)
{
    CGlobalSettings einstellungen;
    einstellungen.ReadProfile();
    einstellungen.m_Holzmakroaktiv = static_cast<int>(state.range(0));
    const CScopedInstall<CGlobalSettings, InstallGlobalSettings> installiert(&einstellungen);
    const erstes_haus_bench::SHausplan plan = erstes_haus_bench::Rechteck();
    erstes_haus_bench::CErstesHaus haus;
    haus.Bauen(plan);
    haus.m_Uhr.m_Zeiten = {};
    haus.m_Uhr.m_nLaeufe = 0;
    for (auto _ : state)
        haus.Neuberechnen();
    if (const std::string strFehler = haus.Fehler(plan); !strFehler.empty())
        return state.SkipWithError(strFehler.c_str());
    if (state.range(0) != 0 && haus.GetHoelzer() == 0.0)
        return state.SkipWithError("the timber macros made no members");
    haus.Zaehle(state);
    state.counters["rafters"] = Hoelzer<CSparren>();
    state.counters["purlins"] = Hoelzer<CPfette>();
    state.counters["hip_rafters"] = Hoelzer<CGratSparren>();
}
BENCHMARK(BM_HausNeuberechnen)->ArgName("macros")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
