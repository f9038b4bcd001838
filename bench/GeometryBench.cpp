// The geometry kernel's hot paths: filling point/edge sets as the faces of a body or a roof are
// built, and intersecting planes and edges as members are cut.
#include "geometry/Ebene.h"
#include "geometry/GeoSet.h"
#include "geometry/SimpleSet.h"
#include "geometry/areas/Flaeche.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// A grid of n × n quads, each face asking the set for its four boundary segments, so that every
// inner edge is asked for twice, once in each direction.
void PunktKantenSetFuellen(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        CRefPointer<CGeoSet> set(new CGeoSet);
        std::vector<CRefPointer<CObjKante>> gehalten;
        gehalten.reserve(static_cast<std::size_t>(4 * n * n));
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
            {
                const double z = 0.01 * (i + j);
                const CPunkt ecken[4] = {CPunkt(i, j, z), CPunkt(i + 1, j, z + 0.01),
                                         CPunkt(i + 1, j + 1, z + 0.02), CPunkt(i, j + 1, z + 0.01)};
                for (int k = 0; k < 4; ++k)
                    gehalten.emplace_back(set->ShareStrecke(ecken[k], ecken[(k + 1) % 4]));
            }
        benchmark::DoNotOptimize(set->GetKantenSet().GetAnzahl());
        gehalten.clear();
    }
    state.SetItemsProcessed(state.iterations() * 4 * n * n);
}
BENCHMARK(PunktKantenSetFuellen)->Arg(8)->Arg(32);

// An area of n corners on a set of its own, as an outline is drawn or imported: every corner is
// merged into the set's points and every side asked of its edges.
void FlaecheBauen(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    std::vector<CPunkt> ecken;
    for (int i = 0; i < n; ++i)
    {
        const double w = 2.0 * M_PI * i / n;
        ecken.emplace_back(100.0 * std::cos(w), 100.0 * std::sin(w), 0.0);
    }
    for (auto _ : state)
    {
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& e : ecken)
            punkte.Add(new CObjPunkt(e));
        CRefPointer<CFlaeche> f(new CFlaeche);
        if (!f->SetPunkteBereinigt(punkte, TRUE) || f->GetAnzahlKanten() != n)
            state.SkipWithError("the area was not built");
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(FlaecheBauen)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Pairs of sloped planes, as roof planes meet in hips and valleys.
void EbenenSchneiden(benchmark::State& state)
{
    std::vector<CEbene> ebenen;
    for (int i = 0; i < 64; ++i)
    {
        const double a = 0.1 * i;
        ebenen.emplace_back(CPunkt(std::cos(a) * 0.7, std::sin(a) * 0.7, 0.7), 2.0 + 0.01 * i);
    }
    std::size_t i = 0;
    for (auto _ : state)
    {
        CKante* pLinie = nullptr;
        ebenen[i % 64].SchneideEbene(pLinie, ebenen[(i + 7) % 64]);
        benchmark::DoNotOptimize(pLinie);
        delete pLinie;
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EbenenSchneiden);

// Where member axes pierce a plane.
void EbeneMitKanteSchneiden(benchmark::State& state)
{
    const CEbene ebene(CPunkt(0.2, 0.1, 1.0), 3.0);
    std::vector<CKante> kanten;
    for (int i = 0; i < 64; ++i)
        kanten.emplace_back(CPunkt(0.1 * i, 0.05 * i, 0.0), CPunkt(0.1 * i + 0.3, 0.05 * i, 10.0));
    std::size_t i = 0;
    for (auto _ : state)
    {
        CMathSet* pPunkt = nullptr;
        ebene.SchneideKante(pPunkt, kanten[i++ % 64], TRUE);
        benchmark::DoNotOptimize(pPunkt);
        delete pPunkt;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EbeneMitKanteSchneiden);

// Crossing and overlapping segments of an outline.
void KantenSchneiden(benchmark::State& state)
{
    const CKante a(CPunkt(0, 0, 0), CPunkt(10, 0, 0));
    const CKante kreuzend(CPunkt(4, -1, 0), CPunkt(4, 1, 0));
    const CKante ueberlappend(CPunkt(5, 0, 0), CPunkt(15, 0, 0));
    bool bKreuzend = true;
    for (auto _ : state)
    {
        CMathSet* pSchnitt = nullptr;
        a.Schneide(pSchnitt, bKreuzend ? kreuzend : ueberlappend, 1);
        benchmark::DoNotOptimize(pSchnitt);
        delete pSchnitt;
        bKreuzend = !bKreuzend;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(KantenSchneiden);
} // namespace
