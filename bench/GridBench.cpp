// The grids serve picking and snapping on every mouse move of a sheet: a query for the nearest edge
// or point, and the rebuild after the view changed. Beside the query, the same pick made by testing
// every object shows what the grid saves.
#include "EinheitsBereich.h"
#include "geometry/Kante.h"
#include "geometry/grids/KantenGitter.h"
#include "geometry/grids/PunktGitter.h"

#include <benchmark/benchmark.h>

#include <cfloat>
#include <memory>
#include <random>
#include <vector>

namespace
{
// A top view on a sheet of 100 pixels a drawing unit; the cells are 15 pixels wide.
class CBlatt : public CZeichenBlatt
{
public:
    CZeichenBereich* GetHauptBereich() const override { return nullptr; }
    double GetBlattBreite() const override { return 1.0; }
    double GetBlattHoehe() const override { return 1.0; }
    void GetSichtbarerBereich(CPunkt2D&, CPunkt2D&) const override {}
    double GetBeschriftungsBreite() const override { return 0.0; }
    int GetPixelLaenge(double dLaenge) const override { return static_cast<int>(dLaenge * 100.0); }
};

class CBereich : public CEinheitsBereich
{
public:
    void ZeichneLinie(const CPunkt&, const CPunkt&, CDC*, int, BOOL, COLORREF) override {}
    BOOL IsLayerGesetzt(int, unsigned) const override { return TRUE; }
    CZeichenBlatt* GetBlatt() const override { return const_cast<CBlatt*>(&m_blatt); }

private:
    CBlatt m_blatt;
};

constexpr double kZelle = 0.15;
constexpr double kBreite = 40.0; // a drawing of 40 × 40 units, about 270 cells across

// n segments of up to a unit's length scattered over the drawing, like the edges of a plan.
std::vector<std::unique_ptr<CKante>> Kanten(int n)
{
    std::mt19937 zufall(7);
    std::uniform_real_distribution<double> ort(0.0, kBreite), versatz(-1.0, 1.0);
    std::vector<std::unique_ptr<CKante>> kanten;
    for (int i = 0; i < n; ++i)
    {
        const double x = ort(zufall), y = ort(zufall);
        kanten.push_back(std::make_unique<CKante>(CPunkt(x, y, 0),
                                                  CPunkt(x + versatz(zufall), y + versatz(zufall), 0), TRUE));
    }
    return kanten;
}

std::vector<CPunkt2D> Abfragen()
{
    std::mt19937 zufall(11);
    std::uniform_real_distribution<double> ort(0.0, kBreite);
    std::vector<CPunkt2D> abfragen(1024);
    for (CPunkt2D& p : abfragen)
        p.Set(ort(zufall), ort(zufall));
    return abfragen;
}

void Fuelle(CKantenGitter& gitter, const std::vector<std::unique_ptr<CKante>>& kanten)
{
    for (const auto& k : kanten)
        gitter.Add(k.get());
}

// The points of the grid are the edges' start points.
void Fuelle(CPunktGitter& gitter, const std::vector<std::unique_ptr<CKante>>& kanten)
{
    for (const auto& k : kanten)
        gitter.Add(k->GetAnfangsPunkt());
}

template <class Gitter> void Aufbau(benchmark::State& state)
{
    CBereich bereich;
    const auto kanten = Kanten(static_cast<int>(state.range(0)));
    Gitter gitter(kZelle);
    Fuelle(gitter, kanten);
    for (auto _ : state)
    {
        gitter.Rebuild(&bereich, FALSE);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_TEMPLATE(Aufbau, CKantenGitter)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Aufbau, CPunktGitter)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

template <class Gitter> void Naechste(benchmark::State& state)
{
    CBereich bereich;
    const auto kanten = Kanten(static_cast<int>(state.range(0)));
    Gitter gitter(kZelle);
    Fuelle(gitter, kanten);
    gitter.Rebuild(&bereich, FALSE);
    const auto abfragen = Abfragen();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(gitter.FindNaechste(abfragen[i++ % abfragen.size()], 0, 0));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_TEMPLATE(Naechste, CKantenGitter)->Arg(1000)->Arg(10000);
BENCHMARK_TEMPLATE(Naechste, CPunktGitter)->Arg(1000)->Arg(10000);

// The same pick without the grid: every edge's pick test.
void KantenOhneGitter(benchmark::State& state)
{
    CBereich bereich;
    const auto kanten = Kanten(static_cast<int>(state.range(0)));
    const auto abfragen = Abfragen();
    std::size_t i = 0;
    for (auto _ : state)
    {
        const CPunkt2D& p = abfragen[i++ % abfragen.size()];
        const CKante* pBeste = nullptr;
        double dBeste = DBL_MAX, d = 0.0;
        for (const auto& k : kanten)
            if (k->IsGetroffen(bereich, p, d) && d < dBeste)
            {
                dBeste = d;
                pBeste = k.get();
            }
        benchmark::DoNotOptimize(pBeste);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(KantenOhneGitter)->Arg(1000)->Arg(10000);
} // namespace
