// The 10 m × 8 m hipped roof recomputed from its ground plan with six dormers on its long planes
// (two shed, two ridge, one hipped and one round dormer, each roof intersected on the main roof
// as the house's roof computation rebuilds its dormers), beside the same roof without dormers, the
// reference; and one dormer's confirm, its roof rebuilt after its width changed, as the dormer
// dialog's OK rebuilds it. Then the first house built as the program builds it with the six dormers
// confirmed with their walls and member values: Ctrl+Q on it beside Ctrl+Q on the same house
// without dormers, one dormer's confirm with the run it starts, and a ridge dormer loaded from its
// macro, placed with one copy and computed.
#include "BenchGaupen.h"
#include "DachHaus.h"
#include "ErstesHaus.h"
#include "HausPlaene.h"

#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/openings/Gaupe.h"
#include "model/openings/GaupenMakro.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using bench_gaupen::Eingeben;
using bench_gaupen::kGrad;
using bench_gaupen::NeueGaupe;
using bench_gaupen::SGaupe;

// Two shed, two ridge, one hipped and one round dormer on the long sides' planes.
constexpr SGaupe kGaupen[] = {
    {1, CGaupe::kSchlepp, 2.5, 15}, {1, CGaupe::kGiebel, 4.4, 40}, {1, CGaupe::kWalm, 6.3, 40},
    {3, CGaupe::kSchlepp, 2.5, 15}, {3, CGaupe::kGiebel, 4.4, 40}, {3, CGaupe::kRund, 6.3, 40},
};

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

// ---- the first house with its six dormers, walls, members and timber

// The member values of the dormer dialog's timber pages: studs, plates, window, verge nogs and
// purlin.
constexpr double kHolzwerte[CGaupe::kAnzahlHolzwerte] = {0.06, 0.12, 0.06, 0.12, 0.12, 0.06, 0.0, 2.9,  0.08,
                                                         0.16, 0.1,  0.12, 0.0,  0.0,  0.0,  0.1, 0.16, 0.0};

// The dormer's OK: rebuilt and entered for the computation of its walls and members.
bool Bestaetigen(CGaupe& gaupe)
{
    if (!gaupe.Neuaufbau(FALSE))
        return false;
    GetGesamtBerechnung()->SetHausGrundGeaendert(&gaupe, 1);
    return true;
}

// The first house, its roof-ground storey the computation's current one as the program has it, and
// with the dormers as their dialogs leave them: 1.6 m wide, 1 m up the roof, their purlin top at 2.0 (a shed
// dormer's roof meets the 40° main roof 3 m up it) and their purlin 0.12 × 0.16, their walls switched on and
// their member values entered.
class CHausMitGaupen
{
public:
    explicit CHausMitGaupen(bool bGaupen)
    {
        m_Haus.Bauen(erstes_haus_bench::Rechteck());
        m_Haus.m_Uhr.m_pAktuell = GetDachgrundGeschoss();
        if (!bGaupen)
            return;
        CHausGrund& hausGrund = *GetDachgrundGeschoss()->GetHausGrund(1);
        for (const SGaupe& g : kGaupen)
        {
            CGaupe& gaupe = NeueGaupe(hausGrund, g);
            Eingeben(gaupe.m_Breite, 1.6);
            Eingeben(gaupe.m_Hoehenversatz, 2.0);
            Eingeben(gaupe.m_EbenenMass[0], 0.12);
            Eingeben(gaupe.m_EbenenMass[1], 0.16);
            if (g.nArt == CGaupe::kWalm)
                Eingeben(gaupe.m_WalmFussHoehe, 2.0);
            for (Int* pWand : {&gaupe.m_WandVorne, &gaupe.m_WandLinks, &gaupe.m_WandRechts})
                *pWand = Int(1);
            for (int i = 0; i < CGaupe::kAnzahlHolzwerte; ++i)
                gaupe.m_Holzwerte[i] = Double(kHolzwerte[i]);
            if (!Bestaetigen(gaupe))
            {
                m_strFehler = "the dormer of kind " + std::to_string(g.nArt) + " has no roof";
                return;
            }
            m_Gaupen.push_back(&gaupe);
        }
        GetGesamtBerechnung()->Berechnen(FALSE, TRUE, TRUE);
        m_Haus.m_Uhr.Abschliessen();
    }

    // The failure that the building or a run told, or a dormer without its roof or front wall.
    std::string Fehler() const
    {
        if (!m_strFehler.empty())
            return m_strFehler;
        if (std::string fehler = m_Haus.Fehler(erstes_haus_bench::Rechteck()); !fehler.empty())
            return fehler;
        for (const CGaupe* pGaupe : m_Gaupen)
            if (!pGaupe->IsGueltig())
                return "the dormer of kind " + std::to_string(pGaupe->m_Art.m_Value) + " lost its roof";
            else if (!pGaupe->IsBogenGaupe() && !pGaupe->GetWandTraegerFlaeche(1))
                return "the dormer of kind " + std::to_string(pGaupe->m_Art.m_Value) + " has no front wall";
        return {};
    }
    // The dormers' wall planes, the carrier planes (which a run must not let grow) and the members
    // of the house.
    void Zaehle(benchmark::State& state) const
    {
        int nWaende = 0;
        for (const CGaupe* pGaupe : m_Gaupen)
            for (const int nSeite : {1, 4, 2})
                nWaende += pGaupe->GetWandTraegerFlaeche(nSeite) ? 1 : 0;
        state.counters["dormer_walls"] = nWaende;
        state.counters["carrier_planes"] = m_Haus.GetTraegerflaechen();
        state.counters["members"] = erstes_haus_bench::CErstesHaus::GetHoelzer();
    }

    erstes_haus_bench::CErstesHaus m_Haus;
    std::vector<CGaupe*> m_Gaupen;
    std::string m_strFehler;
};

// Ctrl+Q on the house: the first argument 1 with the six dormers, 0 without (the reference). The
// aim is under 1 s.
void BM_HausMitGaupenNeuberechnen(benchmark::State& state)
{
    CHausMitGaupen haus(state.range(0) != 0);
    if (const std::string fehler = haus.Fehler(); !fehler.empty())
        return state.SkipWithError(fehler.c_str());
    for (auto _ : state)
        haus.m_Haus.Neuberechnen();
    if (const std::string fehler = haus.Fehler(); !fehler.empty())
        return state.SkipWithError(("after Ctrl+Q: " + fehler).c_str());
    haus.Zaehle(state);
}
BENCHMARK(BM_HausMitGaupenNeuberechnen)->ArgName("dormers")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One ridge dormer's width changed in its dialog and confirmed, with the run the dormer sheet starts
// after it. The aim is under 100 ms.
void BM_GaupeImHausBestaetigen(benchmark::State& state)
{
    CHausMitGaupen haus(true);
    if (const std::string fehler = haus.Fehler(); !fehler.empty())
        return state.SkipWithError(fehler.c_str());
    CGaupe& gaupe = *haus.m_Gaupen[1];
    double dBreite = 1.6;
    for (auto _ : state)
    {
        dBreite = dBreite > 1.65 ? 1.6 : 1.7;
        Eingeben(gaupe.m_Breite, dBreite);
        if (!Bestaetigen(gaupe))
            return state.SkipWithError("the dormer lost its roof");
        GetGesamtBerechnung()->Berechnen(FALSE, TRUE, TRUE);
        haus.m_Haus.m_Uhr.Abschliessen();
    }
    if (const std::string fehler = haus.Fehler(); !fehler.empty())
        return state.SkipWithError(fehler.c_str());
}
BENCHMARK(BM_GaupeImHausBestaetigen)->Unit(benchmark::kMillisecond);

// The house's first ridge dormer saved as a macro; each iteration, on a house of its own, loads it
// onto the opposite roof plane, moves it along the eaves, adds one copy beside it, confirms both and
// runs the computation; a house of its own, so that every load meets the same house. The aim is
// under 100 ms.
void BM_GaupenMakroPlatzieren(benchmark::State& state)
{
    const CString pfad = Host().GetUserDataFolder() + "giebel.tgf";
    {
        CHausMitGaupen haus(true);
        if (const std::string fehler = haus.Fehler(); !fehler.empty())
            return state.SkipWithError(fehler.c_str());
        if (!CRefPointer<CGaupenMakro>(new CGaupenMakro(*haus.m_Gaupen[1]))->Speichern(pfad))
            return state.SkipWithError("the macro was not saved");
    }
    std::string fehler;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto pHaus = std::make_unique<CHausMitGaupen>(true);
        CKonstruktionsDachflaechenDialogTyp& dach =
            *GetDachgrundGeschoss()->GetHausGrund(1)->GetDachflaechenTyp(3);
        state.ResumeTiming();
        dach.NeueGaupe();
        CGaupe& gaupe = *dach.GetGaupe(dach.GetGaupenAnzahl());
        double dBezugshoehe = 0.0;
        if (!LiesGaupenMakroDatei(pfad, gaupe, dBezugshoehe))
            return state.SkipWithError("the macro was not read");
        const double dLaengs = 7.5;
        gaupe.Verschieben(&dLaengs, nullptr, nullptr, nullptr);
        CGaupe* pKopie = gaupe.Duplizieren();
        if (!pKopie)
            return state.SkipWithError("no copy");
        const double dKopieLaengs = dLaengs + gaupe.m_Breite.m_Value + 0.5;
        pKopie->Verschieben(&dKopieLaengs, nullptr, nullptr, nullptr);
        if (!Bestaetigen(gaupe) || !Bestaetigen(*pKopie))
            return state.SkipWithError("a placed dormer has no roof");
        GetGesamtBerechnung()->Berechnen(FALSE, TRUE, TRUE);
        state.PauseTiming();
        pHaus->m_Gaupen.push_back(&gaupe);
        pHaus->m_Gaupen.push_back(pKopie);
        fehler = pHaus->Fehler();
        pHaus.reset();
        state.ResumeTiming();
        if (!fehler.empty())
            break;
    }
    if (!fehler.empty())
        state.SkipWithError(fehler.c_str());
}
BENCHMARK(BM_GaupenMakroPlatzieren)->Unit(benchmark::kMillisecond)->Iterations(20);
} // namespace
