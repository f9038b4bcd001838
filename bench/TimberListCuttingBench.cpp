// The cutting optimisation of 2,000 pieces of a timber list, as one group and as 40 groups of 50
// pieces (each its own cross-section), cut from stock of 4, 5 and 6 m; beside first-fit decreasing on the
// longest stock, the plain cut any optimisation must beat. Each reports the stock used and the waste (used
// minus the pieces, kerfs included) in metres.
#include "core/ScopedInstall.h"
#include "timberlist/optimisation/GleichesHolz.h"
#include "timberlist/optimisation/VerschnittOptimierung.h"
#include "timberlist/rows/RowHolz.h"
#include "timberlist/services/QvDienste.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <vector>

namespace
{
constexpr int kStuecke = 2000;
constexpr double kSchnitt = 0.004;

// Rafters, studs and noggings of a hall: lengths of 0.6 to 4.5 m, one piece a row.
struct SListe
{
    explicit SListe(int nGruppen)
    {
        for (int i = 0; i < kStuecke; ++i)
        {
            CRowHolz& holz = m_Zeilen.emplace_back();
            holz.m_dLaenge = 0.6 + (i * 37 % 40) * 0.1;
            holz.m_dBreite = 0.06 + (i % nGruppen) * 0.01;
            holz.m_dHoehe = 0.16;
            holz.m_strSchnittKlasse = "KVH";
            holz.m_strQualitaetsKlasse = "si";
            m_pZeilen.push_back(&holz);
        }
        for (const std::vector<CRowHolz*>& gruppe : GruppiereHolz(m_pZeilen, false))
        {
            m_Gruppen.push_back(gruppe);
            m_Lager.push_back(
                {CLagerholz(gruppe.front()->m_dBreite, 0.16, "si", "KVH", {4.0, 5.0, 6.0}, true)});
        }
    }
    double Stuecklaenge() const
    {
        double dSumme = 0;
        for (const CRowHolz* pHolz : m_pZeilen)
            dSumme += CVerschnittOptimierung::InMillimeter(pHolz->GetEffectiveLength(), kSchnitt) * 0.001;
        return dSumme;
    }

    CQvDienste m_Dienste;
    CScopedInstall<CQvDienste> m_Installiert{&m_Dienste};
    std::deque<CRowHolz> m_Zeilen;
    std::vector<CRowHolz*> m_pZeilen;
    std::vector<std::vector<CRowHolz*>> m_Gruppen;
    std::vector<std::vector<CLagerholz>> m_Lager;
};

void Berichte(benchmark::State& state, double dVerbraucht, double dStuecke)
{
    state.counters["used_m"] = dVerbraucht;
    state.counters["waste_m"] = dVerbraucht - dStuecke;
}

void Optimierung(benchmark::State& state)
{
    const SListe liste(static_cast<int>(state.range(0)));
    double dVerbraucht = 0;
    for (auto _ : state)
    {
        dVerbraucht = 0;
        for (std::size_t g = 0; g < liste.m_Gruppen.size(); ++g)
        {
            std::vector<CLagerholz> ergebnis;
            CVerschnittOptimierung().Optimiere(liste.m_Gruppen[g], liste.m_Lager[g], kSchnitt, ergebnis,
                                               CRowHolz::kLager, -1);
            for (const CLagerholz& holz : ergebnis)
                dVerbraucht += CVerschnittOptimierung::InMillimeter(holz.m_Laengen[0], kSchnitt) * 0.001;
        }
        benchmark::DoNotOptimize(dVerbraucht);
    }
    Berichte(state, dVerbraucht, liste.Stuecklaenge());
}
BENCHMARK(Optimierung)->Arg(1)->Arg(40)->ArgName("groups")->Unit(benchmark::kMillisecond);

// The reference: longest piece first onto the first open bar it fits, else onto a new bar of the
// longest stock.
void FirstFitDecreasing(benchmark::State& state)
{
    const SListe liste(static_cast<int>(state.range(0)));
    double dVerbraucht = 0;
    for (auto _ : state)
    {
        dVerbraucht = 0;
        for (std::size_t g = 0; g < liste.m_Gruppen.size(); ++g)
        {
            const auto& laengen = liste.m_Lager[g].front().m_Laengen;
            const int nStange = CVerschnittOptimierung::InMillimeter(
                *std::max_element(laengen.begin(), laengen.end()), kSchnitt);
            std::vector<int> stuecke;
            for (const CRowHolz* pHolz : liste.m_Gruppen[g])
                stuecke.push_back(
                    CVerschnittOptimierung::InMillimeter(pHolz->GetEffectiveLength(), kSchnitt));
            std::sort(stuecke.rbegin(), stuecke.rend());
            std::vector<int> reste;
            for (const int p : stuecke)
            {
                const auto it = std::find_if(reste.begin(), reste.end(), [&](int r) { return r >= p; });
                if (it != reste.end())
                    *it -= p;
                else
                    reste.push_back(nStange - p);
            }
            dVerbraucht += static_cast<double>(reste.size()) * nStange * 0.001;
        }
        benchmark::DoNotOptimize(dVerbraucht);
    }
    Berichte(state, dVerbraucht, liste.Stuecklaenge());
}
BENCHMARK(FirstFitDecreasing)->Arg(1)->Arg(40)->ArgName("groups")->Unit(benchmark::kMillisecond);
} // namespace
