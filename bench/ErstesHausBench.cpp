// The first house's rows: built from the empty project, recomputed by Ctrl+Q, a side turned into a
// gable and back, a free timber beside it edited, a free notching of that timber edited, and the
// document's close; the counters give each
// phase's milliseconds per iteration (the storeys, the geometry with the roof's intersection and its
// members, the walls, the ceilings, the automatic machinings and the close with the carrier body's
// final step).
#include "ErstesHaus.h"

#include "model/machining/FreieAuskaemmung.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/positions/FreiesHolz.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <utility>

namespace
{
using namespace erstes_haus_bench;

SHausplan Plan(const benchmark::State& state)
{
    return state.range(0) == 0 ? Rechteck() : LHaus();
}

// The house from the empty project to its computed roof.
void BM_ErstesHausBauen(benchmark::State& state)
{
    const SHausplan plan = Plan(state);
    CErstesHaus haus;
    if (const std::string strFehler = BaueJedesMal(state, haus, plan); !strFehler.empty())
        return state.SkipWithError(strFehler.c_str());
    haus.Zaehle(state);
    if (state.iterations() > 1)
        state.counters["alive_after_close"] = haus.GetUebrig();
}
BENCHMARK(BM_ErstesHausBauen)->ArgName("L")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Ctrl+Q on the computed house that nothing changed.
void BM_ErstesHausNeuberechnen(benchmark::State& state)
{
    const SHausplan plan = Plan(state);
    CErstesHaus haus;
    haus.Bauen(plan);
    haus.m_Uhr.m_Zeiten = {};
    haus.m_Uhr.m_nLaeufe = 0;
    for (auto _ : state)
        haus.Neuberechnen();
    if (const std::string strFehler = haus.Fehler(plan); !strFehler.empty())
        return state.SkipWithError(strFehler.c_str());
    haus.Zaehle(state);
}
BENCHMARK(BM_ErstesHausNeuberechnen)->ArgName("L")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The second side turned into a gable and back, each change with its side's OK and run.
void BM_ErstesHausGiebel(benchmark::State& state)
{
    SHausplan plan = Plan(state);
    CErstesHaus haus;
    haus.Bauen(plan);
    haus.m_Uhr.m_Zeiten = {};
    haus.m_Uhr.m_nLaeufe = 0;
    std::string strFehler;
    for (auto _ : state)
    {
        haus.Giebel(2, true);
        haus.Giebel(2, false);
        if (strFehler = haus.Fehler(plan); !strFehler.empty())
            break;
    }
    if (!strFehler.empty())
        return state.SkipWithError(strFehler.c_str());
    haus.Zaehle(state);
}
BENCHMARK(BM_ErstesHausGiebel)->ArgName("L")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A free timber 0.1 by 0.2 of the length along y from (14, 1, 0) beside the computed house, on a
// surface position of its own, with its member.
CRefPointer<CFlaechenPosition> FreiesHolzNeben(double dLaenge)
{
    CRefPointer<CFreiesHolz> pHolz(new CFreiesHolz(TRUE));
    pHolz->SetQuerschnitt(0.1, 0.2);
    pHolz->SetPunkt(CPunkt(14.0, 1.0, 0.0));
    pHolz->BerechneWinkel(CPunkt(0, 1, 0, FALSE, FALSE), CPunkt(-1, 0, 0, FALSE, FALSE));
    SetzeGesetzt(pHolz->m_Laenge, dLaenge);
    const CRefPointer<CFlaechenPosition> pPosition(new CFlaechenPosition(pHolz, nullptr, 1));
    pPosition->AddToDataBase(FALSE);
    CTraegerArray flaechen;
    pPosition->Berechnen(flaechen);
    return pPosition;
}

// A free timber beside the computed house, its length changed in its dialog: its member built
// again and the run the sheet starts after it; beside BM_ErstesHausNeuberechnen, the whole house
// computed anew. The aim is under 100 ms.
void BM_FreiesHolzAendern(benchmark::State& state)
{
    const SHausplan plan = Plan(state);
    CErstesHaus haus;
    haus.Bauen(plan);
    const CRefPointer<CFlaechenPosition> pPosition = FreiesHolzNeben(3.0);
    auto* pHolz = static_cast<CFreiesHolz*>(pPosition->GetMuster());
    haus.m_Uhr.m_Zeiten = {};
    haus.m_Uhr.m_nLaeufe = 0;
    bool bLang = false;
    for (auto _ : state)
    {
        bLang = !bLang;
        pHolz->m_Laenge.m_Value = bLang ? 3.5 : 3.0;
        pHolz->m_Laenge.m_Status = CBasisWert::kSet;
        CTraegerArray flaechen;
        pPosition->Berechnen(flaechen);
        GetGesamtBerechnung()->Berechnen(FALSE, TRUE, TRUE);
        haus.m_Uhr.Abschliessen();
    }
    const CHolz* pGebaut = pPosition->GetHolzNr(0);
    if (!pGebaut || !pGebaut->GetKoerper())
        return state.SkipWithError("the free timber has no body");
    if (std::fabs(pGebaut->GetLaenge() - pHolz->m_Laenge.m_Value) > 1e-6)
        return state.SkipWithError("the member did not take the edited length");
    if (const std::string strFehler = haus.Fehler(plan); !strFehler.empty())
        return state.SkipWithError(strFehler.c_str());
    haus.Zaehle(state);
}
BENCHMARK(BM_FreiesHolzAendern)->ArgName("L")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A free notching of two steps in the free timber beside the computed house, the depth of its first
// step changed in its dialog: the member cut anew as each edit of the dialog cuts it. Beside
// BM_ErstesHausNeuberechnen, the whole house computed anew; the aim is under 100 ms.
void BM_FreieAuskaemmungAendern(benchmark::State& state)
{
    const SHausplan plan = Plan(state);
    CErstesHaus haus;
    haus.Bauen(plan);
    const CRefPointer<CFlaechenPosition> pPosition = FreiesHolzNeben(3.0);
    CHolz* pHolz = pPosition->GetHolzNr(0);
    if (!pHolz || !pHolz->GetKoerper())
        return state.SkipWithError("the free timber has no body");
    CPunkt minimum, maximum;
    pHolz->HuellKoerper(minimum, maximum);
    const CRefPointer<CFreie_Auskaemmung> pKamm(new CFreie_Auskaemmung(*pHolz, minimum, 0, TRUE));
    const auto schritt = [&](double d, double w, double t)
    {
        for (const auto& [pWert, dWert] :
             {std::pair{&pKamm->m_Abstand, d}, std::pair{&pKamm->m_Breite, w}, std::pair{&pKamm->m_Tiefe, t}})
        {
            pWert->m_Value = dWert;
            pWert->m_Status = CBasisWert::kEntered;
        }
    };
    schritt(0.1, 0.2, 0.03);
    pKamm->NaechsterSchritt();
    schritt(0.3, 0.2, 0.05);
    pKamm->VorigerSchritt();
    const int nVorher = pHolz->GetKoerper()->GetAnzahlFlaechen();
    bool bTief = false;
    for (auto _ : state)
    {
        bTief = !bTief;
        pKamm->m_Tiefe.m_Value = bTief ? 0.05 : 0.03;
        pKamm->UebernimmSchritt();
        pHolz->Aktualisieren(1);
    }
    // The two notches add their flanks, bottoms and the rise between them to the box's six faces.
    if (pHolz->GetKoerper()->GetAnzahlFlaechen() <= nVorher)
        return state.SkipWithError("the notches were not cut");
    if (const std::string strFehler = haus.Fehler(plan); !strFehler.empty())
        return state.SkipWithError(strFehler.c_str());
}
BENCHMARK(BM_FreieAuskaemmungAendern)->ArgName("L")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The close of the computed house (File > New, Open, close, program end): the switch-off's cascade
// takes the roof's divisions and positions out of the store, then the store closes.
void BM_ErstesHausSchliessen(benchmark::State& state)
{
    const SHausplan plan = Plan(state);
    CErstesHaus haus;
    std::string strFehler;
    double dPositionen = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        haus.Bauen(plan);
        strFehler = haus.Fehler(plan);
        dPositionen = static_cast<double>(
            SammleImSpeicher<CBasePosition>(FALSE, [](const CBasePosition&) { return true; }).size());
        state.ResumeTiming();
        if (!strFehler.empty())
            break;
        haus.Schliessen();
    }
    if (!strFehler.empty())
        return state.SkipWithError(strFehler.c_str());
    state.counters["positions"] = dPositionen;
    state.counters["switch_off_ms"] =
        benchmark::Counter(haus.GetAbschalten() * 1000.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ErstesHausSchliessen)->ArgName("L")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
