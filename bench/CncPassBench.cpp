// The machine transfer's collection and member pass over the members of two hipped roofs: the first
// house's (10 m × 8 m) and a terrace's of about 500 members (170 m × 10 m), with a writer that counts
// the pieces and records it is handed; beside the analysis alone of the same members, and in the
// same run as CncAnalysisBench.cpp's. The aim is 500 members under 1 s.
//
// The pass runs each member's pieces through the machining dispatch, the head cuts, the markings,
// the analysis, the drillings and the planing, and empties its record list after each piece; the
// collection takes every transferable member of the store, resetting its numbers.
#include "BankUebergabe.h"
#include "DachHoelzer.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace
{
using bank_uebergabe::CBankUebergabe;
using dach_hoelzer::SDachHoelzer;

std::vector<CPunkt> Plan(std::int64_t nPlan)
{
    const double l = nPlan == 0 ? 10.0 : 170.0;
    const double b = nPlan == 0 ? 8.0 : 10.0;
    return {{0, 0, 0}, {l, 0, 0}, {l, b, 0}, {0, b, 0}};
}

// The roof's members with their bodies built; null when one got none.
std::unique_ptr<SDachHoelzer> GebautesDach(benchmark::State& state)
{
    auto pDach = std::make_unique<SDachHoelzer>(Plan(state.range(0)));
    CHolzAusmittlung ausmittlung;
    if (!pDach->BaueKoerper(ausmittlung))
    {
        state.SkipWithError("a member got no body");
        return nullptr;
    }
    return pDach;
}

void Zaehle(benchmark::State& state, std::size_t nHoelzer)
{
    state.counters["members"] = static_cast<double>(nHoelzer);
    state.counters["per_member_us"] = benchmark::Counter(
        static_cast<double>(state.iterations() * static_cast<std::int64_t>(nHoelzer)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(nHoelzer));
}

// The reference: the analysis alone of every member.
void BM_DachAnalyse(benchmark::State& state)
{
    const std::unique_ptr<SDachHoelzer> pDach = GebautesDach(state);
    if (!pDach)
        return;
    CBankUebergabe uebergabe(CString(Host().Path("").c_str()));
    const std::vector<CHolz*> hoelzer = pDach->Hoelzer();
    for (auto _ : state)
        for (CHolz* pHolz : hoelzer)
            benchmark::DoNotOptimize(uebergabe.Analysiere(*pHolz));
    uebergabe.SchliesseFehlerDatei();
    Zaehle(state, hoelzer.size());
}
BENCHMARK(BM_DachAnalyse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The member pass over every member, each collected with a new record list.
void BM_DachDurchlauf(benchmark::State& state)
{
    const std::unique_ptr<SDachHoelzer> pDach = GebautesDach(state);
    if (!pDach)
        return;
    CBankUebergabe uebergabe(CString(Host().Path("").c_str()));
    uebergabe.m_bMarkierungMitText = 1;
    const std::vector<CHolz*> hoelzer = pDach->Hoelzer();
    for (auto _ : state)
    {
        for (CHolz* pHolz : hoelzer)
        {
            uebergabe.m_Hoelzer.Add(pHolz);
            pHolz->NeueMaschinenListe();
        }
        uebergabe.m_nStuecke = uebergabe.m_nSaetze = 0;
        if (!uebergabe.HoelzerDurchlaufen())
            return state.SkipWithError("the pass failed");
    }
    uebergabe.SchliesseFehlerDatei();
    state.counters["pieces"] = static_cast<double>(uebergabe.m_nStuecke);
    state.counters["records"] = static_cast<double>(uebergabe.m_nSaetze);
    Zaehle(state, hoelzer.size());
}
BENCHMARK(BM_DachDurchlauf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The collection of every member of the store with "Alle übergeben".
void BM_DachSammeln(benchmark::State& state)
{
    const std::unique_ptr<SDachHoelzer> pDach = GebautesDach(state);
    if (!pDach)
        return;
    // The members in the project store, as the program keeps them.
    const std::vector<CHolz*> hoelzer = pDach->Hoelzer();
    for (CHolz* pHolz : hoelzer)
        pHolz->AddToDataBase(TRUE);
    CBankUebergabe uebergabe(CString(Host().Path("").c_str()));
    uebergabe.m_bAlleUebergeben = 1;
    uebergabe.m_dKleinsteHolzlaenge = 0.5;
    std::size_t nGesammelt = 0;
    for (auto _ : state)
    {
        uebergabe.SammleHoelzer(nullptr);
        nGesammelt = static_cast<std::size_t>(uebergabe.m_Hoelzer.GetSize());
        uebergabe.HoelzerFreigeben();
        uebergabe.m_Hoelzer.RemoveAll();
    }
    for (CHolz* pHolz : hoelzer)
        pHolz->RemoveFromDataBase();
    state.counters["collected"] = static_cast<double>(nGesammelt);
    Zaehle(state, hoelzer.size());
}
BENCHMARK(BM_DachSammeln)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
