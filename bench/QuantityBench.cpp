// The quantity take-off on the first house's members (the 10 m × 8 m hipped roof with its roof
// timber) and 500 members more: the compute pass of the fixed list, and the compute of all 201
// catalogue entries as the dialog runs it, beside one walk over the same members' body pieces
// (GetKoerperGeometrie); the aim is the pass within 20 times the walk and under 1 s, the entries
// under 2 s.
#include "BenchSprache.h"
#include "HausMitHoelzern.h"

#include "model/quantities/MEXEintrag.h"
#include "model/quantities/Massenermittlung.h"

#include <benchmark/benchmark.h>

namespace
{
using haus_mit_hoelzern::CHausMitHoelzern;

bool Gebaut(benchmark::State& state, const CHausMitHoelzern& haus)
{
    if (!LadeSprache(state))
        return false;
    if (const std::string strFehler = haus.Fehler(); !strFehler.empty())
    {
        state.SkipWithError(strFehler.c_str());
        return false;
    }
    return true;
}
} // namespace

static void BM_MassenermittlungBerechne(benchmark::State& state)
{
    CHausMitHoelzern haus;
    if (!Gebaut(state, haus))
        return;
    CMassenermittlung massen;
    for (auto _ : state)
        massen.Berechne();
    state.counters["timber_m"] = massen.GetSummen().m_HolzLaenge;
    state.counters["rafter_heads"] = massen.GetSummen().m_Sparrenkoepfe;
}
BENCHMARK(BM_MassenermittlungBerechne)->Unit(benchmark::kMillisecond);

static void BM_MassenermittlungAlleEintraege(benchmark::State& state)
{
    CHausMitHoelzern haus;
    if (!Gebaut(state, haus))
        return;
    CMassenermittlung massen;
    massen.ErzeugeKatalog();
    int nGewaehlt = 0;
    for (const auto& pEintrag : massen.GetEintraege())
        pEintrag->m_Nr = ++nGewaehlt;
    for (auto _ : state)
    {
        for (const auto& pEintrag : massen.GetEintraege())
            pEintrag->m_bBerechnet = false;
        massen.BerechneEintraege(nGewaehlt);
    }
    state.counters["entries"] = nGewaehlt;
}
BENCHMARK(BM_MassenermittlungAlleEintraege)->Unit(benchmark::kMillisecond);

// The reference: the body pieces of the same members.
static void BM_MassenKoerperGeometrie(benchmark::State& state)
{
    CHausMitHoelzern haus;
    if (!Gebaut(state, haus))
        return;
    int nHoelzer = 0;
    int nTeile = 0;
    for (auto _ : state)
    {
        nHoelzer = nTeile = 0;
        for (CTypIter<CHolz> iter; const CHolz* pHolz = iter.GetNext();)
        {
            CRefObjectArray<CHolzMultiPlane> teile(1);
            pHolz->GetKoerperGeometrie(teile);
            nTeile += teile.GetSize();
            ++nHoelzer;
        }
        benchmark::DoNotOptimize(nTeile);
    }
    state.counters["members"] = nHoelzer;
    state.counters["pieces"] = nTeile;
}
BENCHMARK(BM_MassenKoerperGeometrie)->Unit(benchmark::kMillisecond);
