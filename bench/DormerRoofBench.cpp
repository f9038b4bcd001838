// The 10 m × 8 m hipped roof recomputed from its ground plan with six dormers on its long planes
// (two shed, two ridge, one hipped and one round dormer, each roof intersected on the main roof
// as the house's roof computation rebuilds its dormers), beside the same roof without dormers, the
// reference; and one dormer's confirm, its roof rebuilt after its width changed, as the dormer
// dialog's OK rebuilds it.
#include "DachHaus.h"
#include "HausPlaene.h"

#include "model/openings/Gaupe.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr double kGrad = kPi / 180.0;

// A dormer on a long side's plane: its kind, its place along the eaves and its pitch; 1.2 m wide,
// 1 m up the roof, its purlin top 0.6 m above the main roof there.
struct SGaupe
{
    int nSeite;
    int nArt;
    double L;
    double dNeigung;
};
constexpr SGaupe kGaupen[] = {
    {1, CGaupe::kSchlepp, 2.5, 15}, {1, CGaupe::kGiebel, 4.4, 40}, {1, CGaupe::kWalm, 6.3, 40},
    {3, CGaupe::kSchlepp, 2.5, 15}, {3, CGaupe::kGiebel, 4.4, 40}, {3, CGaupe::kRund, 6.3, 40},
};

template <class Wert> void Eingeben(Wert& wert, double d)
{
    wert.m_Value = d;
    wert.m_Status = CBasisWert::kEntered;
    wert.m_Changed = true;
}

CGaupe& NeueGaupe(CHausGrund& haus, const SGaupe& g)
{
    CKonstruktionsDachflaechenDialogTyp& dach = *haus.GetDachflaechenTyp(g.nSeite);
    dach.NeueGaupe();
    CGaupe& gaupe = *dach.GetGaupe(dach.GetGaupenAnzahl());
    gaupe.m_Art = Int(g.nArt);
    Eingeben(gaupe.m_Abstand, g.L);
    Eingeben(gaupe.m_Versatz, 1.0);
    Eingeben(gaupe.m_Breite, 1.2);
    Eingeben(gaupe.m_Hoehenversatz, 4.6);
    Eingeben(gaupe.m_Neigung, g.dNeigung * kGrad);
    for (Double& u : gaupe.m_SeitenMass)
        Eingeben(u, 0.0);
    if (g.nArt == CGaupe::kWalm)
    {
        Eingeben(gaupe.m_Walmwinkel, 55 * kGrad);
        Eingeben(gaupe.m_WalmFussHoehe, 4.6);
    }
    return gaupe;
}

// The house with the dormers built; an error names the first dormer whose roof did not close.
std::string MitGaupen(CDachHaus& haus, std::vector<CGaupe*>& gaupen)
{
    for (const SGaupe& g : kGaupen)
    {
        CGaupe& gaupe = NeueGaupe(haus.GetHausGrund(), g);
        if (!gaupe.Neuaufbau(FALSE))
            return "the dormer of kind " + std::to_string(g.nArt) + " on side " + std::to_string(g.nSeite) +
                   " has no roof";
        gaupen.push_back(&gaupe);
    }
    return haus.GetFehler();
}

// The roof from the ground plan: the first argument 1 with the six dormers, 0 without.
void BM_DachMitGaupen(benchmark::State& state)
{
    CDachHaus haus(haus_plaene::Rechteck());
    std::vector<CGaupe*> gaupen;
    const std::string fehler = state.range(0) ? MitGaupen(haus, gaupen) : haus.GetFehler();
    if (!fehler.empty())
        return state.SkipWithError(fehler.c_str());
    for (auto _ : state)
        haus.BerechneGebaeudedach(true);
    for (const CGaupe* pGaupe : gaupen)
        if (!pGaupe->IsGueltig())
            return state.SkipWithError("a dormer lost its roof");
    if (!haus.GetFehler().empty())
        state.SkipWithError(haus.GetFehler().c_str());
    state.counters["dormers"] = static_cast<double>(gaupen.size());
}
BENCHMARK(BM_DachMitGaupen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One ridge dormer's confirm: its width changed, its roof rebuilt and handed to the views.
void BM_GaupeBestaetigen(benchmark::State& state)
{
    CDachHaus haus(haus_plaene::Rechteck());
    std::vector<CGaupe*> gaupen;
    if (const std::string fehler = MitGaupen(haus, gaupen); !fehler.empty())
        return state.SkipWithError(fehler.c_str());
    CGaupe& gaupe = *gaupen[1];
    double dBreite = 1.2;
    for (auto _ : state)
    {
        dBreite = dBreite > 1.25 ? 1.2 : 1.3;
        Eingeben(gaupe.m_Breite, dBreite);
        if (!gaupe.Neuaufbau(TRUE))
            return state.SkipWithError("the dormer lost its roof");
    }
}
BENCHMARK(BM_GaupeBestaetigen)->Unit(benchmark::kMillisecond);
} // namespace
