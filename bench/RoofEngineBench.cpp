// The roof intersection of one ground plan: preparing the profiles' corners and running the
// stepping engine, on convex ground plans of 4, 12 and 40 sides with one pitch.
#include "model/tests/DachTestHilfen.h"

#include <benchmark/benchmark.h>

namespace
{
// The corners of an ellipse's inscribed polygon, counter-clockwise; 4 corners give a rectangle.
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

void BM_Ausmitteln(benchmark::State& state)
{
    CAusmittlung ausmittlung(nullptr, FALSE);
    dach_test::AddGrundriss(ausmittlung, Ellipse(static_cast<int>(state.range(0))), {40.0 * kPi / 180});
    for (auto _ : state)
    {
        // Computed again each time, from the profiles up.
        ausmittlung.SetModus(ausmittlung.GetModus() & ~CAusmittlung::Berechnet);
        if (!ausmittlung.Ausmitteln(1, nullptr))
        {
            state.SkipWithError("the roof did not close");
            break;
        }
    }
}
BENCHMARK(BM_Ausmitteln)->Arg(4)->Arg(12)->Arg(40);
} // namespace
