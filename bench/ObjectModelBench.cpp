// The object model's everyday costs: growing a framework pointer array beside the standard vector,
// pointers taking and giving back shared objects, arrays holding and releasing them, and objects
// that die while pointers and arrays still hold them.
#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/ObjPunkt.h"
#include "platform/base/PtrArray.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
void PtrArrayWachsen(benchmark::State& state)
{
    const auto n = static_cast<INT_PTR>(state.range(0));
    for (auto _ : state)
    {
        CPtrArray feld;
        for (INT_PTR i = 0; i < n; ++i)
            feld.Add(&feld);
        benchmark::DoNotOptimize(feld.GetData());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void ReferenzVectorWachsen(benchmark::State& state)
{
    const auto n = static_cast<size_t>(state.range(0));
    for (auto _ : state)
    {
        std::vector<void*> feld;
        for (size_t i = 0; i < n; ++i)
            feld.push_back(&feld);
        benchmark::DoNotOptimize(feld.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}

std::vector<CRefPointer<CObjPunkt>> Punkte(int n)
{
    std::vector<CRefPointer<CObjPunkt>> punkte(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        punkte[static_cast<size_t>(i)] = new CObjPunkt(CPunkt(i, 0.0, 0.0));
    return punkte;
}

// An owning and a non-owning pointer move along a row of shared points.
void ZeigerZuweisen(benchmark::State& state)
{
    const std::vector<CRefPointer<CObjPunkt>> punkte = Punkte(1000);
    CRefPointer<CObjPunkt> besitzend;
    CPtr<CObjPunkt> verweisend;
    for (auto _ : state)
        for (const CRefPointer<CObjPunkt>& p : punkte)
        {
            besitzend = p;
            verweisend = p;
        }
    state.SetItemsProcessed(state.iterations() * 1000);
}

// An array takes a row of shared points and lets them go again.
void FeldFuellenUndLeeren(benchmark::State& state)
{
    const std::vector<CRefPointer<CObjPunkt>> punkte = Punkte(1000);
    CRefObjectArray<CObjPunkt> feld;
    for (auto _ : state)
    {
        for (const CRefPointer<CObjPunkt>& p : punkte)
            feld.Add(p);
        feld.RemoveAll();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

// Points deleted directly while two pointers and an array hold each of them.
void GehalteneSterben(benchmark::State& state)
{
    const int n = 1000;
    for (auto _ : state)
    {
        state.PauseTiming();
        std::vector<CObjPunkt*> punkte;
        std::vector<CRefPointer<CObjPunkt>> besitzend;
        std::vector<CPtr<CObjPunkt>> verweisend(n);
        CRefObjectArray<CObjPunkt> feld;
        for (int i = 0; i < n; ++i)
        {
            punkte.push_back(new CObjPunkt(CPunkt(i, 0.0, 0.0)));
            besitzend.emplace_back(punkte.back());
            verweisend[static_cast<size_t>(i)] = punkte.back();
            feld.Add(punkte.back());
        }
        state.ResumeTiming();
        for (CObjPunkt* p : punkte)
            delete p;
    }
    state.SetItemsProcessed(state.iterations() * n);
}
} // namespace

BENCHMARK(PtrArrayWachsen)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenzVectorWachsen)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ZeigerZuweisen);
BENCHMARK(FeldFuellenUndLeeren);
BENCHMARK(GehalteneSterben);
