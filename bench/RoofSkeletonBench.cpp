// The roof solver against CGAL's straight skeleton, its reference for hipped roofs of one pitch:
// a ground plan of n sides (an ellipse's inscribed polygon) intersected into its roof faces by the
// driver, their check included, and the same plan's interior skeleton. Both are built from the
// corners up in each run.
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

void BM_DachflaechenDesSolvers(benchmark::State& state)
{
    const std::vector<CPunkt> ecken = Ellipse(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        const auto pAusmittlung = DachAusEcken(ecken, 40.0);
        CSimplePlaneMultiPlane koerper;
        if (pAusmittlung->Berechne(1, &koerper) != 1)
        {
            state.SkipWithError("the roof did not close soundly");
            break;
        }
        benchmark::DoNotOptimize(koerper.GetAnzahlFlaechen());
    }
}
BENCHMARK(BM_DachflaechenDesSolvers)->Arg(4)->Arg(12)->Arg(40)->Arg(100);

void BM_CgalSkelett(benchmark::State& state)
{
    using K = CGAL::Exact_predicates_inexact_constructions_kernel;
    const std::vector<CPunkt> ecken = Ellipse(static_cast<int>(state.range(0)));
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
BENCHMARK(BM_CgalSkelett)->Arg(4)->Arg(12)->Arg(40)->Arg(100);
} // namespace
