// The timber-frame material list of a two-storey timber-frame house: 40 walls (a 20-sided ground
// plan of 2.5 m sides on each storey, every wall's carrier plane filed under it) with 500 members
// (studs 0.06 × 0.12, bottom and head plates 0.06 × 0.12 and nogs on them), and two joist floors of
// 40 joists 0.1 × 0.22 each on their carrier planes. The wall list by project (Preview's file text,
// one member a line) and the floor list of both floors, each beside the reference in the same run:
// one walk over the store's members (CTypIter), which every collection of the list repeats per kind.
#include "BenchSprache.h"
#include "ListenHaus.h"

#include "core/iter/SimpleIter.h"
#include "dialogs/lists/HrbListeBloecke.h"
#include "dialogs/lists/HrbListeInhalt.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjPunkt.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/floors/Boden.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "platform/res/Library.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr int kSeiten = 20;
// The walls of the list by project, with "All timber": the kinds collected per wall, each a walk.
constexpr int kWalksProWand = 16;
} // namespace

static void BM_WallListByProject(benchmark::State& state)
{
    if (!LadeSprache(state))
        return;
    CListenHaus haus(kSeiten);
    std::size_t nBytes = 0;
    for (auto _ : state)
    {
        CHrbListText datei;
        SchreibeListe(datei, "/tmp/projekt.txt", "By project",
                      [&](CHrbListText& inhalt)
                      { SchreibeWandInhalt(inhalt, haus.Projekt(), SHrbWandWahl{}); });
        nBytes = static_cast<std::size_t>(datei.GetText().GetLength());
        benchmark::DoNotOptimize(nBytes);
    }
    state.counters["walls"] = 2 * kSeiten;
    state.counters["members"] = CListenHaus::kWandHoelzer;
    state.counters["store_walks_per_wall"] = kWalksProWand;
    state.counters["bytes"] = static_cast<double>(nBytes);
}
BENCHMARK(BM_WallListByProject)->Unit(benchmark::kMillisecond);

static void BM_FloorListOfBothJoistFloors(benchmark::State& state)
{
    if (!LadeSprache(state))
        return;
    CListenHaus haus(kSeiten);
    SHrbBodenWahl wahl;
    wahl.umfang = EHrbUmfang::Auswahl;
    for (const auto& pBoden : haus.Boeden())
        wahl.boeden.push_back(pBoden);
    for (auto _ : state)
    {
        CHrbListText datei;
        SchreibeBodenInhalt(datei, haus.Projekt(), wahl);
        benchmark::DoNotOptimize(datei.GetText().GetLength());
    }
    state.counters["joists"] = 2 * CListenHaus::kBalken;
}
BENCHMARK(BM_FloorListOfBothJoistFloors)->Unit(benchmark::kMillisecond);

// The reference: one walk over the store's members, as each collection makes it.
static void BM_ReferenceOneMemberWalk(benchmark::State& state)
{
    CListenHaus haus(kSeiten);
    for (auto _ : state)
    {
        int nAnzahl = 0;
        for (CTypIter<CHolz> iter(TRUE); CHolz* pHolz = iter.GetNext();)
            nAnzahl += pHolz->GetBezeichnungsId() == IDS_KIND_STUD;
        benchmark::DoNotOptimize(nAnzahl);
    }
}
BENCHMARK(BM_ReferenceOneMemberWalk)->Unit(benchmark::kMicrosecond);
