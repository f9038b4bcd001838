// The hidden-line view of a house-sized scene of timber members, each a box of 6 faces: storeys of
// a 12 × 10 m timber frame, 70 studs around the walls and 19 joists across the ceiling, seen
// obliquely from above. 500 members is a house of five and a half storeys' frames; 100 and 2,000
// show how the cost grows. Beside it a dense lattice in which nearly every member covers every
// other, the worst case of the search for faces in front.
#include "drawings/hidden/Hide.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/solids/TMultiPlane.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr int kBalken = 19;
constexpr int kStaender = 70;
constexpr double kRaster = 0.625;
constexpr double kGeschoss = 2.7;

CRefPointer<CMultiPlane> Quader(const CPunkt& ecke, double a, double b, double c)
{
    const CAffineAbbildung lage(CMatrix(), &ecke);
    CRefPointer<CMultiPlane> k(new CSimplePlaneMultiPlane);
    k->CreateQuader(a, b, c, &lage);
    return k;
}

std::vector<CRefPointer<CMultiPlane>> Haus(int n)
{
    std::vector<CRefPointer<CMultiPlane>> koerper;
    for (int i = 0; i < n; ++i)
    {
        const double z = kGeschoss * (i / (kBalken + kStaender));
        const int j = i % (kBalken + kStaender);
        if (j < kBalken)
        {
            koerper.push_back(Quader(CPunkt(0.3 + kRaster * j, 0, z + 2.5), 0.08, 10.0, 0.2));
            continue;
        }
        // The studs of the front, back, left and right wall.
        const int m = j - kBalken;
        const CPunkt ecke = m < 19   ? CPunkt(kRaster * m, 0, z)
                            : m < 38 ? CPunkt(kRaster * (m - 19), 9.88, z)
                            : m < 54 ? CPunkt(0, kRaster * (m - 38), z)
                                     : CPunkt(11.94, kRaster * (m - 54), z);
        koerper.push_back(Quader(ecke, 0.06, 0.12, 2.5));
    }
    return koerper;
}

// The dense case: storeys of 25 beams 12 m long, 0.5 m apart and 0.3 m above each other, crossing
// from storey to storey, so that in the oblique view nearly every member lies over every other.
std::vector<CRefPointer<CMultiPlane>> Gitter(int n)
{
    std::vector<CRefPointer<CMultiPlane>> koerper;
    for (int i = 0; i < n; ++i)
    {
        const int nLage = i / 25;
        const double dQuer = 0.5 * (i % 25);
        if (nLage % 2 == 0)
            koerper.push_back(Quader(CPunkt(dQuer, 0, 0.3 * nLage), 0.1, 12.0, 0.2));
        else
            koerper.push_back(Quader(CPunkt(0, dQuer, 0.3 * nLage), 12.0, 0.1, 0.2));
    }
    return koerper;
}

CPunkt Einheit(double x, double y, double z)
{
    CPunkt p(x, y, z);
    p.Normiere();
    return p;
}

void Verdeckt(benchmark::State& state, const std::vector<CRefPointer<CMultiPlane>>& koerper)
{
    size_t nKanten = 0;
    for (auto _ : state)
    {
        CHide hide(Einheit(1, -1, 0), Einheit(1, 1, 2), Einheit(-1, -1, 1), TRUE, 0, FALSE, TRUE);
        for (const CRefPointer<CMultiPlane>& k : koerper)
            for (int i = 1; i <= k->GetAnzahlFlaechen(); ++i)
                hide.AddFlaeche(k->GetFlaeche(i), nullptr);
        hide.Berechne();
        nKanten = hide.GetErgebnis().size();
        benchmark::DoNotOptimize(nKanten);
    }
    state.counters["edges"] = static_cast<double>(nKanten);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
void VerdeckteKanten(benchmark::State& state)
{
    Verdeckt(state, Haus(static_cast<int>(state.range(0))));
}

void VerdeckteKantenGitter(benchmark::State& state)
{
    Verdeckt(state, Gitter(static_cast<int>(state.range(0))));
}
} // namespace

BENCHMARK(VerdeckteKanten)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(VerdeckteKantenGitter)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
