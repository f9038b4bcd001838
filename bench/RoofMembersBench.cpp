// The roof members' steps of the building computation. The stillage board step over 500 board
// positions on the 10 m × 8 m hipped rectangle, every side at 45°, rafters 0.1 × 0.18 at 0.7: one
// board per gap between two rafters of each plane, on ten lines parallel to the eaves, each with
// its one piece. Beside it the reference, the rafter step of the same planes' rafters.
#include "BenchSpeicher.h"
#include "GliedSchritt.h"
#include "HausPlaene.h"
#include "SparrenTeilungen.h"

#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/roofmembers/Stellbrett.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace
{
using sparren_teilungen::CSparrenDach;

constexpr int kBrettPositionen = 500;
constexpr int kLinien = 10;
// The lines' plan distance up the slope from the eaves.
constexpr double kLinienAbstand = 0.08;

// The boards' positions in the store, on the planes of the roof.
class CStellbrettDach
{
public:
    explicit CStellbrettDach(CSparrenDach& dach)
    {
        for (const auto& [pFlaeche, pTeilung] : dach.teilungen)
            pTeilung->AddToDataBase(FALSE);
        for (int nLinie = 1; nLinie <= kLinien && Anzahl() < kBrettPositionen; ++nLinie)
            for (const auto& [pFlaeche, pTeilung] : dach.teilungen)
                LegeLinie(*pFlaeche, *pTeilung, nLinie * kLinienAbstand);
    }
    int Anzahl() const { return static_cast<int>(m_Positionen.size()); }

private:
    // One board per gap of the division, on the line the distance up the slope from the eaves.
    void LegeLinie(CTraegerFlaeche& flaeche, const CTeilung& teilung, double dAbstand)
    {
        CEbene ebene;
        flaeche.GetEbene(ebene);
        CPunkt hinauf(-ebene.GetNormale().x, -ebene.GetNormale().y, 0.0, FALSE, FALSE);
        if (!hinauf.Normiere())
            return;
        std::vector<double> werte;
        const CTeilungsListe& liste = teilung.GetPositionen();
        for (POSITION pos = liste.GetHeadPosition(); pos;)
            werte.push_back(liste.GetNext(pos)->GetPosition());
        const CPunkt lot(0.0, 0.0, 1.0, FALSE, FALSE);
        for (std::size_t i = 0; i + 1 < werte.size() && Anzahl() < kBrettPositionen; ++i)
        {
            CPunkt a = teilung.GetUrsprung() + werte[i] * teilung.GetRichtung() + dAbstand * hinauf;
            CPunkt b = teilung.GetUrsprung() + werte[i + 1] * teilung.GetRichtung() + dAbstand * hinauf;
            if (!ebene.Durchstosspunkt(CPunkt(a), a, &lot) || !ebene.Durchstosspunkt(CPunkt(b), b, &lot))
                continue;
            a.SetPosition(TRUE);
            b.SetPosition(TRUE);
            if ((b - a).Skalarprodukt(flaeche.GetRichtungsvektor()) < 0.0)
                std::swap(a, b);
            m_Positionen.emplace_back(
                new CStellbrettFlaechenPosition(m_pMuster, &flaeche, new CObjKante(a, b), TRUE, FALSE));
        }
    }

    CRefPointer<CStellbrett> m_pMuster{new CStellbrett(TRUE)};
    std::vector<CRefPointer<CStellbrettFlaechenPosition>> m_Positionen;
};

// The board step of the building computation: every board marked, each building its piece.
void BM_StellbrettRechteck(benchmark::State& state)
{
    const SBenchProjekt projekt;
    CSparrenDach dach(haus_plaene::Rechteck());
    const CStellbrettDach bretter(dach);
    CGesamtBerechnung berechnung;
    berechnung.Einschalten();
    for (auto _ : state)
        berechnung.Stellbrett();
    int nStuecke = 0;
    CTypIter<CStellbrettFlaechenPosition> iter(TRUE);
    for (const CStellbrettFlaechenPosition* p = iter.GetNext(); p; p = iter.GetNext())
        nStuecke += p->GetHolzAnzahl();
    if (bretter.Anzahl() != kBrettPositionen || nStuecke < kBrettPositionen)
        state.SkipWithError("not every board position built its piece");
    state.counters["positions"] = bretter.Anzahl();
    state.counters["pieces"] = nStuecke;
    state.SetItemsProcessed(state.iterations() * bretter.Anzahl());
}
BENCHMARK(BM_StellbrettRechteck)->Unit(benchmark::kMillisecond);

// The reference: the rafter step of the same planes' rafters.
void BM_SparrenschrittStellbrettRechteck(benchmark::State& state)
{
    const SBenchProjekt projekt;
    CSparrenDach dach(haus_plaene::Rechteck());
    MissGlieder(state, "rafters", [&](CHolzAusmittlung& a) { return GliedSchritte(dach.sparren, a); });
}
BENCHMARK(BM_SparrenschrittStellbrettRechteck)->Unit(benchmark::kMillisecond);
} // namespace
