// The machine transfer's analysis of the members of two roofs, each member made current with a new
// record list, its bevels, cut groups and recogniser chain, the rest groups broken up, and its
// drilling records, as the member pass analyses a piece (CncPassBench.cpp times the whole pass);
// beside the same members' body building in the same run. The aim is under 2 ms a member and under
// 100 ms for a roof.
//
// The machining bench's 60 rafters, each with its bird's mouth at the foot (the eaves cut-off, which
// would take it away, is left out) and the drill bodies of two holes square through it, beside
// their body machining (their cut from the carrier plane with the bird's mouth and the drilling
// machining). The bird's mouth opens to the member's end, which the notch rules refuse; it runs the
// chain down to the valley cut, whose two saw cuts take it: the counters give the records of the
// first rafter (the cut and its two drillings) and the error-file lines of a pass.
//
// The valley, hip and jack-rafter roof of an L-shaped house, every side hipped at 45°: the rafters
// of its planes, those at the hips and the valley cut short by them as jack rafters, and its hip and
// valley rafters, beside the building of their bodies (the rafter step and the hip rafters' body).
#include "BankUebergabe.h"
#include "BearbeiteteSparren.h"
#include "DachHoelzer.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace
{
using bank_uebergabe::CBankUebergabe;
using bearbeitete_sparren::nSparren;

// The body machining of the first state.range(0) rafters: the reference.
void BM_SparrenKoerperBearbeitung(benchmark::State& state)
{
    const auto nAnzahl = static_cast<std::size_t>(state.range(0));
    bearbeitete_sparren::SGebohrtesDach dach(nAnzahl);
    CHolzAusmittlung ausmittlung;
    for (auto _ : state)
        for (std::size_t i = 0; i < nAnzahl; ++i)
            if (!dach.Bearbeite(i, ausmittlung, false))
            {
                state.SkipWithError("a rafter got no body or not its two holes");
                return;
            }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(nAnzahl));
}
BENCHMARK(BM_SparrenKoerperBearbeitung)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);

// The member pass's analysis of the same rafters, their bodies machined once beforehand.
void BM_SparrenMaschinenAnalyse(benchmark::State& state)
{
    const auto nAnzahl = static_cast<std::size_t>(state.range(0));
    bearbeitete_sparren::SGebohrtesDach dach(nAnzahl);
    CHolzAusmittlung ausmittlung;
    CBankUebergabe uebergabe(CString(dach.host.Path("").c_str()));
    for (std::size_t i = 0; i < nAnzahl; ++i)
    {
        if (!dach.Bearbeite(i, ausmittlung, false))
        {
            state.SkipWithError("a rafter got no body or not its two holes");
            return;
        }
    }
    std::size_t nSaetze = 0;
    for (auto _ : state)
        for (std::size_t i = 0; i < nAnzahl; ++i)
        {
            const std::size_t n = uebergabe.Analysiere(*dach.sparren[i]);
            if (i == 0)
                nSaetze = n;
        }
    uebergabe.SchliesseFehlerDatei();
    state.counters["records"] = static_cast<double>(nSaetze);
    state.counters["error_lines"] = uebergabe.GetFehlerAnzahl() / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(nAnzahl));
}
BENCHMARK(BM_SparrenMaschinenAnalyse)->Arg(1)->Arg(nSparren)->Unit(benchmark::kMicrosecond);

// The L: a wing of 5 m × 4 m on a house of 11 m × 6 m.
std::vector<CPunkt> LHaus()
{
    return {{0, 0, 0}, {11, 0, 0}, {11, 6, 0}, {5, 6, 0}, {5, 10, 0}, {0, 10, 0}};
}

// The L's roof members.
struct SLDach : dach_hoelzer::SDachHoelzer
{
    SLDach() : SDachHoelzer(LHaus()) {}
};

// The reference: the bodies of the L's members.
void BM_LDachKoerper(benchmark::State& state)
{
    const SLDach dach;
    CHolzAusmittlung ausmittlung;
    for (auto _ : state)
        if (!dach.BaueKoerper(ausmittlung))
            return state.SkipWithError("a member got no body");
    const auto nHoelzer = static_cast<std::int64_t>(dach.Hoelzer().size());
    state.SetItemsProcessed(state.iterations() * nHoelzer);
    state.counters["members"] = static_cast<double>(nHoelzer);
}
BENCHMARK(BM_LDachKoerper)->Unit(benchmark::kMillisecond);

// The member pass's analysis of the same members, their bodies built once beforehand.
void BM_LDachMaschinenAnalyse(benchmark::State& state)
{
    const SLDach dach;
    CHolzAusmittlung ausmittlung;
    if (!dach.BaueKoerper(ausmittlung))
        return state.SkipWithError("a member got no body");
    CBankUebergabe uebergabe(CString(Host().Path("").c_str()));
    const std::vector<CHolz*> hoelzer = dach.Hoelzer();
    std::size_t nSaetze = 0;
    for (auto _ : state)
    {
        nSaetze = 0;
        for (CHolz* pHolz : hoelzer)
            nSaetze += uebergabe.Analysiere(*pHolz);
    }
    uebergabe.SchliesseFehlerDatei();
    state.counters["members"] = static_cast<double>(hoelzer.size());
    state.counters["records"] = static_cast<double>(nSaetze);
    state.counters["error_lines"] = uebergabe.GetFehlerAnzahl() / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hoelzer.size()));
}
BENCHMARK(BM_LDachMaschinenAnalyse)->Unit(benchmark::kMillisecond);
} // namespace
