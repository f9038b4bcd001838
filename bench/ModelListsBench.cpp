// The model lists of "Lists III" on the lists' house (ListenHaus.h) of two storeys of ten walls each,
// 20 walls with 40 openings in the store and 500 wall members, beside the reference in the same
// run: one walk over the same members' body pieces (CHolz::GetKoerperGeometrie).
#include "BenchSprache.h"
#include "BenchUmgebung.h"
#include "ListenHaus.h"

#include "app/views/BlattWandFlaechenListe.h"
#include "app/views/BlattWandHoelzerListe.h"
#include "core/ScopedInstall.h"
#include "model/openings/Auswechslung.h"

#include <benchmark/benchmark.h>

#include <vector>

// ---- The wall-area and the wall and floor timber lists
namespace
{
constexpr int kSeitenProGeschoss = 10;
constexpr int kOeffnungen = 40;

// The house with its openings, the program's document answering its project.
class CWandListenHaus
{
public:
    CWandListenHaus()
    {
        m_Umgebung.m_pProjekt = &m_Haus.Projekt();
        for (int i = 0; i < kOeffnungen; ++i)
        {
            m_Oeffnungen.emplace_back(new CAuswechslung);
            m_Oeffnungen.back()->AddToDataBase(FALSE);
        }
    }
    const CListenHaus& Haus() const { return m_Haus; }

private:
    CListenHaus m_Haus{kSeitenProGeschoss};
    CBenchUmgebung m_Umgebung;
    CScopedInstall<CGrundrissUmgebung> m_UmgebungInstall{&m_Umgebung};
    std::vector<CRefPointer<CAuswechslung>> m_Oeffnungen;
};
} // namespace

static void BM_WallAreaList(benchmark::State& state)
{
    if (!LadeSprache(state))
        return;
    CWandListenHaus haus;
    CBlattWandFlaechenListe liste;
    for (auto _ : state)
    {
        liste.PrepareWandFlaechenListe();
        benchmark::DoNotOptimize(liste.GetZeilen().GetSize());
    }
    state.counters["walls"] = 2 * kSeitenProGeschoss;
    state.counters["rows"] = static_cast<double>(liste.GetZeilen().GetSize());
}
BENCHMARK(BM_WallAreaList)->Unit(benchmark::kMillisecond);

static void BM_WallAndFloorTimberList(benchmark::State& state)
{
    if (!LadeSprache(state))
        return;
    CWandListenHaus haus;
    CBlattWandHoelzerListe liste;
    for (auto _ : state)
    {
        liste.PrepareWandHoelzerListe();
        benchmark::DoNotOptimize(liste.GetZeilen().GetSize());
    }
    state.counters["members"] = CListenHaus::kWandHoelzer + 2 * CListenHaus::kBalken;
    state.counters["rows"] = static_cast<double>(liste.GetZeilen().GetSize());
}
BENCHMARK(BM_WallAndFloorTimberList)->Unit(benchmark::kMillisecond);

// The reference: one walk over the members' body pieces.
static void BM_ReferenceBodyPieceWalk(benchmark::State& state)
{
    CWandListenHaus haus;
    for (auto _ : state)
    {
        int nTeile = 0;
        for (const CRefPointer<CHolz>& pHolz : haus.Haus().Hoelzer())
        {
            CRefObjectArray<CHolzMultiPlane> teile;
            pHolz->GetKoerperGeometrie(teile);
            nTeile += static_cast<int>(teile.GetSize());
        }
        benchmark::DoNotOptimize(nTeile);
    }
}
BENCHMARK(BM_ReferenceBodyPieceWalk)->Unit(benchmark::kMillisecond);
// ---- end of the wall lists
