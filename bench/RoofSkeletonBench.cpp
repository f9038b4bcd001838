// The roof solver against CGAL's straight skeleton, its reference for hipped roofs of one pitch:
// a ground plan of n sides intersected into its roof faces by the driver, their check included,
// and the same plan's interior skeleton. The solver takes the plan's sides as profiles made once
// and computes from them up in each run, as CGAL builds its skeleton from the polygon in each. The
// ellipse's inscribed polygon is an easy plan for the solver; orthogonal plans of steps, with
// sides on one line or without, are the hard ones (the second argument: collinear sides, the
// third: the shift of the plan's heights).
#include "DachAusEcken.h"

#include "geometry/solids/TMultiPlane.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2.h>
#include <CGAL/create_straight_skeleton_2.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
std::vector<CPunkt> Ellipse(int nSeiten)
{
    std::vector<CPunkt> ecken;
    for (int i = 0; i < nSeiten; ++i)
    {
        const double a = (i + 0.5) * 2 * kPi / nSeiten;
        ecken.emplace_back(10.0 * std::cos(a), 6.0 * std::sin(a), 0.0);
    }
    return ecken;
}

// An orthogonal strip of n corners (a multiple of 4) whose lower and upper outlines step at every
// unit, the lower ones half a unit later. Without bKollinear the heights are spread by the golden
// ratio, so that no two sides lie on one line; with it they take five whole values, the steps of
// both outlines at whole units, so that many do. nVersatz shifts the sequences of heights.
std::vector<CPunkt> Stufen(int n, bool bKollinear, int nVersatz)
{
    const int nStufen = n / 4 - 1;
    const double dVersatz = bKollinear ? 0.0 : 0.5;
    const auto hoehe = [&](int i, int nFaktor, double dPhase)
    {
        if (bKollinear)
            return static_cast<double>((nFaktor * i + nVersatz) % 5);
        const double d = (i + nVersatz) * 0.6180339887498949 + dPhase;
        return 5.0 * (d - std::floor(d));
    };
    std::vector<CPunkt> ecken;
    for (int i = 0; i <= nStufen; ++i)
    {
        const double y = -hoehe(i, 2, 0.3);
        ecken.emplace_back(i == 0 ? 0.0 : i + dVersatz, y, 0.0);
        ecken.emplace_back(i == nStufen ? nStufen + 1.0 : i + 1 + dVersatz, y, 0.0);
    }
    for (int i = nStufen; i >= 0; --i)
    {
        const double y = 1.0 + hoehe(i, 3, 0.0);
        ecken.emplace_back(i + 1.0, y, 0.0);
        ecken.emplace_back(static_cast<double>(i), y, 0.0);
    }
    return ecken;
}

// The ellipse's plan of range(0) sides, or with a second argument the orthogonal strip of range(0)
// corners.
std::vector<CPunkt> Plan(const benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    if (state.range(1) < 0)
        return Ellipse(n);
    return Stufen(n, state.range(1) == 1, static_cast<int>(state.range(2)));
}

void Plaene(benchmark::internal::Benchmark* pBenchmark)
{
    for (const int n : {4, 12, 40, 100})
        pBenchmark->Args({n, -1, 0});
    for (const int n : {40, 200, 384, 768})
        pBenchmark->Args({n, 0, 1});
    for (const int n : {200, 384, 768})
        for (const int nSaat : {1, 2, 3})
            pBenchmark->Args({n, 1, nSaat});
}

void BM_DachflaechenDesSolvers(benchmark::State& state)
{
    const auto pAusmittlung = DachAusEcken(Plan(state), 40.0);
    for (auto _ : state)
    {
        // The solved state of the run before goes, the profiles stay.
        pAusmittlung->ResetProfile();
        CSimplePlaneMultiPlane koerper;
        if (pAusmittlung->Berechne(1, &koerper) != 1)
        {
            state.SkipWithError("the roof did not close soundly");
            break;
        }
        benchmark::DoNotOptimize(koerper.GetAnzahlFlaechen());
    }
}
BENCHMARK(BM_DachflaechenDesSolvers)->Apply(Plaene)->Unit(benchmark::kMillisecond);

void BM_CgalSkelett(benchmark::State& state)
{
    using K = CGAL::Exact_predicates_inexact_constructions_kernel;
    const std::vector<CPunkt> ecken = Plan(state);
    for (auto _ : state)
    {
        CGAL::Polygon_2<K> polygon;
        for (const CPunkt& p : ecken)
            polygon.push_back(K::Point_2(p.x, p.y));
        const auto pSkelett =
            CGAL::create_interior_straight_skeleton_2(polygon.vertices_begin(), polygon.vertices_end(), K());
        benchmark::DoNotOptimize(pSkelett->size_of_halfedges());
    }
}
BENCHMARK(BM_CgalSkelett)->Apply(Plaene)->Unit(benchmark::kMillisecond);
} // namespace
